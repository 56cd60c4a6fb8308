/*
 * Runs shell commands through popen with standard error merged into the captured text,
 * single-quotes arguments for the shell, and finds a program by trying candidates in order until
 * one's probe command exits with status 0.
 */
#include "tests/convert/shell_tools.h"

#include <cstdio>
#include <sys/wait.h>

// Each single quote ends the quoted run, is escaped, and reopens it, so it's becomes 'it'\''s'.
std::string Quoted(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

int RunShell(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr)
        return -1;
    char buffer[512];
    while (std::size_t got = std::fread(buffer, 1, sizeof(buffer), pipe))
        output.append(buffer, got);
    int status = ::pclose(pipe);
    // A command ended by a signal returns -1, just as a failed popen does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FindTool(std::initializer_list<const char*> candidates, const std::string& probe)
{
    std::string ignored;
    for (const char* candidate : candidates)
        if (RunShell(std::string(candidate) + " " + probe, ignored) == 0)
            return candidate;
    return {};
}

std::string PythonWithPillow() { return FindTool({ "/usr/bin/python3", "python3" }, "-c 'import PIL.Image'"); }

std::string ImageMagickConvert() { return FindTool({ "/usr/bin/convert", "convert" }, "-version | grep -q ImageMagick"); }
