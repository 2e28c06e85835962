/*
 * One event filter, owned by the window, replaces a plain Return or Enter on its buttons with a
 * Space event sent to the same button.
 */
#include "app/button_keys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace app {

namespace {

// Turns Return and Enter, pressed and released on a button it watches, into
// Space, which every button style knows.
class EnterAsSpace : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Keypad Enter carries KeypadModifier, so that flag is masked out; Ctrl+Return keeps its
    // modifier and passes through unchanged.
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        modifiers != Qt::NoModifier) {
      return false;
    }
    QKeyEvent space(event->type(), Qt::Key_Space, modifiers, QStringLiteral(" "),
                    key->isAutoRepeat(), static_cast<quint16>(key->count()));
    // The new event meets this filter again, which lets Space by, so the sending does not recurse
    // further.
    QCoreApplication::sendEvent(watched, &space);
    return true;
  }
};

}  // namespace

void PressButtonsWithEnter(QWidget* window) {
  auto* filter = new EnterAsSpace(window);
  // The search is recursive, so buttons nested inside the pages are found too.
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    button->installEventFilter(filter);
  }
}

}  // namespace app
