/*
 * Derives the program's title from its executable's name: the text after the last separator,
 * without its final extension.
 */
#include "application_title.h"
#include "executable_path.h"

namespace {

#ifdef _WIN32
constexpr const char* kFolderSeparators = "\\/";
#else
constexpr const char* kFolderSeparators = "/";
#endif

} // namespace

CString ApplicationTitleFromPath(const CString& executablePath)
{
    auto separator = executablePath.find_last_of(kFolderSeparators);
    CString name = separator == CString::npos ? executablePath : executablePath.substr(separator + 1);
    auto dot = name.find_last_of('.');
    // dot > 0 leaves a name that only begins with a dot whole, while "tool.v2.exe" becomes
    // "tool.v2".
    if (dot != CString::npos && dot > 0)
        name.erase(dot);
    return name;
}

CString GetApplicationTitle()
{
    CString path = ExecutablePath();
    // A fixed title stands in when the path is empty.
    return path.empty() ? CString("Quintaro") : ApplicationTitleFromPath(path);
}
