// The time-of-day field: Qt's time edit, taking a pasted time as the date
// field takes a pasted date.
#pragma once

#include <QTimeEdit>

namespace widgets {

// A time pasted or dropped in with a line break or spaces around it, as a
// copied line brings them ("12:00:00\n"), is taken without them; a text that
// is no time of the field's format is refused as a whole, as Qt's time edit
// does.
class TimeField : public QTimeEdit {
  Q_OBJECT

 public:
  using QTimeEdit::QTimeEdit;

  QValidator::State validate(QString& input, int& pos) const override;
};

}  // namespace widgets
