// The program's start-up: the widget style its window is laid out for, its
// direction, and a start that fails, which ends the program with exit code
// 217 and one line on standard error that says why (an exception escaping
// the start-up here; no display in start_without_display_test.cmake).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QTimeEdit>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup.h"
#include "app/startup_failure.h"

namespace {

// One failing start. The test appends the newline to `line` itself, so `line` is written without
// one.
struct FailureCase {
  std::function<void()> fail;
  const char* line;
  const char* why;
};

class StartupFailureTest : public testing::TestWithParam<FailureCase> {};

// Runs `fail` inside the callback that RunProgram hands the window to, so the exception starts
// deep in the start-up. RunProgram has to turn it into a return value: if it let the exception
// through, the checks below would not be reached.
TEST_P(StartupFailureTest, EndsWith217AndSaysWhy) {
  const FailureCase& c = GetParam();
  // A writable array, because argv takes `char*` and a string literal is const. argc stays 1, as
  // the closing nullptr is not counted.
  char name[] = "zenitrion";
  char* argv[] = {name, nullptr};
  int argc = 1;
  // Capturing begins before the run, and GetCapturedStderr ends it, so messages written later
  // reach the real standard error again.
  testing::internal::CaptureStderr();
  const int exitCode = app::RunProgram(argc, argv, [&](QWidget&) { c.fail(); });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitCode, app::kStartupFailure) << c.why;
  // Searches instead of comparing the whole output, so other lines may stand around the expected
  // one. The appended newline pins its end: "Bild TK fehlt" followed by more text on the same line
  // would not match.
  EXPECT_NE(err.find(std::string(c.line) + "\n"), std::string::npos)
      << c.why << "; standard error was: " << err;
}

// The int has no what() to quote, so its line must carry the general wording.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupFailureTest,
    testing::Values(FailureCase{[] { throw std::runtime_error("Bild TK fehlt"); },
                                "zenitrion: Das Programm konnte nicht starten: Bild TK fehlt",
                                "a standard exception: its message"},
                    FailureCase{[] { throw 42; },
                                "zenitrion: Das Programm konnte nicht starten: unbekannter Fehler",
                                "anything else thrown"}));

struct StyleCase {
  std::vector<std::string> arguments;  // after the program's name
  const char* desktopStyle;            // QT_STYLE_OVERRIDE, or nullptr
  const char* style;                   // the style the window is shown in
  const char* why;
};

class StartupStyleTest : public testing::TestWithParam<StyleCase> {};

