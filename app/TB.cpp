#include "app/TB.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QDateTime>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>

#include "app/button_keys.h"
#include "app/field_style.h"
#include "app/focusring.h"
#include "app/guarded.h"
#include "app/layoutscaler.h"
#include "app/widgets/imageview.h"
#include "app/windowlook.h"
#include "assets/pictures.h"
#include "charts/day_arc.h"
#include "charts/lazytexts.h"
#include "charts/moon_ring.h"
#include "charts/pristine.h"
#include "charts/sky_dial.h"
#include "observation/compute.h"
#include "observation/day_arc.h"
#include "observation/marker_texts.h"
#include "observation/time_capture.h"
#include "ui_TB.h"

namespace {

// A marker answers the pointer at least this far from its centre, screen
// pixels: the dial's dots are smaller than that on screen.
constexpr double kMarkerReach = 6.0;

QString FromUtf8(const std::string& utf8) { return QString::fromStdString(utf8); }

// An on-screen keyboard shows only digits for the time field: it takes
// nothing else, moving on to the next part by itself when one is full. The
// field and the line edit inside it, whichever an input method asks, say the
// same.
void AskForDigits(QAbstractSpinBox* field) {
  field->setInputMethodHints(Qt::ImhDigitsOnly);
  field->findChild<QLineEdit*>()->setInputMethodHints(Qt::ImhDigitsOnly);
}

// The start time of day keeps its milliseconds, which the stored layout's
// time format cannot hold.
constexpr int kStartMilliseconds = 91;

}  // namespace

THeaderFooterwithNavigation::THeaderFooterwithNavigation(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::THeaderFooterwithNavigation>()) {
  ui->setupUi(this);
  const QTime start = ui->TimeEdit1->time();
  ui->TimeEdit1->setTime(start.addMSecs(kStartMilliseconds));
  AskForDigits(ui->TimeEdit1);
  loadPictures();
  bindActions();
  bindCharts();
  app::KeepFieldStyle(this);
  app::PressButtonsWithEnter(this);
  // The window's helpers, each its child: its colours, the ring on the
  // keyboard focus, and the layout scaled down in a smaller window, which
  // takes the layout as it stands now.
  new app::WindowLook(this);
  new app::FocusRing(this);
  FormCreate();
  new app::LayoutScaler(this);
}

THeaderFooterwithNavigation::~THeaderFooterwithNavigation() = default;

void THeaderFooterwithNavigation::FormCreate() {
  ui->TabControl1->setCurrentIndex(0);
  Bitmap = QImage();
  Bitmap1 = QImage();
  Beobachtung_.TbGesichert = false;
  Beobachtung_.TkGesichert = false;
  updateActions();
}

// Puts the built-in pictures into the image controls; the hidden Moon2Img
// keeps the unmarked moon-phase ring. The pictures of the second page are
// read from the resources when first needed.
void THeaderFooterwithNavigation::loadPictures() {
  ui->Image1->setBitmap(assets::Picture(u"TK"));
  ui->Moon2Img->setBitmapLoader([] { return assets::Picture(u"Mondphasen"); });
  ui->MoonImg->setBitmapLoader([this] { return ui->Moon2Img->bitmap(); });
  ui->Imagetb1->setBitmapLoader([] { return assets::Picture(u"Tagbogen_D"); });
}

// Gives each chart its tooltips over the markers and its description.
void THeaderFooterwithNavigation::bindCharts() {
  // How each chart counts the calculations still shown before the latest;
  // the moon-phase ring shows one marker only.
  skyDial_ = {.view = ui->Image1,
              .earlierSingular = QStringLiteral("ein früheres Paar"),
              .earlierPlural = QStringLiteral("%1 frühere Paare")};
  dayArc_ = {.view = ui->Imagetb1,
             .earlierSingular = QStringLiteral("eine frühere Kurve"),
             .earlierPlural = QStringLiteral("%1 frühere Kurven")};
  moonRing_ = {.view = ui->MoonImg};
  for (Chart* chart : {&skyDial_, &dayArc_, &moonRing_}) {
    chart->about = chart->view->toolTip();
    chart->view->setToolTipLookup([chart](QPointF point, double picturePerWidget) {
      const charts::Marker* m = chart->marker.MarkerAt(point, kMarkerReach * picturePerWidget);
      return m != nullptr ? chart->marker.Tooltip(*m) : QString();
    });
    // The chart's description for screen readers: what it is, then its
    // markers.
    chart->view->setDescriptionLookup([chart] {
      return chart->about + QLatin1Char('\n') +
             chart->marker.Description(chart->earlierSingular, chart->earlierPlural);
    });
  }
}

