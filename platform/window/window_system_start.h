// The window system's part of the start-up, which each layer implements.
#pragma once

#include <functional>

class MessageBoxService;

// Prepares the window system for the program, runs `application` with the
// service that shows this window system's message boxes, and returns what
// it returns.
int RunInWindowSystem(int argc, char** argv, const std::function<int(MessageBoxService& boxes)>& application);
