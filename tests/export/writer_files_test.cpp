// The Dashware, RaceRender and CCC writers on files: names, messages, kept and replaced outputs,
// failed writes.
#include "export/ccc.h"
#include "export/dashware.h"
#include "export/gpx_writer.h"
#include "export/kml_writer.h"
#include "export/racerender.h"
#include "model/atomic_file.h"
#include "support/log_folder.h"
#include "support/qt_print.h"
#include "support/telemetry_rows.h"
#include "support/watched_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace skalorin;
using namespace skalorin::exporter;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// An empty result stands for a missing file as well as for an empty one, so a caller that compares
// contents has to rule out the empty case first.
QByteArray readFile(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Writer = WriterResult (*)(const ExportFlight &, const ExportSettings &, Reporter &,
                                model::FileWriter &);

// One row for each writer that returns a WriterResult; the loops below run the same checks on each
// row. The KML and GPX writers return a bare outcome and come in through everyWriter instead.
struct Format {
  const char *name;
  Writer writer;
  int format;
  const char *outputName; // beside the Telemetry folder of the flight 00012
  // What an output already there leads to: true means it is overwritten and the outcome is
  // Written, false means it stays and the outcome is Exists.
  bool replaces;
};
// The order counts: AFailedWriteIsReportedAndLeavesNoFile takes the rows by index, with CCC as the
// third.
const Format kFormats[] = {
    {"Dashware", MacheDash, kFormatDashware, "Telemetry00012dashw.csv", false},
    {"RaceRender", MacheRR, kFormatRaceRender, "Telemetry00012_rr.csv", false},
    {"CCC", MacheCCC, kFormatCcc, "Telemetry00012CCC", true},
};

class WriterFiles : public ::testing::Test {
protected:
  // Builds the paths and creates nothing on disk. The folder ends in a slash because the parts are
  // joined as they are: for the key 00012 the log is Telemetry/Telemetry_00012.csv below it. The
  // key has to be one given to writeFlight, or the writer finds no log.
  ExportFlight flight(const QString &key = QStringLiteral("00012")) {
    ExportFlight f;
    f.folder = folder.path() + QLatin1Char('/');
    f.kpath = QStringLiteral("Telemetry/");
    f.key = key;
    f.logPath = f.folder + QStringLiteral("Telemetry/Telemetry_") + key + QStringLiteral(".csv");
    return f;
  }
  // The header line comes on top of the records, so 49 of them make a log of 50 lines.
  void writeFlight(int records = 60, const QString &key = QStringLiteral("00012")) {
    std::vector<telemetry_rows::Rec> recs = telemetry_rows::GpsFlight(0, records);
    for (std::size_t i = 0; i < recs.size(); ++i)
      recs[i].lat = 48.0 + 0.0003 * double(i); // 33 m a record: a waypoint each
    folder.write(QStringLiteral("Telemetry/Telemetry_") + key + QStringLiteral(".csv"),
                 telemetry_rows::Telemetry(recs));
  }
  ExportSettings settings(int format) {
    ExportSettings s;
    s.outFormat = format;
    return s;
  }
  // What a writer wrote: the bytes it gives, or for the CCC list, which goes to its file as it is
  // made, the list of the flight's waypoints.
  QByteArray document(const Format &f, const WriterResult &r) {
    if (f.format != kFormatCcc)
      return r.bytes;
    // The list is worked out again from the log, with a reporter of its own so that the lines a
    // test looks at stay as the writer left them.
    NullReporter quiet;
    const ExportSettings s = settings(f.format);
    // Comparing with this shows that the file holds the complete list, not that the waypoints
    // themselves are right.
    return CCCDocument(CCCWaypoints(model::LineList(readFile(flight().logPath)), WriterContext(flight(), s),
                                    s.distWP, quiet));
  }
  // Every converter of a telemetry flight, with its output (beside the Telemetry folder) and the tag
  // of its failure.
  struct AnyWriter {
    const char *name;
    // The closures hold the fixture's this pointer, so they must not outlive the test that asked
    // for them.
    std::function<WriteOutcome(Reporter &, model::FileWriter &)> run;
    const char *output;
    int tag;
  };
  std::vector<AnyWriter> everyWriter() {
    // Drops all of the WriterResult but the outcome, so that both kinds of writer fit one
    // signature. The flight and the settings are made anew at each call.
    const auto withFormat = [this](Writer writer, int format) {
      return [=, this](Reporter &r, model::FileWriter &w) {
        return writer(flight(), settings(format), r, w).outcome;
      };
    };
    using Track =
        WriteOutcome (*)(const ExportFlight &, const ExportSettings &, Reporter &, model::FileWriter &);
    // These writers give the outcome directly. MacheKML serves two rows, and the format in the
    // settings decides between the .kml and the .kmz output.
    const auto track = [this](Track writer, int format) {
      return
          [=, this](Reporter &r, model::FileWriter &w) { return writer(flight(), settings(format), r, w); };
    };
    return {
        {"Dashware", withFormat(MacheDash, kFormatDashware), "Telemetry00012dashw.csv", 11130},
        {"RaceRender", withFormat(MacheRR, kFormatRaceRender), "Telemetry00012_rr.csv", 11313},
        {"CCC", withFormat(MacheCCC, kFormatCcc), "Telemetry00012CCC", 11426},
        {"KML", track(MacheKML, kFormatKml), "Telemetry00012.kml", 10667},
        {"KMZ", track(MacheKML, kFormatKmz), "Telemetry00012.kmz", 10667},
        {"GPX", track(MacheGPX, kFormatGpx), "Telemetry00012.gpx", 10960},
    };
  }
  LogFolder folder;
  // For a test with a single run; the loops declare a reporter of their own, so that a line from
  // one format cannot satisfy the check of the next.
  RecordingReporter rep;
};

TEST_F(WriterFiles, WritesTheDocumentBesideTheLogFolder) {
  writeFlight();
  for (const Format &f : kFormats) {
    RecordingReporter rep;
    const WriterResult r = f.writer(flight(), settings(f.format), rep, model::AtomicWriter());
    const QString out = folder.path() + QLatin1Char('/') + QLatin1String(f.outputName);
    EXPECT_EQ(r.outcome, WriteOutcome::Written) << f.name;
    EXPECT_EQ(r.output, out) << f.name;
    // Needed beside the comparison below: had the file not been made, readFile would give empty
    // bytes, which would match an empty document.
    EXPECT_FALSE(readFile(out).isEmpty()) << f.name;
    EXPECT_EQ(readFile(out), document(f, r)) << f.name;
    EXPECT_THAT(rep.lines, Contains(out + " gespeichert")) << f.name;
  }
}

TEST_F(WriterFiles, AnExistingOutputIsKeptOrReplacedByFormat) {
  writeFlight();
  for (const Format &f : kFormats) {
    const QString out = folder.path() + QLatin1Char('/') + QLatin1String(f.outputName);
    folder.write(QLatin1String(f.outputName), "earlier");
    RecordingReporter rep;
    const WriterResult r = f.writer(flight(), settings(f.format), rep, model::AtomicWriter());
    if (f.replaces) {
      EXPECT_EQ(r.outcome, WriteOutcome::Written) << f.name;
      EXPECT_FALSE(readFile(out).isEmpty()) << f.name;
      EXPECT_EQ(readFile(out), document(f, r)) << f.name;
    } else {
      EXPECT_EQ(r.outcome, WriteOutcome::Exists) << f.name;
      EXPECT_EQ(readFile(out), "earlier") << f.name;
      EXPECT_EQ(rep.lines, QStringList{out + " existiert bereits, nicht ersetzt"}) << f.name;
    }
  }
}

TEST_F(WriterFiles, AMissingLogIsReportedAndEndsNothing) {
  for (const Format &f : kFormats) {
    RecordingReporter rep;
    EXPECT_EQ(f.writer(flight(), settings(f.format), rep, model::AtomicWriter()).outcome,
              WriteOutcome::Missing)
        << f.name;
    EXPECT_EQ(rep.panel(5), flight().logPath + " nicht vorhanden") << f.name;
  }
}

TEST_F(WriterFiles, AFailedWriteIsReportedAndLeavesNoFile) {
  // Dashware and RaceRender: a flight key as long as a log name can hold, so that their output names,
  // a few characters longer, cannot be made. CCC, which replaces its file: a folder in its place.
  const QString longKey(240, QLatin1Char('7'));
  // Measured against the 255 bytes that common file systems allow for a name: Telemetry_ with 240
  // digits and .csv has 254, so the log can be made, while the outputs come to 258 with dashw.csv
  // and 256 with _rr.csv.
  writeFlight(60, longKey);
  // The CCC case uses the short key and needs its own log, or it would end as Missing before it
  // came to the folder in its way.
  writeFlight(60);
  QDir(folder.path()).mkdir(QStringLiteral("Telemetry00012CCC"));
  const struct {
    Format format;
    QString key;
    int tag;
    QString reason;
  } cases[] = {{kFormats[0], longKey, 11130, "Anlegen fehlgeschlagen: " + qt_error_string(ENAMETOOLONG)},
               {kFormats[1], longKey, 11313, "Anlegen fehlgeschlagen: " + qt_error_string(ENAMETOOLONG)},
               {kFormats[2], "00012", 11426, "Ziel ist ein Ordner"}};
  for (const auto &c : cases) {
    RecordingReporter rep;
    const WriterResult r =
        c.format.writer(flight(c.key), settings(c.format.format), rep, model::AtomicWriter());
    EXPECT_EQ(r.outcome, WriteOutcome::Failed) << c.format.name;
    EXPECT_TRUE(r.bytes.isEmpty());
    const QString said = r.output + " nicht gespeichert: " + c.reason;
    EXPECT_EQ(rep.panel(5), said) << c.format.name;
    ASSERT_FALSE(rep.lines.isEmpty());
    EXPECT_EQ(rep.lines.last(), QStringLiteral("'%1: ").arg(c.tag) + said);
  }
  // Hidden is asked for because a temporary file may have a name with a leading dot. Folders are
  // not listed, so Telemetry and the folder made above do not count.
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{}) << "no partial file";
}

