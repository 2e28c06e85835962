#include "app/widgets/datefield.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/widgets/accessibility.h"
#include "app/widgets/calendarpopup.h"

namespace widgets {

namespace {

using Section = DateField::Section;

// Where each section stands in the text "dd.MM.yyyy".
struct Span {
  int start;
  int length;
};
constexpr Span kSpans[] = {{0, 2}, {3, 2}, {6, 4}};  // day, month, year
constexpr int kSectionCount = static_cast<int>(std::size(kSpans));
constexpr int kTextLength = 10;
constexpr QChar kSeparator = u'.';
constexpr QChar kBlank = u' ';  // a digit not typed yet
constexpr QChar kZero = u'0';
// Every digit position needs a digit; the separators stand fixed.
constexpr char kInputMask[] = "99.99.9999; ";

// Room beside the text for the text cursor, pixels.
constexpr int kCursorRoom = 2;

// Room the editor needs beyond the ink of the widest text, pixels: Qt's line
// edit sets its text two pixels in from its left edge, and the last column of
// ink, the glyph's faint anti-aliased edge, may fall just past its right one.
constexpr int kTextInset = 1;

// The least scale the frame and the arrow are drawn at: in a window reduced
// to half its layout the text then still fits beside them.
constexpr double kLeastFrameScale = 0.25;

Span SpanOf(Section section) { return kSpans[static_cast<int>(section)]; }

bool InSection(int position) {
  return std::any_of(std::begin(kSpans), std::end(kSpans), [position](Span s) {
    return position >= s.start && position < s.start + s.length;
  });
}

// Digits or blanks in the sections, the separators in their places.
bool HasShape(QStringView text) {
  if (text.size() != kTextLength) return false;
  for (int i = 0; i < kTextLength; ++i) {
    const QChar c = text[i];
    const bool fits =
        InSection(i) ? (c == kBlank || (c >= kZero && c <= QChar(u'9'))) : c == kSeparator;
    if (!fits) return false;
  }
  return true;
}

// A section's digits read as one number, blanks left out; -1 when the
// section holds no digit.
int SectionValue(QStringView text, Section section) {
  int value = -1;
  for (const QChar c : text.mid(SpanOf(section).start, SpanOf(section).length)) {
    if (c != kBlank) value = std::max(value, 0) * 10 + c.digitValue();
  }
  return value;
}

bool SectionFull(QStringView text, Section section) {
  return !text.mid(SpanOf(section).start, SpanOf(section).length).contains(kBlank);
}

QString WithSection(QString text, Section section, int value) {
  const Span s = SpanOf(section);
  return text.replace(s.start, s.length, QStringLiteral("%1").arg(value, s.length, 10, kZero));
}

// The date a text of full sections names; invalid if there is no such day.
QDate DateFromText(QStringView text) {
  return QDate(SectionValue(text, Section::Year), SectionValue(text, Section::Month),
               SectionValue(text, Section::Day));
}

}  // namespace

DateField::DateField(QWidget* parent)
    : QAbstractSpinBox(parent),
      date_(2000, 1, 1),  // as a fresh QDateEdit
      minimum_(firstDate()),
      maximum_(lastDate()) {
  InstallWidgetAccessibility();
  setButtonSymbols(QAbstractSpinBox::NoButtons);
  lineEdit()->setInputMask(QString::fromLatin1(kInputMask));
  // An on-screen keyboard opens on its digits, with "." at hand to end a
  // section early; the field and the line edit inside it, whichever an input
  // method asks, say the same.
  setInputMethodHints(Qt::ImhPreferNumbers);
  lineEdit()->setInputMethodHints(Qt::ImhPreferNumbers);
  showDate();
  lineEdit()->setCursorPosition(0);  // steps act on the day until the user moves on
  connect(lineEdit(), &QLineEdit::textEdited, this, &DateField::takeTypedText);
  lineEdit()->installEventFilter(this);  // its middle-click paste and its drops
  connect(this, &QAbstractSpinBox::editingFinished, this, &DateField::finishEditing);
}

DateField::~DateField() = default;

QDate DateField::date() const { return date_; }

void DateField::setDate(QDate date) {
  if (!date.isValid()) return;
  const QDate old = date_;
  date_ = bounded(date);
  showDate();
  if (date_ != old) emit dateChanged(date_);
}

QDate DateField::minimumDate() const { return minimum_; }
QDate DateField::maximumDate() const { return maximum_; }

void DateField::setMinimumDate(QDate minimum) {
  if (!minimum.isValid()) return;
  minimum_ = std::clamp(minimum, firstDate(), lastDate());
  maximum_ = std::max(maximum_, minimum_);
  setDate(date_);
}

void DateField::setMaximumDate(QDate maximum) {
  if (!maximum.isValid()) return;
  maximum_ = std::clamp(maximum, firstDate(), lastDate());
  minimum_ = std::min(minimum_, maximum_);
  setDate(date_);
}

DateField::Section DateField::currentSection() const {
  // A cursor right behind a section's last digit still belongs to it.
  const int cursor = lineEdit()->cursorPosition();
  for (int s = 0; s + 1 < kSectionCount; ++s) {
    if (cursor <= kSpans[s].start + kSpans[s].length) return static_cast<Section>(s);
  }
  return Section::Year;
}

void DateField::setCurrentSection(Section section) {
  lineEdit()->setSelection(SpanOf(section).start, SpanOf(section).length);
}

QString DateField::textFromDate(QDate date) {
  return QStringLiteral("%1.%2.%3")
      .arg(date.day(), SpanOf(Section::Day).length, 10, kZero)
      .arg(date.month(), SpanOf(Section::Month).length, 10, kZero)
      .arg(date.year(), SpanOf(Section::Year).length, 10, kZero);
}

void DateField::stepBy(int steps) {
  const Section section = currentSection();
  QString text = lineEdit()->displayText();
  int position = lineEdit()->cursorPosition();
  // A typed date not taken yet (without keyboard tracking) is stepped from.
  const QDate from =
      validate(text, position) == QValidator::Acceptable ? DateFromText(text) : date_;
  QDate to;
  switch (section) {
    case Section::Day: to = from.addDays(steps); break;
    case Section::Month: to = from.addMonths(steps); break;
    case Section::Year: to = from.addYears(steps); break;
  }
  // Past the end of QDate's own range a step gives no date: the field's end.
  setDate(to.isValid() ? to : (steps > 0 ? maximum_ : minimum_));
  setCurrentSection(section);
}

QValidator::State DateField::validate(QString& input, int& /*pos*/) const {
  if (!HasShape(input)) return QValidator::Invalid;
  if (input.contains(kBlank)) return QValidator::Intermediate;
  const QDate date = DateFromText(input);
  const bool acceptable = date.isValid() && date >= minimum_ && date <= maximum_;
  return acceptable ? QValidator::Acceptable : QValidator::Intermediate;
}

void DateField::fixup(QString& input) const {
  if (!HasShape(input)) return;
  const int year = SectionValue(input, Section::Year);
  const int month = SectionValue(input, Section::Month);
  const int day = SectionValue(input, Section::Day);
  if (year < 0 || month < 0 || day < 0) return;  // an empty section: nothing to go by
  const int y = std::clamp(year, firstDate().year(), lastDate().year());
  const int m = std::clamp(month, 1, 12);
  const int d = std::clamp(day, 1, QDate(y, m, 1).daysInMonth());
  input = textFromDate(bounded(QDate(y, m, d)));
}

QSize DateField::sizeHint() const {
  ensurePolished();
  const int width = fontMetrics().horizontalAdvance(textFromDate(lastDate())) + kCursorRoom;
  const QSize text(width, lineEdit()->sizeHint().height());
  const QStyleOptionComboBox option = comboOption();
  return style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, this);
}

