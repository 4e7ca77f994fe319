/*
 * Checks the building blocks of the XML exports on documents made in memory: escaped text, KML and
 * GPX elements, long runs of siblings and the packing into a KMZ archive. SmallKml makes the KML
 * document that the schema checks and the archive test share, and WriteTemp puts bytes into a file
 * for the checkers that want a path. For the runs, the same document is built once element by
 * element and once in bulk, and the bytes have to be equal, so the plain stream writer is the
 * reference. Elements are streamed, so the calls stand in document order from header to footer.
 */
#include "export/gpx_document.h"
#include "export/kml_document.h"
#include "export/kmz.h"
#include "export/track_log.h"
#include "export/xml_element_run.h"
#include "export/xml_text.h"

#include "export/xml_check.h"
#include "support/log_folder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QXmlStreamReader>
#include <zip.h>

using namespace skalorin::exporter;
using skalorin::model::EncodeDate;
using skalorin::model::EncodeTime;
using skalorin::model::Rgb;

TEST(XmlText, EscapesTheFivePredefinedEntitiesOnly) {
  struct Case {
    QString in, out;
  };
  // Characters that XML 1.0 cannot hold are dropped, not escaped: the bell, the NUL, U+FFFE and a
  // lone surrogate. Tab, line feed and a full surrogate pair stay. Text that already looks escaped
  // is escaped again, so a caller must hand over raw text, and once.
  const std::vector<Case> cases = {
      {u"Größe <1>"_qs, u"Größe &lt;1&gt;"_qs},
      {u"A & B \"C\" 'D'"_qs, u"A &amp; B &quot;C&quot; &apos;D&apos;"_qs},
      {u"&amp;"_qs, u"&amp;amp;"_qs},
      {u"ÄÖÜäöüß"_qs, u"ÄÖÜäöüß"_qs},
      {QString::fromUtf8("tab\tline\nbell\x07 nul") + QChar(0) + u"\uFFFE."_qs, u"tab\tline\nbell nul."_qs},
      {u"\U0001F681 copter"_qs, u"\U0001F681 copter"_qs},
      {QString(QChar(0xD800)) + u"lone"_qs, u"lone"_qs},
  };
  for (const Case &c : cases)
    EXPECT_EQ(XMLEscape(c.in), c.out) << c.in.toStdString();
  // Cleaning drops the control character but leaves the markup signs as they are, so its result
  // still has to be escaped before it goes into a document as raw bytes.
  EXPECT_EQ(XmlCleanText(u"a\x01<b>"), u"a<b>"_qs);
}

TEST(KmlDocument, ColorIsAlphaBlueGreenRed) {
  EXPECT_EQ(ColorToKMLColor(skalorin::model::colors::kYellow, 255), "FF00FFFF");
  // Red 12, green 34 and blue 56 come out in reverse behind the alpha of 00.
  EXPECT_EQ(ColorToKMLColor(Rgb::fromHex(0x123456), 0), "00563412");
  EXPECT_EQ(ColorToKMLColor(Rgb::fromHex(0xFF0000), 128), "800000FF");
}

namespace {
QByteArray SmallKml(const ExportSettings &settings, bool extrude) {
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  KMLHeader(xml, "/logs/Telemetry_00001.csv", EncodeDate(2019, 5, 12) + EncodeTime(12, 0, 0, 0), settings);
  KMLPointPlacemark(xml, {}, u"2019-05-12T12:00:00Z", kStyleStart, u"8.1,49.2,0.0");
  KmlTrack track;
  track.name = u"Flug <1> & \"Größe\""_qs;
  track.description = "Telemetry_00001.csv";
  track.extrude = extrude;
  for (int i = 0; i < 3; ++i) {
    track.whens << QStringLiteral("2019-05-12T12:00:0%1.000Z").arg(i);
    track.coords << QStringLiteral("8.100%1 49.20000000 12.5").arg(i);
  }
  KMLTrackPlacemark(xml, track);
  // The coordinates come with spaces, as a track has them; the placemark has to write them with
  // commas, which HeadStylesAndPlacemarksValidate looks for as 8.1,49.2,12.5.
  KMLPointPlacemark(xml, u"RTH", u"2019-05-12T12:00:01Z", kStyleInfo, u"8.1 49.2 12.5");
  KMLLinePlacemark(xml, u"RemoteGPS", u"RemoteGPS_00001.csv", kStyleGroundStation, u"clampToGround",
                   u"\n8.1,49.2,0.0\n8.2,49.3,0.0");
  KMLFooter(xml);
  return bytes;
}

// The file is closed, and so complete, when f goes out of scope at the return. EXPECT is used
// because ASSERT works in void functions only.
QString WriteTemp(const LogFolder &dir, const QString &name, const QByteArray &bytes) {
  QFile f(dir.path() + "/" + name);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes);
  return f.fileName();
}
} // namespace

