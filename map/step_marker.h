// The marker that picks out the cell a step of a studied run brings (RunStudy::MarkedCell): a
// frame inside the cell's block, in black or white, whichever stands out more against the
// block's colour, as thick as an eighth of the block's shorter side (at least one pixel), so
// that it reads alike at every zoom and leaves a label inside it legible. The window and the
// page draw it through ComposeStudiedStep (map/study_view.h); frames and exports have none.
#pragma once

#include "picture/rgb_image.h"
#include "platform/core/types.h"

// The frame's thickness in a block of width × height pixels.
int StepMarkerThickness(int width, int height);

// Draws the marker over the block (picture pixels, right and bottom exclusive) whose colour is
// under; the part off the image is left out.
void DrawStepMarker(RgbImage& image, const RECT& block, COLORREF under);
