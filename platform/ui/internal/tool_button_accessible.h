// What a screen reader is told of a CToolBar's buttons: a push button, or, for a command whose
// update handler checks it, a check box (SetCheck), or one it gives a radio mark, a radio
// button (SetRadio), so that the buttons of one choice, such as the points, read as exclusive
// choices. The button's action carries the mark its update handler gave it.
#pragma once

class QAction;

enum class ToolButtonMark { None, Check, Radio };

// Marks the action's button; a button of an unmarked action is Qt's own to a screen reader.
void SetToolButtonMark(QAction* action, ToolButtonMark mark);
// Has Qt take a marked button's interface for screen readers from here; once is enough.
void InstallToolButtonAccessible();
