// The virtual-key codes of the keys the program names (frame_resources.h) and Qt's keys: the
// accelerator table's keys become Qt's key sequences, and the keys a window gets in OnKeyDown and
// OnKeyUp their codes. One table serves both ways.
#pragma once

#include "platform/core/types.h"

// Qt's key of the virtual key; 0 for a code the table does not know.
int QtKeyOf(WORD vk);
// The virtual key of Qt's key (the keypad's Enter as Enter); 0 for a key the table does not know.
WORD VirtualKeyOf(int qtKey);
