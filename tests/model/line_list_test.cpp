#include <gtest/gtest.h>

#include "model/line_list.h"
#include "model/regular_file.h"
#include "model/reporter.h"
#include "support/fifo.h"

#include <QTemporaryDir>

#include <unistd.h>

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

// The scans go sixteen or sixty-four bytes at a time with an overlapping or copied last block: line
// ends and separators at every position of lines up to three blocks long give what a byte-by-byte
// reading gives.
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
  for (int length = 1; length <= 200; length += length < 48 || (length > 120 && length < 136) ? 1 : 7)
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

namespace {

void WriteFile(const QString &path, const QByteArray &content) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(content), content.size());
}

// Files whose lines and line ends run across the borders of the pieces a file is read in: lines of
// every ending over several pieces, the short cases, a CR LF pair across a border and a lone CR as
// a piece's last byte.
QList<QByteArray> AcrossBorders(qsizetype piece) {
  QByteArray mixed;
  for (int i = 0; mixed.size() < 5 * piece; ++i)
    mixed += QByteArray::number(i) + ",record" + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
  mixed += "last";
  const QByteArray upToBorder = "head\n" + QByteArray(piece - 6, 'x');
  return {mixed, QByteArray(), QByteArray("a\r\nb"), upToBorder + "\r\nnext\r\n", upToBorder + "\rnext"};
}

} // namespace

TEST(LineList, AStreamedFileGivesTheLinesOfTheLoadedOneForwardAndBack) {
  QTemporaryDir dir;
  constexpr qsizetype window = 1 << 20; // the stream's window
  QList<QByteArray> contents = AcrossBorders(window);
  contents << "h\n" + QByteArray(window - 9, 'y') + "\n" + QByteArray(window - 9, 'y') +
                  "\nt\n"; // lines across borders
  const QString path = dir.filePath(QStringLiteral("log.csv"));
  for (const QByteArray &content : contents) {
    WriteFile(path, content);
    LineList loaded, streamed;
    ASSERT_TRUE(loaded.load(path));
    ASSERT_TRUE(streamed.stream(path));
    ASSERT_EQ(streamed.size(), loaded.size());
    for (qsizetype i = 0; i < loaded.size(); ++i) {
      ASSERT_EQ(streamed.lineWithEnd(i), loaded.lineWithEnd(i)) << i;
      streamed.releaseBefore(i);
    }
    for (qsizetype i = loaded.size() - 1; i >= 0; --i)
      ASSERT_EQ(streamed.line(i), loaded.line(i)) << i;
    EXPECT_EQ(streamed.eol(), loaded.eol());
    EXPECT_EQ(streamed.endsWithEol(), loaded.endsWithEol());
    EXPECT_FALSE(streamed.shortened());
  }
  // The view of one line stays valid while the next window is read.
  WriteFile(path, "first\n" + QByteArray(3 * window, 'z') + "\nthird\n");
  LineList streamed;
  ASSERT_TRUE(streamed.stream(path));
  const QByteArrayView first = streamed.line(0);
  EXPECT_EQ(streamed.line(2), QByteArrayView("third"));
  EXPECT_EQ(first, QByteArrayView("first"));
  // Also when the line was found in the window read before the last one.
  const QByteArrayView again = streamed.line(0);
  // A line beyond the longest a stream gives is cut to it.
  EXPECT_EQ(streamed.line(1).size(), LineList::kStreamedLineMax);
  EXPECT_EQ(again, QByteArrayView("first"));
  LineList missing;
  EXPECT_FALSE(missing.stream(dir.filePath(QStringLiteral("missing.csv"))));
  EXPECT_TRUE(missing.isEmpty());
}

