/*
 * Checks the way from raw bytes to message fields: the checksum, the table of seeds and lengths
 * per message, the frame reader and the payload. Most tests build a small log from Stamp, V2 and
 * V1Frame, pass it through readAll and look at the frames and counts. The last one reads a sample
 * log with both the program's reader and ReferenceReader and expects the same number of frames per
 * id. ReferenceReader uses the program's CrcAccumulate, so it rests on the Crc test, which holds
 * that function against a known check value by way of CrcBytes.
 */
#include "mavlink/crc.h"
#include "mavlink/crc_extra_table.h"
#include "mavlink/frame_reader.h"
#include "mavlink/frames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <vector>

namespace skalorin::mavlink {
namespace {

using namespace testing;

// The reader keeps no copy for the caller: the frames hold offsets into data, so data must still
// be there when a payload is read from them. The statistics are complete only after the last
// next().
std::vector<Frame> readAll(const QByteArray &data, FrameStats *stats = nullptr) {
  FrameReader reader(data);
  std::vector<Frame> frames;
  Frame f;
  while (reader.next(f))
    frames.push_back(f);
  if (stats)
    *stats = reader.stats();
  return frames;
}

// Fields the tests do not need stay zero, and the offsets are those of the wire order, where the
// four-byte field comes first.
QByteArray heartbeat(std::uint8_t status = 4) {
  return PayloadBuilder(9)
      .put<std::uint32_t>(0, 0x10000)
      .put<std::uint8_t>(4, 2)
      .put<std::uint8_t>(5, 12)
      .put<std::uint8_t>(7, status);
}

// A .tlog of heartbeat, an attitude and a status text, a second apart.
QByteArray smallTlog() {
  QByteArray t;
  t += Stamp(kStamp0) + V2(0, heartbeat());
  t += Stamp(kStamp0 + 1000000) + V2(30, PayloadBuilder(28).put<std::uint32_t>(0, 5000));
  t += Stamp(kStamp0 + 2000000) + V2(253, PayloadBuilder(51).put<std::uint8_t>(0, 6).text(1, "Ready"));
  return t;
}

TEST(Crc, TableFormMatchesTheBitRule) {
  std::mt19937 rng(7);
  // Every length up to two blocks of 16 and a partial third, and a long run.
  std::vector<int> lengths(40);
  std::iota(lengths.begin(), lengths.end(), 0);
  lengths.push_back(300);
  for (int len : lengths) {
    std::vector<std::uint8_t> bytes(static_cast<size_t>(len));
    for (auto &b : bytes)
      b = std::uint8_t(rng());
    // The reference takes one byte at a time from the same start value. For length 0 both must
    // give kCrcStart unchanged.
    std::uint16_t ref = kCrcStart;
    for (auto b : bytes)
      ref = CrcAccumulate(b, ref);
    EXPECT_EQ(CrcBytes(bytes.data(), bytes.size()), ref) << len;
  }
  // The check value of CRC-16/MCRF4XX.
  const char *check = "123456789";
  EXPECT_EQ(CrcBytes(reinterpret_cast<const std::uint8_t *>(check), 9), 0x6F91);
}

TEST(CrcExtra, KnownSeedsAndLengths) {
  struct Case {
    std::uint32_t id;
    // Base is the length without extension fields and full the length with them: message 24 has 30
    // and 52 bytes, message 33 has no extensions and 28 for both.
    int extra, base, full;
  } cases[] = {{0, 50, 9, 9}, {1, 124, 31, 43}, {24, 24, 30, 52}, {33, 104, 28, 28}, {253, 83, 51, 54}};
  for (const auto &c : cases) {
    const MessageCrc *m = FindMessageCrc(c.id);
    ASSERT_NE(m, nullptr) << c.id;
    EXPECT_EQ(m->crcExtra, c.extra) << c.id;
    EXPECT_EQ(m->baseLength, c.base) << c.id;
    EXPECT_EQ(m->fullLength, c.full) << c.id;
  }
  // Id 3 is not in the table, and the tests of unknown frames below build on that.
  EXPECT_EQ(FindMessageCrc(3), nullptr);
  EXPECT_NE(FindMessageCrc(12900), nullptr);
}

TEST(FrameReader, TlogFramesWithStampsAndTheLastFrameKept) {
  const QByteArray t = smallTlog();
  FrameStats stats;
  const auto frames = readAll(t, &stats);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0].msgId, 0u);
  EXPECT_EQ(frames[1].msgId, 30u);
  EXPECT_EQ(frames[2].msgId, 253u);
  EXPECT_EQ(frames[2].end(), t.size()); // the last frame ends the file and is read
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(frames[i].hasStamp());
    EXPECT_EQ(frames[i].stamp, kStamp0 + i * 1000000);
    EXPECT_TRUE(frames[i].checked);
  }
  EXPECT_EQ(stats.badChecksum, 0);
}

