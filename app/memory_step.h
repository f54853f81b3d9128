// The program's steps that make a picture or a copy of the map (Copy, Print, undo and redo, the
// undo history's record of an edit, a new size) run through RunMemoryStep: memory running out
// in one (std::bad_alloc, CMemoryException among them) gives the step up with the framework's
// "Insufficient memory to perform operation.", and the map and the program go on. A step must
// then have left the map as it was: what needs memory comes before what changes the map.
#pragma once

#include <functional>

#include "platform/core/types.h"

// Runs the step; FALSE when memory ran out in it, once the user has been told.
BOOL RunMemoryStep(const std::function<void()>& step);
