// DateField: the text it shows and what assistive technology reads, typing,
// stepping across month, year and century ends, the ends of the range, the
// user property and the calendar popup.
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>
#include <memory>

#include "app/widgets/datefield.h"

using widgets::DateField;

namespace {

using Section = DateField::Section;

// The stepping table's inputs besides keys.
constexpr int kWheelUp = -1;
constexpr int kWheelNotch = 120;  // one notch of a common mouse wheel, eighths of a degree

// How the popup table opens the calendar.
enum class Opener { ArrowClick, AltDown, F4 };

// Sends the wheel event straight to the widget and returns once it is handled, so a caller can
// check the result on the next line. The delta goes in as the vertical angle; a positive one means
// the wheel is turned away from the user, which stepping() expects to raise the value.
void TurnWheel(QWidget* widget, int delta) {
  const QPointF centre = QRectF(widget->rect()).center();
  QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(widget, &event);
}

}  // namespace

// QTest keeps table cells as QVariant, so addColumn and QFETCH need both enums known to the
// meta-type system. The macro has to stand at global scope, hence after the namespace.
Q_DECLARE_METATYPE(Section)
Q_DECLARE_METATYPE(Opener)

class DateFieldTest : public QObject {
  Q_OBJECT

 private:
  // The field in a window of its own, with a line edit after it in the tab
  // chain to take the focus.
  std::unique_ptr<QWidget> window_;
  // Both widgets belong to window_ through its layout. The pointers dangle once cleanup() has
  // reset window_, until init() sets them again.
  DateField* field_ = nullptr;
  QLineEdit* after_ = nullptr;

  // Brings the focus into the field as Tab does, which selects the day.
  void focusByTab() {
    // The focus has to be elsewhere first: setting it on a widget that already has it sends no
    // focus event, and the tab reason would go unnoticed.
    after_->setFocus();
    field_->setFocus(Qt::TabFocusReason);
    // A failure here is recorded but returns just from this helper; the calling test goes on.
    QVERIFY(field_->hasFocus());
  }

 private slots:
  // QTest runs init() and cleanup() around every row of a table, not just around each test
  // function, so no date, range or open popup carries over from one row to the next.
  void init();
  void cleanup() { window_.reset(); }

  void startsLikeADateEdit();
  void showsTheDateAndTellsAssistiveTechnology_data();
  void showsTheDateAndTellsAssistiveTechnology();
  void typing_data();
  void typing();
  void tabGoesThroughTheSectionsThenOn();
  void stepping_data();
  void stepping();
  void datesOutsideTheRangeClamp_data();
  void datesOutsideTheRangeClamp();
  void dateIsTheUserProperty();
  void calendarPopup_data();
  void calendarPopup();
  void secondClickOnTheArrowClosesTheCalendar();
};