// Another program shortens the file while it is read: the lines up to its new end are given, the cut
// line and those behind it are gone, and the list says so. A mapped file ended the program here.
TEST(LineList, AFileShortenedWhileStreamedGivesTheLinesBeforeItsNewEnd) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Telemetry_00001.csv"));
  QByteArray bytes;
  QList<qsizetype> ends;
  for (int i = 0; bytes.size() < 4 << 20; ++i) {
    bytes += "20190512 14:03:07:250," + QByteArray::number(i) + ",16.2,0,12.5\r\n";
    ends << bytes.size();
  }
  WriteFile(path, bytes);
  LineList lines;
  ASSERT_TRUE(lines.stream(path));
  const qsizetype before = lines.size();
  EXPECT_EQ(lines.line(5), QByteArrayView(bytes).sliced(ends[4], ends[5] - ends[4] - 2));
  const qsizetype cut = ends[ends.size() / 2] + 7; // inside a line
  ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(cut)), 0);
  qsizetype read = 0;
  for (qsizetype i = 0; i < lines.size(); ++i, ++read)
    ASSERT_EQ(lines.lineWithEnd(i),
              QByteArrayView(bytes).sliced(i ? ends[i - 1] : 0, ends[i] - (i ? ends[i - 1] : 0)));
  EXPECT_EQ(read, ends.size() / 2 + 1);
  EXPECT_LT(lines.size(), before);
  EXPECT_TRUE(lines.shortened());
  EXPECT_TRUE(lines.line(before - 1).isEmpty());
  // The readers' log line for it.
  skalorin::RecordingReporter reporter;
  { const ShortenedLog log(lines, path, reporter); }
  EXPECT_EQ(reporter.lines, QStringList{path + " wurde beim Lesen gekürzt"});
}

// The same when the file is shortened while a marked stream reads it block by block: the lines up to
// the new end are given, each once and as in the file, and the list says it was shortened.
TEST(LineList, AFileShortenedWhileReadOnceByMarksGivesTheLinesBeforeItsNewEnd) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Telemetry_00001.csv"));
  QByteArray bytes;
  for (int i = 0; bytes.size() < 1 << 20; ++i)
    bytes += "20190512 14:03:07:250," + QByteArray::number(i) + ",16.2,0,12.5\r\n";
  WriteFile(path, bytes);
  const qsizetype cut = bytes.size() / 2 + 7;
  const LineList expected(bytes.first(cut));
  LineList lines;
  qsizetype next = 0;
  ASSERT_TRUE(lines.stream(path, ',', [&](qsizetype first, qsizetype end, const SeparatorMarks &) {
    if (first == 0)
      ASSERT_EQ(::truncate(QFile::encodeName(path).constData(), off_t(cut)), 0);
    EXPECT_EQ(first, next);
    for (qsizetype i = first; i < end; ++i)
      ASSERT_EQ(lines.lineWithEnd(i), expected.lineWithEnd(i)) << i;
    next = end;
  }));
  EXPECT_EQ(lines.size(), expected.size());
  EXPECT_EQ(next, expected.size());
  EXPECT_TRUE(lines.shortened());
  EXPECT_EQ(lines.line(lines.size() - 1), expected.line(expected.size() - 1));
}

// A FIFO named like a log is no log: it is refused at once, never waited on.
TEST(LineList, AFifoIsRefusedWithoutWaitingForAWriter) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("RemoteGPS/RemoteGPS_00001.csv"));
  MakeFifo(fifo);
  EXPECT_FALSE(WithoutBlockingOn(fifo, [&] { return LineList().load(fifo); }));
  EXPECT_FALSE(WithoutBlockingOn(fifo, [&] { return LineList().stream(fifo); }));
  EXPECT_FALSE(WithoutBlockingOn(fifo, [&] { return RegularFile(fifo).isOpen(); }));
  EXPECT_FALSE(WithoutBlockingOn(fifo, [&] { return ReadRegularFile(fifo).has_value(); }));
  EXPECT_FALSE(IsRegularFile(fifo));
  EXPECT_FALSE(RegularFile(dir.path()).isOpen()); // nor a folder
}