// Every converter names the system's reason of a failed write, whichever step failed, in panel 5 and the
// log; nothing is left of the file.
TEST_F(WriterFiles, EveryWriterNamesTheReasonOfAFailedWrite) {
  writeFlight();
  const struct {
    model::WriteStep step;
    int err;
    const char *reason;
  } faults[] = {
      {model::WriteStep::Write, ENOSPC, "Schreiben fehlgeschlagen: "},
      {model::WriteStep::Sync, EIO, "Sichern auf den Datenträger fehlgeschlagen: "},
      {model::WriteStep::Commit, EDQUOT, "Umbenennen fehlgeschlagen: "},
  };
  for (const AnyWriter &w : everyWriter()) {
    for (const auto &f : faults) {
      SCOPED_TRACE(std::string(w.name) + " " + f.reason);
      // Fails the one step under test with the given error number; 0 lets the other steps pass, so
      // that the Commit case gets through Write and Sync first.
      WatchedSteps steps([&](model::WriteStep step, const QString &) { return step == f.step ? f.err : 0; });
      model::SteppedWriter writer(steps);
      RecordingReporter rep;
      const WriteOutcome outcome = w.run(rep, writer);
      const QString out = folder.path() + QLatin1Char('/') + QLatin1String(w.output);
      const QString said =
          out + " nicht gespeichert: " + QString::fromUtf8(f.reason) + qt_error_string(f.err);
      EXPECT_EQ(outcome, WriteOutcome::Failed);
      EXPECT_EQ(rep.panel(5), said);
      EXPECT_THAT(rep.lines, Contains(QStringLiteral("'%1: ").arg(w.tag) + said));
      EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{});
    }
  }
}

