#include "app/field_style.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMargins>
#include <QStyle>
#include <QStyleFactory>
#include <QToolButton>
#include <QWidget>

namespace app {

namespace {

// A field whose text fills it, or a page button on the coloured bar, which
// some styles draw in colours of their own instead of the palette's.
bool KeepsLayoutStyle(const QWidget* widget) {
  return qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractSpinBox*>(widget) != nullptr ||
         qobject_cast<const QComboBox*>(widget) != nullptr ||
         qobject_cast<const QToolButton*>(widget) != nullptr;
}

}  // namespace

void KeepFieldStyle(QWidget* window) {
  const QLatin1String layoutStyle(kLayoutStyle);
  if (QApplication::style()->name().compare(layoutStyle, Qt::CaseInsensitive) == 0) return;
  QStyle* fusion = QStyleFactory::create(layoutStyle);
  if (fusion == nullptr) return;
  fusion->setParent(window);
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!KeepsLayoutStyle(widget)) continue;
    widget->setStyle(fusion);
    // A style may pad a line edit's text when it first dresses the field
    // (GNOME's Adwaita does) and leave that padding behind when the field
    // changes style; the fields are laid out for none.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->setTextMargins(QMargins());
  }
}

}  // namespace app
