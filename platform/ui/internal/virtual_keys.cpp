/*
 * Translates key codes both ways in the same three steps: letters and digits pass unchanged,
 * function keys shift by a fixed offset, and the rest are looked up in NAMED_KEYS. A change to one
 * direction needs its match in the other.
 */
#include "platform/ui/internal/virtual_keys.h"

#include <Qt>

#include "platform/ui/frame_resources.h"

namespace {

constexpr WORD VK_F_FIRST = VK_F1;
constexpr WORD VK_F_LAST = 0x7B;  // F12

struct NamedKey {
    WORD vk;
    int qt;
};

// In each direction the first row of a key wins: VK_OEM_MINUS and VK_SUBTRACT are both Qt's minus,
// which comes back as the keypad's.
constexpr NamedKey NAMED_KEYS[] = {
    {VK_BACK, Qt::Key_Backspace}, {VK_RETURN, Qt::Key_Return},   {VK_RETURN, Qt::Key_Enter},
    {VK_SHIFT, Qt::Key_Shift},    {VK_CONTROL, Qt::Key_Control}, {VK_MENU, Qt::Key_Alt},
    {VK_ESCAPE, Qt::Key_Escape},  {VK_SPACE, Qt::Key_Space},     {VK_PRIOR, Qt::Key_PageUp},
    {VK_NEXT, Qt::Key_PageDown},  {VK_END, Qt::Key_End},         {VK_HOME, Qt::Key_Home},
    {VK_LEFT, Qt::Key_Left},      {VK_UP, Qt::Key_Up},           {VK_RIGHT, Qt::Key_Right},
    {VK_DOWN, Qt::Key_Down},      {VK_INSERT, Qt::Key_Insert},   {VK_DELETE, Qt::Key_Delete},
    {VK_ADD, Qt::Key_Plus},       {VK_SUBTRACT, Qt::Key_Minus},  {VK_OEM_MINUS, Qt::Key_Minus},
    {VK_OEM_PLUS, Qt::Key_Equal},
};

}  // namespace

int QtKeyOf(WORD vk) {
    // Qt's codes for these keys are the same ASCII values. Lower-case letters must stay out: 'p'
    // is 0x70, the code of VK_F1.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        return vk;
    }
    if (vk >= VK_F_FIRST && vk <= VK_F_LAST) {
        // Both ranges run without gaps: 0x74 is 4 past VK_F1 and gives Key_F1 + 4, which is
        // Key_F5.
        return Qt::Key_F1 + (vk - VK_F_FIRST);
    }
    for (const NamedKey& key : NAMED_KEYS) {
        if (key.vk == vk) {
            return key.qt;
        }
    }
    return 0;
}

WORD VirtualKeyOf(int qtKey) {
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return WORD(qtKey);
    }
    // Keys past F12 fall through to the table, which has no row for them, and give 0.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F1 + (VK_F_LAST - VK_F_FIRST)) {
        return WORD(VK_F_FIRST + (qtKey - Qt::Key_F1));
    }
    for (const NamedKey& key : NAMED_KEYS) {
        if (key.qt == qtKey) {
            return key.vk;
        }
    }
    return 0;
}