QSize DateField::minimumSizeHint() const { return sizeHint(); }

QAbstractSpinBox::StepEnabled DateField::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  StepEnabled enabled = StepNone;
  if (date_ < maximum_) enabled |= StepUpEnabled;
  if (date_ > minimum_) enabled |= StepDownEnabled;
  return enabled;
}

bool DateField::focusNextPrevChild(bool next) {
  const int target = static_cast<int>(currentSection()) + (next ? 1 : -1);
  if (!hasFocus() || target < 0 || target >= kSectionCount) {
    return QAbstractSpinBox::focusNextPrevChild(next);
  }
  leaveSection(target);
  return true;
}

void DateField::focusInEvent(QFocusEvent* event) {
  QAbstractSpinBox::focusInEvent(event);
  if (event->reason() == Qt::TabFocusReason) {
    setCurrentSection(Section::Day);
  } else if (event->reason() == Qt::BacktabFocusReason) {
    setCurrentSection(Section::Year);
  }
}

void DateField::keyPressEvent(QKeyEvent* event) {
  const bool dropDown = event->key() == Qt::Key_F4 ||
                        (event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier));
  if (dropDown) {
    openCalendar();
    event->accept();
    return;
  }
  if (event->matches(QKeySequence::Paste)) {
    pasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
    event->accept();
    return;
  }
  if (event->text() == kSeparator) {
    // Typed right after a full section the cursor has already passed the
    // separator; otherwise it ends the section.
    const Section section = currentSection();
    const bool justPassed = !lineEdit()->hasSelectedText() && section != Section::Day &&
                            lineEdit()->cursorPosition() == SpanOf(section).start;
    const int next = static_cast<int>(section) + 1;
    if (!justPassed && next < kSectionCount) leaveSection(next);
    event->accept();
    return;
  }
  QAbstractSpinBox::keyPressEvent(event);
}

