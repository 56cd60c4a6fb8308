// Runs a program with pipes on its standard streams (process_runner.cpp on
// POSIX, process_runner_win32.cpp on Windows) and collects what it
// writes, so that tests can check which stream each message went to.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    // The exit status, or 128 + the signal that ended the program.
    int exitStatus = -1;
    std::string out;
    std::string err;
};

struct ProcessOptions {
    // Written to the program's standard input, which is then closed.
    std::string input {};
    // The program's working folder; empty keeps the test's own.
    std::string workingDirectory {};
    // Standard input is the null device instead of a pipe (`input` unused).
    bool inputFromNullDevice = false;
    // Windows programs end their lines with "\r\n"; the runner gives them
    // back as "\n" unless this asks for the bytes as written.
    bool keepLineEnds = false;
};

// `argv[0]` is the program's path.
ProcessResult RunProcess(const std::vector<std::string>& argv, const ProcessOptions& options = {});

// Runs the built quintaro-cli with `arguments`.
ProcessResult RunCli(const std::vector<std::string>& arguments, const ProcessOptions& options = {});

#ifndef _WIN32
// The argument vector of a program as C strings, for exec and spawn.
std::vector<char*> ArgumentPointers(const std::vector<std::string>& argv);
// ProcessResult::exitStatus from a status that waitpid gave.
int ExitStatusOf(int waitStatus);
#endif
