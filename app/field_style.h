// The window's fields keep the frames their fixed sizes are made for, under
// any widget style.
#pragma once

class QWidget;

namespace app {

// The widget style whose frames and metrics the stored layout is made for.
inline constexpr char kLayoutStyle[] = "Fusion";

// The window's controls sit at fixed places and sizes made for the frames
// of Qt's Fusion style. Under another style (one the user names with
// -style), the controls whose text fills their size (the line edits, the
// date and time fields, the city list) and the bar's page buttons are
// drawn in Fusion, so that no text is cut off and each is drawn in the
// palette's colours; every other control takes the named style. Does
// nothing when the application's style is Fusion.
void KeepFieldStyle(QWidget* window);

}  // namespace app
