// Pauses the calling thread.
#pragma once

#include "types.h"

void Sleep(DWORD milliseconds);
