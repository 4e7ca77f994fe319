/*
 * Feeds MAVLink 2 streams built in memory to the message list, the splitter and the altitude
 * table, and compares the rows, pieces and CSV lines that come back. Two small helpers put a stamp
 * before a frame to make a .tlog record. PlanSplit works out the pieces, and SplitPieceBytes then
 * has to be given the same input to cut them out. Two tests read the log named by
 * SKALORIN_SAMPLE_TLOG and fail if it can't be opened.
 */
#include "mavlink/file_bytes.h"
#include "mavlink/frames.h"
#include "mavlink/message_list.h"
#include "mavlink/tlog_altitude.h"
#include "mavlink/tlog_split.h"

#include <QFile>
#include <gtest/gtest.h>
#include <limits>

namespace skalorin::mavlink {
namespace {

using namespace testing;

// A .tlog record of an ATTITUDE frame (its time is the boot time in ms at offset 0).
QByteArray attitude(std::uint32_t bootMs, std::uint8_t comp = 1, std::uint64_t stamp = kStamp0) {
  // V2Frame trims trailing zeros, so of the 28 payload bytes 8 are sent: the time and the 0.5f,
  // whose last byte isn't zero.
  return Stamp(stamp) + V2(30, PayloadBuilder(28).put<std::uint32_t>(0, bootMs).put<float>(4, 0.5f), comp);
}
// The type byte at offset 4 is the last one that isn't zero, so this frame carries 5 payload
// bytes. The broken-record test below relies on that length.
QByteArray heartbeatRecord(std::uint64_t stamp = kStamp0) {
  return Stamp(stamp) + V2(0, PayloadBuilder(9).put<std::uint8_t>(4, 2));
}

TEST(MessageList, EveryIdFoundInOrderWithItsMarkAndName) {
  FrameSpec unknown;
  unknown.id = 300;
  unknown.payload = QByteArray("abc");
  unknown.extra = 0x11;
  FrameSpec high = unknown;
  high.id = 12915;
  QByteArray t = Stamp(kStamp0) + V2Frame(unknown) + heartbeatRecord() + Stamp(kStamp0) +
                 V2(24, PayloadBuilder(30).put<std::uint64_t>(0, 1)) + Stamp(kStamp0) + V2Frame(high) +
                 heartbeatRecord();
  const MessageTypes types = ListMessageTypes(t);
  // Five frames but four different ids, since the heartbeat comes twice. The rows are the header
  // and one per id, sorted by number and not by place in the stream.
  EXPECT_EQ(types.frames, 5);
  const QList<QStringList> rows = MessageTypeRows(types);
  ASSERT_EQ(rows.size(), 5);
  EXPECT_EQ(rows[0].join(','), QStringLiteral("MsgID,MsgID,*,MAVlink Message"));
  EXPECT_EQ(rows[1].join(','), QStringLiteral("0,$000,x,HEARTBEAT"));
  EXPECT_EQ(rows[2].join(','), QStringLiteral("24,$018,x,GPS_RAW_INT"));
  EXPECT_EQ(rows[3].mid(0, 3).join(','), QStringLiteral("300,$12C,"));
  // 12915 is hex 3273 and needs the second id byte, so this row also shows that ids above 255 are
  // put together from more than one byte. The mark of both unknown ids is blank.
  EXPECT_EQ(rows[4].mid(0, 3).join(','), QStringLiteral("12915,$3273,"));
}

TEST(MessageList, RealLogListsItsMessageTypes) {
  const auto file = FileBytes::open(SampleTlog());
  ASSERT_TRUE(file) << "no log at SKALORIN_SAMPLE_TLOG: " << SampleTlog().toStdString();
  const MessageTypes types = ListMessageTypes(file->bytes());
  EXPECT_EQ(types.frames, 8884); // every MAVLink 2 frame; the MAVLink 1 frames are not listed
  EXPECT_TRUE(types.ids.count(0));
  EXPECT_TRUE(types.ids.count(33));
  const QList<QStringList> rows = MessageTypeRows(types);
  EXPECT_EQ(rows.size(), qsizetype(types.ids.size()) + 1);
}

TEST(TlogSplit, PiecesCutWhereTheClockJumpsBackAndKeepEveryRecord) {
  // Boot times in ms: a new power-up at 5 s and another at 1 s. A jump back of exactly 30 s (40 s to
  // 10 s), one of component 2 and a frame without a time split nothing.
  const QByteArray part1 = attitude(100000) + attitude(101000) + heartbeatRecord();
  // The time falls from 101000 to 5000, 96 s, which starts this piece. The closing 45000 matters:
  // from there to the 1000 of the next piece is a fall of 44 s, while from 10000 it would be 9 s,
  // less than the 30 s that still split nothing.
  const QByteArray part2 =
      attitude(5000) + attitude(2000, 2) + attitude(40000) + attitude(10000) + attitude(45000);
  const QByteArray part3 = attitude(1000) + heartbeatRecord();
  const QByteArray input = part1 + part2 + part3;
  const SplitPlan plan = PlanSplit(input);
  EXPECT_EQ(plan.frames, 10);
  ASSERT_EQ(plan.pieces.size(), 3u);
  EXPECT_EQ(SplitPieceBytes(input, plan.pieces[0]), part1);
  EXPECT_EQ(SplitPieceBytes(input, plan.pieces[1]), part2);
  EXPECT_EQ(SplitPieceBytes(input, plan.pieces[2]), part3);
  // The number goes before the last extension of the file name; the dot in the directory a.b must
  // not be taken for it.
  EXPECT_EQ(SplitPieceName(QStringLiteral("/logs/a.b/flight.tlog"), 2),
            QStringLiteral("/logs/a.b/flight_2.tlog"));
}

TEST(TlogSplit, PiecesJoinedAreTheInputByteForByte) {
  const QByteArray v1 = Stamp(kStamp0) + V1Frame(0, PayloadBuilder(9).put<std::uint8_t>(4, 2));
  QByteArray damaged = attitude(100500);
  // Past the stamp, byte 12 is payload byte 2, the third byte of the boot time. The flipped bit
  // turns 100500 into 4294804, so a splitter that believed this frame would see a huge fall at the
  // next good one and cut there.
  damaged[kStampSize + 12] = char(damaged[kStampSize + 12] ^ 0x40); // a payload byte
  const std::uint64_t uptime = 5000000;                             // a clock counting from 1970
  // Bytes that belong to no good MAVLink 2 frame stay with the piece they follow, and those at the
  // very start go to the first piece. That is why the trailing v1, damaged and xx stand in first,
  // although the cut is found only at the frame after them.
  struct Case {
    const char *name;
    QByteArray first, second; // the pieces expected: the second starts where the clock jumps back
  } cases[] = {
      {"MAVLink 1 frames among the records", v1 + attitude(100000) + v1 + attitude(101000) + v1,
       attitude(1000) + v1 + attitude(2000) + v1},
      {"frames with a wrong checksum", attitude(100000) + damaged + attitude(101000) + damaged,
       attitude(1000) + damaged + attitude(2000)},
      {"stray bytes and a cut-off frame",
       QByteArray("garbage") + attitude(100000) + attitude(101000) + QByteArray("xx"),
       attitude(1000) + attitude(2000) + QByteArray("\xFD\x05", 2)},
      {"an uptime clock and a stamp of 0",
       attitude(100000, 1, uptime) + attitude(101000, 1, 0) + heartbeatRecord(uptime),
       attitude(1000, 1, uptime + 1000) + attitude(2000, 1, 0)},
  };
  for (const Case &c : cases) {
    // Joining the two expected pieces gives the input, so a byte lost or counted twice at the cut
    // shows up in one of the comparisons below.
    const QByteArray input = c.first + c.second;
    const SplitPlan plan = PlanSplit(input);
    ASSERT_EQ(plan.pieces.size(), 2u) << c.name;
    EXPECT_EQ(SplitPieceBytes(input, plan.pieces[0]), c.first) << c.name;
    EXPECT_EQ(SplitPieceBytes(input, plan.pieces[1]), c.second) << c.name;
  }
  // A consistent log is one piece: the whole file.
  const QByteArray one = QByteArray("garbage") + attitude(1000) + v1 + attitude(2000) + damaged;
  const SplitPlan plan = PlanSplit(one);
  ASSERT_EQ(plan.pieces.size(), 1u);
  EXPECT_EQ(SplitPieceBytes(one, plan.pieces[0]), one);
}

TEST(TlogSplit, RealLogJoinedAgainIsTheInput) {
  const auto file = FileBytes::open(SampleTlog());
  ASSERT_TRUE(file) << "no log at SKALORIN_SAMPLE_TLOG: " << SampleTlog().toStdString();
  const QByteArray data = file->bytes().toByteArray();
  const SplitPlan plan = PlanSplit(data);
  QByteArray joined;
  for (const SplitPiece &piece : plan.pieces)
    joined += SplitPieceBytes(data, piece);
  // The sizes are compared on their own for a readable failure; the contents go through
  // EXPECT_TRUE, which doesn't print two whole logs when they differ.
  EXPECT_EQ(joined.size(), data.size());
  EXPECT_TRUE(joined == data);
}

TEST(TlogAltitude, RowsHoldTheLatestValueOfEverySource) {
  // The units differ by message: id 24 counts time in microseconds and id 33 in milliseconds, so
  // 3600000000 and 3601500 are 01:00:00.000 and 01:00:01.500. Heights are millimetres (512340
  // gives 512.34, 12345 rounds to 12.35) and positions are degrees times 1e7.
  const QByteArray gps = Stamp(kStamp0) + V2(24, PayloadBuilder(30)
                                                     .put<std::uint64_t>(0, 3600000000ULL) // 01:00:00
                                                     .put<std::int32_t>(8, 481234567)
                                                     .put<std::int32_t>(12, 115000000)
                                                     .put<std::int32_t>(16, 512340));
  const QByteArray global = Stamp(kStamp0) + V2(33, PayloadBuilder(28)
                                                        .put<std::uint32_t>(0, 3601500)
                                                        .put<std::int32_t>(4, 481000000)
                                                        .put<std::int32_t>(8, 115100000)
                                                        .put<std::int32_t>(12, 510000)
                                                        .put<std::int32_t>(16, 12345));
  // Sent by component 2. Had it been taken, its 999 mm would replace the 510.00 that the following
  // row still shows.
  const QByteArray global2 = Stamp(kStamp0) + V2(33, PayloadBuilder(28).put<std::int32_t>(12, 999), 2);
  const QByteArray altitude =
      Stamp(kStamp0) +
      V2(141,
         PayloadBuilder(32).put<std::uint64_t>(0, 3602000000ULL).put<float>(8, 1.5f).put<float>(28, -2.25f));
  const AltitudeTable table = TLogAnalysis(gps + global + global2 + altitude + heartbeatRecord());
  EXPECT_EQ(table.rows, 3);
  const QList<QByteArray> lines = table.csv.split('\n');
  ASSERT_EQ(lines.size(), 5); // header, three rows, the end after the last line end
  EXPECT_TRUE(lines[0].startsWith("Time,alt [24],alt [33],relative_alt [33],altitude_monotonic [141]"));
  EXPECT_TRUE(lines[0].endsWith(",lat [33],lon [33],MsgID"));
  // Columns whose source hasn't been seen yet stay blank. Once filled they are carried into later
  // rows, as 512.34 is in the next two.
  EXPECT_EQ(lines[1], QByteArray("01:00:00.000,512.34,,,,,,,,,48.1234567,11.5,,,24"));
  EXPECT_EQ(lines[2], QByteArray("01:00:01.500,512.34,510.00,12.35,,,,,,,48.1234567,11.5,48.1,11.51,33"));
  // Component 2's position writes no row but its id stands in the next one.
  EXPECT_EQ(
      lines[3],
      QByteArray(
          "01:00:02.000,512.34,510.00,12.35,1.50,0.00,0.00,0.00,0.00,-2.25,48.1234567,11.5,48.1,11.51,141"));
  EXPECT_EQ(AltitudeTableName(QStringLiteral("/x/flight.tlog")), QStringLiteral("/x/flight_alt.csv"));
}

TEST(TlogAltitude, AnUnsetAltitudeIsSpelledNaN) {
  const QByteArray altitude =
      Stamp(kStamp0) + V2(141, PayloadBuilder(32)
                                   .put<float>(8, std::numeric_limits<float>::quiet_NaN())
                                   .put<float>(12, -std::numeric_limits<float>::quiet_NaN())
                                   .put<float>(16, 3.0f));
  // The record is sent three times because a table of two rows or fewer is not given out.
  const AltitudeTable table = TLogAnalysis(altitude + altitude + altitude);
  const QList<QByteArray> lines = table.csv.split('\n');
  ASSERT_GE(lines.size(), 2);
  // Both signs of NaN are spelled the same. The floats after offset 16 are trimmed from the frame
  // as zeros and have to be read as 0.00, not as blanks.
  EXPECT_EQ(lines[1], QByteArray("00:00:00.000,,,,NaN,NaN,3.00,0.00,0.00,0.00,,,,,141"));
}

TEST(TlogAltitude, FramesDroppedWhereOneWasDueAreNamedAfterTheFirstGoodOne) {
  QByteArray broken = heartbeatRecord();
  broken[kStampSize + 12] = char(broken[kStampSize + 12] ^ 0x55); // a payload byte
  const QByteArray gps = Stamp(kStamp0) + V2(24, PayloadBuilder(30).put<std::uint64_t>(0, 1));
  const QByteArray cutOff = gps.left(gps.size() - 2); // the file ends inside the checksum
  const AltitudeTable table = TLogAnalysis(broken + gps + heartbeatRecord() + broken + gps + gps + cutOff);
  // The good frames are gps, heartbeat, gps and gps. The second broken heartbeat follows two of
  // them and is named 2 with its 5 payload bytes; the cut-off gps follows all four and is named 4
  // with length 1, as a time of 1 trims to a single byte.
  EXPECT_EQ(table.frames, 4);
  EXPECT_EQ(table.rows, 3);
  // The first frame of the file has no good one before it and is not named.
  EXPECT_EQ(table.brokenRecords, (QStringList{"'Broken record No': 2, Byte: FD, Payload length: 5",
                                              "'Broken record No': 4, Byte: FD, Payload length: 1"}));
}

TEST(TlogAltitude, TwoRowsOrFewerGiveNoTable) {
  const QByteArray gps = Stamp(kStamp0) + V2(24, PayloadBuilder(30).put<std::uint64_t>(0, 1));
  const AltitudeTable table = TLogAnalysis(gps + gps);
  // The rows are still counted when the text is held back, so a caller can tell too few rows from
  // none.
  EXPECT_EQ(table.rows, 2);
  EXPECT_TRUE(table.csv.isEmpty());
}

} // namespace
} // namespace skalorin::mavlink