TEST(KmlDocument, HeadStylesAndPlacemarksValidate) {
  LogFolder dir;
  ExportSettings settings;
  settings.markers = true;
  const QByteArray kml = SmallKml(settings, false);
  const QString file = WriteTemp(dir, "a.kml", kml);
  EXPECT_EQ(xml_check::SchemaErrors(file, xml_check::KmlSchema()), QString());
  EXPECT_TRUE(kml.contains("<name>Skalorin</name>"));
  EXPECT_TRUE(kml.contains("<description>2019-05-12 12:00h - Telemetry_00001.csv</description>"));
  EXPECT_TRUE(kml.contains("<name>Flug &lt;1&gt; &amp; &quot;Größe&quot;</name>")) << kml.toStdString();
  EXPECT_TRUE(kml.contains("<color>FF00FFFF</color>"));
  EXPECT_TRUE(kml.contains("<Style id=\"waypoint\">"));
  EXPECT_TRUE(kml.contains("<coordinates>8.1,49.2,12.5</coordinates>"));
  EXPECT_FALSE(SmallKml(ExportSettings{}, false).contains("waypoint"));
  // The track reads back with its three points, then the two of the line.
  const auto points = xml_check::BabelPoints("kml", file, xml_check::Kind::Tracks);
  ASSERT_EQ(points.size(), 5u);
  // gpsbabel writes six decimals.
  EXPECT_NEAR(points[2].lon, 8.1002, 1e-6);
  EXPECT_NEAR(points[2].lat, 49.2, 1e-6);
}

TEST(KmlDocument, ExtrudeInATrackValidates) {
  LogFolder dir;
  const QByteArray kml = SmallKml(ExportSettings{}, true);
  EXPECT_TRUE(kml.contains("<extrude>1</extrude>"));
  EXPECT_EQ(xml_check::SchemaErrors(WriteTemp(dir, "e.kml", kml), xml_check::KmlSchema()), QString());
}

namespace {
// A document with a run of siblings at depth 4 (three texts a point, one of them to be escaped or
// cleaned, more points than one worker writes) and a run of nested placemarks at depth 2: through
// WriteSiblings (the texts also straight as bytes where they are plain), or through the writer itself
// one element after the other.
enum class Runs { None, Writers, Bytes };
void SiblingRuns(QXmlStreamWriter &xml, Runs runs) {
  const bool inRuns = runs != Runs::None;
  TextRun texts;
  for (int i = 0; i < 9000; ++i)
    texts << (i % 1000 == 7 ? u"a < b & \"c\"\x01"_qs : QStringLiteral("8.%1 49.2 12.5").arg(i));
  const QString coord = QStringLiteral("gx:coord");
  // The item number picks the text, and the element goes to the w handed in, not to xml: a run may
  // be written in chunks, each by a writer of its own.
  const auto text = [&](QXmlStreamWriter &w, qsizetype i) { WriteTextElement(w, coord, texts[i]); };
  const auto placemark = [&](QXmlStreamWriter &w, qsizetype i) {
    KMLPointPlacemark(w, i % 2 ? u"RTH"_qs : QString(), u"2019-05-12T12:00:01Z", kStyleInfo, texts[i]);
  };
  KMLHeader(xml, "/logs/Telemetry_00001.csv", EncodeDate(2019, 5, 12), ExportSettings{});
  xml.writeStartElement("Placemark");
  xml.writeStartElement(kGxNamespace, "Track");
  xml.writeTextElement("altitudeMode", "absolute");
  const qsizetype count = texts.size();
  for (qsizetype i = 0; !inRuns && i < count; ++i)
    text(xml, i);
  // Worked out once, ahead of the run, and shared by the 9000 items. Depth 4 counts kml, Document,
  // Placemark and Track, and an item there stands 8 spaces in.
  const QByteArray indent = XmlIndent(xml, 4);
  if (runs == Runs::Writers)
    WriteSiblings(xml, 4, count, text);
  // The function text goes along as well, for the items that cannot be appended as plain bytes:
  // those with signs to be escaped or cleaned.
  if (runs == Runs::Bytes)
    WriteSiblings(xml, 4, count, text, [&](QByteArray &out, qsizetype i) {
      return AppendTextElement(out, indent, "gx:coord", texts[i]);
    });
  // Closes Track and then Placemark, so the placemarks that follow are children of Document, at
  // depth 2.
  xml.writeEndElement();
  xml.writeEndElement();
  for (qsizetype i = 0; !inRuns && i < 3000; ++i)
    placemark(xml, i);
  if (runs == Runs::Writers)
    WriteSiblings(xml, 2, 3000, placemark);
  if (runs == Runs::Bytes)
    WriteSiblings(xml, 2, 3000, placemark, [&](QByteArray &out, qsizetype i) {
      return AppendPointPlacemark(out, xml, 2, i % 2 ? u"RTH"_qs : QString(), u"2019-05-12T12:00:01Z",
                                  kStyleInfo, texts[i]);
    });
  KMLFooter(xml);
}
} // namespace

