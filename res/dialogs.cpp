/*
 * Describes the program's dialogs as constant data: each dialog is an array of controls, with
 * places and sizes written out by hand, wrapped in a template that adds its identifier, caption,
 * size and font. The combo boxes of sizes take their entries from number lists, which are turned
 * into text while compiling. The dialogs that make maps share their first fields, and Join puts
 * these together with the controls of their own. The control arrays stay private to the file; the
 * templates and the list of their addresses are what other code reaches.
 */
#include "res/dialogs.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <span>

#include "map/cell_sizes.h"
#include "platform/ui/translation.h"
#include "res/resource.h"
#include "version.h"

namespace {

constexpr char FONT[] = "MS Sans Serif";
constexpr int POINTS = 8;

// A drop-down list lets the user pick an entry but not type one, so a choice is a position in the
// list.
constexpr DWORD LIST = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD EDIT = WS_BORDER | WS_TABSTOP;
constexpr DWORD BUTTON = WS_TABSTOP;
constexpr DWORD DEF_BUTTON = BS_DEFPUSHBUTTON | WS_TABSTOP;

// The decimal texts of a list of sizes, made when compiling: a combo box's entries are the
// numbers that the dialog reads back by position.
template <const auto& SIZES>
struct SizeTexts {
    static constexpr size_t COUNT = std::size(SIZES);
    // An int has at most 10 digits, so the zero-filled array keeps a terminating zero after the
    // longest number.
    static constexpr size_t LONGEST = 12;  // an int's digits and the terminating zero

    static constexpr std::array<std::array<char, LONGEST>, COUNT> DIGITS = [] {
        std::array<std::array<char, LONGEST>, COUNT> texts{};
        for (size_t i = 0; i < COUNT; ++i) {
            char reversed[LONGEST] = {};
            size_t length = 0;
            // Digits come out lowest first: 25 gives '5', then '2', and the second loop turns them
            // round to "25". The test for length 0 runs the body once even for 0, which gives "0"
            // rather than an empty text. No sign is written, so the sizes must not be negative.
            for (int n = SIZES[i]; length == 0 || n > 0; n /= 10) {
                reversed[length++] = char('0' + n % 10);
            }
            for (size_t k = 0; k < length; ++k) {
                texts[i][k] = reversed[length - 1 - k];
            }
        }
        return texts;
    }();

    // The pointers lead into DIGITS, which is static, so they stay valid for the life of the
    // program. DIGITS has to be declared first, because this initialiser reads it while compiling.
    static constexpr std::array<LPCTSTR, COUNT> TEXTS = [] {
        std::array<LPCTSTR, COUNT> list{};
        for (size_t i = 0; i < COUNT; ++i) {
            list[i] = DIGITS[i].data();
        }
        return list;
    }();
};

// Entry i is the text of MAP_SIZES[i], so reordering or extending the number list changes the
// combo boxes with it. Width and height use the same list.
constexpr std::span<const LPCTSTR> MAP_SIZE_TEXTS = SizeTexts<MAP_SIZES>::TEXTS;
constexpr std::span<const LPCTSTR> CELL_SIZE_TEXTS = SizeTexts<CELL_SIZES>::TEXTS;
constexpr std::span<const LPCTSTR> GAP_SIZE_TEXTS = SizeTexts<GAP_SIZES>::TEXTS;

using C = DialogControl;

// The fields run: kind, identifier, text, x, y, width, height, style, list entries, icon. The icon
// comes last, so its control passes an empty entry list to reach it. SS_NOPREFIX shows an & in a
// text as it is instead of underlining the next letter.
constexpr DialogControl ABOUT_BOX[] = {
    {C::Icon, IDC_STATIC, nullptr, 11, 17, 20, 20, 0, {}, IDR_MAINFRAME},
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "Korvel Version 1.0"), 40, 10, 119, 8, SS_NOPREFIX},
    {C::Label, IDC_STATIC,
     AFX_TEXT("Dialog", "Визуальное представление волнового алгоритма поиска кратчайшего пути."),
     40, 25, 119, 25},
    {C::PushButton, IDOK, AFX_TEXT("Dialog", "OK"), 178, 7, 32, 14, DEF_BUTTON},
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "© 2026 Korvel developers, MIT License"), 40, 60, 170,
     8},
    {C::Label, IDC_STATIC, KORVEL_HOMEPAGE, 40, 70, 170, 8, SS_NOPREFIX},
};