TEST(RegularFile, ReadsAtAnOffsetAndReadsAWholeFileOnceInItsOwnBuffer) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("log.csv"));
  WriteFile(path, "0123456789");
  RegularFile file(path);
  ASSERT_TRUE(file.isOpen());
  EXPECT_EQ(file.size(), 10);
  char buffer[8];
  EXPECT_EQ(file.readAt(6, buffer, 8), 4); // fewer at the end
  EXPECT_EQ(QByteArrayView(buffer, 4), QByteArrayView("6789"));
  EXPECT_EQ(file.readAt(10, buffer, 8), 0);
  QFile qfile;
  ASSERT_TRUE(OpenRegularFile(qfile, path));
  EXPECT_EQ(qfile.readAll(), QByteArray("0123456789"));
  const auto content = ReadRegularFile(path, 4);
  ASSERT_TRUE(content);
  EXPECT_EQ(content->bytes, QByteArray("0123"));
  EXPECT_FALSE(content->shortened);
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
  // A line of more fields than are split: the last field kept holds the rest of the line.
  const QByteArray wide = QByteArray(Fields::kMaxFields + 100, ',') + "end";
  f.split(wide);
  ASSERT_EQ(f.size(), Fields::kMaxFields);
  EXPECT_EQ(f[Fields::kMaxFields - 2], QByteArrayView());
  EXPECT_EQ(f[Fields::kMaxFields - 1], QByteArrayView(wide).sliced(Fields::kMaxFields - 1));
  f.split("a,b");
  EXPECT_TRUE(f.is(1, "b"));
  EXPECT_FALSE(f.is(2, ""));
  EXPECT_EQ(Trimmed(" 5\t"), QByteArrayView("5"));
}

TEST(LineList, AFileReadBlockByBlockGivesEachLineOnceAndAsInMemory) {
  QTemporaryDir dir;
  constexpr qsizetype block = 128 << 10; // the bytes read at a time
  QList<QByteArray> contents = AcrossBorders(block);
  contents << "head\n" + QByteArray(block - 6, 'x') + "\n\r\n"; // an LF as the block's last byte
  contents << "h\n" + QByteArray(3 * block, 'y') + "\nt";       // a line over several blocks
  const QString path = dir.filePath(QStringLiteral("log.csv"));
  for (const QByteArray &content : contents) {
    WriteFile(path, content);
    const LineList expected(content);
    LineList loaded;
    qsizetype next = 0;
    ASSERT_TRUE(loaded.load(path, [&](qsizetype first, qsizetype end) {
      EXPECT_EQ(first, next);
      EXPECT_GT(end, first);
      for (qsizetype i = first; i < end; ++i)
        EXPECT_EQ(loaded.lineWithEnd(i), expected.lineWithEnd(i)) << i;
      next = end;
    }));
    EXPECT_EQ(next, expected.size());
    ASSERT_EQ(loaded.size(), expected.size());
    EXPECT_EQ(loaded.bytes(), content);
    EXPECT_EQ(loaded.endsWithEol(), expected.endsWithEol());
    EXPECT_FALSE(loaded.shortened());
  }
}

namespace {

// The fields of a line that MarkedLine holds, with the given bit operations, are those of the split.
template <class Bits, int Words>
void ExpectMarkedLine(const SeparatorMarks &marks, qsizetype begin, QByteArrayView line, const Fields &split,
                      char separator) {
  if (!MarkedLine<Bits, Words>::fits(marks, begin, line))
    return;
  const MarkedLine<Bits, Words> marked(marks, begin, line);
  ASSERT_EQ(marked.size(), split.size()) << line.toByteArray().constData();
  for (qsizetype f = -1; f <= split.size(); ++f) {
    ASSERT_EQ(marked.has(f), split.has(f)) << f;
    ASSERT_EQ(marked.at(f), split.at(f)) << f;
    ASSERT_EQ(marked.at(f).isNull(), !split.has(f)) << f;
    // A field is its own text, and neither a shorter nor a longer one.
    const QByteArray field = split.at(f).toByteArray();
    ASSERT_EQ(marked.is(f, field, separator), split.has(f)) << f;
    ASSERT_FALSE(marked.is(f, field + "v", separator)) << f;
    if (!field.isEmpty())
      ASSERT_FALSE(marked.is(f, field.chopped(1), separator)) << f;
  }
  // Columns picked together, in runs of neighbours, out of order, twice and out of range.
  const qsizetype n = split.size();
  const std::vector<qsizetype> columns{0, 1, 2, 4, 5, 3, 4, n - 1, n, n + 1, -1, 0, n - 2, n - 1, 7, 8, 9};
  std::vector<QByteArrayView> picked(columns.size());
  marked.pick(columns.data(), int(columns.size()), picked.data());
  for (std::size_t s = 0; s < columns.size(); ++s) {
    ASSERT_EQ(picked[s], split.at(columns[s])) << columns[s];
    ASSERT_EQ(picked[s].isNull(), !split.has(columns[s])) << columns[s];
  }
}

template <int Words>
void ExpectMarkedLineWithEveryBits(const SeparatorMarks &marks, qsizetype begin, QByteArrayView line,
                                   const Fields &split, char separator) {
  ExpectMarkedLine<bits::PortableBits, Words>(marks, begin, line, split, separator);
#ifdef SKALORIN_WORD_INSTRUCTIONS
  if (bits::CanRunWordInstructions())
    ExpectMarkedLine<bits::WordInstructionBits, Words>(marks, begin, line, split, separator);
#endif
}

} // namespace

