// Writes a fingerprint of what the main window shows for a fixed stream of
// inputs, one line per fact, so that two builds can be compared line by line:
//   zenitrion_fingerprint [moments]        (default 300; run it offscreen)
// For each moment of a seeded stream (moments chosen by hand: the start
// moment, the calendar reform, the ends of the date range, J2000.0; then
// dates drawn at random from the years 1 to 9999, with any city or the empty
// item, with and without "MEZ") it sets the date and time fields, presses
// "Zeitübernahme", "Berechne" and "TB-Sonne", now and then a "KS neu", and
// writes every read-out's text, the LED label's, every number of the
// observation state as the bits of its double, the words of every chart
// marker (what its tooltip and a screen reader give) and a SHA-256 of each
// chart's pixels; every 25th moment also of both pages as the window shows
// them in the light scheme, and at the end both pages in the dark scheme.
// scripts/check_arm64.sh compares the arm64 build's lines, run under
// qemu-aarch64, with the build machine's: any difference in a digit, a bit
// or a pixel shows as a line that differs.
#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDate>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QTextStream>
#include <QTime>
#include <QTimeEdit>
#include <QTimer>
#include <bit>
#include <cstdint>
#include <random>

#include "app/TB.h"
#include "app/startup.h"
#include "app/widgets/datefield.h"
#include "app/widgets/imageview.h"
#include "app/widgets/matrixlabel.h"
#include "tests/support/window.h"
#include "tests/support/window_controls.h"

