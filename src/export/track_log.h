#pragma once

// What the KML and GPX converters share: the log of one flight made ready for the row readers (its
// family and vehicle type worked out from the file itself), and the texts both write for a record:
// coordinates, altitudes and UTC time stamps.

#include "export/export_settings.h"
#include "export/row_pipeline.h"
#include "flightlog/overview_workers.h"
#include "model/datetime.h"
#include "model/line_list.h"
#include "model/log_blocks.h"
#include "model/log_context.h"
#include "model/reporter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <algorithm>

namespace skalorin::exporter {

// The row readers of a track: ground-station telemetry, its type-13 rows, Breeze, H501.
enum class TrackFamily { GroundStation, Type13, Breeze, H501 };

// A flight's log, ready to be read row by row.
struct TrackLog {
  model::LogBlocks blocks; // read a block at a time; the first block holds the lines looked at first
  model::LogContext ctx;   // the file's own vehicle type and flight-mode column
  TrackFamily family = TrackFamily::GroundStation;
  char separator = ',';
  qsizetype firstDataLine = 1;
  int timeSelector = model::kVtTyphoonH; // ZeitToDT selector of the records
  model::DateTime h501Date = 0;          // the date of an H501 flight (its records hold the time only)
  model::DateTime startUtc = 0;          // time of the first data line, UTC
  model::UtcClock clock;                 // the records' times to UTC
};

// At most this many lines give no file.
inline constexpr qsizetype kMinTrackLines = 10;
// The lines a track's log is opened with in its first block: enough to tell whether a file is made,
// and every header line the preparation reads.
inline constexpr qsizetype kTrackFirstLines = kMinTrackLines + 1;
// A pilot's path (RemoteGPS) of fewer lines is not written.
inline constexpr qsizetype kPilotFirstLines = 6;
// A track of this many points or fewer gives no file.
inline constexpr int kMinTrackPoints = 10;
// Lines with fewer fields are not records.
inline constexpr qsizetype kMinTrackFields = 15;

// Makes the lines of `flight`'s log ready: the family by the open folder's vehicle type, and for the
// ground station the file's own header and vehicle type (a type-13 file gets its own rows), the
// Breeze app's UTC times, the H501 date from the flight key, and the start time.
TrackLog PrepareTrackLog(const ExportFlight &flight, const ExportSettings &settings, model::LogBlocks blocks);

// Local date-time of a record (0 when its time stamp cannot be read).
model::DateTime RecordTime(const TrackLog &log, QByteArrayView timeField);

// A coordinate field as text with eight decimals: a value above 181 in magnitude is an integer of
// digits without their point and is read as "0." (or "-0.") followed by them.
struct Coord {
  QString text;
  double value = 0;
};
Coord CoordText(QByteArrayView field);
// The same text appended to `out`; gives the value it was written from.
double AppendCoordText(QString &out, QByteArrayView field);
double AppendCoordText(QByteArray &out, QByteArrayView field);

// Whether a coordinate pair names a position: either field, trimmed, is a number other than 0.
bool HasPosition(QByteArrayView latitude, QByteArrayView longitude);
// Whether a coordinate written as `text` from `value` (such as AppendCoordText gives) lies within
// low..high, or below high without `highIncluded`. Decided on the value; the text is read back only
// near a limit, where its rounding to eight decimals can carry it across, or when the value is not a
// number (a text that is no decimal number lies nowhere).
bool CoordinateWithin(QByteArrayView text, double value, double low, double high, bool highIncluded);
bool CoordinateWithin(QStringView text, double value, double low, double high, bool highIncluded);
// Whether a position lies on the globe (latitude -90..90, longitude -180..180), its texts and values
// as CoordinateWithin takes them.
bool OnTheGlobe(QStringView latText, double latitude, QStringView lonText, double longitude);
bool OnTheGlobe(QByteArrayView latText, double latitude, QByteArrayView lonText, double longitude);

// An altitude field as the documents write it unchanged: the trimmed text when it is a plain decimal
// number, else the number it reads as (so no stray text lands among the coordinates).
QString AltitudeText(QByteArrayView field);
void AppendAltitudeText(QString &out, QByteArrayView field);
void AppendAltitudeText(QByteArray &out, QByteArrayView field);

// UTC time stamps: "yyyy-mm-ddThh:nn:ssZ", with milliseconds "yyyy-mm-ddThh:nn:ss.zzzZ" (as
// FormatDateTime writes them, written directly: a track has one per record).
QString UtcStamp(model::DateTime utc);
QString UtcStampMs(model::DateTime utc);
// One of them appended to `out`.
void AppendUtcStamp(QString &out, model::DateTime utc, bool withMs);
// One of them written to `out` (room for 24 characters); gives its length, or -1 for a year outside
// 1..9999, which UtcStamp writes by the general formatter.
qsizetype WriteUtcStamp(char *out, model::DateTime utc, bool withMs);

// A document and the number of track points in it.
struct TrackDocument {
  QByteArray bytes; // empty when the track has too few points for a file
  int points = 0;
};

// Bytes of a field as text.
inline QString Text(QByteArrayView field) {
  return QString::fromUtf8(field);
}

} // namespace skalorin::exporter
