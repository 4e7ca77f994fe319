#include <gtest/gtest.h>

#include "model/line_list.h"

#include <QTemporaryDir>

using namespace skalorin::model;

TEST(LineList, EveryLineEndStyleEndsALine) {
  const struct {
    QByteArray bytes;
    QList<QByteArray> lines;
    QByteArray eol;
    bool endsWithEol;
  } cases[] = {
      {"a\nb\n", {"a", "b"}, "\n", true},
      {"a\r\nb\r\n", {"a", "b"}, "\r\n", true},
      {"a\rb\r", {"a", "b"}, "\r", true},
      {"a\nb", {"a", "b"}, "\n", false},
      {"a\r\n\r\nb", {"a", "", "b"}, "\r\n", false},
      {"a\n\rb", {"a", "", "b"}, "\n", false},
      {"", {}, "\n", false},
      {"\n", {""}, "\n", true},
      {"x", {"x"}, "\n", false},
      {"lone carriage return\rthen a longer CRLF line\r\nand LF\n",
       {"lone carriage return", "then a longer CRLF line", "and LF"},
       "\r",
       true},
  };
  for (const auto &c : cases) {
    const LineList list(c.bytes);
    ASSERT_EQ(list.size(), c.lines.size()) << c.bytes.toStdString();
    for (qsizetype i = 0; i < list.size(); ++i)
      EXPECT_EQ(list.line(i), c.lines[i]);
    EXPECT_EQ(list.eol(), c.eol);
    EXPECT_EQ(list.endsWithEol(), c.endsWithEol);
  }
}

// The scans go sixteen bytes at a time with an overlapping last block: line ends and separators at
// every position of lines up to three blocks long give what a byte-by-byte reading gives.
TEST(LineList, LineEndsAndSeparatorsAtEveryPositionOfTheBlocks) {
  auto naiveLines = [](const QByteArray &bytes) {
    QList<QByteArray> lines;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
      if (bytes[i] == '\n' || bytes[i] == '\r') {
        lines << line;
        line.clear();
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
          ++i;
      } else {
        line += bytes[i];
      }
    }
    if (!line.isEmpty())
      lines << line;
    return lines;
  };
  Fields f;
  for (int length = 1; length <= 48; ++length)
    for (int at = 0; at < length; ++at)
      for (const char *mark : {",", ",,", "\n", "\r", "\r\n", "\n\r"}) {
        QByteArray bytes(length, 'x');
        for (int i = 0; mark[i] && at + i < length; ++i)
          bytes[at + i] = mark[i];
        bytes[length / 3] = bytes[length / 3] == 'x' ? ',' : bytes[length / 3]; // a second separator
        const LineList list(bytes);
        const QList<QByteArray> expected = naiveLines(bytes);
        ASSERT_EQ(list.size(), expected.size()) << bytes.toStdString();
        for (qsizetype i = 0; i < list.size(); ++i)
          ASSERT_EQ(list.line(i), expected[i]) << bytes.toStdString();
        f.split(bytes, ',');
        const QList<QByteArray> fields = bytes.split(',');
        ASSERT_EQ(f.size(), fields.size()) << bytes.toStdString();
        for (qsizetype i = 0; i < f.size(); ++i)
          ASSERT_EQ(f[i], fields[i]) << bytes.toStdString() << " field " << i;
      }
}

TEST(LineList, OutOfRangeIsEmptyAndRewriteKeepsBytes) {
  const LineList list(QByteArray("h1,h2\r\nr1\nr2\r\nr3"));
  EXPECT_TRUE(list.line(-1).isEmpty());
  EXPECT_TRUE(list.line(4).isEmpty());
  EXPECT_EQ(list.lineWithEnd(1), QByteArrayView("r1\n"));
  EXPECT_EQ(list.joined({0, 1, 2, 3}), list.bytes());
  EXPECT_EQ(list.joined({0, 2}), QByteArray("h1,h2\r\nr2"));
  EXPECT_EQ(list.joined({0, 3}), QByteArray("h1,h2\r\nr3"));
  EXPECT_EQ(list.joined({3, 0}), QByteArray("r3\r\nh1,h2"));
  const LineList ended(QByteArray("a\r\nb\r\n"));
  EXPECT_EQ(ended.joined({1}), QByteArray("b\r\n"));
}