namespace {

// The default length of the stream: every city about 25 times, and a window
// picture of each page every 25th moment, in a few seconds under emulation.
constexpr int kDefaultMoments = 300;
constexpr int kPictureEvery = 25;
// How often the charts are wiped, so that markers pile up on a chart for a
// while and then start afresh: the dial every 7th moment, the grid every 11th.
constexpr int kWipeDialEvery = 7;
constexpr int kWipeGridEvery = 11;
// The stream's seed: any fixed number gives a fixed stream.
constexpr std::uint64_t kSeed = 20260505;

struct Moment {
  QDate date;
  QTime time;
  int city = 0;  // place in the city list; the last item is the empty one
  bool winterTime = true;
};

QString Sha256(const QImage& picture) {
  const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
  QCryptographicHash hash(QCryptographicHash::Sha256);
  for (int y = 0; y < argb.height(); ++y) {
    hash.addData(QByteArrayView(reinterpret_cast<const char*>(argb.constScanLine(y)),
                                static_cast<qsizetype>(argb.width()) * 4));
  }
  return QString::fromLatin1(hash.result().toHex());
}

QString Bits(double value) {
  return QStringLiteral("%1").arg(std::bit_cast<std::uint64_t>(value), 16, 16, QLatin1Char('0'));
}

// The moments chosen by hand, then the seeded stream.
Moment MomentAt(int index, std::mt19937_64& random, int cities) {
  static const Moment kChosen[] = {
      {testsupport::StartDate(), testsupport::StartTimeToTheSecond(), 0,
       true},                                              // the window's start moment
      {QDate(1582, 10, 4), QTime(23, 59, 59), 6, false},   // the last Julian day
      {QDate(1582, 10, 15), QTime(0, 0, 0), 6, true},      // the first Gregorian day
      {QDate(1, 1, 1), QTime(0, 0, 0), 9, true},           // the first date the field takes
      {QDate(9999, 12, 31), QTime(23, 59, 59), 4, false},  // the last
      {QDate(2000, 1, 1), QTime(12, 0, 0), 2, true},       // J2000.0, as clock time
  };
  if (index < static_cast<int>(std::size(kChosen))) return kChosen[index];
  const auto draw = [&random](std::uint64_t count) { return static_cast<int>(random() % count); };
  const int year = 1 + draw(9999);
  const int month = 1 + draw(12);
  const int day = 1 + draw(static_cast<std::uint64_t>(QDate(year, month, 1).daysInMonth()));
  // One draw a statement: the order in which a call's arguments are
  // evaluated differs between compilers and targets.
  const int hour = draw(24);
  const int minute = draw(60);
  const int second = draw(60);
  const int millisecond = draw(1000);
  const int city = draw(static_cast<std::uint64_t>(cities));
  const bool winterTime = draw(2) == 0;
  return {QDate(year, month, day), QTime(hour, minute, second, millisecond), city, winterTime};
}

void WriteState(QTextStream& out, const observation::Beobachtung& b) {
  out << "state T " << Bits(b.T) << " RaSonne " << Bits(b.RaSonne) << " DecSonne "
      << Bits(b.DecSonne) << " RaMond " << Bits(b.RaMond) << " DecMond " << Bits(b.DecMond)
      << " JD " << Bits(b.JD) << " Laenge " << Bits(b.Laenge) << " Breite " << Bits(b.Breite)
      << " MJD " << Bits(b.MJD) << " LST " << Bits(b.LST) << " LetzteHoehe " << Bits(b.LetzteHoehe)
      << " Mondalter " << Bits(b.Mondalter) << " MondalterTage " << b.MondalterTage << " MarkX "
      << b.MarkX << " MarkY " << b.MarkY << "\n";
}

// Both pages as the window shows them, the clock stopped at the captured time.
void WritePages(QTextStream& out, THeaderFooterwithNavigation& window, const QString& scheme) {
  testsupport::StopClock(window);
  auto* pages = testsupport::Pages(window);
  for (int page = 0; page < pages->count(); ++page) {
    pages->setCurrentIndex(page);
    out << "page " << page + 1 << ' ' << scheme << ' ' << Sha256(window.grab().toImage()) << "\n";
  }
  pages->setCurrentIndex(0);
}

void WriteMoment(QTextStream& out, THeaderFooterwithNavigation& window, int index,
                 const Moment& m) {
  using testsupport::ClickButton;
  using testsupport::FindControl;
  testsupport::CaptureMoment(window, m.date, m.time);
  testsupport::ChooseCity(window, m.city);
  testsupport::SetWinterTime(window, m.winterTime);
  if (index % kWipeDialEvery == 0) ClickButton(window, "KSneuBtn");
  ClickButton(window, "BerechBtn");
  if (index % kWipeGridEvery == 0) ClickButton(window, "Ksneu");
  ClickButton(window, "Tbsonne");

  out << "moment " << index << ' ' << m.date.toString(Qt::ISODate) << ' '
      << m.time.toString(QStringLiteral("HH:mm:ss.zzz")) << " city " << m.city << " MEZ "
      << int(m.winterTime) << "\n";
  for (const char* name : {"JDEdt", "LstEdt", "SohEdt", "MohEdt", "MoonageEdt", "AusdatEdt",
                           "AuszeitEdt", "AushoeheEdt", "AusMoonageEdt"}) {
    out << name << ' ' << FindControl<QLineEdit>(window, name)->text() << "\n";
  }
  out << "OrtswahlBtn " << FindControl<QWidget>(window, "OrtswahlBtn")->property("text").toString()
      << "\n";
  out << "TMSFMXMatrixLabel1 "
      << FindControl<widgets::MatrixLabel>(window, "TMSFMXMatrixLabel1")->text() << "\n";
  WriteState(out, window.state());
  for (const char* name : testsupport::kCharts) {
    const auto* chart = FindControl<widgets::ImageView>(window, name);
    out << name << ' ' << Sha256(chart->bitmap()) << "\n"
        << name << " words " << QString(chart->description()).replace(QLatin1Char('\n'), " | ")
        << "\n";
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  const int moments = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : kDefaultMoments;
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  return app::RunProgram(argc, argv, [moments](QWidget& shown) {
    auto& window = static_cast<THeaderFooterwithNavigation&>(shown);
    QTextStream out(stdout);
    std::mt19937_64 random(kSeed);
    const int cities = testsupport::FindControl<QComboBox>(window, "Ortcobox")->count();
    for (int index = 0; index < moments; ++index) {
      WriteMoment(out, window, index, MomentAt(index, random, cities));
      if (index % kPictureEvery == 0) WritePages(out, window, QStringLiteral("light"));
    }
    testsupport::TurnDark(window);
    WritePages(out, window, QStringLiteral("dark"));
    out.flush();
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
  });
}