// Binds the page buttons to their actions, gives the actions their keys, lets
// a swipe across the pages run them, and keeps the actions' states in step
// with the pages.
void THeaderFooterwithNavigation::bindActions() {
  ui->btnBack->setDefaultAction(ui->PreviousTabAction1);
  ui->btnNext->setDefaultAction(ui->NextTabAction1);
  ui->PreviousTabAction1->setShortcuts(
      {QKeySequence(Qt::Key_Back), QKeySequence(Qt::ALT | Qt::Key_Left)});
  ui->NextTabAction1->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_Right)});
  addActions({ui->PreviousTabAction1, ui->NextTabAction1, ui->TitleAction});

  connect(ui->PreviousTabAction1, &QAction::triggered, this,
          [this] { ui->TabControl1->slideTo(ui->TabControl1->currentIndex() - 1); });
  connect(ui->NextTabAction1, &QAction::triggered, this,
          [this] { ui->TabControl1->slideTo(ui->TabControl1->currentIndex() + 1); });
  // A swipe across the pages runs the page action as its button does, and
  // nothing while the action is disabled.
  const auto runIfEnabled = [](QAction* action) {
    if (action->isEnabled()) action->trigger();
  };
  connect(ui->TabControl1, &widgets::PageStack::swipedToNext, this,
          [this, runIfEnabled] { runIfEnabled(ui->NextTabAction1); });
  connect(ui->TabControl1, &widgets::PageStack::swipedToPrevious, this,
          [this, runIfEnabled] { runIfEnabled(ui->PreviousTabAction1); });
  connect(ui->TabControl1, &QStackedWidget::currentChanged, this, [this] { updateActions(); });
  connect(ui->TabControl1, &widgets::PageStack::slidingChanged, this, [this] { updateActions(); });
}

// Each page action is enabled exactly when it has a target page and no slide
// is running; the title action follows the active page.
void THeaderFooterwithNavigation::updateActions() {
  const widgets::PageStack* pages = ui->TabControl1;
  const int current = pages->currentIndex();
  const bool idle = !pages->isSliding();
  ui->PreviousTabAction1->setEnabled(idle && current > 0);
  ui->NextTabAction1->setEnabled(idle && current >= 0 && current + 1 < pages->count());
  TitleActionUpdate(ui->TitleAction);
}

void THeaderFooterwithNavigation::TitleActionUpdate(QObject* Sender) {
  auto* action = qobject_cast<QAction*>(Sender);
  if (action == nullptr) {
    return;
  }
  const int current = ui->TabControl1->currentIndex();
  action->setText(current >= 0 ? ui->TabControl1->pageText(current) : QString());
}

void THeaderFooterwithNavigation::SystimeBtnClick() {
  app::RunGuarded(this, [this] {
    const QDate date = ui->DateEdit1->date();
    const QTime time = ui->TimeEdit1->time();
    observation::CaptureTime(Beobachtung_, {.year = date.year(),
                                            .month = date.month(),
                                            .day = date.day(),
                                            .hour = time.hour(),
                                            .minute = time.minute(),
                                            .second = time.second(),
                                            .millisecond = time.msec()});
  });
}

void THeaderFooterwithNavigation::Button1Click() {
  app::RunGuarded(this, [this] {
    // One reading for both fields, so that they cannot straddle midnight.
    const QDateTime now = clock_();
    ui->DateEdit1->setDate(now.date());
    ui->TimeEdit1->setTime(now.time());
  });
}

void THeaderFooterwithNavigation::BerechBtnClick() {
  app::RunGuarded(this, [this] {
    const std::string city = ui->Ortcobox->currentText().toStdString();
    const std::string decimalSeparator = localeDecimalSeparator();
    const observation::ReadOuts readOuts =
        observation::Compute(Beobachtung_, {.city = city,
                                            .winterTime = ui->CheckBox1->isChecked(),
                                            .decimalSeparator = decimalSeparator});
    ui->JDEdt->setText(FromUtf8(readOuts.jd));
    ui->LstEdt->setText(FromUtf8(readOuts.lst));
    ui->TMSFMXMatrixLabel1->setText(FromUtf8(readOuts.matrixLabel));
    ui->SohEdt->setText(FromUtf8(readOuts.sunAltitude));
    ui->MohEdt->setText(FromUtf8(readOuts.moonAltitude));
    zeichnenTK(Beobachtung_.RaSonne, Beobachtung_.RaMond, Beobachtung_.LetzteHoehe);
    ZeigeBerechnungsdaten(readOuts);
  });
}

// Fills the summary panel and the two moon-age fields, then marks the moon's
// age on the moon-phase ring.
void THeaderFooterwithNavigation::ZeigeBerechnungsdaten(const observation::ReadOuts& readOuts) {
  ui->AusdatEdt->setText(FromUtf8(readOuts.date));
  ui->AuszeitEdt->setText(FromUtf8(readOuts.time));
  ui->AushoeheEdt->setText(ui->SohEdt->text());
  ui->MoonageEdt->setText(FromUtf8(readOuts.moonAge));
  ui->AusMoonageEdt->setText(FromUtf8(readOuts.moonAge));
  zeichnenMondphase(Beobachtung_.Mondalter);
}

