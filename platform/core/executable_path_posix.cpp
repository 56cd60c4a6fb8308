/*
 * Resolves /proc/self/exe, copying only the length readlink returns, since it adds no terminator.
 */
#include "executable_path.h"

#include <climits>
#include <unistd.h>

CString ExecutablePath()
{
    char path[PATH_MAX + 1] = {};
    ssize_t length = ::readlink("/proc/self/exe", path, PATH_MAX);
    return length > 0 ? CString(path, static_cast<size_t>(length)) : CString();
}