TEST(FrameReader, PlainStreamWithoutStamps) {
  const QByteArray s = QByteArray("garbage") + V2(0, heartbeat()) + V2(0, heartbeat());
  const auto frames = readAll(s);
  ASSERT_EQ(frames.size(), 2u);
  // The word "garbage" is seven bytes long, so the first frame starts at offset 7, and these bytes
  // are not taken for a stamp.
  EXPECT_EQ(frames[0].offset, 7);
  EXPECT_FALSE(frames[0].hasStamp());
}

TEST(FrameReader, CorruptedByteDropsOnlyItsFrame) {
  QByteArray t = smallTlog();
  // The undamaged log is read first to learn where the second frame starts. Offset 12 in it is the
  // third payload byte, after the 10-byte header, so the length stays right and just the checksum
  // breaks.
  const auto good = readAll(t);
  t[good[1].offset + 12] = char(t[good[1].offset + 12] ^ 0x40); // a payload byte of the second frame
  FrameStats stats;
  const auto frames = readAll(t, &stats);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].msgId, 0u);
  EXPECT_EQ(frames[1].msgId, 253u);
  EXPECT_EQ(stats.badChecksum, 1);
}

TEST(FrameReader, TruncatedFileKeepsTheWholeFrames) {
  const QByteArray t = smallTlog();
  const auto good = readAll(t);
  // The three cuts take the last checksum byte, leave five bytes of the header, and leave the bare
  // stamp. None of these remains may count as a third frame.
  for (qint64 cut : {good[2].end() - 1, good[2].offset + 5, good[2].offset}) {
    const auto frames = readAll(t.left(cut));
    EXPECT_EQ(frames.size(), 2u) << cut;
  }
  // A lone start byte has no length byte behind it, so the reader must check the size before it
  // reads the header.
  EXPECT_TRUE(readAll(QByteArray(1, char(0xFD))).empty());
  EXPECT_TRUE(readAll(QByteArray()).empty());
}

TEST(FrameReader, SignatureSkippedAndV1Skipped) {
  FrameSpec signedHb;
  signedHb.payload = heartbeat();
  signedHb.sign = true;
  // The three stamps differ by one, which shows below that the frame after the skipped MAVLink 1
  // frame has its own stamp and not that of its neighbour.
  QByteArray t = Stamp(kStamp0) + V2Frame(signedHb) + Stamp(kStamp0 + 1) + V1Frame(0, heartbeat()) +
                 Stamp(kStamp0 + 2) + V2(30, PayloadBuilder(28));
  FrameStats stats;
  const auto frames = readAll(t, &stats);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_TRUE(frames[0].isSigned());
  // Header 10, payload, checksum 2 and signature 13. Were the signature left out of the size, the
  // next stamp would be looked for 13 bytes too early.
  EXPECT_EQ(frames[0].size(), 10 + frames[0].length + 2 + 13);
  EXPECT_EQ(frames[1].msgId, 30u);
  EXPECT_EQ(frames[1].stamp, kStamp0 + 2);
  EXPECT_EQ(stats.v1Frames, 1);
}

