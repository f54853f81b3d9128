// The identifiers of the program's resources: dialogs, their controls and the icon.
#pragma once

#include "types.h"

constexpr UINT IDD_ABOUTBOX = 100;
constexpr UINT IDR_MAINFRAME = 128;
constexpr UINT IDD_SIZES = 130;
constexpr UINT IDD_DELAY = 135;

constexpr int IDC_MAP_WIDTH = 1000;
constexpr int IDC_MAP_HEIGHT = 1001;
constexpr int IDC_CELL_WIDTH = 1002;
constexpr int IDC_CELL_HEIGHT = 1003;
constexpr int IDC_BORDER = 1004;
constexpr int IDC_DELAY = 1006;
