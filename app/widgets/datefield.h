// A date field for every date from 1 January of the year 1 to 31 December
// 9999, shown as dd.MM.yyyy with a four-digit year ("01.01.0001"), with a
// drop-down calendar.
#pragma once

#include <QAbstractSpinBox>
#include <QDate>

class QStyleOptionComboBox;

namespace widgets {

class CalendarPopup;

// The text has three sections, day, month and year, between fixed
// separators. Typing overwrites the digits one by one and moves on to the
// next section when one is full; "." ends a section early ("7." is day 07).
// Tab and Backtab go from section to section and past the last or first on
// to the next control. An on-screen keyboard is asked for numbers first
// (Qt::ImhPreferNumbers), which keeps "." at hand.
//
// Up/Down, PageUp/PageDown (ten steps) and the mouse wheel step the section
// that holds the cursor: the day section moves the date by days, the month
// section by months and the year section by years, carrying over into the
// other sections (one day after 31.12.0099 is 01.01.0100); a month or year
// step keeps the day, or takes the last day of a shorter month. A step that
// would leave the range stops at its end.
//
// A typed date is taken as soon as the text shows a valid date in range.
// When editing ends (Return, or the focus leaves), a day beyond the end of
// its month becomes the month's last day, a date outside the range its
// nearer end, and a text with an empty section goes back to the last date.
//
// Made narrower than its widest text and the style's frame and arrow need
// (in a window reduced below its layout), the field draws the frame and the
// arrow smaller, as one piece, so that the text still shows in full.
//
// A text pasted or dropped in goes in only as a whole, the line break and
// spaces a copied line brings around it left out: one that would run past
// the field's end (a fifth year digit) is refused, never cut short.
//
// The arrow button, Alt+Down and F4 open a calendar to pick the date from.
class DateField : public QAbstractSpinBox {
  Q_OBJECT
  Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
  Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
  Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)

 public:
  enum class Section { Day, Month, Year };

  // The widest range the field can show: four-digit years from 1 to 9999.
  static QDate firstDate() { return QDate(1, 1, 1); }
  static QDate lastDate() { return QDate(9999, 12, 31); }

  explicit DateField(QWidget* parent = nullptr);
  ~DateField() override;

  QDate date() const;
  // An invalid date is ignored; a date outside the range is set to its
  // nearer end.
  void setDate(QDate date);

  QDate minimumDate() const;
  QDate maximumDate() const;
  // Each clamps to [firstDate(), lastDate()], moves the other end along if
  // needed and brings the date into the new range.
  void setMinimumDate(QDate minimum);
  void setMaximumDate(QDate maximum);

  // The section that holds the cursor; stepping acts on it.
  Section currentSection() const;
  // Moves the cursor into a section and selects it.
  void setCurrentSection(Section section);

  // The text the field shows for a date: "dd.MM.yyyy".
  static QString textFromDate(QDate date);

  void stepBy(int steps) override;
  QValidator::State validate(QString& input, int& pos) const override;
  void fixup(QString& input) const override;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void dateChanged(QDate date);

 protected:
  StepEnabled stepEnabled() const override;
  bool focusNextPrevChild(bool next) override;
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A text that goes in at position `at` as a whole: it fits before the
  // field's end.
  static bool FitsAt(const QString& text, int at);
  void pasteText(const QString& text);  // at the cursor, over the selection
  void takeTypedText();                 // keyboard tracking: a valid typed date is taken at once
  void finishEditing();                 // corrects or restores the text when editing ends
  void leaveSection(int next);          // pads the current section, selects section `next`
  void commit(QDate date);              // sets the date without rewriting the text
  void showDate();                      // writes the date's text, keeping the cursor
  void openCalendar();
  void placeEditor();  // and the scale of the frame and the arrow
  // The style's options for the field; their rectangle is the size the
  // style draws the frame and the arrow for.
  QStyleOptionComboBox comboOption() const;
  // A rectangle of that size mapped onto the field.
  QRect fromStyled(const QRect& styled) const;
  QDate bounded(QDate date) const;

  QDate date_;
  QDate minimum_;
  QDate maximum_;
  CalendarPopup* calendar_ = nullptr;  // made when first opened
  // The scale the frame and the arrow are drawn at: 1, unless the field is
  // too narrow for its widest text beside the style's own (a window reduced
  // below its layout).
  double frameScale_ = 1.0;
};

}  // namespace widgets
