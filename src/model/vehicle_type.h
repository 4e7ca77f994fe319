#pragma once

// The vehicle-type code of a log file, its flight-mode column, and the record filters that decide
// whether a record counts as flying or is dropped as implausible.

#include "model/line_list.h"
#include "model/log_context.h"

#include <QByteArrayView>
#include <QStringList>

namespace skalorin::model {

// TForm1.OverwriteVT, its core part: with the Thunderbird setting a Typhoon H (5) becomes an H480
// Thunderbird (14). True when it did; the window then shows the caption CAPTHUNDER.
bool OverwriteVT(LogContext &ctx);
// TForm1.GetDefVT: the default Typhoon H, then OverwriteVT. True when it became a Thunderbird.
bool GetDefVT(LogContext &ctx);

// TForm1.FModeFinden: finds the flight-mode column in a telemetry header. A first line whose field 19
// is exactly "1" is the first record of a headerless H920 file: column 17, vehicle type 1. Otherwise
// the first field that is exactly "f_mode" gives the column, or the first "fMode", which also makes
// the file a Typhoon H Plus (10). False, with the context unchanged, when nothing matches or the list
// has fewer than 20 fields (the caller reports it).
bool FModeFinden(const Fields &header, LogContext &ctx);
bool FModeFinden(const QStringList &header, LogContext &ctx);

// The vehicle type of a telemetry file (its lines as read): FModeFinden on line 0; a Typhoon H Plus
// file keeps 10, a headerless H920 file 1; every other file takes the integer in its second record
// (line 2) at the flight-mode column + 2, 5 when that is none, followed by OverwriteVT. Gives the
// result of FModeFinden.
bool ReadTelemetryVehicleType(const LineList &lines, LogContext &ctx);

// TForm1.CheckVT: the Typhoon H Plus record filter over the fields at flight-mode column + 2 and at
// the flight-mode column. True unless the file is an H Plus file and cleaning is on; then true only
// for vehicle type 5 (trimmed) and a flight mode that is not 0 and at most 19.
bool CheckVT(const LogContext &ctx, QByteArrayView vehicleTypeText, QByteArrayView fModeText);

// Plausibility of an H Plus record (altitude, a speed kept from earlier records, speed): true when
// cleaning is off, when the altitude is above 2, or when the speed is above 0.5 and within 2.4 of
// the reference.
bool HPlusRecordValid(const LogSettings &settings, double altitude, double referenceSpeed, double speed);

// Whether a record's flight mode counts as flying for the vehicle type. For the Breeze (90) the
// caller passes the take-off state; an H501 (91) record always flies; a Typhoon H Plus record only
// when `hPlusValid`.
bool IsFlyingMode(QByteArrayView fModeText, int vehicleType, bool hPlusValid);

// Whether a record is the motor start of the types 1 to 6: mode "5" for the Blade 350QX (3), "8"
// for the others.
bool IsMotorStart(QByteArrayView fModeText, QByteArrayView vehicleTypeText);

} // namespace skalorin::model
