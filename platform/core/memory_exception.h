// Memory that could not be had: what the framework throws where an allocation it asked for
// failed, so that its caller can give up the whole step and say so. It is a std::bad_alloc, so
// a handler of memory running out takes it as it takes any other allocation that failed.
#pragma once

#include <new>

class CMemoryException : public std::bad_alloc {};

[[noreturn]] inline void AfxThrowMemoryException() {
    throw CMemoryException();
}
