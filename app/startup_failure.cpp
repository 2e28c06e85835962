#include "app/startup_failure.h"

#include <QRegularExpression>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/startup.h"

namespace app {

namespace {

// How to start the program where it found no display, said in every reason.
constexpr char kHowToStart[] =
    "Starten Sie es auf einem Desktop, ohne Anzeige mit „xvfb-run zenitrion“, oder wählen Sie "
    "mit QT_QPA_PLATFORM eine andere Qt-Plattform (xcb, wayland, offscreen).";

// A message of Qt's held back, with what Qt's own handler needs to write it.
struct HeldMessage {
  QtMsgType type;
  const char* file;  // Qt's context strings are literals of its code
  int line;
  const char* function;
  const char* category;
  QString text;
};

// The one guard's state, for the message handler, which is a plain function.
struct Held {
  QtMessageHandler previous = nullptr;
  std::vector<HeldMessage> messages;
};
Held* held = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    held->messages.push_back(
        {type, context.file, context.line, context.function, context.category, text});
    return;
  }
  // Qt cannot open its platform. Its own fatal message would end in an abort
  // and a core file; one line says why instead, and the program ends here,
  // inside Qt's start-up, without running anything else.
  QStringList texts;
  for (const HeldMessage& message : held->messages) texts << message.text;
  texts << text;
  ReportStartupFailure(PlatformFailureReason(texts));
  std::_Exit(kStartupFailure);
}

// The first capture of pattern in any of the texts, or an empty text.
QString Find(const QStringList& texts, const char* pattern) {
  const QRegularExpression expression(QString::fromLatin1(pattern));
  for (const QString& text : texts) {
    const QRegularExpressionMatch match = expression.match(text);
    if (match.hasMatch()) return match.captured(1);
  }
  return {};
}

}  // namespace

void ReportStartupFailure(const std::string& why) {
  std::fprintf(stderr, "zenitrion: Das Programm konnte nicht starten: %s\n", why.c_str());
  std::fflush(stderr);
}

std::string PlatformFailureReason(const QStringList& qtMessages) {
  const QString missing =
      Find(qtMessages, R"re(Could not find the Qt platform plugin "([^"]*)")re");
  if (!missing.isEmpty()) {
    return QStringLiteral("die Qt-Plattform „%1“ ist nicht installiert. ")
               .arg(missing)
               .toStdString() +
           kHowToStart;
  }
  const QString found =
      Find(qtMessages,
           R"re(Could not load the Qt platform plugin "([^"]*)".*even though it was found)re");
  const bool noDisplay = !Find(qtMessages, "(could not connect to display)").isEmpty() ||
                         !Find(qtMessages, "(Failed to create wl_display)").isEmpty();
  if (noDisplay || found.isEmpty()) {
    const QString platform =
        found.isEmpty() ? QString() : QStringLiteral(" für die Qt-Plattform „%1“").arg(found);
    return QStringLiteral(
               "keine Anzeige%1 erreichbar (kein X-Server unter DISPLAY, kein "
               "Wayland-Compositor unter WAYLAND_DISPLAY). ")
               .arg(platform)
               .toStdString() +
           kHowToStart;
  }
  return QStringLiteral(
             "die Qt-Plattform „%1“ lässt sich nicht laden, es fehlt eine ihrer "
             "Bibliotheken (QT_DEBUG_PLUGINS=1 nennt sie). ")
             .arg(found)
             .toStdString() +
         kHowToStart;
}

PlatformStartGuard::PlatformStartGuard() {
  held = new Held;
  held->previous = qInstallMessageHandler(HoldMessage);
}

PlatformStartGuard::~PlatformStartGuard() {
  qInstallMessageHandler(held->previous);
  const std::vector<HeldMessage> messages = std::move(held->messages);
  delete held;
  held = nullptr;
  for (const HeldMessage& m : messages) {
    qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
  }
}

}  // namespace app
