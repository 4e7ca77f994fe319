#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>

// Display texts and values for the numbers of the Yuneec, Breeze and H501 logs: vehicle types,
// flight modes per family, status words, switches, sticks and channels, battery percent and the
// Breeze scaling. Everything that depends on the vehicle type takes it as a parameter.
namespace skalorin::yun_defs {

// The unit's own texts.
inline constexpr QStringView RSINVALID = u"ungültige Daten";
inline constexpr QStringView RSNOGPS = u"Kein GPS!";
inline constexpr QStringView RSALLSET = u"All Set";
inline constexpr QStringView RSALLOK = u"Alles OK";
inline constexpr QStringView RSLANDGEAR = u"Landegestell";
inline constexpr QStringView RSCOMING = u"Heimflug";
inline constexpr QStringView RSLANDING = u"Landung";
inline constexpr QStringView RSMOTORSTARTING = u"Motor Start";
inline constexpr QStringView RSEMERGENCY = u"Emergency, Motor blockiert";
inline constexpr QStringView RSINITIALIZING = u"Initialisierung, flugbereit";
inline constexpr QStringView RSWAITRC = u"Warten auf RC-Verbindung";
inline constexpr QStringView RSMAGCALI = u"Magnetometer";
inline constexpr QStringView RSCALI = u" Kalibrierung";
inline constexpr QStringView RSBINDING = u"RC Binden";
inline constexpr QStringView GPSLOST = u" - GPS lost";
inline constexpr QStringView GPSOFF = u" - GPS off";
inline constexpr QStringView FMMANUAL = u"Manual mode";
inline constexpr QStringView FMSPORTMODE = u"Sport Mode";
inline constexpr QStringView FMAGILITY = u"Agility Mode (Rate)";
inline constexpr QStringView RSUNDEF = u"Undef";
inline constexpr QStringView RSNEUTRAL = u"Mittelstellung (neutral)";
inline constexpr QStringView RSK1 = u"K1 (Kamera drehen)";
inline constexpr QStringView RSK2 = u"K2 (Kamera neigen)";
inline constexpr QStringView RSFMODESW = u"Flight Mode Schalter";
inline constexpr QStringView RSUNKNOWN = u"Unbekannt";
inline constexpr QStringView RSUP = u"oben";
inline constexpr QStringView RSDOWN = u"unten";
inline constexpr QStringView RSTEAM = u"Panmode Team (Pan-Steuerung auf dem rechten Stick)";
inline constexpr QStringView CAPTHUNDER = u"H480 Thunderbird";
inline constexpr QStringView FMALTITUDE = u"Altitude mode";
inline constexpr QStringView FMSTABILIZED = u"Manual/Stabilized mode";
inline constexpr QStringView FMRATTITUDE = u"Rattitude mode";
inline constexpr QStringView FMPOSITION = u"Position mode";
inline constexpr QStringView FMMISSION = u"Mission mode";
inline constexpr QStringView FMANGLE = u"Angle mode";
inline constexpr QStringView FMSMART = u"Smart mode";
inline constexpr QStringView FMRTH = u"RTH";
inline constexpr QStringView FMSPORTSMARTMODE = u"Sport/Smart Mode";
inline constexpr QStringView FMSTABILITY = u"Stability Mode (Blue solid)";

// Vehicle type ------------------------------------------------------------------------------------

// Display name of a vehicle-type code; empty for an unknown code.
QString VTypeToStr(int vehicleType);
// Number of motors of the vehicle type (4 or 6).
int GetPropNum(int vehicleType);

// Flight modes ------------------------------------------------------------------------------------

// Flight-mode name by the family of the vehicle type.
QString FModeToStr(int mode, int vehicleType);
QString ModeLegacy(int mode); // every type without a table of its own
QString Mode350(int mode);    // Blade 350QX (3)
QString ModeYTHP(int mode);   // Typhoon H Plus (10)
QString ModeThB(int mode);    // H480 Thunderbird (14)
// Breeze flight mode (task).
QString BrFModeToStr(int mode);

// Status words ------------------------------------------------------------------------------------

QString IMUStatusToStr(int status);
// press_compass_status; types 5 and 10 also report RealSense and sonar.
QString PCGStatusToStr(int status, int vehicleType);
QString CGPSToStr(int value);
QString BrIMUStatusToStr(int status);
// Eight binary digits with a blank in the middle ("1010 0101").
QString ByteToBin(std::uint8_t value);
// Breeze take-off state.
QString AutoTakeOffToStr(int state);
QString MotStatusToStr(int status, int vehicleType);
// error_flags text.
QString EFlagToStr(QStringView flags);
// A signed status byte as its unsigned value (ANDed with mask unless 0); the text unchanged when
// that value is 0.
QString KorrSigned(QStringView text, std::uint8_t mask);

// Channels, switches and sticks (values 0..4095) ----------------------------------------------------

QString ChNoToStr(int channel);
// Column caption of a channel: the name (or "Ch<n>") and the channel's function.
QString ChToStr(QStringView name, int channel);
QString SwitchToStr(int channel, int vehicleType, QStringView value);
QString LandGearToStr(QStringView value);
// Stick value to -150..150 % and back.
std::int32_t StkToProz(double value);
std::int32_t ProzToStk(double percent);
QString StickPos(double value);
QString StickToStr(int channel, QStringView value);
// Camera tilt channel in degrees.
QString RadToStr(QStringView value);

// Breeze ------------------------------------------------------------------------------------------

// Coordinate integer in 1e-7 degree as a decimal text ("481234567" -> "48.1234567").
QString BrCoordFormat(QStringView text);
double BrCoordToFloat(QStringView text);
// Bit 7 of the GPS byte: the GPS has a fix.
bool BrGPSFix(QStringView text);
// Value in hundredths as a fixed-point text with the given decimals.
QString BrTeilen(QStringView text, int decimals);
// Battery level 0..255 as percent text.
QString BrKorrV(QStringView text);
// Chart value of a Breeze column.
double BrTransformW(int column, double value);

// Battery -----------------------------------------------------------------------------------------

// Remaining capacity in percent by the maker's voltage steps.
std::int32_t VtoProzY(int vehicleType, double volts);
// Remaining capacity in percent from the per-cell voltage by a LiPo table.
std::int32_t VtoProzRC(int vehicleType, double volts);

} // namespace skalorin::yun_defs