TEST(LineList, LoadsAFileWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Telemetry_00001.csv"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("time,fsk_rssi\r\n20190512 14:03:07:250,85\r\n");
  f.close();
  LineList list;
  ASSERT_TRUE(list.load(path));
  EXPECT_EQ(list.size(), 2);
  EXPECT_EQ(list.text(1), QStringLiteral("20190512 14:03:07:250,85"));
  EXPECT_FALSE(list.load(dir.filePath(QStringLiteral("missing.csv"))));
  EXPECT_TRUE(list.isEmpty());
}

TEST(LineList, AMappedFileGivesTheLinesOfTheLoadedOneAlsoAfterGivingBackWhatWasPassed) {
  QTemporaryDir dir;
  // Lines of every ending across several MiB, so that the pages given back lie inside the file.
  QByteArray bytes;
  for (int i = 0; bytes.size() < 5 * 1024 * 1024; ++i)
    bytes += QByteArray::number(i) + ",record" + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  bytes += "last";
  for (const QByteArray &content : {bytes, QByteArray(), QByteArray("a\r\nb")}) {
    const QString path = dir.filePath(QStringLiteral("log.csv"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    LineList loaded, mapped;
    ASSERT_TRUE(loaded.load(path));
    ASSERT_TRUE(mapped.map(path));
    ASSERT_EQ(mapped.size(), loaded.size());
    mapped.releaseBefore(mapped.size() / 2);
    for (qsizetype i = 0; i < loaded.size(); ++i)
      ASSERT_EQ(mapped.lineWithEnd(i), loaded.lineWithEnd(i)) << i;
    EXPECT_EQ(mapped.endsWithEol(), loaded.endsWithEol());
  }
  LineList missing;
  EXPECT_FALSE(missing.map(dir.filePath(QStringLiteral("missing.csv"))));
  EXPECT_TRUE(missing.isEmpty());
}

TEST(Fields, StrictSplitting) {
  const struct {
    QByteArray line;
    char sep;
    QList<QByteArray> fields;
  } cases[] = {
      {"a,b,c", ',', {"a", "b", "c"}},
      {"a b, c d", ',', {"a b", " c d"}},
      {"a,,c,", ',', {"a", "", "c", ""}},
      {",", ',', {"", ""}},
      // more fields than the kept room and every byte of a word a separator; the lines after it
      // get only their own fields
      {QByteArray(70, ','), ',', QList<QByteArray>(71, QByteArray())},
      {"", ',', {}},
      {"x;y,z", ';', {"x", "y,z"}},
      {"\"a,b\",c", ',', {"\"a", "b\"", "c"}},
      // longer than a machine word: separators at and across word boundaries, bytes above 0x7F
      {"1234567,89abcdef,\xc3\xa4\xff\x80\xac,,,-+;.long tail",
       ',',
       {"1234567", "89abcdef", "\xc3\xa4\xff\x80\xac", "", "", "-+;.long tail"}},
  };
  Fields f;
  for (const auto &c : cases) {
    f.split(c.line, c.sep);
    ASSERT_EQ(f.size(), c.fields.size()) << c.line.toStdString();
    for (qsizetype i = 0; i < f.size(); ++i)
      EXPECT_EQ(f[i], c.fields[i]);
    EXPECT_TRUE(f.at(f.size()).isEmpty());
    EXPECT_TRUE(f.at(-1).isEmpty());
    EXPECT_EQ(SplitFields(QString::fromUtf8(c.line), QLatin1Char(c.sep)), f.toStringList());
  }
  f.split("a,b");
  EXPECT_TRUE(f.is(1, "b"));
  EXPECT_FALSE(f.is(2, ""));
  EXPECT_EQ(Trimmed(" 5\t"), QByteArrayView("5"));
}