// Starts the program with the case's arguments and environment, notes the style from inside the
// running program, and compares after it has ended.
TEST_P(StartupStyleTest, FusionUnlessTheUserNamesAStyle) {
  const StyleCase& c = GetParam();
  // Owns the argument texts as writable copies. Qt keeps referring to argc and argv and may remove
  // options it recognises, so all three must outlive RunProgram.
  std::vector<std::string> words{"zenitrion"};
  words.insert(words.end(), c.arguments.begin(), c.arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  // These pointers lead into the strings of `words`, which must not grow or change from here on.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  // Counted from `words`, not `argv`, to leave out the closing nullptr: "-style windows" gives
  // argc 3 with four entries in argv.
  int argc = static_cast<int>(words.size());
  // Must precede RunProgram, since Qt reads the variable while the application starts. The 1
  // overwrites a value already set.
  if (c.desktopStyle != nullptr) setenv("QT_STYLE_OVERRIDE", c.desktopStyle, 1);
  std::string shown;
  const int exitCode = app::RunProgram(argc, argv.data(), [&](QWidget& window) {
    shown = window.style()->name().toStdString();
    // Queued rather than called directly, because quit() has no effect before the event loop runs.
    // It makes the loop end with 0.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  });
  // The environment belongs to the whole process, so without this a later case with nullptr would
  // inherit the style.
  unsetenv("QT_STYLE_OVERRIDE");
  EXPECT_EQ(exitCode, 0) << c.why;
  EXPECT_EQ(shown, c.style) << c.why;
}

// Where both are given, the desktop's style differs from the expected one, so a start that
// followed the variable would fail the case.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartupStyleTest,
    testing::Values(
        StyleCase{{}, nullptr, "fusion", "nothing named: Fusion"},
        StyleCase{{}, "Windows", "fusion", "the desktop's style is set aside"},
        StyleCase{{"-style", "windows"}, "Fusion", "windows", "-style NAME is honoured"},
        StyleCase{{"-style=windows"}, nullptr, "windows", "-style=NAME is honoured"},
        StyleCase{{"--style", "windows"}, nullptr, "windows", "--style too"},
        StyleCase{{"-style"}, "Windows", "fusion", "-style without a name: Fusion"},
        StyleCase{
            {"-style", "nonesuch"}, "Windows", "fusion", "a style Qt does not have: Fusion"}));

// Under -reverse (as under a right-to-left language, whose Qt translations
// turn the application right-to-left) nothing of the program mirrors: the
// application stays left-to-right, so that Qt's own dialogs and pop-ups
// follow, and the window shows its first page as a plain start does, pixel
// for pixel, the time field reading as it is.
TEST(StartupDirection, ReverseLeavesTheProgramLeftToRight) {
  // Plain values copied out during a run, so the two starts can be compared once both have ended.
  // The flag begins as false, so a callback that never ran fails the test.
  struct Shown {
    bool applicationLeftToRight = false;
    QString time;
    QImage firstPage;
  };
  // Takes the words by value to get writable texts that last until RunProgram returns.
  const auto start = [](std::vector<std::string> words) {
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    int argc = static_cast<int>(words.size());
    Shown shown;
    // EXPECT_EQ, as an ASSERT_ macro returns without a value and would not compile in a lambda
    // that returns Shown.
    EXPECT_EQ(app::RunProgram(argc, argv.data(),
                              [&](QWidget& window) {
                                shown.applicationLeftToRight =
                                    QGuiApplication::layoutDirection() == Qt::LeftToRight;
                                // Reads the text of the inner line edit, which is what the user
                                // sees, not the time value behind it.
                                shown.time =
                                    window.findChild<QTimeEdit*>(QStringLiteral("TimeEdit1"))
                                        ->findChild<QLineEdit*>()
                                        ->displayText();
                                shown.firstPage = window.grab().toImage();
                                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
                              }),
              0);
    return shown;
  };
  const Shown plain = start({"zenitrion"});
  const Shown reversed = start({"zenitrion", "-reverse"});
  EXPECT_TRUE(reversed.applicationLeftToRight);
  EXPECT_EQ(reversed.time.toStdString(), "21:02:52");
  // Compares pixel contents. EXPECT_TRUE keeps a failure from printing the images.
  EXPECT_TRUE(reversed.firstPage == plain.firstPage) << "the first page mirrored";
}

// What Qt writes on its way to a failed start, as Qt 6.4 and 6.8 write it,
// and what the program says instead.
struct PlatformCase {
  QStringList qtMessages;
  const char* reasonStart;
  const char* why;
};

class PlatformFailureTest : public testing::TestWithParam<PlatformCase> {};

// Passes the messages straight to PlatformFailureReason, so no start has to fail for real.
TEST_P(PlatformFailureTest, SaysWhatIsMissingAndHowToStart) {
  const PlatformCase& c = GetParam();
  const std::string reason = app::PlatformFailureReason(c.qtMessages);
  // rfind with position 0 can match only at the very start, so this tests a prefix. The advice
  // checked next may follow it.
  EXPECT_EQ(reason.rfind(c.reasonStart, 0), 0U) << c.why << ": " << reason;
  EXPECT_NE(reason.find("xvfb-run zenitrion"), std::string::npos) << c.why;
  EXPECT_NE(reason.find("QT_QPA_PLATFORM"), std::string::npos) << c.why;
  // kFatal contains line breaks, so a reason that quoted it unchanged would fail here.
  EXPECT_EQ(reason.find('\n'), std::string::npos) << c.why << ": one line";
}

// Closes the message list of each case below. It names the available platforms, not the one that
// was tried, so alone it must yield a reason without a platform name.
const QString kFatal = QStringLiteral(
    "This application failed to start because no Qt platform plugin could be initialized. "
    "Reinstalling the application may fix this problem.\n\n"
    "Available platform plugins are: eglfs, linuxfb, minimal, offscreen, vnc, xcb.");

// The first and fourth cases share the "Could not load" message for xcb. Only the message before
// it separates an unreachable display from a missing library.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlatformFailureTest,
    testing::Values(
        PlatformCase{{QStringLiteral("could not connect to display "),
                      QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even "
                                     "though it was found."),
                      kFatal},
                     "keine Anzeige für die Qt-Plattform „xcb“ erreichbar",
                     "no X server"},
        PlatformCase{{QStringLiteral("Failed to create wl_display (No such file or directory)"),
                      QStringLiteral("Could not load the Qt platform plugin \"wayland\" in \"\" "
                                     "even though it was found."),
                      kFatal},
                     "keine Anzeige für die Qt-Plattform „wayland“ erreichbar",
                     "no Wayland compositor"},
        PlatformCase{
            {QStringLiteral("Could not find the Qt platform plugin \"nonesuch\" in \"\""), kFatal},
            "die Qt-Plattform „nonesuch“ ist nicht installiert",
            "a platform that is not installed"},
        PlatformCase{{QStringLiteral("xcb-cursor0 or libxcb-cursor0 is needed to load the Qt xcb "
                                     "platform plugin."),
                      QStringLiteral("Could not load the Qt platform plugin \"xcb\" in \"\" even "
                                     "though it was found."),
                      kFatal},
                     "die Qt-Plattform „xcb“ lässt sich nicht laden",
                     "a library of the platform missing"},
        PlatformCase{{kFatal}, "keine Anzeige erreichbar", "nothing more said"}));

}  // namespace