TEST(FrameReader, StampByteOf0xFDStartsNoFalseFrameOfAnUnknownId) {
  // The stamp's low bytes look like the start of a frame of the unknown id 3.
  const std::uint64_t stamp = (kStamp0 & ~0xFFFFFFULL) | 0xFD0000ULL | 0x0300ULL;
  QByteArray t = Stamp(kStamp0) + V2(0, heartbeat()) + Stamp(stamp) + V2(0, heartbeat());
  const auto frames = readAll(t);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].msgId, 0u);
  // A real frame of an unknown id between records is taken, unchecked.
  FrameSpec unknown;
  unknown.id = 3;
  unknown.payload = QByteArray("abc");
  t = Stamp(kStamp0) + V2Frame(unknown) + Stamp(kStamp0 + 5) + V2(0, heartbeat());
  const auto withUnknown = readAll(t);
  ASSERT_EQ(withUnknown.size(), 2u);
  EXPECT_EQ(withUnknown[0].msgId, 3u);
  // Without a table entry there is no seed to finish the checksum with, so the frame is passed on
  // marked as not checked.
  EXPECT_FALSE(withUnknown[0].checked);
}

// A stamp whose low bytes start a false frame of the unknown id 0x010100 over the heartbeat after it.
std::uint64_t falseFrameStamp(std::uint64_t clock) {
  // The stamp is stored high byte first, so it ends in FD 03 00: start byte, length 3, no flags.
  // The first bytes of the heartbeat frame then fill the rest of the false header, and its
  // sequence 0, system 1 and component 1 land where the id is read, which gives 0x010100.
  return (clock & ~0xFFFFFFULL) | 0xFD0300ULL;
}

TEST(FrameReader, TlogKnownByItsStructureWhateverItsClockHolds) {
  struct Case {
    const char *name;
    QByteArray lead;     // bytes before the first record
    std::uint64_t clock; // the first stamp
  } cases[] = {
      {"calendar clock", {}, kStamp0},
      {"uptime from 1970", {}, 42000000},
      {"stray bytes in front", QByteArray("\x01\x02\x03", 3), kStamp0},
      {"uptime and stray bytes", QByteArray("xy"), 42000000},
      {"first stamp 0", {}, 0},
  };
  for (const Case &c : cases) {
    // For the clock 0 the second stamp is 0xFD0300, as the low three bytes of 1000000 are replaced
    // whole. The third stamp is 0, so the stamps do not even rise, and the log must still be known
    // as a .tlog.
    const std::uint64_t stamps[] = {c.clock, falseFrameStamp(c.clock + 1000000), 0};
    const QByteArray t = c.lead + Stamp(stamps[0]) + V2(0, heartbeat()) + Stamp(stamps[1]) +
                         V2(0, heartbeat()) + Stamp(stamps[2]) +
                         V2(30, PayloadBuilder(28).put<std::uint32_t>(0, 5000));
    EXPECT_TRUE(FrameReader(t).isTlog()) << c.name;
    const auto frames = readAll(t);
    ASSERT_EQ(frames.size(), 3u) << c.name;
    const std::uint32_t ids[] = {0, 0, 30};
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(frames[i].msgId, ids[i]) << c.name << " " << i;
      // A false frame taken inside a stamp would sit three bytes before the real one, so the
      // offset is checked along with the id.
      EXPECT_EQ(frames[i].stampOffset, frames[i].offset - kStampSize) << c.name << " " << i;
      EXPECT_EQ(frames[i].stamp, stamps[i]) << c.name << " " << i;
    }
    // A clock counting from 1970 for 42 seconds, or standing at 0, is a valid stamp but no
    // calendar date.
    EXPECT_EQ(frames[0].hasCalendarStamp(), c.clock == kStamp0) << c.name;
  }
}