TEST(XmlRuns, SiblingsWrittenInChunksAreTheWritersOwnBytes) {
  QByteArray one, runs, bytes;
  QXmlStreamWriter oneWriter(&one), runsWriter(&runs), bytesWriter(&bytes);
  SiblingRuns(oneWriter, Runs::None);
  SiblingRuns(runsWriter, Runs::Writers);
  SiblingRuns(bytesWriter, Runs::Bytes);
  ASSERT_GT(one.size(), 400000);
  EXPECT_EQ(runs, one);
  EXPECT_EQ(bytes, one);
  EXPECT_TRUE(one.contains("\n        <gx:coord>a &lt; b &amp; &quot;c&quot;</gx:coord>\n"))
      << one.left(2000).toStdString();
  // Equal bytes could still be bad XML, so the result is read to its end; the reader stops at the
  // first error and keeps it.
  QXmlStreamReader reader(runs);
  while (!reader.atEnd())
    reader.readNext();
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();

  // A writer into a QString has no device: it gets the items one by one, the same text.
  QString oneText, runsText;
  QXmlStreamWriter oneString(&oneText), runsString(&runsText);
  SiblingRuns(oneString, Runs::None);
  SiblingRuns(runsString, Runs::Bytes);
  EXPECT_EQ(runsText, oneText);
  // The declaration names an encoding where the writer has a device, and a string has none. The
  // replace works on a copy because it changes the array in place.
  EXPECT_EQ(runsText.toUtf8(), QByteArray(one).replace(" encoding=\"UTF-8\"", ""));
}

TEST(GpxDocument, WaypointsBeforeTheTrackValidate) {
  LogFolder dir;
  QByteArray bytes;
  QXmlStreamWriter xml(&bytes);
  GPXHeader(xml, u"skalorin", u"Flug & <Größe>", u"2019-05-12 12:00h - 17.log");
  // The second point has no time: the element has to be left out, as an empty one would not pass
  // the schema.
  const GpxPoint start{"49.2", "8.1", "0.0", "2019-05-12T12:00:00Z"}, stop{"49.3", "8.2", "12.50", ""};
  GPXPoint(xml, u"wpt", start, u"Start");
  GPXPoint(xml, u"wpt", stop, u"Stop");
  GPXStartTrack(xml, u"17.log");
  GPXPoint(xml, u"trkpt", start);
  GPXPoint(xml, u"trkpt", stop);
  GPXEndTrack(xml);
  GPXFooter(xml);
  const QString file = WriteTemp(dir, "a.gpx", bytes);
  EXPECT_EQ(xml_check::SchemaErrors(file, xml_check::GpxSchema()), QString());
  EXPECT_TRUE(bytes.contains("<name>Flug &amp; &lt;Größe&gt;</name>")) << bytes.toStdString();
  EXPECT_EQ(xml_check::BabelPoints("gpx", file, xml_check::Kind::Waypoints).size(), 2u);
  EXPECT_EQ(xml_check::BabelPoints("gpx", file, xml_check::Kind::Tracks).size(), 2u);
}

