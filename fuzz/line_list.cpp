// The line list and the field splitter over any file's bytes.
#include "support.h"

#include "model/line_list.h"

#include <algorithm>
#include <numeric>

using namespace skalorin;
using skalorin::model::Fields;
using skalorin::model::LineList;

namespace {

void checkSplit(QByteArrayView line, char separator) {
  const Fields fields(line, separator);
  const auto separators = std::count(line.begin(), line.end(), separator);
  // A split yields separators + 1 fields (at most Fields::kMaxFields, the last holding the rest of
  // the line), and an empty line none.
  FUZZ_CHECK(line.isEmpty() ? fields.size() == 0
                            : fields.size() == std::min<qsizetype>(separators + 1, Fields::kMaxFields));
  // The fields joined with the separator are the line again.
  QByteArray rejoined;
  for (qsizetype i = 0; i < fields.size(); ++i) {
    if (i > 0)
      rejoined += separator;
    rejoined += fields[i];
  }
  FUZZ_CHECK(rejoined == line);
  FUZZ_CHECK(fields[fields.size()].isEmpty() && fields[-1].isEmpty());
  // The fields looked up one by one are those of the split.
  model::FieldPicker picker(line, separator);
  for (qsizetype i = 0; i <= fields.size(); ++i)
    FUZZ_CHECK(picker.has(i) == fields.has(i) && picker.at(i) == fields.at(i));

  // The text splitter gives a field for every separator of the same line as text.
  const QString text = QString::fromUtf8(line);
  const QStringList texts = model::SplitFields(text, QChar::fromLatin1(separator));
  FUZZ_CHECK(texts.size() == (text.isEmpty() ? 0 : text.count(QChar::fromLatin1(separator)) + 1));

  for (QByteArrayView f : fields) {
    const QByteArrayView t = model::Trimmed(f);
    FUZZ_CHECK(t.size() <= f.size());
    FUZZ_CHECK(t.isEmpty() || (t.data() >= f.data() && t.data() + t.size() <= f.data() + f.size()));
    FUZZ_CHECK(t.isEmpty() || (t.front() != ' ' && t.back() != ' '));
  }
}

// A line's fields from MarkedLine, where it holds the line, are those of the split.
template <class Bits, int Words>
void checkMarkedLineWith(const model::SeparatorMarks &marks, qsizetype begin, QByteArrayView line,
                         const Fields &fields) {
  if (!model::MarkedLine<Bits, Words>::fits(marks, begin, line))
    return;
  const model::MarkedLine<Bits, Words> marked(marks, begin, line);
  FUZZ_CHECK(marked.size() == fields.size());
  for (qsizetype f = 0; f <= fields.size(); ++f)
    FUZZ_CHECK(marked.has(f) == fields.has(f) && marked.at(f) == fields.at(f));
}

void checkMarkedLine(const model::SeparatorMarks &marks, qsizetype begin, QByteArrayView line,
                     const Fields &fields) {
  checkMarkedLineWith<model::bits::PortableBits, 2>(marks, begin, line, fields);
  checkMarkedLineWith<model::bits::PortableBits, 4>(marks, begin, line, fields);
#ifdef SKALORIN_WORD_INSTRUCTIONS
  if (model::bits::CanRunWordInstructions()) {
    checkMarkedLineWith<model::bits::WordInstructionBits, 2>(marks, begin, line, fields);
    checkMarkedLineWith<model::bits::WordInstructionBits, 4>(marks, begin, line, fields);
  }
#endif
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const LineList list(bytes);

  const auto ends =
      std::count(bytes.begin(), bytes.end(), '\n') + std::count(bytes.begin(), bytes.end(), '\r');
  FUZZ_CHECK(list.size() <= ends + 1);
  FUZZ_CHECK(bytes.isEmpty() == list.isEmpty());

  qsizetype total = 0;
  for (qsizetype i = 0; i < list.size(); ++i) {
    const QByteArrayView line = list[i], withEnd = list.lineWithEnd(i);
    FUZZ_CHECK(!line.contains('\n') && !line.contains('\r'));
    FUZZ_CHECK(withEnd.startsWith(line) && withEnd.size() - line.size() <= 2);
    total += withEnd.size();
  }
  // Every byte belongs to exactly one line; nothing is read outside the file.
  FUZZ_CHECK(total == bytes.size());
  FUZZ_CHECK(list[-1].isEmpty() && list[list.size()].isEmpty() && list.lineWithEnd(list.size()).isEmpty());

  // Rewriting the whole file from its lines keeps every byte.
  std::vector<qsizetype> all(std::size_t(list.size()));
  std::iota(all.begin(), all.end(), qsizetype(0));
  FUZZ_CHECK(list.joined(all) == bytes);
  // Some lines only, and rows that do not exist, are handled too.
  std::vector<qsizetype> some;
  for (qsizetype i = 0; i < list.size(); i += 2)
    some.push_back(i);
  some.push_back(-1);
  some.push_back(list.size());
  const QByteArray part = list.joined(some);
  FUZZ_CHECK(part.size() <= bytes.size() + 2 * qsizetype(some.size()));
  (void)list.eol();

  // The same bytes streamed from a file give the same lines, read forward and back.
  LineList streamed;
  FUZZ_CHECK(streamed.stream(fuzz::scratchFile(data, size)));
  FUZZ_CHECK(streamed.size() == list.size() && !streamed.shortened());
  for (qsizetype i = 0; i < list.size(); ++i)
    FUZZ_CHECK(streamed.lineWithEnd(i) == list.lineWithEnd(i));
  for (qsizetype i = list.size() - 1; i >= 0; --i)
    FUZZ_CHECK(streamed.line(i) == list.line(i));
  FUZZ_CHECK(streamed.eol() == list.eol() && streamed.endsWithEol() == list.endsWithEol());

  // The same bytes read block by block with their separator marks, loaded whole or streamed: the
  // lines are those of the list, and the fields found from the marks are those of the split.
  for (const bool streaming : {false, true})
    for (const char separator : {',', ';'}) {
      LineList marked;
      model::MarkedFields picker;
      const auto onLines = [&](qsizetype first, qsizetype end, const model::SeparatorMarks &marks) {
        for (qsizetype i = first; i < end; ++i) {
          FUZZ_CHECK(marked.line(i) == list.line(i));
          const Fields fields(marked.line(i), separator);
          picker.reset(marks, marked.offset(i), marked.line(i), separator);
          for (qsizetype f = 0; f <= std::min<qsizetype>(fields.size(), 40); ++f)
            FUZZ_CHECK(picker.has(f) == fields.has(f) && picker.at(f) == fields.at(f));
          checkMarkedLine(marks, marked.offset(i), marked.line(i), fields);
        }
      };
      const QString file = fuzz::scratchFile(data, size);
      FUZZ_CHECK(streaming ? marked.stream(file, separator, onLines) : marked.load(file, separator, onLines));
      FUZZ_CHECK(marked.size() == list.size());
      for (qsizetype i = list.size() - 1; i >= 0; --i)
        FUZZ_CHECK(marked.lineWithEnd(i) == list.lineWithEnd(i));
    }

  // The first lines split as the readers split them (comma and semicolon families).
  for (qsizetype i = 0; i < std::min<qsizetype>(list.size(), 16); ++i) {
    checkSplit(list[i], ',');
    checkSplit(list[i], ';');
  }
  return 0;
}
