// What the program says when it cannot start: one German line on standard
// error, and the exit code kStartupFailure (app/startup.h).
#pragma once

#include <QStringList>
#include <string>

namespace app {

// Writes "zenitrion: Das Programm konnte nicht starten: <why>" as one line on
// standard error.
void ReportStartupFailure(const std::string& why);

// Why Qt could not open its platform, in German, with how to start the
// program instead, from the messages Qt wrote on the way: the display it was
// to connect to is missing (no X server, no Wayland compositor), or the
// platform plugin named (QT_QPA_PLATFORM, -platform) is not installed.
std::string PlatformFailureReason(const QStringList& qtMessages);

// While it lives (around the construction of the application object), Qt's
// messages are held back. If Qt cannot open its platform, which it reports
// with a fatal message and would end in an abort with a core file, the
// program instead writes one line with PlatformFailureReason() and ends at
// once with kStartupFailure. When it goes, the messages held back are written
// as Qt would have written them.
class PlatformStartGuard {
 public:
  PlatformStartGuard();
  ~PlatformStartGuard();
  PlatformStartGuard(const PlatformStartGuard&) = delete;
  PlatformStartGuard& operator=(const PlatformStartGuard&) = delete;
};

}  // namespace app
