/*
 * Checks the texts given for MAVLink ids, flags and enumeration values, mostly through tables of
 * input and expected text that include the edges of each range. The generated name table is
 * instead compared with the message set itself: readMessages collects ids and names from the XML
 * and its includes into one map, and each table entry is looked up there.
 */
#include <gtest/gtest.h>

#include "model/mav_defs.h"
#include "model/mav_names_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <map>

using namespace skalorin::mav_defs;

namespace {

struct IdCase {
  std::int32_t id;
  const char16_t *text;
};

TEST(MavDefs, MsgIdToStrNamesCoveredIdsAndFallsBackForOthers) {
  // The fallback shows the id in hexadecimal with at least two digits, then in decimal. Negative
  // ids appear as 32-bit two's complement, so -1 gives FFFFFFFF.
  const IdCase cases[] = {
      {0, u"heartbeat"},
      {1, u"sys_status"},
      {33, u"global_position_int"},
      {340, u"UTM_global_position"},
      {400, u"play_tune v2"},
      {401, u"supported_tunes"},
      {12919, u"open_drone_id_system_update"},
      {3, u"Unbekannt MAV_CMD $03 (3)"},
      {255, u"Unbekannt MAV_CMD $FF (255)"},
      {-1, u"Unbekannt MAV_CMD $FFFFFFFF (-1)"},
      {INT32_MIN, u"Unbekannt MAV_CMD $80000000 (-2147483648)"},
      // Covered ids that the message set does not define.
      {19, u"Unbekannt MAV_CMD $13 (19)"},
      {52, u"Unbekannt MAV_CMD $34 (52)"},
      {78, u"Unbekannt MAV_CMD $4E (78)"},
      {79, u"Unbekannt MAV_CMD $4F (79)"},
      {19920, u"Unbekannt MAV_CMD $4DD0 (19920)"},
      // In the message set but not covered.
      {80, u"Unbekannt MAV_CMD $50 (80)"},
      {12920, u"Unbekannt MAV_CMD $3278 (12920)"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(MsgIdToStr(c.id), QString::fromUtf16(c.text)) << c.id;
  }
}

// Id -> name of every message in the file and in the files it includes.
void readMessages(const QString &path, std::map<int, QString> &messages) {
  QFile file(path);
  // A failed assertion leaves only this call, not the test that made it.
  ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) {
      continue;
    }
    if (xml.name() == u"include") {
      // The included name is resolved against the folder of the including file, not the working
      // directory. All levels fill the same map, so for a repeated id the message read last wins.
      readMessages(QFileInfo(path).dir().filePath(xml.readElementText().trimmed()), messages);
    } else if (xml.name() == u"message") {
      const auto attributes = xml.attributes();
      messages[attributes.value(QStringLiteral("id")).toInt()] =
          attributes.value(QStringLiteral("name")).toString();
    }
  }
  // Malformed XML also ends the loop, since atEnd() turns true on an error. Without this check a
  // half-read file would pass for a complete one.
  ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

TEST(MavDefs, GeneratedNameTableMatchesTheMessageSet) {
  const QString messageSet = QStringLiteral(SKALORIN_THIRD_PARTY_DIR "/mavlink/common.xml");
  std::map<int, QString> messages;
  readMessages(messageSet, messages);
  // Stops before the comparison if the files or their includes gave too few messages.
  ASSERT_GT(messages.size(), 200u);

  const auto table = messageNames();
  // 214 covered ids, of which 19, 52, 78, 79 and 19920 are not in this message set.
  EXPECT_EQ(table.size(), 209u);
  // Starting at -1 admits id 0 as the first entry. The strict comparison rules out duplicates as
  // well as wrong order.
  int previous = -1;
  for (const auto &entry : table) {
    EXPECT_GT(entry.id, previous) << "table not sorted at " << entry.id;
    previous = entry.id;
    const auto found = messages.find(entry.id);
    ASSERT_NE(found, messages.end()) << entry.id;
    // Only the message set's name is lowered, so the table itself must hold lower-case names.
    EXPECT_EQ(QString::fromLatin1(entry.name), found->second.toLower()) << entry.id;
  }
}

TEST(MavDefs, MavCompIDNamesComponentsWithInstanceNumbers) {
  // Instance numbers count from the start of each range: USER is id - 24, so 86 gives 62, and
  // CAMERA is id - 99. GIMBAL has two ranges, 154 for the first and 171 to 175 for 2 to 6. Ids in
  // the gaps give empty text.
  const std::pair<int, const char16_t *> cases[] = {
      {0, u"ALL"},
      {1, u"AUTOPILOT 1"},
      {2, u""},
      {24, u""},
      {25, u"USER 1"},
      {86, u"USER 62"},
      {87, u"USER 63 (H520 - CGO-ET?)"},
      {88, u"USER 64"},
      {99, u"USER 75"},
      {100, u"CAMERA 1"},
      {105, u"CAMERA 6"},
      {106, u""},
      {140, u"SERVO 1"},
      {153, u"SERVO 14"},
      {154, u"GIMBAL 1"},
      {159, u"QX1_GIMBAL"},
      {160, u"FLARM"},
      {170, u""},
      {171, u"GIMBAL 2"},
      {175, u"GIMBAL 6"},
      {176, u""},
      {201, u"IMU 2"},
      {221, u"GPS 2"},
      {241, u"UART BRIDGE"},
      {250, u"SYSTEM CONTROL"},
      {255, u""},
  };
  for (const auto &[id, text] : cases) {
    EXPECT_EQ(MavCompID(static_cast<std::uint8_t>(id)), QString::fromUtf16(text)) << id;
  }
}

TEST(MavDefs, BitListsNameSetBitsInOrder) {
  EXPECT_EQ(MSenStat(0), u"0");
  // Bits 28 to 31 have no name and add nothing, while "0" is kept for a value with no bit set at
  // all.
  EXPECT_EQ(MSenStat(1u << 31), u"");
  EXPECT_EQ(MSenStat(0xF0000000u), u"");
  EXPECT_EQ(MSenStat(0b100101), u"3D_GYRO 3D_MAG GPS ");
  EXPECT_EQ(MSenStat(1u << 27 | 1u << 28), u"SATCOM ");

  EXPECT_EQ(MMFToStr(0), u"MAV_MODE_FLAG: Unbekannt");
  EXPECT_EQ(MMFToStr(128), u"MAV_MODE_FLAG: SAFETY_ARMED");
  // 129 is 128 + 1, named from the lowest bit up. SAFETY_ARMED ends without a blank; the other
  // names keep theirs, even at the end of the text.
  EXPECT_EQ(MMFToStr(129), u"MAV_MODE_FLAG: CUSTOM_MODE_ENABLED SAFETY_ARMED");
  EXPECT_EQ(MMFToStr(0b01010000), u"MAV_MODE_FLAG: STABILIZE_ENABLED MANUAL_INPUT_ENABLED ");
}

TEST(MavDefs, EnumerationTextsAndTheirOutOfRangeValues) {
  EXPECT_EQ(MavSeverity(0), u"EMERGENCY");
  EXPECT_EQ(MavSeverity(7), u"DEBUG");
  // Out-of-range values differ by function: empty here, the text of state 0 for MLSToStr(5), and
  // "Unbekannt" for MSTToStr(9).
  EXPECT_EQ(MavSeverity(8), u"");

  EXPECT_EQ(MLSToStr(0), u"MAV landed state undef");
  EXPECT_EQ(MLSToStr(2), u"In air");
  EXPECT_EQ(MLSToStr(4), u"Currently landing");
  EXPECT_EQ(MLSToStr(5), u"MAV landed state undef");

  EXPECT_EQ(MSTToStr(0), u"MAV_STATE: UNINIT");
  EXPECT_EQ(MSTToStr(8), u"MAV_STATE: FLIGHT_TERMINATION");
  EXPECT_EQ(MSTToStr(9), u"MAV_STATE: Unbekannt");

  EXPECT_EQ(CoordFrameToStr(5), u"GLOBAL");
  EXPECT_EQ(CoordFrameToStr(6), u"GLOBAL_RELATIVE_ALT");
  EXPECT_EQ(CoordFrameToStr(11), u"GLOBAL_TERRAIN_ALT");
  EXPECT_EQ(CoordFrameToStr(0), u"");
  EXPECT_EQ(CoordFrameToStr(-5), u"");
}

TEST(MavDefs, GPSFixTypeReadsTheTextAsInteger) {
  // Blanks around the number are accepted. Text that is no integer, "3.0" included, counts as 0,
  // whereas integers outside 0 to 8 give "Unbekannt".
  const std::pair<const char16_t *, const char16_t *> cases[] = {
      {u"", u"No GPS connected"},    {u"abc", u"No GPS connected"},
      {u"0", u"No GPS connected"},   {u"1", u"No position information, GPS is connected"},
      {u" 3 ", u"3D position"},      {u"8", u"PPP, 3D position"},
      {u"9", u"Unbekannt"},          {u"-1", u"Unbekannt"},
      {u"3.0", u"No GPS connected"},
  };
  for (const auto &[text, expected] : cases) {
    EXPECT_EQ(GPSFixType(QStringView(text)), QString::fromUtf16(expected))
        << QString::fromUtf16(text).toStdString();
  }
}

} // namespace
