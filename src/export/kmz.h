#pragma once

// KMZ: a KML document packed into a ZIP archive (libzip) and written atomically. The KML is never
// written under a name of its own on the way.

#include "export/spool.h"
#include "model/file_writer.h"
#include <QByteArray>
#include <QString>

namespace skalorin::exporter {

// The archive name of a KML file name: its extension changed to ".kmz".
QString KmzFileName(const QString &kmlPath);

// The ZIP archive holding one deflated entry `entryName` with the bytes `kml`; empty when libzip
// fails (`error` gets the reason).
QByteArray ZipSingleEntry(const QString &entryName, const QByteArray &kml, QString *error = nullptr);

// The same archive of the KML held in `kml`, written to `out`; false, with `error` set, when libzip
// fails or the KML cannot be read back.
bool WriteKMZ(model::AtomicFileStream &out, const QString &entryName, Spool &kml, QString *error = nullptr);

// MacheKMZ: writes `kmzPath` as an archive of one entry, the KML document under `entryName` (the
// KML file name without folder), replacing an earlier archive. False, with `error` set, when packing
// or writing fails; an earlier archive is then left as it was.
bool MacheKMZ(const QString &kmzPath, const QString &entryName, const QByteArray &kml,
              QString *error = nullptr, model::FileWriter &files = model::AtomicWriter());

} // namespace skalorin::exporter
