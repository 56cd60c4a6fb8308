// RunProcess on Windows: CreateProcessA with pipes on the standard streams.
#include "tests/cli/process_runner.h"

#include <windows.h>

#include <stdexcept>
#include <thread>

namespace {

// A program that is still running after this long is stuck.
constexpr DWORD kTimeoutMilliseconds = 60000;

struct Handle {
    HANDLE value = nullptr;
    Handle() = default;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Close(); }
    void Close()
    {
        if (value != nullptr && value != INVALID_HANDLE_VALUE)
            ::CloseHandle(value);
        value = nullptr;
    }
};

// A pipe whose `child` end the program inherits and whose other end stays
// with the test.
struct Pipe {
    Handle ours;
    Handle child;
    explicit Pipe(bool childReads)
    {
        SECURITY_ATTRIBUTES inheritable { sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE };
        HANDLE read = nullptr, write = nullptr;
        if (!::CreatePipe(&read, &write, &inheritable, 0))
            throw std::runtime_error("CreatePipe failed");
        ours.value = childReads ? write : read;
        child.value = childReads ? read : write;
        ::SetHandleInformation(ours.value, HANDLE_FLAG_INHERIT, 0);
    }
};

// One argument quoted so that the C run-time's parser gives it back as it
// is: backslashes are literal except before a quote.
std::string Quoted(const std::string& argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + "\"";
}

std::string CommandLine(const std::vector<std::string>& argv)
{
    std::string line;
    for (const std::string& argument : argv)
        line += (line.empty() ? "" : " ") + Quoted(argument);
    return line;
}

void Drain(HANDLE pipe, std::string& sink)
{
    char buffer[4096];
    DWORD got = 0;
    while (::ReadFile(pipe, buffer, sizeof(buffer), &got, nullptr) && got > 0)
        sink.append(buffer, got);
}

std::string WithUnixLineEnds(const std::string& text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    }
    return result;
}

// The null device as an inheritable handle.
HANDLE OpenNullDevice()
{
    SECURITY_ATTRIBUTES inheritable { sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE };
    return ::CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable, OPEN_EXISTING, 0, nullptr);
}

} // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options)
{
    Pipe in(true), out(false), err(false);
    Handle nullDevice;
    if (options.inputFromNullDevice)
        nullDevice.value = OpenNullDevice();

    STARTUPINFOA startup {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = options.inputFromNullDevice ? nullDevice.value : in.child.value;
    startup.hStdOutput = out.child.value;
    startup.hStdError = err.child.value;

    std::string line = CommandLine(argv);
    const char* folder = options.workingDirectory.empty() ? nullptr : options.workingDirectory.c_str();
    PROCESS_INFORMATION process {};
    if (!::CreateProcessA(argv[0].c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, folder, &startup, &process))
        throw std::runtime_error("cannot start " + argv[0]);
    Handle processHandle, threadHandle;
    processHandle.value = process.hProcess;
    threadHandle.value = process.hThread;
    // Only the program holds its ends now, so the pipes end when it does.
    in.child.Close();
    out.child.Close();
    err.child.Close();
    nullDevice.Close();

    DWORD written = 0;
    if (!options.input.empty())
        ::WriteFile(in.ours.value, options.input.data(), static_cast<DWORD>(options.input.size()), &written, nullptr);
    in.ours.Close();

    ProcessResult result;
    // Both pipes are read at once, so that neither can fill up and block it;
    // they end when the program does.
    std::thread outReader(Drain, out.ours.value, std::ref(result.out));
    std::thread errReader(Drain, err.ours.value, std::ref(result.err));
    bool finished = ::WaitForSingleObject(process.hProcess, kTimeoutMilliseconds) == WAIT_OBJECT_0;
    if (!finished)
        ::TerminateProcess(process.hProcess, 255);
    outReader.join();
    errReader.join();
    if (!finished)
        throw std::runtime_error(argv[0] + " did not finish in time");

    DWORD status = 0;
    ::GetExitCodeProcess(process.hProcess, &status);
    result.exitStatus = static_cast<int>(status);
    if (!options.keepLineEnds) {
        result.out = WithUnixLineEnds(result.out);
        result.err = WithUnixLineEnds(result.err);
    }
    return result;
}
