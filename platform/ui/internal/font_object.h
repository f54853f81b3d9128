// The font behind an HFONT: the Qt font a CFont was made as. Internal to the platform layer.
#pragma once

#include <QFont>

struct HFONT__ {
    QFont font;
};
