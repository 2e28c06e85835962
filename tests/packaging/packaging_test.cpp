// The files in packaging/ and debian/ name the program the way the program
// names itself:
// the menu entry and the software-centre id are the desktop file name the
// program announces, every version is the project's version, and the manual
// pages give the exit code the start-up really returns.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include "app/startup.h"

namespace {

const QString kDesktopId = QString::fromLatin1(app::kDesktopFileName);
const QString kVersion = QStringLiteral(ZENITRION_VERSION);

// A file of the project, by its path from the project's folder.
QString ReadProjectFile(const QString& path) {
  QFile file(QStringLiteral(ZENITRION_SOURCE_DIR "/") + path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(file.readAll());
}

struct FieldCase {
  QString file;     // from the project's folder
  QString pattern;  // its first capture is the field
  QString expected;
  const char* why;
};

class PackagingFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(PackagingFieldTest, MatchesTheProgram) {
  const FieldCase& c = GetParam();
  const QString text = ReadProjectFile(c.file);
  ASSERT_FALSE(text.isEmpty()) << "cannot read " << c.file.toStdString();
  const QRegularExpressionMatch match =
      QRegularExpression(c.pattern, QRegularExpression::MultilineOption).match(text);
  ASSERT_TRUE(match.hasMatch()) << c.file.toStdString() << " has no " << c.pattern.toStdString();
  EXPECT_EQ(match.captured(1).toStdString(), c.expected.toStdString())
      << c.file.toStdString() << ": " << c.why;
}

const QString kDesktopFile = kDesktopId + QStringLiteral(".desktop");
const QString kMetainfo =
    QStringLiteral("packaging/") + kDesktopId + QStringLiteral(".metainfo.xml");
const QString kMenuEntry = QStringLiteral("packaging/") + kDesktopFile;
const QString kExitCode = QString::number(app::kStartupFailure);
const QString kManVersion = QStringLiteral("^\\.TH ZENITRION 1 \\S+ \"Zenitrion ([^\"]+)\"");
const QString kManExitCode = QStringLiteral("^\\.B (2\\d\\d)$");

INSTANTIATE_TEST_SUITE_P(
    Files, PackagingFieldTest,
    testing::Values(FieldCase{kMetainfo, QStringLiteral("<id>([^<]+)</id>"), kDesktopId,
                              "software-centre id = the desktop file name the program sets"},
                    FieldCase{kMetainfo, QStringLiteral("<launchable type=\"desktop-id\">([^<]+)<"),
                              kDesktopFile, "the entry a software centre starts"},
                    FieldCase{kMetainfo, QStringLiteral("<binary>([^<]+)</binary>"),
                              QStringLiteral("zenitrion"), "the installed program"},
                    FieldCase{kMetainfo, QStringLiteral("<release version=\"([^\"]+)\""), kVersion,
                              "newest release = project version"},
                    FieldCase{kMenuEntry, QStringLiteral("^Exec=(\\S+)"),
                              QStringLiteral("zenitrion"), "the menu starts the installed program"},
                    FieldCase{QStringLiteral("debian/changelog"),
                              QStringLiteral("^zenitrion \\(([^)]+)\\)"), kVersion,
                              "newest changelog entry = project version"},
                    FieldCase{QStringLiteral("packaging/man/zenitrion.1"), kManVersion, kVersion,
                              "English manual page footer"},
                    FieldCase{QStringLiteral("packaging/man/zenitrion.de.1"), kManVersion, kVersion,
                              "German manual page footer"},
                    FieldCase{QStringLiteral("packaging/man/zenitrion.1"), kManExitCode, kExitCode,
                              "English manual page: exit code of a failed start"},
                    FieldCase{QStringLiteral("packaging/man/zenitrion.de.1"), kManExitCode,
                              kExitCode, "German manual page: exit code of a failed start"}));

}  // namespace
