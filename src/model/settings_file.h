#pragma once

#include <QMap>
#include <QString>

namespace skalorin::model {

// The settings file: named text values in one XML document,
//   <CONFIG><value name="...">text</value>...</CONFIG>
using SettingsValues = QMap<QString, QString>;

// The path of the settings file: the home folder, "." + the program's file name.
QString settingsFilePath(const QString &homeFolder, const QString &programName);

// Reads the values of the file. A missing, unreadable or malformed file gives no values at all, so
// that every setting keeps its default; *error (when given) says why.
SettingsValues readSettingsFile(const QString &path, QString *error = nullptr);

// Writes the values as a whole, atomically: a failed write leaves the old file as it was. Returns
// false with *error set when the file could not be written.
bool writeSettingsFile(const QString &path, const SettingsValues &values, QString *error = nullptr);

} // namespace skalorin::model