TEST(Payload, ZeroExtendedToTheFullLength) {
  // A GPS_RAW_INT trimmed after its last non-zero byte (offset 29) still reads its extensions as 0.
  const QByteArray pl = PayloadBuilder(52).put<std::int32_t>(8, 473977418).put<std::uint8_t>(29, 9);
  const QByteArray data = V2(24, pl);
  const auto frames = readAll(data);
  ASSERT_EQ(frames.size(), 1u);
  // Offset 29 holds the last byte that is not zero, so 30 of the 52 bytes are sent. The payload
  // below still reports 52, and reads the missing ones as 0.
  EXPECT_EQ(frames[0].length, 30);
  const Payload p(data, frames[0]);
  EXPECT_EQ(p.storedLength(), 30);
  EXPECT_EQ(p.length(), 52);
  EXPECT_EQ(p.int32(8), 473977418);
  EXPECT_EQ(p.byte(29), 9);
  EXPECT_EQ(p.uint32(34), 0u);
  EXPECT_EQ(p.uintLE(250, 8), 0u); // past the buffer
}

// A second reader, written here from the wire format alone (header, CRC-16/MCRF4XX, the CRC_EXTRA
// of the message set computed from the XML), to check the program's reader on the real log.
struct ReferenceReader {
  std::map<int, int> extra; // id -> CRC_EXTRA

  // Goes by the start of the name, so "uint8_t", "int8_t" and "char" fall through to 1. Array
  // brackets are cut off before and do not count for the size.
  static int typeSize(const QString &t) {
    if (t.startsWith("uint64") || t.startsWith("int64") || t.startsWith("double"))
      return 8;
    if (t.startsWith("uint32") || t.startsWith("int32") || t.startsWith("float"))
      return 4;
    if (t.startsWith("uint16") || t.startsWith("int16"))
      return 2;
    return 1;
  }

