// SignalsHeld: holds SIGINT and SIGTERM back in the calling thread while it lives; one that
// comes meanwhile is delivered when it ends. A name made and held as a MadeName within one
// scope, or a set of renames that must all be done, is never cut in two by them.
#pragma once

#include <signal.h>

class SignalsHeld {
public:
    SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld();

private:
    sigset_t m_previous;
};