// An output name that is a link: refused whatever the link points to, and said so in panel 5 and the log.
TEST_F(WriterFiles, AnOutputThatIsASymbolicLinkIsRefused) {
  writeFlight();
  LogFolder elsewhere;
  elsewhere.write("keep.csv", "outside");
  const QString target = elsewhere.path() + "/keep.csv";
  for (const AnyWriter &w : everyWriter()) {
    SCOPED_TRACE(w.name);
    const QString out = folder.path() + QLatin1Char('/') + QLatin1String(w.output);
    ASSERT_TRUE(QFile::link(target, out));
    RecordingReporter rep;
    EXPECT_EQ(w.run(rep, model::AtomicWriter()), WriteOutcome::Failed);
    const QString said = out + " nicht gespeichert: Ziel ist ein symbolischer Link, wird nicht ersetzt";
    EXPECT_EQ(rep.panel(5), said);
    EXPECT_THAT(rep.lines, Contains(QStringLiteral("'%1: ").arg(w.tag) + said));
    // A writer that followed the link would have changed this file; one that replaced the link
    // would fail the next check.
    EXPECT_EQ(readFile(target), "outside");
    EXPECT_TRUE(QFileInfo(out).isSymLink());
    // Removes the link and not the file behind it, which the next writer's link needs again.
    QFile::remove(out);
  }
}

