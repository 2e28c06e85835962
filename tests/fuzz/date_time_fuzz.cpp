// Fuzz target of the date and the time field of the real main window,
// headless: a fresh window per input receives a sequence of keystrokes,
// pasted and input-method text, mouse clicks and wheel steps, delivered as
// the window system delivers them (to the widget with the focus, or to an
// open calendar popup).
//
// Input: one event per byte, at most kMaxEvents; some events read one or more
// following bytes. A printable ASCII byte types that character; a byte below
// 20 presses the key of kControlKeys (Backspace, Tab, Return, Enter and Escape
// at their ASCII codes, arrows, selection, undo, clipboard, the calendar's
// Alt+Down and F4), 7F presses Delete; the bytes from 80 on are the events of
// Event, in order, the list repeating. Keys go nowhere while neither field
// nor a popup has the focus, until an event brings the focus back. The month
// menu of the calendar takes its choice from the next byte.
//
// Checks, after every event: the date field holds a valid date from
// 01.01.0001 to 31.12.9999 and the time field a valid time; whenever neither
// has the focus (editing has ended), each shows the text of the value it
// holds. At the end, after the focus has left: "Zeitübernahme" captures
// exactly the shown date and time, and after "Berechne" no text of the window
// shows "NAN" or "INF" (no date of the field's range is documented to give
// one) and the Julian Date read-out is a finite number.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QStyleFactory>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>

#include "app/TB.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/window_controls.h"

