// Running a click handler so that an exception escaping it is shown to the
// user in a standard error box and the program goes on.
#pragma once

#include <QMessageBox>
#include <QString>
#include <exception>
#include <utility>

namespace app {

// Shows an error message in a critical message box over parent. The box is
// window-modal but does not block: the handler that failed returns at once,
// and the box deletes itself when closed.
inline void ShowError(QWidget* parent, const QString& message) {
  auto* box = new QMessageBox(QMessageBox::Critical, QStringLiteral("Zenitrion"), message,
                              QMessageBox::Ok, parent);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
}

// Runs handler(); an exception escaping it is shown with its message.
// Whatever the handler changed before the exception stays.
template <class Handler>
void RunGuarded(QWidget* parent, Handler&& handler) {
  try {
    std::forward<Handler>(handler)();
  } catch (const std::exception& error) {
    ShowError(parent, QString::fromUtf8(error.what()));
  } catch (...) {
    ShowError(parent, QStringLiteral("Unbekannter Fehler"));
  }
}

}  // namespace app