// Builds the window from scratch. The field is added before the line edit, and the tab chain
// follows that order, which tabGoesThroughTheSectionsThenOn() relies on.
void DateFieldTest::init() {
  window_ = std::make_unique<QWidget>();
  auto* layout = new QVBoxLayout(window_.get());
  field_ = new DateField;
  after_ = new QLineEdit;
  layout->addWidget(field_);
  layout->addWidget(after_);
  field_->setAccessibleName(QStringLiteral("Datum"));
  window_->show();
  window_->activateWindow();
  // Keyboard focus is granted in the active window, so without this wait hasFocus() in
  // focusByTab() could fail depending on the window system's timing.
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

void DateFieldTest::startsLikeADateEdit() {
  // A fresh QDateEdit starts on 1 January 2000 with the cursor in its first
  // section; the range is the field's whole range.
  DateField fresh;
  QCOMPARE(fresh.date(), QDate(2000, 1, 1));
  QCOMPARE(fresh.text(), QStringLiteral("01.01.2000"));
  QCOMPARE(fresh.currentSection(), Section::Day);
  QCOMPARE(fresh.minimumDate(), QDate(1, 1, 1));
  QCOMPARE(fresh.maximumDate(), QDate(9999, 12, 31));
}

void DateFieldTest::showsTheDateAndTellsAssistiveTechnology_data() {
  QTest::addColumn<QDate>("date");
  QTest::addColumn<QString>("shown");
  // Four-digit years with leading zeros, as the calendar routine counts them.
  QTest::newRow("first day of the range") << QDate(1, 1, 1) << "01.01.0001";
  QTest::newRow("below the year 100, where QDateEdit stops") << QDate(99, 12, 31) << "31.12.0099";
  QTest::newRow("the window's start date") << QDate(2018, 5, 5) << "05.05.2018";
  QTest::newRow("last day of the range") << QDate(9999, 12, 31) << "31.12.9999";
}

// Compares the field's own text and the accessible value with the same literal, so the two cannot
// drift apart. The literals also pin down the format that other tests take from textFromDate().
void DateFieldTest::showsTheDateAndTellsAssistiveTechnology() {
  QFETCH(QDate, date);
  QFETCH(QString, shown);
  field_->setDate(date);
  QCOMPARE(field_->text(), shown);

  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field_);
  QVERIFY(accessible != nullptr);
  QCOMPARE(accessible->role(), QAccessible::SpinBox);
  QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Datum"));
  QCOMPARE(accessible->text(QAccessible::Value), shown);
  QVERIFY(accessible->state().editable);
  QAccessibleTextInterface* text = accessible->textInterface();
  QVERIFY(text != nullptr);
  // The range from 0 to characterCount() asks for the whole text, so a wrong count shows up as a
  // cut-off date.
  QCOMPARE(text->text(0, text->characterCount()), shown);
}

void DateFieldTest::typing_data() {
  QTest::addColumn<QString>("keys");  // typed after Tab brought the focus in, then Return
  QTest::addColumn<QDate>("expected");
  // The field starts on 05.05.2018 with its day section selected.
  QTest::newRow("a whole date with its separators") << "01.01.0001" << QDate(1, 1, 1);
  // With no separators, a full section has to pass the input on: 31 fills the day, 12 the month
  // and 0099 the year.
  QTest::newRow("a whole date, digits only") << "31120099" << QDate(99, 12, 31);
  // The two tabs go from day to month to year, where 1999 replaces the selected 2018; day and
  // month stay 5 and 5.
  QTest::newRow("Tab on to the year") << "\t\t1999" << QDate(1999, 5, 5);
  QTest::newRow("one digit ended by the separator") << "7.3.1999" << QDate(1999, 3, 7);
  // A 3 could still become 30 or 31, so the field cannot know the day is finished until Return
  // ends it.
  QTest::newRow("one digit ended by Return") << "3" << QDate(2018, 5, 3);
  // February 2021 has 28 days, so 31 is cut to 28 and does not run over into March.
  QTest::newRow("a day beyond the month's end: its last day") << "31.02.2021" << QDate(2021, 2, 28);
  QTest::newRow("month 13: December") << "01.13.2021" << QDate(2021, 12, 1);
  QTest::newRow("year 0: the year 1") << "01.01.0000" << QDate(1, 1, 1);
  // Backspace deletes the selected day, and Return then finds no number there, so the 5 comes
  // back.
  QTest::newRow("an emptied section: back to the last date") << "\b" << QDate(2018, 5, 5);
  QTest::newRow("letters are refused") << "ab" << QDate(2018, 5, 5);
}

// Also compares the text after Return, so input that was corrected, such as month 13, must be
// shown in its corrected form and not as typed.
void DateFieldTest::typing() {
  QFETCH(QString, keys);
  QFETCH(QDate, expected);
  field_->setDate(QDate(2018, 5, 5));
  focusByTab();
  QTest::keyClicks(field_, keys);
  QTest::keyClick(field_, Qt::Key_Return);
  QCOMPARE(field_->date(), expected);
  QCOMPARE(field_->text(), DateField::textFromDate(expected));
}

