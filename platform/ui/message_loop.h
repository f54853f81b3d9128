// CMessageLoop: the window system and the message loop for a program that has no application
// object, such as a tool that shows one window. Windows may be created while it exists and
// must be gone before it goes.
#pragma once

#include <memory>

class CMessageLoop {
public:
    // Connects to the window system; argc and argv are the program's, which it may read.
    CMessageLoop(int& argc, char** argv);
    CMessageLoop(const CMessageLoop&) = delete;
    CMessageLoop& operator=(const CMessageLoop&) = delete;
    ~CMessageLoop();

    // Processes messages until the last top-level window is closed; returns the exit status.
    int Run();

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};
