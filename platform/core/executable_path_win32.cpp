#include "executable_path.h"

#include <windows.h>

CString ExecutablePath()
{
    char path[MAX_PATH + 1] = {};
    DWORD length = ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    // A full buffer means the name was cut: better no name than a wrong one.
    return length > 0 && length < MAX_PATH ? CString(path, length) : CString();
}
