// Memory that could not be had: what the framework throws where an allocation it asked for
// failed, so that its caller can give up the whole step and say so.
#pragma once

class CMemoryException {};

[[noreturn]] inline void AfxThrowMemoryException() {
    throw CMemoryException();
}
