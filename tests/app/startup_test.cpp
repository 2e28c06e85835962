// The program's start-up: an exception that escapes it ends the program with
// exit code 217 and one line on standard error that says why.
#include <gtest/gtest.h>

#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>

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

}  // namespace