void THeaderFooterwithNavigation::zeichnenTK(double Ras, double Ram, double /*h*/) {
  charts::SavePristine(ui->Image1->bitmap(), Bitmap, Beobachtung_.TkGesichert);
  ui->Image1->paintBitmap([&](QImage& dial) {
    return charts::DrawSkyDial(dial, Ras, Ram, Beobachtung_.MarkX, Beobachtung_.MarkY);
  });

  using observation::SkyDialTexts;
  charts::MarkerList& marker = skyDial_.marker;
  marker.StartGroup(charts::MarkerTextsFrom<SkyDialTexts>(
      [b = Beobachtung_, Ras, Ram, decimalSeparator = localeDecimalSeparator()] {
        return observation::SkyDialMarkerTexts(b, Ras, Ram, decimalSeparator);
      },
      [](const SkyDialTexts& t, int n) { return n == 0 ? t.sun : t.moon; },
      [](const SkyDialTexts& t) { return t.source; }));
  marker.Add(charts::SunDotCentre(Ras), charts::kSkyDialDotRadius);
  marker.Add(charts::MoonDotCentre(Ram), charts::kSkyDialDotRadius);
  skyDial_.view->descriptionChanged();
}

// Restores the unmarked ring from Moon2Img and marks the moon's age on it.
void THeaderFooterwithNavigation::zeichnenMondphase(double age) {
  ui->MoonImg->restoreBitmap(ui->Moon2Img->bitmap());
  ui->MoonImg->paintBitmap([&](QImage& ring) {
    return std::vector<QRect>{
        charts::DrawMoonAgeMarker(ring, age, Beobachtung_.MarkX, Beobachtung_.MarkY)};
  });

  charts::MarkerList& marker = moonRing_.marker;
  marker.Clear();
  marker.StartGroup(charts::MarkerTextsFrom<std::string>(
      [b = Beobachtung_, age, decimalSeparator = localeDecimalSeparator()] {
        return observation::MoonRingMarkerText(b, age, decimalSeparator);
      },
      [](const std::string& t, int) { return t; },
      [](const std::string&) { return std::string(); }));
  marker.Add(charts::MoonAgeDotCentre(age), charts::kMoonAgeDotRadius);
  moonRing_.view->descriptionChanged();
}

void THeaderFooterwithNavigation::KSneuBtnClick() {
  app::RunGuarded(this, [this] { restore(skyDial_, Bitmap, Beobachtung_.TkGesichert); });
}

void THeaderFooterwithNavigation::KsneuClick() {
  app::RunGuarded(this, [this] { restore(dayArc_, Bitmap1, Beobachtung_.TbGesichert); });
}

// "KS neu": a chart's unmarked picture back, and its markers forgotten; nothing
// before the first drawing on it has saved its pristine copy.
void THeaderFooterwithNavigation::restore(Chart& chart, const QImage& pristine, bool saved) {
  if (!saved) return;
  chart.view->restoreBitmap(pristine);
  chart.marker.Clear();
  chart.view->descriptionChanged();
}

void THeaderFooterwithNavigation::TbsonneClick() {
  app::RunGuarded(this, [this] {
    charts::SavePristine(ui->Imagetb1->bitmap(), Bitmap1, Beobachtung_.TbGesichert);
    ui->OrtswahlBtn->setText(FromUtf8(Beobachtung_.OrtName));
    const observation::DayArcAltitudes altitudes = observation::ComputeDayArc(Beobachtung_);
    const auto points = charts::DayArcDotCentres(altitudes);
    ui->Imagetb1->paintBitmap([&](QImage& grid) { return charts::DrawDayArc(grid, points); });

    using observation::DayArcTexts;
    charts::MarkerList& marker = dayArc_.marker;
    marker.StartGroup(charts::MarkerTextsFrom<DayArcTexts>(
        [b = Beobachtung_, altitudes, decimalSeparator = localeDecimalSeparator()] {
          return observation::DayArcMarkerTexts(b, altitudes, decimalSeparator);
        },
        [](const DayArcTexts& t, int n) { return t.hours[static_cast<std::size_t>(n)]; },
        [](const DayArcTexts& t) { return t.source; }));
    for (const QPoint& point : points) {
      marker.Add(point, charts::kDayArcDotRadius);
    }
    dayArc_.view->descriptionChanged();
  });
}

void THeaderFooterwithNavigation::setClock(std::function<QDateTime()> clock) {
  clock_ = std::move(clock);
}

std::string THeaderFooterwithNavigation::localeDecimalSeparator() const {
  return QLocale().decimalPoint().toStdString();
}