// The fields found from the separator marks of a file read block by block, loaded whole or streamed,
// are those of the split: lines over the borders of the blocks and of the marks' 64-byte words, dense
// and sparse fields; by MarkedFields, and by MarkedLine for the lines it holds. A streamed list gives
// the lines of a loaded one afterwards too (a line beyond the longest a stream gives cut to it).
TEST(MarkedFields, GiveTheFieldsOfTheSplitFromTheMarksOfEveryBlock) {
  QTemporaryDir dir;
  constexpr qsizetype block = 128 << 10;
  QList<QByteArray> contents = AcrossBorders(block);
  QByteArray varied;
  for (int i = 0; varied.size() < 3 * block; ++i) {
    const int n = i % 97;
    QByteArray line = QByteArray::number(i);
    for (int k = 0; k < n; ++k)
      line += (k % 5 == 0 ? ";" : ",") + QByteArray(k % 7, 'v');
    varied += line + (i % 4 == 0 ? "\r\n" : i % 4 == 1 ? "\r" : "\n");
  }
  contents << varied << QByteArray(2 * block + 100, ',') + "\nend"; // a line of separators over blocks
  contents << "h\n" + QByteArray(Fields::kMaxFields + 100, ',') + "rest\n";
  contents << "h\n" + QByteArray(3 << 19, ',') + "\nx,y\n"; // a line longer than a megabyte keeps no marks
  contents << "h\n" + QByteArray(LineList::kStreamedLineMax + 1000, 'w') + "\nx,y\n"; // just beyond it
  const QString path = dir.filePath(QStringLiteral("log.csv"));
  for (const bool streaming : {false, true})
    for (const QByteArray &content : contents)
      for (const char separator : {',', ';'}) {
        WriteFile(path, content);
        LineList loaded;
        qsizetype next = 0;
        MarkedFields rising, falling;
        Fields split;
        const auto read = [&](const LineList::MarkedLinesRead &onLines) {
          return streaming ? loaded.stream(path, separator, onLines) : loaded.load(path, separator, onLines);
        };
        const LineList expected(content);
        // Line i as the list gives it: a stream cuts a line beyond the longest it gives.
        const auto given = [&](qsizetype i, bool withEnd) {
          const QByteArrayView whole = withEnd ? expected.lineWithEnd(i) : expected.line(i);
          return whole.first(streaming ? qMin(whole.size(), LineList::kStreamedLineMax) : whole.size());
        };
        ASSERT_TRUE(read([&](qsizetype first, qsizetype end, const SeparatorMarks &marks) {
          EXPECT_EQ(first, next);
          if (first > 0) // a line of a block before, read again
            ASSERT_EQ(loaded.line(first - 1), given(first - 1, false));
          for (qsizetype i = first; i < end; ++i) {
            const QByteArrayView line = loaded.line(i);
            ASSERT_EQ(line, given(i, false)) << i;
            split.split(line, separator);
            rising.reset(marks, loaded.offset(i), line, separator);
            falling.reset(marks, loaded.offset(i), line, separator);
            const qsizetype last = qMin(split.size() + 1, qsizetype(64));
            for (qsizetype f = -1; f <= last; ++f) {
              ASSERT_EQ(rising.has(f), split.has(f)) << i << " " << f;
              ASSERT_EQ(rising.at(f), split.at(f)) << i << " " << f;
            }
            for (qsizetype f : {split.size() - 1, split.size(), Fields::kMaxFields - 1, Fields::kMaxFields})
              ASSERT_EQ(rising.at(f), split.at(f)) << i << " " << f;
            for (qsizetype f = last; f >= -1; --f)
              ASSERT_EQ(falling.at(f), split.at(f)) << i << " " << f;
            // Several in one walk, in and out of order: a field the line lacks is a null view.
            const qsizetype wanted[] = {
                5, 6, 6, 16, 17, 20, 0, 3, 64, -1, Fields::kMaxFields - 1, Fields::kMaxFields};
            QByteArrayView got[std::size(wanted)];
            int has = 0;
            const int found = rising.pick(wanted, int(std::size(wanted)), got);
            for (std::size_t w = 0; w < std::size(wanted); ++w) {
              ASSERT_EQ(got[w], split.at(wanted[w])) << i << " " << wanted[w];
              ASSERT_EQ(!got[w].isNull(), split.has(wanted[w])) << i << " " << wanted[w];
              has += split.has(wanted[w]);
            }
            ASSERT_EQ(found, has) << i;
            ExpectMarkedLineWithEveryBits<2>(marks, loaded.offset(i), line, split, separator);
            ExpectMarkedLineWithEveryBits<4>(marks, loaded.offset(i), line, split, separator);
          }
          next = end;
        }));
        EXPECT_EQ(next, loaded.size());
        ASSERT_EQ(loaded.size(), expected.size());
        for (qsizetype i = expected.size() - 1; i >= 0; --i)
          ASSERT_EQ(loaded.lineWithEnd(i), given(i, true)) << i;
        EXPECT_EQ(loaded.bytes(), streaming ? QByteArray() : content);
        EXPECT_FALSE(loaded.shortened());
      }
  // Without marks (a line before their base, or none) the fields come from the line's bytes.
  MarkedFields unmarked;
  unmarked.reset(SeparatorMarks(), 0, "a,b,c");
  EXPECT_EQ(unmarked.at(1), "b");
  EXPECT_FALSE(unmarked.has(3));
}

