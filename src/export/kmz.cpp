#include "export/kmz.h"

#include <QBuffer>
#include <QFileInfo>
#include <zip.h>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace skalorin::exporter {

namespace {
struct SourceFree {
  void operator()(zip_source_t *s) const { zip_source_free(s); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

QString ZipError(zip_error_t *error) {
  return QString::fromUtf8(zip_error_strerror(error));
}

bool Failed(QString *error, const QString &reason) {
  if (error)
    *error = reason;
  return false;
}

// Writes the bytes of a buffer source after the archive on it was closed, a piece at a time.
bool CopySource(zip_source_t *source, QIODevice &out, QString *error) {
  if (zip_source_open(source) < 0)
    return Failed(error, ZipError(zip_source_error(source)));
  QByteArray piece(1 << 20, Qt::Uninitialized);
  bool ok = true;
  while (true) {
    const zip_int64_t n = zip_source_read(source, piece.data(), zip_uint64_t(piece.size()));
    if (n < 0)
      ok = Failed(error, ZipError(zip_source_error(source)));
    if (n <= 0)
      break;
    out.write(piece.constData(), n);
  }
  zip_source_close(source);
  return ok;
}

// The entry's source over the KML: the spool's file, or its bytes in memory (which outlive the
// archive's close).
zip_source_t *KmlSource(zip_t *archive, Spool &kml) {
  if (kml.fd() < 0)
    return zip_source_buffer(archive, kml.memory().constData(), zip_uint64_t(kml.memory().size()), 0);
  // The copy shares the file's offset, which its writes left at its end.
  const int fd = ::lseek(kml.fd(), 0, SEEK_SET) == 0 ? ::dup(kml.fd()) : -1;
  FILE *file = fd >= 0 ? ::fdopen(fd, "rb") : nullptr;
  if (!file) {
    if (fd >= 0)
      ::close(fd);
    return nullptr;
  }
  zip_source_t *source = zip_source_filep(archive, file, 0, zip_int64_t(kml.held()));
  if (!source)
    std::fclose(file);
  return source; // closes the file when it goes
}

// Packs the KML into an archive of one deflated entry, the archive built in memory (the size of
// the output) and then written to `out`.
bool Pack(QIODevice &out, const QString &entryName, Spool &kml, QString *error) {
  zip_error_t zerror;
  zip_error_init(&zerror);
  Source archiveSource(zip_source_buffer_create(nullptr, 0, 0, &zerror));
  zip_t *archive = archiveSource ? zip_open_from_source(archiveSource.get(), ZIP_TRUNCATE, &zerror) : nullptr;
  if (!archive) {
    const QString reason = ZipError(&zerror);
    zip_error_fini(&zerror);
    return Failed(error, reason);
  }
  zip_error_fini(&zerror);
  zip_source_keep(archiveSource.get()); // the archive frees its reference on close; we keep ours

  bool ok = false;
  if (zip_source_t *entry = KmlSource(archive, kml)) {
    const zip_int64_t index = zip_file_add(archive, entryName.toUtf8().constData(), entry, ZIP_FL_ENC_UTF_8);
    if (index < 0)
      zip_source_free(entry);
    else
      ok = zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) == 0;
  }
  if (!ok || zip_close(archive) < 0) {
    const QString reason = QString::fromUtf8(zip_strerror(archive));
    zip_discard(archive);
    return Failed(error, reason);
  }
  return CopySource(archiveSource.get(), out, error);
}
} // namespace

QString KmzFileName(const QString &kmlPath) {
  const qsizetype dot = kmlPath.lastIndexOf(QLatin1Char('.'));
  const bool hasExtension = dot > kmlPath.lastIndexOf(QLatin1Char('/'));
  return (hasExtension ? kmlPath.left(dot) : kmlPath) + QStringLiteral(".kmz");
}

QByteArray ZipSingleEntry(const QString &entryName, const QByteArray &kml, QString *error) {
  Spool held;
  held.hold(kml);
  QByteArray zip;
  QBuffer out(&zip);
  out.open(QIODevice::WriteOnly);
  return Pack(out, entryName, held, error) ? zip : QByteArray();
}

bool WriteKMZ(model::AtomicFileStream &out, const QString &entryName, Spool &kml, QString *error) {
  StreamDevice device(out);
  return Pack(device, entryName, kml, error);
}

bool MacheKMZ(const QString &kmzPath, const QString &entryName, const QByteArray &kml, QString *error,
              model::FileWriter &files) {
  const QByteArray zip = ZipSingleEntry(entryName, kml, error);
  if (zip.isEmpty())
    return false;
  return files.replace(kmzPath, zip, error);
}

} // namespace skalorin::exporter
