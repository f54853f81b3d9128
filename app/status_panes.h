// The status bar's panes, in the order they stand from the left: the message pane, the panes
// the program tells its state in, and the framework's lock-key indicators. The main frame makes
// the bar from this table and sizes its panes by it; the view makes each pane's text with the
// row's function. A pane is found by its identifier, never by its place.
#pragma once

#include <string>

#include "app/map_texts.h"
#include "app/study_texts.h"
#include "platform/ui/framework_ids.h"
#include "platform/ui/translation.h"

class CGridMap;
class ExerciseSession;
class RunStudy;

// What a pane tells of: the map as the window shows it, the study of its last run and the cell
// under the mouse, if any.
struct PaneFacts {
    const CGridMap& map;
    const RunStudy& study;
    const POINT* pHover;  // nullptr while the mouse is over no cell of the map
    // The study of the second run of a comparison; nullptr without one.
    const RunStudy* pSecond = nullptr;
    // The exercise whose question the map window shows, whose cell pHover is; nullptr without.
    const ExerciseSession* pExercise = nullptr;
};

struct StatusPane {
    UINT nID;
    // What a screen reader calls the pane, in the context PANE_CONTEXT; nullptr: the framework
    // names it.
    LPCTSTR lpszName;
    // The widest text the pane shows, in the context PANE_CONTEXT, which gives its width;
    // nullptr: the pane is as wide as its identifier's string.
    LPCTSTR lpszWidest;
    // The pane's text, empty to show none; nullptr: the framework tells the pane.
    std::string (*pfnText)(const PaneFacts& facts);
};

// The context of the panes' names and widest texts in the translations; AFX_TEXT names it again
// for lupdate.
inline constexpr char PANE_CONTEXT[] = "StatusPanes";

// The program's own panes, from 300 on: no string or command of res/resource.h has these
// numbers, so that a pane starts blank and only its row's function tells it.
inline constexpr UINT ID_INDICATOR_STEP = 300;  // the step of the study shown
inline constexpr UINT ID_INDICATOR_CELL = 301;  // the cell under the mouse

inline constexpr StatusPane STATUS_PANES[] = {
    {ID_SEPARATOR, nullptr, nullptr, nullptr},
    {ID_INDICATOR_STEP, AFX_TEXT("StatusPanes", "Шаг поиска"),
     AFX_TEXT("StatusPanes", "волна 252 из 252: 999999 клеток, дошла до начальной точки"),
     [](const PaneFacts& facts) { return ShownStepText(facts.study, facts.pSecond); }},
    {ID_INDICATOR_CELL, AFX_TEXT("StatusPanes", "Клетка под указателем"),
     AFX_TEXT("StatusPanes", "4095, 4095: начальная точка"),
     [](const PaneFacts& facts) {
         if (facts.pHover == nullptr) {
             return std::string();
         }
         return facts.pExercise != nullptr ? ExerciseCellText(*facts.pExercise, *facts.pHover)
                                           : CellPaneText(facts.map, facts.study, *facts.pHover);
     }},
    {ID_INDICATOR_CAPS, nullptr, nullptr, nullptr},
    {ID_INDICATOR_NUM, nullptr, nullptr, nullptr},
    {ID_INDICATOR_SCRL, nullptr, nullptr, nullptr},
};

// The row of the pane with the identifier, nullptr when the table has none.
constexpr const StatusPane* FindStatusPane(UINT nID) {
    for (const StatusPane& pane : STATUS_PANES) {
        if (pane.nID == nID) {
            return &pane;
        }
    }
    return nullptr;
}