TEST(GpxDocument, TrackPointsInRunsAreTheWritersOwnBytes) {
  // More points than one worker writes; some without elevation, time or both, one in a year that the
  // general formatter writes.
  std::vector<QByteArray> lats, eles;
  std::vector<GpxTrackPoint> points;
  for (int i = 0; i < 3000; ++i) {
    lats.push_back(QByteArray::number(48 + i * 1e-5, 'f', 8));
    // Elevation is missing at i % 7 == 3 and time at i % 11 == 4. Number 59 is the first to have
    // neither, and its latitude is 48 + 59 * 1e-5, which gives the 48.00059000 looked for at the
    // end.
    eles.push_back(i % 7 == 3 ? QByteArray() : QByteArray::number(i % 300) + ".25");
  }
  // The lists are complete before the first point is made, since a later push_back could move the
  // texts that a point may refer to.
  for (int i = 0; i < 3000; ++i)
    points.push_back(
        {lats[std::size_t(i)], "-11.50000000", eles[std::size_t(i)],
         i == 2500 ? EncodeDate(9999, 12, 31) + 0.9999999999 : EncodeDate(2019, 5, 12) + i / 86400.0,
         i % 11 != 4});
  const auto document = [&](bool inRuns) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    GPXHeader(xml, u"skalorin", u"", u"");
    GPXStartTrack(xml, u"17.log");
    if (inRuns)
      GPXTrackPoints(xml, qsizetype(points.size()), [&](qsizetype i) { return points[std::size_t(i)]; });
    for (std::size_t i = 0; !inRuns && i < points.size(); ++i) {
      const GpxTrackPoint &p = points[i];
      GPXPoint(xml, u"trkpt",
               {QString::fromLatin1(p.lat), QString::fromLatin1(p.lon), QString::fromLatin1(p.ele),
                p.timed ? UtcStamp(p.utc) : QString()});
    }
    GPXEndTrack(xml);
    GPXFooter(xml);
    return bytes;
  };
  const QByteArray one = document(false);
  EXPECT_EQ(document(true), one);
  EXPECT_TRUE(one.contains("<trkpt lat=\"48.00059000\" lon=\"-11.50000000\"/>"))
      << one.left(3000).toStdString();
  // Point 2500 lies less than 9 microseconds before the year 10000 and is rounded up to it, so its
  // year has five digits and a layout of fixed width no longer fits.
  EXPECT_TRUE(one.contains("<time>10000-01-01T00:00:00Z</time>"));
}

TEST(GpxDocument, PointsOutsideTheSchemaAreRecognised) {
  struct Case {
    GpxPoint p;
    bool valid;
  };
  // The limits follow the schema: -90 and -180 are in, 90.5 is out, and so is 180, as longitude
  // stops short of it. Numbers are plain decimals, so an exponent, a comma or a unit is refused.
  // An empty elevation is accepted, an empty latitude is not.
  const std::vector<Case> cases = {
      {{"49.2", "8.1", "", ""}, true},     {{"-90", "-180", "-3.5", ""}, true},
      {{"90.5", "8.1", "", ""}, false},    {{"49.2", "180", "", ""}, false},
      {{"49.2", "8.1", "1e3", ""}, false}, {{"49,2", "8.1", "", ""}, false},
      {{"", "8.1", "", ""}, false},        {{"49.2", "8.1", "12 m", ""}, false},
  };
  for (const Case &c : cases)
    EXPECT_EQ(IsValidGpxPoint(c.p), c.valid) << c.p.lat.toStdString() << " " << c.p.lon.toStdString();
}

TEST(Kmz, OneDeflatedEntryFromMemory) {
  EXPECT_EQ(KmzFileName("/a/F/Telemetry00012.kml"), "/a/F/Telemetry00012.kmz");
  // The dot belongs to the folder, so nothing is cut off and the ending is added.
  EXPECT_EQ(KmzFileName("/a.b/noext"), "/a.b/noext.kmz");

  LogFolder dir;
  const QByteArray kml = SmallKml(ExportSettings{}, false);
  const QString path = dir.path() + "/Telemetry00012.kmz";
  QString error;
  ASSERT_TRUE(MacheKMZ(path, "Telemetry00012.kml", kml, &error)) << error.toStdString();
  EXPECT_FALSE(QFile::exists(dir.path() + "/Telemetry00012.kml"));

  // Tests the stored checksum with a tool of its own, apart from libzip, which reads the archive
  // below.
  const auto t = xml_check::Tool("unzip", {"-t", path});
  EXPECT_EQ(t.exitCode, 0) << t.out.toStdString();

  int zerr = 0;
  zip_t *z = zip_open(path.toUtf8().constData(), ZIP_RDONLY, &zerr);
  ASSERT_NE(z, nullptr);
  ASSERT_EQ(zip_get_num_entries(z, 0), 1);
  zip_stat_t st;
  ASSERT_EQ(zip_stat_index(z, 0, 0, &st), 0);
  EXPECT_STREQ(st.name, "Telemetry00012.kml");
  EXPECT_EQ(st.comp_method, ZIP_CM_DEFLATE);
  // The size is that of the unpacked entry, so one read has to fill the buffer; a short count
  // would mean lost data.
  QByteArray back(qsizetype(st.size), '\0');
  zip_file_t *f = zip_fopen_index(z, 0, 0);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(zip_fread(f, back.data(), st.size), zip_int64_t(st.size));
  zip_fclose(f);
  zip_close(z);
  EXPECT_EQ(back, kml);
}

TEST(Kmz, UnwritablePlaceFailsAndSaysWhy) {
  QString error;
  EXPECT_FALSE(MacheKMZ("/nonexistent-folder/x.kmz", "x.kml", "<kml/>", &error));
  EXPECT_FALSE(error.isEmpty());
}
