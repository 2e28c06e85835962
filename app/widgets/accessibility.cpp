#include "app/widgets/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "app/widgets/analogclock.h"
#include "app/widgets/datefield.h"
#include "app/widgets/datefieldaccessible.h"
#include "app/widgets/imageview.h"
#include "app/widgets/matrixlabel.h"

namespace widgets {

namespace {

// The LED label reads as the text it shows, like any label; its description
// says what the text is.
class MatrixLabelAccessible : public QAccessibleWidget {
 public:
  explicit MatrixLabelAccessible(MatrixLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) {
      return static_cast<const MatrixLabel*>(widget())->text();
    }
    return QAccessibleWidget::text(t);
  }
};

// The clock reads as its name and the time its hands show; the time alone
// is its value.
class AnalogClockAccessible : public QAccessibleWidget {
 public:
  explicit AnalogClockAccessible(AnalogClock* clock)
      : QAccessibleWidget(clock, QAccessible::Clock) {}

  QString text(QAccessible::Text t) const override {
    QString shown = static_cast<const AnalogClock*>(widget())->time().toString(u"HH:mm:ss");
    if (t == QAccessible::Value) {
      return shown;
    }
    if (t == QAccessible::Name) {
      const QString name = widget()->accessibleName();
      return name.isEmpty() ? shown : name + QStringLiteral(": ") + shown;
    }
    return QAccessibleWidget::text(t);
  }
};

// A chart reads as what it is and the markers on it; the words are made
// when a screen reader asks for them.
class ImageViewAccessible : public QAccessibleWidget {
 public:
  explicit ImageViewAccessible(ImageView* view) : QAccessibleWidget(view) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Description) {
      QString described = static_cast<const ImageView*>(widget())->description();
      if (!described.isEmpty()) return described;
    }
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String(MatrixLabel::staticMetaObject.className())) {
    if (auto* label = qobject_cast<MatrixLabel*>(object)) {
      return new MatrixLabelAccessible(label);
    }
  }
  if (className == QLatin1String(AnalogClock::staticMetaObject.className())) {
    if (auto* clock = qobject_cast<AnalogClock*>(object)) {
      return new AnalogClockAccessible(clock);
    }
  }
  if (className == QLatin1String(ImageView::staticMetaObject.className())) {
    if (auto* view = qobject_cast<ImageView*>(object)) {
      return new ImageViewAccessible(view);
    }
  }
  if (className == QLatin1String(DateField::staticMetaObject.className()) &&
      object->isWidgetType()) {
    return new DateFieldAccessible(static_cast<QWidget*>(object));
  }
  return nullptr;
}

}  // namespace

void InstallWidgetAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(Factory);
    return true;
  }();
  (void)installed;
}

}  // namespace widgets