// A label stands directly before its combo box, since in Windows dialogs the label's & letter
// leads to the control that follows it. IDC_MAP_WIDTH and IDC_MAP_HEIGHT are combo boxes here but
// edit fields in GENERATED_MAP, so code reading them must know which dialog it has.
constexpr DialogControl SIZES[] = {
    {C::GroupBox, IDC_STATIC, AFX_TEXT("Dialog", "Карта"), 5, 5, 70, 90},
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Ширина"), 16, 15, 27, 8},
    {C::ComboBox, IDC_MAP_WIDTH, nullptr, 16, 24, 48, 111, LIST, MAP_SIZE_TEXTS},
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Высота"), 16, 40, 26, 8},
    {C::ComboBox, IDC_MAP_HEIGHT, nullptr, 16, 49, 48, 111, LIST, MAP_SIZE_TEXTS},
    {C::GroupBox, IDC_STATIC, AFX_TEXT("Dialog", "Ячейка"), 85, 5, 70, 90},
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Ширина"), 97, 15, 27, 8},
    {C::ComboBox, IDC_CELL_WIDTH, nullptr, 97, 25, 48, 111, LIST, CELL_SIZE_TEXTS},
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Высота"), 97, 40, 26, 8},
    {C::ComboBox, IDC_CELL_HEIGHT, nullptr, 97, 49, 48, 111, LIST, CELL_SIZE_TEXTS},
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Бордюр"), 97, 65, 27, 8},
    {C::ComboBox, IDC_BORDER, nullptr, 97, 74, 48, 111, LIST, GAP_SIZE_TEXTS},
    {C::PushButton, IDOK, AFX_TEXT("Dialog", "OK"), 28, 100, 50, 14, DEF_BUTTON},
    {C::PushButton, IDCANCEL, AFX_TEXT("Dialog", "Cancel"), 83, 100, 50, 14, BUTTON},
};

constexpr DialogControl DELAY[] = {
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Задержка (ms):"), 10, 10, 52, 8},
    {C::Edit, IDC_DELAY, nullptr, 10, 20, 90, 14, EDIT},
    {C::PushButton, IDOK, AFX_TEXT("Dialog", "OK"), 129, 7, 50, 14, DEF_BUTTON},
    {C::PushButton, IDCANCEL, AFX_TEXT("Dialog", "Cancel"), 129, 24, 50, 14, BUTTON},
};

// The controls of the parts, one after the other, in one array.
template <size_t... N>
constexpr std::array<DialogControl, (N + ...)> Join(const std::array<DialogControl, N>&... parts) {
    std::array<DialogControl, (N + ...)> all{};
    // The next free place in the result. The fold over the comma runs from left to right, so the
    // parts keep the order of the arguments: for MAZE, with parts of 6, 3 and 1, the copies start
    // at 0, 6 and 9.
    size_t i = 0;
    ((std::copy(parts.begin(), parts.end(), all.begin() + i), i += N), ...);
    return all;
}

// The sides and the seed of a generated map, first in both generators' dialogs.
constexpr std::array<DialogControl, 6> GENERATED_MAP = {{
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Ширина:"), 10, 10, 40, 8},
    {C::Edit, IDC_MAP_WIDTH, nullptr, 10, 20, 40, 14, EDIT},
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Высота:"), 60, 10, 40, 8},
    {C::Edit, IDC_MAP_HEIGHT, nullptr, 60, 20, 40, 14, EDIT},
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Зерно:"), 10, 40, 52, 8},
    {C::Edit, IDC_SEED, nullptr, 10, 50, 90, 14, EDIT},
}};

// The box of the end point's place, at y below the fields, and the buttons: last in both.
constexpr std::array<DialogControl, 3> RandomEndAndButtons(int y) {
    // Only the check box moves with y; the buttons keep their places at the upper right.
    return {{
        {C::CheckBox, IDC_RANDOM_END, AFX_TEXT("Dialog", "&Конечная точка в случайной клетке"), 10,
         y, 170, 10, BUTTON},
        {C::PushButton, IDOK, AFX_TEXT("Dialog", "OK"), 129, 7, 50, 14, DEF_BUTTON},
        {C::PushButton, IDCANCEL, AFX_TEXT("Dialog", "Cancel"), 129, 24, 50, 14, BUTTON},
    }};
}