TEST(FieldPicker, GivesTheFieldsOfTheSplitInAnyOrder) {
  const QByteArray record = "20190512 14:03:07:250,-75,15.2,0,23.4,48.1234567,11.7654321,3.4,true,3,12,0.5,"
                            "128.5,-0.3,15,65,85,3,0,5,4,1.2";
  const struct {
    QByteArray line;
    char sep;
  } cases[] = {
      {record, ','},
      {"", ','},
      {"x", ','},
      {",", ','},
      {"a,,c,", ','},
      {QByteArray(15, 'a') + ",", ','},           // the separator as the 16th byte
      {QByteArray(16, 'a') + ",b", ','},          // the first byte of the second block
      {QByteArray(17, ','), ','},                 // separators only, past one block
      {QByteArray(33, 'q') + ",," + "tail", ','}, // a tail shorter than a block
      {"x;y,z;" + QByteArray(20, ';'), ';'},
      {"\xc3\xa4,\xff\x80,\xac" + record, ','}, // bytes above 0x7F
  };
  for (const auto &c : cases) {
    const Fields split(c.line, c.sep);
    FieldPicker rising(c.line, c.sep), falling(c.line, c.sep);
    for (qsizetype i = -1; i <= split.size() + 1; ++i) {
      EXPECT_EQ(rising.has(i), split.has(i)) << c.line.toStdString() << " " << i;
      EXPECT_EQ(rising.at(i), split.at(i)) << c.line.toStdString() << " " << i;
    }
    for (qsizetype i = split.size() + 1; i >= -1; --i)
      EXPECT_EQ(falling.at(i), split.at(i)) << c.line.toStdString() << " " << i;
  }
  // A line of more fields than are split: the last field kept holds the rest of the line.
  const QByteArray wide = QByteArray(Fields::kMaxFields + 100, ',') + "end";
  FieldPicker picker(wide);
  EXPECT_EQ(picker.at(Fields::kMaxFields - 1), QByteArrayView(wide).sliced(Fields::kMaxFields - 1));
  EXPECT_FALSE(picker.has(Fields::kMaxFields));
  EXPECT_TRUE(picker.at(Fields::kMaxFields).isEmpty());
}