void DateFieldTest::tabGoesThroughTheSectionsThenOn() {
  field_->setDate(QDate(2018, 3, 7));
  // The sections are told apart by what the inner line edit has selected. Searching direct
  // children alone keeps out line edits nested deeper in the field.
  auto* editor = field_->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
  focusByTab();
  QCOMPARE(editor->selectedText(), QStringLiteral("07"));
  QTest::keyClick(field_, Qt::Key_Tab);
  QCOMPARE(editor->selectedText(), QStringLiteral("03"));
  QTest::keyClick(field_, Qt::Key_Tab);
  QCOMPARE(editor->selectedText(), QStringLiteral("2018"));
  // From the last section Tab leaves the field; from here the keys must go to after_, which now
  // has the focus.
  QTest::keyClick(field_, Qt::Key_Tab);
  QVERIFY(after_->hasFocus());
  QTest::keyClick(after_, Qt::Key_Backtab);
  QVERIFY(field_->hasFocus());
  // Coming back with Backtab lands in the last section, the mirror image of entering with Tab,
  // which selects the day.
  QCOMPARE(editor->selectedText(), QStringLiteral("2018"));
  QTest::keyClick(field_, Qt::Key_Backtab);
  QCOMPARE(editor->selectedText(), QStringLiteral("03"));
  QCOMPARE(field_->date(), QDate(2018, 3, 7));
}

void DateFieldTest::stepping_data() {
  QTest::addColumn<QDate>("start");
  QTest::addColumn<Section>("section");
  QTest::addColumn<int>("input");  // a key, or kWheelUp
  QTest::addColumn<QDate>("expected");
  // Day steps move the whole date, so they carry into month, year and century.
  QTest::newRow("day up across the century")
      << QDate(99, 12, 31) << Section::Day << int(Qt::Key_Up) << QDate(100, 1, 1);
  QTest::newRow("day down back again")
      << QDate(100, 1, 1) << Section::Day << int(Qt::Key_Down) << QDate(99, 12, 31);
  QTest::newRow("wheel on the day across the century")
      << QDate(99, 12, 31) << Section::Day << kWheelUp << QDate(100, 1, 1);
  // Six days lead from 25 to 31 May and four more to 4 June.
  QTest::newRow("PageUp: ten days")
      << QDate(2018, 5, 25) << Section::Day << int(Qt::Key_PageUp) << QDate(2018, 6, 4);
  // Month and year steps keep the day where the month has it, as QDateEdit does.
  QTest::newRow("month up into a shorter month")
      << QDate(2018, 1, 31) << Section::Month << int(Qt::Key_Up) << QDate(2018, 2, 28);
  QTest::newRow("month up across the year")
      << QDate(2018, 12, 5) << Section::Month << int(Qt::Key_Up) << QDate(2019, 1, 5);
  QTest::newRow("year up from a leap day")
      << QDate(2020, 2, 29) << Section::Year << int(Qt::Key_Up) << QDate(2021, 2, 28);
  // The ends of the range.
  QTest::newRow("upper end: Up stays")
      << QDate(9999, 12, 31) << Section::Day << int(Qt::Key_Up) << QDate(9999, 12, 31);
  // One year on would be 30 June 10000, past the range, so the result is the last day itself and
  // not the unchanged start.
  QTest::newRow("upper end: a year step stops at it")
      << QDate(9999, 6, 30) << Section::Year << int(Qt::Key_Up) << QDate(9999, 12, 31);
  QTest::newRow("lower end: Down stays")
      << QDate(1, 1, 1) << Section::Day << int(Qt::Key_Down) << QDate(1, 1, 1);
  // A month back from 15 January of the year 1 falls before the range; the step ends on its first
  // day and not on the 15th.
  QTest::newRow("lower end: a month step stops at it")
      << QDate(1, 1, 15) << Section::Month << int(Qt::Key_Down) << QDate(1, 1, 1);
}

// The order of the setup matters: the section is chosen after focusByTab(), which would select the
// day again, and the spy starts after setDate(), so it counts the step alone.
void DateFieldTest::stepping() {
  QFETCH(QDate, start);
  QFETCH(Section, section);
  QFETCH(int, input);
  QFETCH(QDate, expected);
  field_->setDate(start);
  focusByTab();
  field_->setCurrentSection(section);
  QSignalSpy changed(field_, &DateField::dateChanged);
  if (input == kWheelUp) {
    TurnWheel(field_, kWheelNotch);
  } else {
    QTest::keyClick(field_, static_cast<Qt::Key>(input));
  }
  QCOMPARE(field_->date(), expected);
  QCOMPARE(field_->text(), DateField::textFromDate(expected));
  // A step that moves the date signals exactly once; one held at the end of the range must stay
  // silent.
  QCOMPARE(changed.count(), expected == start ? 0 : 1);
  QCOMPARE(field_->currentSection(), section);  // the stepped section stays selected
}

