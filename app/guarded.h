// Running a click handler so that an exception escaping it is shown to the
// user in a standard error box and the program goes on.
#pragma once

#include <QMessageBox>
#include <QString>
#include <exception>
#include <utility>

namespace app {

// Runs handler(); on an exception shows its message in a critical message box
// over parent. Whatever the handler changed before the exception stays.
template <class Handler>
void RunGuarded(QWidget* parent, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& error) {
    QMessageBox::critical(parent, QStringLiteral("Zenitrion"), QString::fromUtf8(error.what()));
  } catch (...) {
    QMessageBox::critical(parent, QStringLiteral("Zenitrion"),
                          QStringLiteral("Unbekannter Fehler"));
  }
}

}  // namespace app
