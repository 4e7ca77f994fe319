#pragma once
// Steps the details loaders share.

#include "details/details_load.h"
#include "model/sk_common.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace skalorin::details::common {

// The largest file a table is read from: half the machine's memory (the table holds the file's
// bytes and an index of nine bytes a line).
qint64 MaxTableBytes();

// Reads the file whole; reports "<file> nicht vorhanden" and gives nothing when it cannot, and names
// a file beyond maxBytes or of more lines than a table has rows instead of reading it. The
// loaders then stop, so that the message stays in the status bar. A file shortened while it was
// read gives its lines up to the new end, and a log line says so.
std::shared_ptr<LineSource> readLines(const QString &fileName, Reporter &reporter,
                                      qint64 maxBytes = MaxTableBytes());
// The same, with onLines(lines, first, end, marks) called for each block of lines as it is read with
// the marks of the separator in them (see LineList::MarkedLinesRead), so that the loader's work on a
// line is done in the walk that reads it.
using LinesRead = std::function<void(const LineSource &lines, qsizetype first, qsizetype end,
                                     const model::SeparatorMarks &marks)>;
std::shared_ptr<LineSource> readLines(const QString &fileName, Reporter &reporter, char separator,
                                      const LinesRead &onLines, qint64 maxBytes = MaxTableBytes());

// The few fields of a record a loader looks at, named by the loader's own numbers (0 to N - 1) and
// picked in one walk over the record's separator marks; a field the record lacks is a null view.
// Only the fields wanted for the record picked last may be read.
template <int N> class RecordFields {
public:
  void clear() { count_ = 0; }
  void want(int which, qsizetype column) {
    slot_[which] = count_;
    columns_[count_++] = column;
  }
  // The same, where two readers may ask for one column: it is picked once for both.
  void wantOnce(int which, qsizetype column) {
    for (int s = 0; s < count_; ++s)
      if (columns_[s] == column) {
        slot_[which] = s;
        return;
      }
    want(which, column);
  }
  // The fields from a picker of many columns at once: a model::MarkedFields reset to the record, or
  // a model::MarkedLine of it.
  template <class Picker> void pick(Picker &picker) { picker.pick(columns_, count_, got_); }
  // The fields from a source of them by column (`at(column)`, a null view for one the record lacks).
  template <class Source> void take(const Source &source) {
    for (int s = 0; s < count_; ++s)
      got_[s] = source.at(columns_[s]);
  }
  QByteArrayView operator[](int which) const { return got_[slot_[which]]; }
  // The fields in the order they were first wanted.
  const QByteArrayView *inOrder() const { return got_; }

private:
  qsizetype columns_[N];
  int slot_[N];
  int count_ = 0;
  QByteArrayView got_[N];
};

// The most columns a table of a text file shows: the view measures and lays out each of them.
constexpr int kMaxTextColumns = 1024;
// Cuts the header of a table to kMaxTextColumns, and says so in panel 5 and the log when it had more
// (the table's rows show the fields of those columns).
void limitColumns(DetailsTable &table, const QString &fileName, Reporter &reporter);

QString fileNameOnly(const QString &fileName);
// Status panel 5 and the application log get the same text.
void tell(Reporter &reporter, const QString &text);

// The cell the filter compares: the field of the search column, trimmed and upper-cased; field 0
// as it stands when the record has no such field.
QString filterCell(const model::Fields &fields, int column);

// A number field as sk_common::StrToIntDef reads it, read here at once where it is up to nine plain
// digits (as the status fields of a log are).
inline int FieldInt(QByteArrayView text, int fallback) {
  if (!text.isEmpty() && text.size() <= 9) {
    unsigned value = 0, digits = 0;
    for (const char c : text) {
      const unsigned digit = unsigned(quint8(c)) - unsigned('0');
      digits |= digit > 9 ? 1u : 0u;
      value = value * 10 + digit;
    }
    if (digits == 0)
      return int(value);
  }
  return sk_common::StrToIntDef(text, fallback);
}

// Whether a record's error flags read as a number other than 0 and 1 (the search's records).
inline bool HasErrorFlags(QByteArrayView flags) {
  const int value = FieldInt(flags, 0);
  return value != 0 && value != 1;
}

// Whether both coordinate fields read as numbers other than 0.
bool bothNonZero(QByteArrayView lat, QByteArrayView lon);

// Keeps a row or column inside the table, so that a stale saved value never points outside it.
int clampRow(const DetailsTable &table, int row);
int clampColumn(const DetailsTable &table, int column);

// First record row whose time is at or after the time position (the time of the top row of the view
// it was taken from); the last row when none is.
int rowAtTime(const DetailsTable &table, double timePosition);

// Closing steps of the filter view: counts, panel texts, the header row and four empty rows
// when nothing matched.
void finishFilter(LoadResult &result, const LoadRequest &request, Reporter &reporter);

// The begin and end lines of the log, each with the map link of its position when there is one.
using Position = std::optional<std::pair<QString, QString>>;
void logPositions(Reporter &reporter, const Position &begin, const Position &end);

} // namespace skalorin::details::common
