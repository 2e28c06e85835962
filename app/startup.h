// The program's start-up steps, shared by main() and the start-up benchmark.
#pragma once

class QApplication;

namespace app {

// Exit code when an exception escapes the start-up.
inline constexpr int kStartupFailure = 217;

// Loads Qt's own translations for the user's language, so that standard
// dialogs speak German under a German locale.
void InstallTranslations(QApplication& application);

}  // namespace app