void DateField::mousePressEvent(QMouseEvent* event) {
  const QStyleOptionComboBox option = comboOption();
  const QRect arrow = fromStyled(
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this));
  if (event->button() == Qt::LeftButton && arrow.contains(event->position().toPoint())) {
    openCalendar();
    event->accept();
    return;
  }
  QAbstractSpinBox::mousePressEvent(event);
}

void DateField::paintEvent(QPaintEvent* /*event*/) {
  QStylePainter painter(this);
  if (frameScale_ < 1.0) {
    const QRect styled = comboOption().rect;
    painter.scale(double(width()) / styled.width(), double(height()) / styled.height());
  }
  painter.drawComplexControl(QStyle::CC_ComboBox, comboOption());
}

void DateField::resizeEvent(QResizeEvent* event) {
  QAbstractSpinBox::resizeEvent(event);
  placeEditor();
}

void DateField::changeEvent(QEvent* event) {
  QAbstractSpinBox::changeEvent(event);
  switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::LayoutDirectionChange: placeEditor(); break;
    default: break;
  }
}

// Qt's menu for a spin box's text, with Paste going in as a whole.
void DateField::contextMenuEvent(QContextMenuEvent* event) {
  const QPointer<QMenu> menu = lineEdit()->createStandardContextMenu();
  if (menu == nullptr) return;
  if (QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
    disconnect(paste, &QAction::triggered, lineEdit(), nullptr);
    connect(paste, &QAction::triggered, this,
            [this] { pasteText(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
  }
  menu->addSeparator();
  const StepEnabled enabled = stepEnabled();
  QAction* up = menu->addAction(QAbstractSpinBox::tr("&Step up"));
  up->setEnabled(enabled.testFlag(StepUpEnabled));
  QAction* down = menu->addAction(QAbstractSpinBox::tr("Step &down"));
  down->setEnabled(enabled.testFlag(StepDownEnabled));
  const QPointer<DateField> that = this;
  const QPoint at =
      event->reason() == QContextMenuEvent::Mouse
          ? event->globalPos()
          : mapToGlobal(QPoint(event->pos().x(), 0)) + QPoint(width() / 2, height() / 2);
  const QAction* chosen = menu->exec(at);
  delete menu.data();
  if (that != nullptr && chosen == up) stepBy(1);
  if (that != nullptr && chosen == down) stepBy(-1);
  event->accept();
}

bool DateField::eventFilter(QObject* watched, QEvent* event) {
  if (watched != lineEdit()) return QAbstractSpinBox::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
      QGuiApplication::clipboard()->supportsSelection()) {
    lineEdit()->deselect();
    pasteText(QGuiApplication::clipboard()->text(QClipboard::Selection));
    return true;
  }
  if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    const QString text = drop->mimeData()->text().trimmed();
    if (!FitsAt(text, lineEdit()->cursorPositionAt(drop->position().toPoint()))) {
      drop->ignore();
      return true;
    }
  }
  return false;
}

bool DateField::FitsAt(const QString& text, int at) { return at + text.size() <= kTextLength; }

void DateField::pasteText(const QString& text) {
  const QString whole = text.trimmed();
  QLineEdit* edit = lineEdit();
  const int at = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
  if (whole.isEmpty() || isReadOnly() || !FitsAt(whole, at)) return;
  edit->insert(whole);
}

void DateField::takeTypedText() {
  if (!keyboardTracking()) return;
  QString text = lineEdit()->displayText();
  int position = lineEdit()->cursorPosition();
  if (validate(text, position) == QValidator::Acceptable) commit(DateFromText(text));
}

void DateField::finishEditing() {
  QString text = lineEdit()->displayText();
  int position = lineEdit()->cursorPosition();
  if (validate(text, position) != QValidator::Acceptable) fixup(text);
  if (validate(text, position) == QValidator::Acceptable) commit(DateFromText(text));
  showDate();
}

void DateField::leaveSection(int next) {
  const Section section = currentSection();
  const QString text = lineEdit()->displayText();
  const int value = SectionValue(text, section);
  if (value >= 0 && !SectionFull(text, section)) {  // "7 " becomes "07"
    lineEdit()->setText(WithSection(text, section, value));
    takeTypedText();
  }
  setCurrentSection(static_cast<Section>(next));
}

void DateField::commit(QDate date) {
  if (date == date_) return;
  date_ = date;
  emit dateChanged(date_);
}

void DateField::showDate() {
  const QString text = textFromDate(date_);
  if (lineEdit()->displayText() == text) return;
  const int cursor = lineEdit()->cursorPosition();
  lineEdit()->setText(text);
  lineEdit()->setCursorPosition(cursor);
}

void DateField::openCalendar() {
  if (isReadOnly()) return;
  if (calendar_ == nullptr) {
    calendar_ = new CalendarPopup(this);
    connect(calendar_, &CalendarPopup::dateChosen, this, &DateField::setDate);
    connect(calendar_, &CalendarPopup::closed, this, qOverload<>(&QWidget::update));
  }
  calendar_->open(date_, minimum_, maximum_);
  update();
}

void DateField::placeEditor() {
  // The style's frame and arrow when the widest text fits beside them; else
  // both drawn smaller, as one piece, until it does.
  frameScale_ = 1.0;
  const QStyleOptionComboBox option = comboOption();
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  const int need =
      lineEdit()->fontMetrics().boundingRect(textFromDate(lastDate())).width() + kTextInset;
  const int decoration = width() - field.width();
  if (field.width() < need && decoration > 0) {
    frameScale_ = std::clamp(double(width() - need) / decoration, kLeastFrameScale, 1.0);
  }
  const QStyleOptionComboBox scaled = comboOption();
  lineEdit()->setGeometry(fromStyled(
      style()->subControlRect(QStyle::CC_ComboBox, &scaled, QStyle::SC_ComboBoxEditField, this)));
  update();
}

QRect DateField::fromStyled(const QRect& styled) const {
  if (frameScale_ >= 1.0) return styled;
  const QRect whole = comboOption().rect;
  const double sx = double(width()) / whole.width();
  const double sy = double(height()) / whole.height();
  const int left = static_cast<int>(std::lround(styled.x() * sx));
  const int top = static_cast<int>(std::lround(styled.y() * sy));
  return {left, top, static_cast<int>(std::lround((styled.x() + styled.width()) * sx)) - left,
          static_cast<int>(std::lround((styled.y() + styled.height()) * sy)) - top};
}

QStyleOptionComboBox DateField::comboOption() const {
  QStyleOptionComboBox option;
  option.initFrom(this);
  if (frameScale_ < 1.0) {
    // The size the style draws for, 1/frameScale_ times the field's own.
    option.rect = QRect(0, 0, static_cast<int>(std::ceil(width() / frameScale_)),
                        static_cast<int>(std::ceil(height() / frameScale_)));
  }
  option.editable = true;
  option.frame = hasFrame();
  option.subControls =
      QStyle::SC_ComboBoxFrame | QStyle::SC_ComboBoxEditField | QStyle::SC_ComboBoxArrow;
  if (calendar_ != nullptr && calendar_->isVisible()) {
    option.state |= QStyle::State_Sunken;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
  }
  if (isReadOnly()) option.state &= ~QStyle::State_Enabled;
  return option;
}

QDate DateField::bounded(QDate date) const { return std::clamp(date, minimum_, maximum_); }

}  // namespace widgets
