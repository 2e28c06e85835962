/*
 * Strips surrounding whitespace from the text in place, then leaves the verdict to Qt's time edit.
 */
#include "app/widgets/timefield.h"

#include <algorithm>

namespace widgets {

QValidator::State TimeField::validate(QString& input, int& pos) const {
  const QString trimmed = input.trimmed();
  if (trimmed.size() != input.size()) {
    const auto leading = static_cast<int>(input.indexOf(trimmed));
    // With one leading space, cursor 3 becomes 2.
    pos = std::clamp(pos - leading, 0, static_cast<int>(trimmed.size()));
    input = trimmed;
  }
  return QTimeEdit::validate(input, pos);
}

}  // namespace widgets