TEST_F(WriterFiles, CCCNeedsMoreThanFiftyLinesAndThreeWaypoints) {
  const ExportSettings s = settings(kFormatCcc);
  // Records lie about 33 m apart. At a distance of 30 each of the 50 becomes a waypoint; taking
  // every 7th gives records 0, 7 and so on to 49, which are 8. At 20000 the 60 records, about 2 km
  // in all, cannot give three waypoints.
  struct Case {
    int records;
    int distWP;
    WriteOutcome outcome;
    QString panel;
  } cases[] = {
      {49, 30, WriteOutcome::NoFile, QString()}, // 50 lines with the header: too few
      {50, 30, WriteOutcome::Written, QStringLiteral("50 CCC Waypoints gespeichert")},
      {50, 200, WriteOutcome::Written, QStringLiteral("8 CCC Waypoints gespeichert")}, // every 7th
      {60, 20000, WriteOutcome::Failed,
       QStringLiteral("Fehler! Ungültige oder fehlende Daten/Einstellungen")},
  };
  for (const Case &c : cases) {
    // An earlier list stays as it was unless a new one is written, and nothing is left beside it.
    folder.write(QStringLiteral("Telemetry00012CCC"), "earlier");
    writeFlight(c.records);
    ExportSettings with = s;
    with.distWP = c.distWP;
    RecordingReporter rep;
    EXPECT_EQ(MacheCCC(flight(), with, rep).outcome, c.outcome) << c.records << " " << c.distWP;
    EXPECT_EQ(rep.panel(5), c.panel) << c.records << " " << c.distWP;
    if (c.outcome == WriteOutcome::Failed)
      EXPECT_EQ(rep.lines, QStringList{"'11430: " + c.panel});
    EXPECT_EQ(readFile(folder.path() + "/Telemetry00012CCC") == "earlier", c.outcome != WriteOutcome::Written)
        << c.records << " " << c.distWP;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Telemetry00012CCC"});
  }
}

TEST_F(WriterFiles, DashwareAddsTheGroundHeightOfTheRemoteGPS) {
  writeFlight(12);
  QByteArray gps = "time,longitude,latitude,altitude,a,b,c\r\n";
  for (int i = 0; i < 5; ++i)
    gps += QStringLiteral("20190512 14:00:%1:000,11.0,48.0,%2,0,0,0\r\n")
               .arg(i + 1, 2, 10, QChar('0'))
               .arg(600 + i)
               .toLatin1();
  folder.write(QStringLiteral("RemoteGPS/RemoteGPS_00012.csv"), gps);
  const WriterResult r = MacheDash(flight(), settings(kFormatDashware), rep);
  // Has to stop the test on failure: without bytes the split below gives one element, and index 1
  // would lie past its end. Row 0 is the header, row 1 the first record.
  ASSERT_EQ(r.outcome, WriteOutcome::Written);
  // The mean of 600..604 minus 1 m, plus the first record's 10 m.
  EXPECT_THAT(r.bytes.split('\n')[1].toStdString(), HasSubstr("0.0,2019-05-12 14:00:00.000,611.00,"));
}

} // namespace