void DateFieldTest::datesOutsideTheRangeClamp_data() {
  QTest::addColumn<QDate>("minimum");
  QTest::addColumn<QDate>("maximum");
  QTest::addColumn<QDate>("set");
  QTest::addColumn<QDate>("expected");
  QTest::addColumn<QDate>("expectedMinimum");
  const QDate first(1, 1, 1);
  const QDate last(9999, 12, 31);
  QTest::newRow("the whole range takes its first day") << first << last << first << first << first;
  // The expected date is the one datesOutsideTheRangeClamp() sets before it touches the range.
  QTest::newRow("an invalid date is ignored")
      << first << last << QDate() << QDate(2018, 5, 5) << first;
  QTest::newRow("below the minimum")
      << QDate(2000, 1, 1) << last << QDate(1999, 12, 31) << QDate(2000, 1, 1) << QDate(2000, 1, 1);
  QTest::newRow("above the maximum")
      << first << QDate(2000, 1, 1) << QDate(2018, 5, 5) << QDate(2000, 1, 1) << first;
  // The limit itself is clamped: year -100 becomes year 1 as the minimum, and the date in year -50
  // is then raised to that same day.
  QTest::newRow("a minimum before the year 1 is the year 1")
      << QDate(-100, 1, 1) << last << QDate(-50, 1, 1) << first << first;
}

// Starts from 5 May 2018 and narrows the range before setting the row's date. With a maximum of 1
// January 2000 the starting date is already outside when setDate() is called.
void DateFieldTest::datesOutsideTheRangeClamp() {
  QFETCH(QDate, minimum);
  QFETCH(QDate, maximum);
  QFETCH(QDate, set);
  QFETCH(QDate, expected);
  QFETCH(QDate, expectedMinimum);
  field_->setDate(QDate(2018, 5, 5));
  field_->setMinimumDate(minimum);
  field_->setMaximumDate(maximum);
  field_->setDate(set);
  QCOMPARE(field_->date(), expected);
  QCOMPARE(field_->minimumDate(), expectedMinimum);
}

void DateFieldTest::dateIsTheUserProperty() {
  QCOMPARE(field_->metaObject()->userProperty().name(), "date");
  QSignalSpy changed(field_, &DateField::dateChanged);
  // setProperty() returns true just for a property declared in the class; a misspelt name would
  // create a dynamic property and return false.
  QVERIFY(field_->setProperty("date", QDate(1, 1, 1)));
  QCOMPARE(field_->property("date").toDate(), QDate(1, 1, 1));
  QCOMPARE(field_->text(), QStringLiteral("01.01.0001"));
  QCOMPARE(changed.count(), 1);
  QCOMPARE(changed.at(0).at(0).toDate(), QDate(1, 1, 1));
  field_->setDate(QDate(1, 1, 1));  // the same date again: no signal
  QCOMPARE(changed.count(), 1);

  // Raising the minimum to the year 100 leaves the current date, 1 January of the year 1, below
  // it. The date must move up to the new minimum and signal that, which makes the second signal.
  QVERIFY(field_->setProperty("minimumDate", QDate(100, 1, 1)));
  QCOMPARE(field_->property("minimumDate").toDate(), QDate(100, 1, 1));
  QCOMPARE(field_->date(), QDate(100, 1, 1));
  QCOMPARE(changed.count(), 2);
  QVERIFY(field_->setProperty("maximumDate", QDate(200, 1, 1)));
  QCOMPARE(field_->property("maximumDate").toDate(), QDate(200, 1, 1));
}