namespace {

// Events per input: enough for several edits of both fields, few enough that
// one input stays quick.
constexpr int kMaxEvents = 200;
// Longest pasted or input-method text, bytes of UTF-8.
constexpr int kMaxPasteBytes = 40;
// One notch of a common mouse wheel, eighths of a degree; a byte's steps are
// eighths of a notch, as high-resolution wheels and touchpads send them.
constexpr int kWheelNotch = 120;

const QDate kFirstDate(1, 1, 1);
const QDate kLastDate(9999, 12, 31);

// The keys of the bytes 00 to 1F; Backspace, Tab, Return, Enter and Escape
// at their ASCII codes.
struct KeyPress {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
constexpr KeyPress kControlKeys[32] = {
    {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
    {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
    {Qt::Key_PageUp, Qt::NoModifier},    {Qt::Key_PageDown, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Tab, Qt::NoModifier},
    {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Left, Qt::ShiftModifier},   {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Right, Qt::ShiftModifier},  {Qt::Key_Home, Qt::ShiftModifier},
    {Qt::Key_End, Qt::ShiftModifier},    {Qt::Key_A, Qt::ControlModifier},
    {Qt::Key_Z, Qt::ControlModifier},    {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    {Qt::Key_X, Qt::ControlModifier},    {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},    {Qt::Key_Insert, Qt::NoModifier},
    {Qt::Key_Left, Qt::ControlModifier}, {Qt::Key_Right, Qt::ControlModifier},
    {Qt::Key_Y, Qt::ControlModifier},    {Qt::Key_Escape, Qt::NoModifier},
    {Qt::Key_Down, Qt::AltModifier},     {Qt::Key_F4, Qt::NoModifier},
    {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Backspace, Qt::ControlModifier},
};

// The events of the bytes from 80 on.
enum class Event {
  FocusDateByTab,      // the focus comes into the date field as Tab brings it
  FocusDateByBacktab,  // ... as Backtab brings it
  FocusTimeByTab,
  FocusTimeByBacktab,
  ClickDate,        // a click into the date field; 2 bytes: x and y across it
  ClickTime,        // the same on the time field (its step buttons included)
  DoubleClickDate,  // 2 bytes: x and y
  DoubleClickTime,
  ClickCalendar,  // a click into the open calendar; 2 bytes: x and y
  WheelDate,      // 1 byte: signed eighths of a notch
  WheelTime,
  CtrlWheelDate,
  CtrlWheelTime,
  Paste,          // 1 byte n, n bytes of UTF-8: onto the clipboard, then Ctrl+V
  InputMethod,    // 1 byte n, n bytes of UTF-8: committed by an input method
  TypeCharacter,  // 3 bytes: a Unicode code point, typed
  Leave,          // the focus moves on to the next control, as a click on it
  Count
};

// The input's bytes, read one at a time; zero once they run out.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool AtEnd() const { return at_ >= size_; }
  std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }
  QString Utf8() {
    const int n = Next() % (kMaxPasteBytes + 1);
    QByteArray bytes;
    for (int i = 0; i < n; ++i) bytes.append(static_cast<char>(Next()));
    return QString::fromUtf8(bytes);
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// The one application of the run, headless, German as the program's users,
// in the style the window is laid out for.
void StartApplication() {
  static QApplication* application = nullptr;
  if (application != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt's warnings (a key no widget took, a click outside a window) are part
  // of what random input causes; only a fatal message stops the run.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtFatalMsg) fuzz::Fail("Qt: " + message.toStdString());
  });
  static int argc = 1;
  static char name[] = "zenitrion-fuzz";
  static char* argv[] = {name, nullptr};
  application = new QApplication(argc, argv);  // lives until the process ends
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

class Session {
 public:
  Session() {
    form_ = std::make_unique<THeaderFooterwithNavigation>();
    // "Systemzeit" is not among the events, but a key could reach it: a
    // fixed clock keeps every run alike.
    form_->setClock(
        [] { return QDateTime(testsupport::StartDate(), testsupport::StartTimeToTheSecond()); });
    date_ = Control<QAbstractSpinBox>("DateEdit1");
    time_ = Control<QTimeEdit>("TimeEdit1");
    next_ = Control<QLineEdit>("JDEdt");
    QGuiApplication::clipboard()->clear();
    auto* menuTimer = new QTimer(form_.get());
    QObject::connect(menuTimer, &QTimer::timeout, [this] { AnswerMenu(); });
    menuTimer->start(0);
    form_->show();
    form_->activateWindow();
    QApplication::processEvents();
    fuzz::Check(QApplication::activeWindow() == form_.get(), "the window did not become active");
  }
  ~Session() {
    ClosePopup();
    form_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Run(Reader& in) {
    in_ = &in;
    for (int n = 0; n < kMaxEvents && !in.AtEnd(); ++n) {
      const std::uint8_t byte = in.Next();
      if (byte >= 0x20 && byte < 0x7f) {
        const char ascii = static_cast<char>(byte);
        Key(QTest::asciiToKey(ascii), Qt::NoModifier, QString(QLatin1Char(ascii)));
      } else if (byte < 0x20) {
        Key(kControlKeys[byte].key, kControlKeys[byte].modifiers);
      } else if (byte == 0x7f) {
        Key(Qt::Key_Delete, Qt::NoModifier);
      } else {
        Do(static_cast<Event>((byte - 0x80) % static_cast<int>(Event::Count)), in);
      }
      CheckFields();
    }
    in_ = nullptr;
  }

  void Finish() {
    ClosePopup();
    next_->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    CheckFields();
    fuzz::Check(!date_->hasFocus() && !time_->hasFocus(), "the focus did not leave the fields");

    testsupport::ClickButton(*form_, "SystimeBtn");
    const QDate date = Date();
    const QTime time = time_->time();
    const observation::Beobachtung& b = form_->state();
    fuzz::Check(b.Jahr == date.year() && b.Monat == date.month() && b.Tag == date.day() &&
                    b.Stunde == time.hour() && b.Minute == time.minute() &&
                    b.Sekunde == time.second() && b.MSek == time.msec(),
                "the capture differs from the fields' " + Shown());

    testsupport::ClickButton(*form_, "BerechBtn");
    for (const QWidget* widget : form_->findChildren<QWidget*>()) {
      const QString text = widget->property("text").toString();
      fuzz::Check(!text.contains(QLatin1String("NAN")) && !text.contains(QLatin1String("INF")),
                  widget->objectName().toStdString() + " shows '" + text.toStdString() + "' for " +
                      Shown());
    }
    const std::string jd = Control<QLineEdit>("JDEdt")->text().toStdString();
    fuzz::Check(std::isfinite(fuzz::ReadNumber(jd, ",")),
                "Julian Date read-out '" + jd + "' for " + Shown());
  }

 private:
  // A missing control is a fatal error, which the message handler turns
  // into a failure of the input.
  template <class T>
  T* Control(const char* name) const {
    return testsupport::FindControl<T>(*form_, name);
  }

  QDate Date() const { return date_->property("date").toDate(); }

  std::string Shown() const {
    return "date field '" + date_->text().toStdString() + "' (" +
           Date().toString(Qt::ISODate).toStdString() + "), time field '" +
           time_->text().toStdString() + "' (" +
           time_->time().toString(QStringLiteral("HH:mm:ss.zzz")).toStdString() + ")";
  }

  bool InField(const QWidget* widget) const {
    return widget != nullptr && (widget == date_ || widget == time_ ||
                                 date_->isAncestorOf(widget) || time_->isAncestorOf(widget));
  }

  // A key as the keyboard sends it: to the open popup, else to the focus
  // widget, and nowhere while the focus is outside the two fields. Without
  // a text of its own a key carries its ASCII character, if it has one
  // (Backspace "\b", Space " "), as in Qt's own tests.
  void Key(Qt::Key key, Qt::KeyboardModifiers modifiers, QString text = QString()) {
    if (QApplication::activePopupWidget() == nullptr && !InField(QApplication::focusWidget())) {
      return;
    }
    if (text.isEmpty()) {
      if (const char ascii = QTest::keyToAscii(key); ascii != 0) text = QLatin1Char(ascii);
    }
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, text, modifiers);
  }

  // A click at a point of a widget, given as fractions 0..255 of its size,
  // through the window it lies in.
  void Click(QWidget* widget, Reader& in, bool twice) {
    const int x = in.Next() * widget->width() / 256;
    const int y = in.Next() * widget->height() / 256;
    QWidget* top = widget->window();
    const QPoint at = widget->mapTo(top, QPoint(x, y));
    if (twice) {
      QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    } else {
      QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    }
  }

  void Wheel(QWidget* widget, std::uint8_t steps, Qt::KeyboardModifiers modifiers) {
    const int delta = static_cast<std::int8_t>(steps) * kWheelNotch / 8;
    const QPointF centre = QRectF(widget->rect()).center();
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
  }

  void Do(Event event, Reader& in) {
    switch (event) {
      case Event::FocusDateByTab: date_->setFocus(Qt::TabFocusReason); break;
      case Event::FocusDateByBacktab: date_->setFocus(Qt::BacktabFocusReason); break;
      case Event::FocusTimeByTab: time_->setFocus(Qt::TabFocusReason); break;
      case Event::FocusTimeByBacktab: time_->setFocus(Qt::BacktabFocusReason); break;
      case Event::ClickDate: Click(date_, in, false); break;
      case Event::ClickTime: Click(time_, in, false); break;
      case Event::DoubleClickDate: Click(date_, in, true); break;
      case Event::DoubleClickTime: Click(time_, in, true); break;
      case Event::ClickCalendar:
        if (QWidget* popup = QApplication::activePopupWidget()) {
          Click(popup, in, false);
        } else {
          in.Next();
          in.Next();
        }
        break;
      case Event::WheelDate: Wheel(date_, in.Next(), Qt::NoModifier); break;
      case Event::WheelTime: Wheel(time_, in.Next(), Qt::NoModifier); break;
      case Event::CtrlWheelDate: Wheel(date_, in.Next(), Qt::ControlModifier); break;
      case Event::CtrlWheelTime: Wheel(time_, in.Next(), Qt::ControlModifier); break;
      case Event::Paste:
        QGuiApplication::clipboard()->setText(in.Utf8());
        Key(Qt::Key_V, Qt::ControlModifier);
        break;
      case Event::InputMethod: {
        const QString text = in.Utf8();
        if (QWidget* focus = QApplication::focusWidget(); InField(focus)) {
          QInputMethodEvent commit;
          commit.setCommitString(text);
          QApplication::sendEvent(focus, &commit);
        }
        break;
      }
      case Event::TypeCharacter: {
        char32_t code = 0;
        for (int i = 0; i < 3; ++i) code = (code << 8) | in.Next();  // in input order
        code %= 0x110000;
        // Qt's key code of a character of the basic plane is its capital.
        const Qt::Key key =
            code < 0x10000
                ? static_cast<Qt::Key>(QChar(static_cast<char16_t>(code)).toUpper().unicode())
                : Qt::Key_unknown;
        Key(key, Qt::NoModifier, QString::fromUcs4(&code, 1));
        break;
      }
      case Event::Leave: next_->setFocus(Qt::MouseFocusReason); break;
      case Event::Count: break;
    }
    QApplication::processEvents();
  }

  // The calendar's month button opens a menu and waits in an event loop of
  // its own until the menu closes, so the event that opened it would not
  // return. The menu timer, which runs in every event loop, answers such a
  // menu as a user does, from the next input byte: Down to one of the twelve
  // months and Return, or Escape.
  void AnswerMenu() {
    constexpr int kMonths = 12;
    while (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      const int choice = (in_ != nullptr ? in_->Next() : kMonths) % (kMonths + 1);
      if (choice == kMonths) {
        QTest::keyClick(menu, Qt::Key_Escape);
      } else {
        for (int i = 0; i <= choice; ++i) QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
      }
      if (QApplication::activePopupWidget() == menu) menu->close();
    }
  }

  // Closes an open calendar as Escape does, or by hiding it if a key cannot.
  void ClosePopup() {
    if (QApplication::activePopupWidget() != nullptr) {
      QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    }
    while (QWidget* popup = QApplication::activePopupWidget()) popup->hide();
  }

  void CheckFields() const {
    const QDate date = Date();
    const QTime time = time_->time();
    fuzz::Check(date.isValid() && date >= kFirstDate && date <= kLastDate,
                "the date field holds no date of its range: " + Shown());
    fuzz::Check(time.isValid(), "the time field holds no valid time: " + Shown());
    if (QApplication::activePopupWidget() != nullptr || InField(QApplication::focusWidget())) {
      return;  // still editing: the text may be half typed
    }
    fuzz::Check(ReadDate(date_->text()) == date, "the date field shows another date: " + Shown());
    fuzz::Check(ReadTime(time_->text()) == QTime(time.hour(), time.minute(), time.second()),
                "the time field shows another time: " + Shown());
  }

  // "dd.MM.yyyy" and "HH:mm:ss", read digit by digit; invalid otherwise.
  static int Digits(const QString& text, int from, int count) {
    int value = 0;
    for (int i = from; i < from + count; ++i) {
      if (i >= text.size() || text[i] < u'0' || text[i] > u'9') return -1;
      value = value * 10 + text[i].digitValue();
    }
    return value;
  }
  static QDate ReadDate(const QString& text) {
    if (text.size() != 10 || text[2] != u'.' || text[5] != u'.') return QDate();
    return QDate(Digits(text, 6, 4), Digits(text, 3, 2), Digits(text, 0, 2));
  }
  static QTime ReadTime(const QString& text) {
    if (text.size() != 8 || text[2] != u':' || text[5] != u':') return QTime();
    return QTime(Digits(text, 0, 2), Digits(text, 3, 2), Digits(text, 6, 2));
  }

  std::unique_ptr<THeaderFooterwithNavigation> form_;
  QAbstractSpinBox* date_ = nullptr;  // DateEdit1, read through its user property "date"
  QTimeEdit* time_ = nullptr;         // TimeEdit1
  QLineEdit* next_ = nullptr;         // the control after the fields, JDEdt
  Reader* in_ = nullptr;              // the input, while its events run
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartApplication();
  Reader in(data, size);
  Session session;
  session.Run(in);
  session.Finish();
  return 0;
}
