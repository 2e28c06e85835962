// The program's start-up and event loop, shared by main() and by the
// start-up benchmark so that both start exactly alike.
#pragma once

#include <functional>

class QWidget;

namespace app {

// Exit code when an exception escapes the start-up.
inline constexpr int kStartupFailure = 217;

// The menu entry's name without ".desktop" (the software-centre id), by which
// desktops match the window to its entry and icon.
inline constexpr char kDesktopFileName[] = "org.zenitrion.zenitrion";

// Creates the application in Qt's Fusion style (unless the command line names
// a style with -style), loads Qt's translations for the user's language,
// creates and shows the main window, calls afterShow with it (if given) and
// runs the event loop until the window is closed.
//   return  the event loop's exit code (0 when the window is closed), or
//           kStartupFailure when an exception escapes the start-up, after one
//           line on standard error that says why
int RunProgram(int& argc, char* argv[], const std::function<void(QWidget&)>& afterShow = {});

}  // namespace app