  // ASSERT_TRUE needs a function that returns nothing, so the seeds are gathered in extra. The
  // state of the parse is local, so the call for an included file does not disturb the file that
  // includes it.
  void readXml(const QString &path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QXmlStreamReader x(&f);
    QString name;
    int id = -1;
    bool ext = false;
    std::vector<std::tuple<QString, QString, int>> fields; // type, name, array length
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == u"include") {
        // The name of an included file is relative to the folder of the file that names it, not to
        // the working directory.
        readXml(QFileInfo(path).dir().filePath(x.readElementText().trimmed()));
      } else if (x.isStartElement() && x.name() == u"message") {
        name = x.attributes().value("name").toString();
        id = x.attributes().value("id").toInt();
        ext = false;
        fields.clear();
      } else if (x.isStartElement() && x.name() == u"extensions") {
        // Fields after this element are extensions and do not enter the seed, so a message keeps
        // its CRC_EXTRA when extensions are added.
        ext = true;
      } else if (x.isStartElement() && x.name() == u"field" && !ext) {
        QString type = x.attributes().value("type").toString();
        int len = 0;
        // "uint8_t[16]" gives the length 16 and the type "uint8_t"; a plain field keeps the length
        // 0.
        if (type.contains('[')) {
          len = type.mid(type.indexOf('[') + 1).chopped(1).toInt();
          type = type.left(type.indexOf('['));
        }
        if (type == "uint8_t_mavlink_version")
          type = "uint8_t";
        fields.emplace_back(type, x.attributes().value("name").toString(), len);
      } else if (x.isEndElement() && x.name() == u"message") {
        // The wire order is by element size, largest first, and fields of equal size keep the
        // order of the XML. An unstable sort could swap these and so change the seed.
        std::stable_sort(fields.begin(), fields.end(), [](auto &a, auto &b) {
          return typeSize(std::get<0>(a)) > typeSize(std::get<0>(b));
        });
        std::uint16_t crc = kCrcStart;
        auto add = [&crc](const QByteArray &s) {
          for (char c : s)
            crc = CrcAccumulate(std::uint8_t(c), crc);
        };
        add(name.toLatin1() + ' ');
        for (auto &[t, n, len] : fields) {
          add(t.toLatin1() + ' ' + n.toLatin1() + ' ');
          // The length of an array goes in as one raw byte, not as text, and a field that is no
          // array adds nothing.
          if (len)
            crc = CrcAccumulate(std::uint8_t(len), crc);
        }
        // Folds the 16 bits to 8 by XOR of the halves: 0x1234 gives 0x34 ^ 0x12 = 0x26.
        extra[id] = (crc & 0xFF) ^ (crc >> 8);
      }
    }
  }

  // Walks the .tlog record by record: 8-byte stamp, then one v1 or v2 frame.
  std::map<int, int> countV2(const QByteArray &d) {
    std::map<int, int> counts;
    qsizetype i = 0;
    auto u = [&d](qsizetype k) { return int(std::uint8_t(d[k])); };
    // Makes sure of the start byte only. The rest of the record is read unchecked, so the log has
    // to end with a whole frame, as the last check of the test confirms for the sample.
    while (i + 8 < d.size()) {
      const qsizetype s = i + 8;
      const int len = u(s + 1);
      if (u(s) == 0xFE) {
        // A MAVLink 1 frame is a header of 6, the payload and a checksum of 2, so 8 + len. It is
        // passed over without a count.
        i = s + 8 + len;
        continue;
      }
      EXPECT_EQ(u(s), 0xFD) << s;
      const int id = u(s + 7) | u(s + 8) << 8 | u(s + 9) << 16;
      std::uint16_t crc = kCrcStart;
      // The sum leaves out the start byte and takes the other nine header bytes and the payload.
      // The seed comes last, and the result is stored low byte first.
      for (qsizetype k = s + 1; k < s + 10 + len; ++k)
        crc = CrcAccumulate(std::uint8_t(d[k]), crc);
      if (extra.count(id)) {
        crc = CrcAccumulate(std::uint8_t(extra[id]), crc);
        EXPECT_EQ(crc, u(s + 10 + len) | u(s + 11 + len) << 8) << "frame at " << s;
      }
      ++counts[id];
      // Header 10 and checksum 2 make 12, and bit 0 of the flags byte tells of a 13-byte
      // signature. One wrong step here puts the next record off, which the start byte check
      // reports.
      i = s + 12 + len + ((u(s + 2) & 1) ? 13 : 0);
    }
    return counts;
  }
};

TEST(FrameReader, RealLogMatchesAReferenceReader) {
  QFile f(SampleTlog());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << SampleTlog().toStdString();
  const QByteArray data = f.readAll();
  ReferenceReader ref;
  ref.readXml(MessageSetXml());
  const auto expected = ref.countV2(data);

  // From here the program's reader goes over the same bytes. The numbers below belong to this
  // sample log and change with it.
  FrameStats stats;
  const auto frames = readAll(data, &stats);
  std::map<int, int> counts;
  int signedFrames = 0, trimmed = 0;
  for (const Frame &fr : frames) {
    ++counts[int(fr.msgId)];
    signedFrames += fr.isSigned();
    const MessageCrc *m = FindMessageCrc(fr.msgId);
    // Counts frames sent shorter than their full length, so the sample is known to exercise the
    // filling up with zeros.
    trimmed += m && fr.length < m->fullLength;
    EXPECT_TRUE(fr.hasStamp());
  }
  EXPECT_EQ(counts, expected);
  EXPECT_EQ(frames.size(), 8884u);
  EXPECT_EQ(stats.v1Frames, 1393);
  EXPECT_EQ(stats.badChecksum, 0);
  EXPECT_EQ(signedFrames, 1);
  EXPECT_GT(trimmed, 2000);
  EXPECT_EQ(frames.back().end(), data.size());
}

} // namespace
} // namespace skalorin::mavlink