// The seed field ends at 50 + 14 = 64, so the check box goes at 70.
constexpr auto MAZE =
    Join(GENERATED_MAP, RandomEndAndButtons(70),
         std::array<DialogControl, 1>{{
             // What the maze promises under the rule of moves in force, told by the dialog.
             {C::Label, IDC_MAZE_ROUTES, nullptr, 10, 86, 169, 32, SS_NOPREFIX},
         }});

// The density field pushes the check box down: it ends at 80 + 14 = 94, hence 100.
constexpr auto RANDOM_WALLS =
    Join(GENERATED_MAP,
         std::array<DialogControl, 2>{{
             {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Плотность стен (%):"), 10, 70, 90, 8},
             {C::Edit, IDC_DENSITY, nullptr, 10, 80, 90, 14, EDIT},
         }},
         RandomEndAndButtons(100));

// There is no end point box here, so the buttons are listed directly instead of through
// RandomEndAndButtons. The four question kinds use consecutive identifiers from
// IDC_EXERCISE_KIND_FIRST, so the three after it must stay free for them. The & letters all differ
// within the dialog, which is why some stand in mid-word. The 13 must match the controls listed:
// with fewer, the rest would be default controls at the end.
constexpr auto EXERCISE_SET =
    Join(GENERATED_MAP,
         std::array<DialogControl, 13>{{
             {C::CheckBox, IDC_EXERCISE_WALLS,
              AFX_TEXT("Dialog", "&Случайные стены вместо лабиринта"), 10, 70, 170, 10, BUTTON},
             {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Плотность стен (%):"), 10, 84, 90, 8},
             {C::Edit, IDC_DENSITY, nullptr, 10, 94, 90, 14, EDIT},
             {C::GroupBox, IDC_STATIC, AFX_TEXT("Dialog", "Вопросы"), 5, 114, 176, 62},
             {C::CheckBox, IDC_EXERCISE_KIND_FIRST, AFX_TEXT("Dialog", "Следующая вол&на"), 12, 126,
              160, 10, BUTTON},
             {C::CheckBox, IDC_EXERCISE_KIND_FIRST + 1, AFX_TEXT("Dialog", "Номер &клетки"), 12,
              138, 160, 10, BUTTON},
             {C::CheckBox, IDC_EXERCISE_KIND_FIRST + 2, AFX_TEXT("Dialog", "&Обратный ход"), 12,
              150, 160, 10, BUTTON},
             {C::CheckBox, IDC_EXERCISE_KIND_FIRST + 3, AFX_TEXT("Dialog", "Сколько ша&гов"), 12,
              162, 160, 10, BUTTON},
             {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Число вопросов:"), 10, 182, 90, 8},
             {C::Edit, IDC_EXERCISE_COUNT, nullptr, 10, 192, 90, 14, EDIT},
             {C::Label, IDC_EXERCISE_RULE, nullptr, 10, 212, 170, 16, SS_NOPREFIX},
             {C::PushButton, IDOK, AFX_TEXT("Dialog", "OK"), 129, 7, 50, 14, DEF_BUTTON},
             {C::PushButton, IDCANCEL, AFX_TEXT("Dialog", "Cancel"), 129, 24, 50, 14, BUTTON},
         }});

// The combo box has no entries in the template, so they have to be added at run time. Its height
// of 111 exceeds the dialog's 50 because, as in Windows templates, it counts the dropped list.
constexpr DialogControl EXPORT_SCALE[] = {
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Масштаб:"), 10, 10, 60, 8},
    {C::ComboBox, IDC_SCALE, nullptr, 10, 20, 90, 111, LIST},
    {C::PushButton, IDOK, AFX_TEXT("Dialog", "OK"), 129, 7, 50, 14, DEF_BUTTON},
    {C::PushButton, IDCANCEL, AFX_TEXT("Dialog", "Cancel"), 129, 24, 50, 14, BUTTON},
};

// The list of algorithms also starts empty here and is filled at run time.
constexpr DialogControl COMPARE[] = {
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Рядом с алгоритмом карты:"), 10, 10, 110, 8},
    {C::ComboBox, IDC_COMPARE_ALGORITHM, nullptr, 10, 20, 110, 111, LIST},
    {C::PushButton, IDOK, AFX_TEXT("Dialog", "OK"), 129, 7, 50, 14, DEF_BUTTON},
    {C::PushButton, IDCANCEL, AFX_TEXT("Dialog", "Cancel"), 129, 24, 50, 14, BUTTON},
};

// The animation's scale, whether it plays the back-trace cell by cell after the waves and how
// long its last frame shows.
constexpr DialogControl EXPORT_ANIMATION[] = {
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Масштаб:"), 10, 10, 60, 8},
    {C::ComboBox, IDC_SCALE, nullptr, 10, 20, 90, 111, LIST},
    {C::CheckBox, IDC_TRACE, AFX_TEXT("Dialog", "&Обратный ход по клеткам"), 10, 40, 110, 10,
     BUTTON},
    {C::Label, IDC_STATIC, AFX_TEXT("Dialog", "&Последний кадр (ms):"), 10, 56, 90, 8},
    {C::Edit, IDC_HOLD, nullptr, 10, 66, 90, 14, EDIT},
    {C::PushButton, IDOK, AFX_TEXT("Dialog", "OK"), 129, 7, 50, 14, DEF_BUTTON},
    {C::PushButton, IDCANCEL, AFX_TEXT("Dialog", "Cancel"), 129, 24, 50, 14, BUTTON},
};

}  // namespace

// A const object is local to its file by default; the extern declarations in dialogs.h are what
// make these templates visible elsewhere.
const DialogTemplate g_dlgAboutBox{
    IDD_ABOUTBOX, AFX_TEXT("Dialog", "About Korvel"), 217, 101, FONT, POINTS, ABOUT_BOX};
const DialogTemplate g_dlgSizes{IDD_SIZES, AFX_TEXT("Dialog", "Размеры"), 162, 124, FONT, POINTS,
                                SIZES};
const DialogTemplate g_dlgDelay{
    IDD_DELAY, AFX_TEXT("Dialog", "Введите задержку:"), 186, 95, FONT, POINTS, DELAY};
// The height is not computed from the controls. The lowest label ends at 86 + 32 = 118, and 124
// leaves 6 below it; moving or adding controls means adjusting this number too.
const DialogTemplate g_dlgMaze{IDD_MAZE, AFX_TEXT("Dialog", "Лабиринт"), 186, 124, FONT, POINTS,
                               MAZE};
const DialogTemplate g_dlgRandomWalls{
    IDD_RANDOM_WALLS, AFX_TEXT("Dialog", "Случайные стены"), 186, 118, FONT, POINTS, RANDOM_WALLS};
const DialogTemplate g_dlgExportScale{
    IDD_EXPORT_SCALE, AFX_TEXT("Dialog", "Масштаб"), 186, 50, FONT, POINTS, EXPORT_SCALE};
const DialogTemplate g_dlgCompare{
    IDD_COMPARE, AFX_TEXT("Dialog", "Сравнить"), 186, 50, FONT, POINTS, COMPARE};

// The rule's label ends at 212 + 16 = 228, within the 234.
const DialogTemplate g_dlgExerciseSet{
    IDD_EXERCISE_SET, AFX_TEXT("Dialog", "Набор упражнений"), 186, 234, FONT, POINTS, EXERCISE_SET};

const DialogTemplate g_dlgExportAnimation{
    IDD_EXPORT_ANIMATION, AFX_TEXT("Dialog", "Анимация"), 186, 90, FONT, POINTS, EXPORT_ANIMATION};

// A new template must be entered here as well as declared in the header, or it is not registered
// with the others. The list holds addresses, and its underlying array lives as long as the list
// itself, for the whole program.
const std::initializer_list<const DialogTemplate*> g_dialogs = {
    &g_dlgAboutBox,    &g_dlgSizes,           &g_dlgDelay,   &g_dlgMaze,       &g_dlgRandomWalls,
    &g_dlgExportScale, &g_dlgExportAnimation, &g_dlgCompare, &g_dlgExerciseSet};
