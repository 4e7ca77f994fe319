/*
 * Gives the texts and item lists declared in strings.h their one definition. The table there is
 * expanded once more, so a new text is added in the header alone, while an item list needs its
 * declaration there and its entries here. The header has to come first: its extern declarations
 * give these objects external linkage, which a const at namespace scope otherwise lacks.
 */
#include "app/strings.h"

namespace skalorin::app {

// The strings are built during start-up, so a global object in another source file must not read
// them in its constructor: the order between files is not fixed.
#define SKALORIN_DEFINE_STRING(name, text) const QString name = QString::fromUtf8(text);
SKALORIN_STRING_TABLE(SKALORIN_DEFINE_STRING)
#undef SKALORIN_DEFINE_STRING

const QStringList ITEMSQUELLE = {"Telemetry", "RemoteGPS", "Remote", "Sensor"};
const QStringList ITEMSOUTFORMAT = {".kml", ".kmz", ".gpx", "dashw.csv", "_rr.csv", "CCC Waypoints"};
const QStringList ITEMSALTITUDE = {"absolute", "relativeToGround", "clampToGround"};
const QStringList ITEMSSPEEDUNIT = {"m/s", "km/h", "mph"};
const QStringList ITEMSTIMETYPE = {"Date_Time", "Date", "Posix time", "Random No"};
const QStringList ITEMSBLOCKSIZE = {"2k", "4k", "8k"};
const QStringList ITEMSVOLTRULE = {"Yuneec", "RC-Groups"};
const QStringList ITEMSCSVTEXT = {"Text", "CSV"};
const QStringList ITEMSERRTYPE = {"Flight mode Emergency",
                                  "Compass warnings (>20)",
                                  "Compass warnings (>5sec)",
                                  "Voltage warning 2 (>5)",
                                  "Voltage < FindValue",
                                  "Stick calibration (5%)",
                                  "Teammode",
                                  "Edit/Find (1)",
                                  "Sensor_xxxxx",
                                  "Sensor+FW",
                                  "PX4 Emergency",
                                  "PX4 Textoverview"};
const QStringList ITEMSVEHICLETYPE = {"1 - H920", "2 - Q500", "3 - 350QX", "4 - Chroma", "5 - YTH (+)"};
const QStringList ITEMSPROFILES = {"None",  "FlightMode", "Errors", "GPS",  "Throttle",
                                   "Pitch", "Roll",       "Yaw",    "3Axis"};
const QStringList ITEMSQUICKCOLUMNS = {"pitch", "roll", "yaw"};

} // namespace skalorin::app