void DateFieldTest::calendarPopup_data() {
  QTest::addColumn<Opener>("opener");
  QTest::addColumn<QDate>("start");
  QTest::addColumn<QList<int>>("keys");  // given to the open calendar
  QTest::addColumn<QDate>("expected");
  QTest::newRow("click on the arrow, the next day taken")
      << Opener::ArrowClick << QDate(1, 1, 1) << QList<int>{Qt::Key_Right, Qt::Key_Return}
      << QDate(1, 1, 2);
  QTest::newRow("Alt+Down, closed with Escape")
      << Opener::AltDown << QDate(1, 1, 1) << QList<int>{Qt::Key_Right, Qt::Key_Escape}
      << QDate(1, 1, 1);
  // Up moves one row, a week, in the calendar: seven days back from 1 January 100 is 25 December
  // 99.
  QTest::newRow("F4, a week back from the century's start")
      << Opener::F4 << QDate(100, 1, 1) << QList<int>{Qt::Key_Up, Qt::Key_Return}
      << QDate(99, 12, 25);
  // Left has no earlier day to go to, so Return takes the first day again.
  QTest::newRow("the calendar stops at the first day")
      << Opener::F4 << QDate(1, 1, 1) << QList<int>{Qt::Key_Left, Qt::Key_Return} << QDate(1, 1, 1);
}

// Opens the calendar in the row's way, checks that it starts on the field's date and range, then
// plays the keys and checks what the field took over. Return has to take the selected day, while
// Escape must drop the move made before it.
void DateFieldTest::calendarPopup() {
  QFETCH(Opener, opener);
  QFETCH(QDate, start);
  QFETCH(QList<int>, keys);
  QFETCH(QDate, expected);
  field_->setDate(start);
  focusByTab();
  switch (opener) {
    case Opener::ArrowClick:  // the arrow fills the field's right end
      QTest::mouseClick(field_, Qt::LeftButton, Qt::NoModifier,
                        QPoint(field_->width() - 4, field_->height() / 2));
      break;
    case Opener::AltDown: QTest::keyClick(field_, Qt::Key_Down, Qt::AltModifier); break;
    case Opener::F4: QTest::keyClick(field_, Qt::Key_F4); break;
  }
  // Looked up after the opening, so it does not matter whether the calendar exists before its
  // first use.
  auto* calendar = field_->findChild<QCalendarWidget*>();
  QVERIFY(calendar != nullptr);
  QTRY_VERIFY(calendar->isVisible());
  QCOMPARE(calendar->selectedDate(), start);
  QCOMPARE(calendar->minimumDate(), QDate(1, 1, 1));
  QCOMPARE(calendar->yearShown(), start.year());
  QCOMPARE(field_->date(), start);  // nothing changes before a day is taken

  for (const int key : keys) {
    // The focus widget is asked for again at each key, because the keys belong to whichever widget
    // inside the popup has the focus, not to the field.
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key));
  }
  QTRY_VERIFY(!calendar->isVisible());
  QCOMPARE(field_->date(), expected);
  QCOMPARE(field_->text(), DateField::textFromDate(expected));
}

void DateFieldTest::secondClickOnTheArrowClosesTheCalendar() {
  // Clicks go through the window, as the window system delivers them, so
  // that the open popup receives the second one.
  QWindow* handle = window_->windowHandle();
  // A click on a QWindow takes window coordinates, so the point 4 pixels in from the field's right
  // edge is mapped from the field to the window.
  const QPoint arrow =
      field_->mapTo(window_.get(), QPoint(field_->width() - 4, field_->height() / 2));
  QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, arrow);
  auto* calendar = field_->findChild<QCalendarWidget*>();
  QTRY_VERIFY(calendar != nullptr && calendar->isVisible());
  QTest::mouseClick(handle, Qt::LeftButton, Qt::NoModifier, arrow);
  QTRY_VERIFY(!calendar->isVisible());
  QTest::qWait(50);  // a click passed on to the field would open it again
  // The wait above ends at the first moment the calendar is hidden; this second look catches one
  // that closed and came straight back.
  QVERIFY(!calendar->isVisible());
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(DateFieldTest)
#include "datefield_test.moc"
