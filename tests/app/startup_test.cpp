// The program's start-up: the widget style its window is laid out for, and
// an exception that escapes it ends the program with exit code 217 and one
// line on standard error that says why.
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/startup.h"

namespace {

struct FailureCase {
  std::function<void()> fail;
  const char* line;
  const char* why;
};

class StartupFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailureTest, EndsWith217AndSaysWhy) {
  const FailureCase& c = GetParam();
  char name[] = "zenitrion";
  char* argv[] = {name, nullptr};
  int argc = 1;
  testing::internal::CaptureStderr();
  const int exitCode = app::RunProgram(argc, argv, [&](QWidget&) { c.fail(); });
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(exitCode, app::kStartupFailure) << c.why;
  EXPECT_NE(err.find(std::string(c.line) + "\n"), std::string::npos)
      << c.why << "; standard error was: " << err;
}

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

TEST_P(StartupStyleTest, FusionUnlessTheUserNamesAStyle) {
  const StyleCase& c = GetParam();
  std::vector<std::string> words{"zenitrion"};
  words.insert(words.end(), c.arguments.begin(), c.arguments.end());
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int argc = static_cast<int>(words.size());
  if (c.desktopStyle != nullptr) setenv("QT_STYLE_OVERRIDE", c.desktopStyle, 1);
  std::string shown;
  const int exitCode = app::RunProgram(argc, argv.data(), [&](QWidget& window) {
    shown = window.style()->name().toStdString();
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
  });
  unsetenv("QT_STYLE_OVERRIDE");
  EXPECT_EQ(exitCode, 0) << c.why;
  EXPECT_EQ(shown, c.style) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartupStyleTest,
    testing::Values(StyleCase{{}, nullptr, "fusion", "nothing named: Fusion"},
                    StyleCase{{}, "Windows", "fusion", "the desktop's style is set aside"},
                    StyleCase{
                        {"-style", "windows"}, "Fusion", "windows", "-style NAME is honoured"},
                    StyleCase{{"-style=windows"}, nullptr, "windows", "-style=NAME is honoured"},
                    StyleCase{{"--style", "windows"}, nullptr, "windows", "--style too"}));

}  // namespace
