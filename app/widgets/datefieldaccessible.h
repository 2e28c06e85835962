// What assistive technology learns of a DateField: an editable spin box
// named by its accessible name whose value is the date as the field shows
// it, with that text, its cursor and its selection to read.
#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace widgets {

class DateFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DateFieldAccessible(QWidget* field);

  // QAccessible::Value is the shown text, "dd.MM.yyyy".
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  // The text interface reads the field's editor; offsets count characters
  // of the shown text. There is one selection at most.
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  // No geometry per character is known: an empty rectangle.
  QRect characterRect(int offset) const override;
  // `point` in screen coordinates; -1 outside the editor.
  int offsetAtPoint(const QPoint& point) const override;
  // The whole text is always in view: nothing to scroll.
  void scrollToSubstring(int startIndex, int endIndex) override;
  // The text has no attributes: one run over all of it.
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  QLineEdit* editor() const;
};

}  // namespace widgets
