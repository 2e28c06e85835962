/*
 * Presents a date field to assistive technology as a spin box with a readable text. Calls are
 * answered from the line edit inside the field, looked up each time, so no copy of the text,
 * cursor or selection is kept here that could go stale. Offsets from the caller are used as cursor
 * positions in that line edit, and changes to the cursor or selection go straight to it.
 */
#include "app/widgets/datefieldaccessible.h"

#include <QLineEdit>

namespace widgets {

DateFieldAccessible::DateFieldAccessible(QWidget* field)
    : QAccessibleWidget(field, QAccessible::SpinBox) {}

QString DateFieldAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return editor()->displayText();
  return QAccessibleWidget::text(t);
}

QAccessible::State DateFieldAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.editable = !editor()->isReadOnly();
  return s;
}

void* DateFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast must come before the conversion to void*: the text interface is the second base, so
  // its address differs from that of the object.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

void DateFieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const QLineEdit* e = editor();
  const bool selected = selectionIndex == 0 && e->hasSelectedText();
  *startOffset = selected ? e->selectionStart() : 0;
  *endOffset = selected ? e->selectionEnd() : 0;
}

int DateFieldAccessible::selectionCount() const { return editor()->hasSelectedText() ? 1 : 0; }

void DateFieldAccessible::addSelection(int startOffset, int endOffset) {
  setSelection(0, startOffset, endOffset);
}

void DateFieldAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) editor()->deselect();
}

void DateFieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // The line edit takes a start and a length: offsets 3 to 5 select two characters from 3.
  if (selectionIndex == 0) editor()->setSelection(startOffset, endOffset - startOffset);
}

int DateFieldAccessible::cursorPosition() const { return editor()->cursorPosition(); }

void DateFieldAccessible::setCursorPosition(int position) { editor()->setCursorPosition(position); }

QString DateFieldAccessible::text(int startOffset, int endOffset) const {
  // displayText() keeps the blanks of digits not typed yet, which text() would drop, shifting the
  // offsets after them.
  const QString shown = editor()->displayText();
  const int start = qBound(0, startOffset, int(shown.size()));
  // Bounded from start, so a reversed range gives an empty text; 6 to 20 of ten characters gives
  // the last four.
  const int end = qBound(start, endOffset, int(shown.size()));
  return shown.mid(start, end - start);
}

int DateFieldAccessible::characterCount() const { return int(editor()->displayText().size()); }

QRect DateFieldAccessible::characterRect(int /*offset*/) const { return QRect(); }

int DateFieldAccessible::offsetAtPoint(const QPoint& point) const {
  QLineEdit* e = editor();
  const QPoint local = e->mapFromGlobal(point);
  return e->rect().contains(local) ? e->cursorPositionAt(local) : -1;
}

void DateFieldAccessible::scrollToSubstring(int /*startIndex*/, int /*endIndex*/) {}

QString DateFieldAccessible::attributes(int /*offset*/, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return QString();
}

QLineEdit* DateFieldAccessible::editor() const {
  return widget()->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace widgets
