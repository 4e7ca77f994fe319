/*
 * Checks the steps of a version check: VersionNumber turns a version text into one integer,
 * EvaluateVersionList finds our line in the list and compares it with our number, and
 * PrintableServerText prepares server text for display.
 */
#include "model/version_check.h"

#include <gtest/gtest.h>

using namespace skalorin::model;

// The digits are joined: 4.9.1 becomes 491 and 4.10.0 becomes 4100. Reading stops before the date,
// and text without digits yields no value.
TEST(VersionCheck, OwnVersionTextGivesItsNumber) {
  EXPECT_EQ(VersionNumber(QStringLiteral("V4.9.1 - 11/2022")), 491);
  EXPECT_EQ(VersionNumber(QStringLiteral(" 4.10.0")), 4100);
  EXPECT_EQ(VersionNumber(QStringLiteral("beta")), std::nullopt);
}

// The first line with our name decides, so 9.9.9 after 4.9.2 is not looked at. An entry whose
// version is missing, no number or too long for an integer counts as up to date.
TEST(VersionCheck, ListedVersionAgainstOurs) {
  struct Case {
    const char *body;
    VersionListVerdict::Kind kind;
    const char *line;
  } cases[] = {
      {"other,9.9.9\nskalorin,4.9.0,mac\n", VersionListVerdict::UpToDate, "skalorin,4.9.0,mac"},
      {"skalorin,4.9.1\r\n", VersionListVerdict::UpToDate, "skalorin,4.9.1"},
      {"skalorin,4.9.2\nskalorin,9.9.9\n", VersionListVerdict::Newer, "skalorin,4.9.2"},
      {"skalorin,V4.9.2 - 12/2022", VersionListVerdict::Newer, "skalorin,V4.9.2 - 12/2022"},
      {"other,5.0.0\n", VersionListVerdict::NoEntry, ""},
      {"", VersionListVerdict::EmptyList, ""},
      {"skalorin,new\n", VersionListVerdict::UpToDate, "skalorin,new"},
      {"skalorin,1234567890123456789012345678901234567890\n", VersionListVerdict::UpToDate,
       "skalorin,1234567890123456789012345678901234567890"},
      {"skalorin\n", VersionListVerdict::UpToDate, "skalorin"},
  };
  for (const Case &c : cases) {
    const VersionListVerdict verdict =
        EvaluateVersionList(QByteArray(c.body), QStringLiteral("skalorin"), 491);
    EXPECT_EQ(verdict.kind, c.kind) << c.body;
    EXPECT_EQ(verdict.line, QString::fromUtf8(c.line)) << c.body;
  }
}

// The ellipsis counts towards the cap: 5000 letters at cap 10 give 9 and the mark, while a text of
// exactly 10 stays whole.
TEST(VersionCheck, ServerTextKeepsOnlyPrintableCharactersUpToItsCap) {
  struct Case {
    QString text;
    qsizetype cap;
    QString shown;
  } cases[] = {
      {QStringLiteral("Not Found"), 200, QStringLiteral("Not Found")},
      {QStringLiteral("Bad\x1b[2J\x07 Gate\tway\r\n"), 200, QStringLiteral("Bad[2J Gateway")},
      {QStringLiteral("Gr\u00fc\u00dfe \u202eevil\u200b"), 200, QStringLiteral("Gr\u00fc\u00dfe evil")},
      {QString(5000, QLatin1Char('A')), 10, QString(9, QLatin1Char('A')) + QChar(0x2026)},
      {QStringLiteral("1234567890"), 10, QStringLiteral("1234567890")},
      {QStringLiteral("\U0001F681 ok"), 200, QStringLiteral("\U0001F681 ok")},
  };
  for (const Case &c : cases)
    EXPECT_EQ(PrintableServerText(c.text, c.cap), c.shown) << c.text.toStdString();
}
