/*
 * Turns a map of named texts into a small XML document and back. Reader and writer share the tag
 * constants, so changing one makes existing files unreadable or drops their values. The reader
 * gathers into a local map and hands it out only once the whole document has parsed.
 */
#include "model/settings_file.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace skalorin::model {

namespace {
const QString RootTag = QStringLiteral("CONFIG");
const QString ValueTag = QStringLiteral("value");
const QString NameAttribute = QStringLiteral("name");

void setError(QString *error, const QString &text) {
  if (error)
    *error = text;
}
} // namespace

QString settingsFilePath(const QString &homeFolder, const QString &programName) {
  return homeFolder + QLatin1Char('/') + QLatin1Char('.') + programName;
}

// On success *error stays as it was, and an empty map may also come from a file without values;
// clear the text before the call to tell the two apart.
SettingsValues readSettingsFile(const QString &path, QString *error) {
  QFile file(path);
  if (!file.exists()) {
    setError(error, QStringLiteral("no settings file"));
    return {};
  }
  if (!file.open(QIODevice::ReadOnly)) {
    setError(error, file.errorString());
    return {};
  }
  SettingsValues values;
  QXmlStreamReader xml(&file);
  if (!xml.readNextStartElement() || xml.name() != RootTag) {
    setError(error, QStringLiteral("not a settings file"));
    return {};
  }
  while (xml.readNextStartElement()) {
    if (xml.name() != ValueTag) {
      // Skips the element with its children, so the loop stays at the level directly below the
      // root.
      xml.skipCurrentElement();
      continue;
    }
    const QString name = xml.attributes().value(NameAttribute).toString();
    // An element nested in a value raises a parser error, which ends the loop and discards all
    // values below.
    const QString text = xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
    // Of two values with the same name the later one stays.
    if (!name.isEmpty())
      values.insert(name, text);
  }
  // Read to the end, so that damage after the last value is noticed as well.
  while (!xml.atEnd() && !xml.hasError())
    xml.readNext();
  if (xml.hasError()) {
    setError(error, xml.errorString());
    return {};
  }
  return values;
}

bool writeSettingsFile(const QString &path, const SettingsValues &values, QString *error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    setError(error, file.errorString());
    return false;
  }
  QXmlStreamWriter xml(&file);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement(RootTag);
  for (auto it = values.cbegin(); it != values.cend(); ++it) {
    xml.writeStartElement(ValueTag);
    xml.writeAttribute(NameAttribute, it.key());
    xml.writeCharacters(it.value());
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeEndDocument();
  // After a writer error commit is not reached, and QSaveFile drops its temporary file when
  // destroyed.
  if (xml.hasError() || !file.commit()) {
    setError(error, file.errorString());
    return false;
  }
  return true;
}

} // namespace skalorin::model
