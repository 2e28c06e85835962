// The main window: a top bar with the title and the page buttons, two pages
// holding every input, read-out and chart, and a footer. The layout lives in
// TB.ui; the slots read the controls, call the observation and chart logic and
// write the results back.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>

#include "charts/markerlist.h"
#include "observation/compute.h"
#include "observation/state.h"

class QAction;
namespace widgets {
class ImageView;
}

namespace Ui {
class THeaderFooterwithNavigation;
}

class THeaderFooterwithNavigation : public QWidget {
  Q_OBJECT

 public:
  explicit THeaderFooterwithNavigation(QWidget* parent = nullptr);
  ~THeaderFooterwithNavigation() override;

  // The observation state of this window, for the whole run.
  const observation::Beobachtung& state() const { return Beobachtung_; }

  // Pristine copies of the sky dial (Bitmap) and of the day-arc grid
  // (Bitmap1); empty until the first drawing on that chart.
  const QImage& pristineSkyDial() const { return Bitmap; }
  const QImage& pristineDayArc() const { return Bitmap1; }

  // The clock that "Systemzeit" reads: the system's local date and time
  // unless another is set (a test sets a fixed one).
  void setClock(std::function<QDateTime()> clock);

 public slots:
  // Sets the title action's text to the active page's caption.
  void TitleActionUpdate(QObject* Sender);
  // "Zeitübernahme": copies the date and time edits into the state.
  void SystimeBtnClick();
  // "Berechne": the whole calculation for the captured moment and chosen city.
  void BerechBtnClick();
  // Marks the earth, the sun and the moon on the sky dial.
  //   Ras, Ram  right ascension of sun and moon, hours
  //   h         not used: the signature the slot has always had
  //             (docs/ARCHITECTURE.md, "Kept quirks")
  void zeichnenTK(double Ras, double Ram, double h);
  // "KS neu" on the first page: restores the unmarked sky dial.
  void KSneuBtnClick();
  // "KS neu" on the second page: restores the unmarked day-arc grid.
  void KsneuClick();
  // "TB-Sonne": plots the sun's altitude hour by hour on the day-arc grid.
  void TbsonneClick();
  // "Systemzeit": sets the date and time edits to now; captures nothing.
  void Button1Click();

 private:
  // Start-up, once, from the constructor: first page active at once, empty
  // pristine copies, flags cleared.
  void FormCreate();
  void loadPictures();
  void bindActions();
  void updateActions();
  void ZeigeBerechnungsdaten(const observation::ReadOuts& readOuts);
  void zeichnenMondphase(double age);
  std::string localeDecimalSeparator() const;

  // A chart with the markers painted on it since it was last restored, for
  // its tooltips and its description for screen readers.
  struct Chart {
    widgets::ImageView* view = nullptr;
    QString about{};            // what the chart is: its tooltip
    QString earlierSingular{};  // one earlier calculation still shown: "ein früheres Paar"
    QString earlierPlural{};    // several: "%1 frühere Paare"
    charts::MarkerList marker{};
  };
  void bindCharts();
  void restore(Chart& chart, const QImage& pristine, bool saved);

  std::unique_ptr<Ui::THeaderFooterwithNavigation> ui;
  observation::Beobachtung Beobachtung_;
  QImage Bitmap;    // pristine sky dial
  QImage Bitmap1;   // pristine day-arc grid
  Chart skyDial_;   // sky dial, Image1
  Chart dayArc_;    // day-arc grid, Imagetb1
  Chart moonRing_;  // moon-phase ring, MoonImg
  std::function<QDateTime()> clock_ = [] { return QDateTime::currentDateTime(); };
};
