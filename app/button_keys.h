// The keys that press a button of the window.
#pragma once

class QWidget;

namespace app {

// Return and keypad Enter press a focused button of the window as Space
// does, as desktops' own buttons take them: the button goes down with the
// key and clicks when it comes up (a check box toggles, a page button runs
// its action). Every button the window holds now, the page buttons, the
// push buttons and the check box; nothing else about the keyboard changes.
void PressButtonsWithEnter(QWidget* window);

}  // namespace app
