#include "export/kmz.h"

#include <QFileInfo>
#include <zip.h>

#include <memory>

namespace skalorin::exporter {

namespace {
struct SourceFree {
  void operator()(zip_source_t *s) const { zip_source_free(s); }
};
using Source = std::unique_ptr<zip_source_t, SourceFree>;

QString ZipError(zip_error_t *error) {
  return QString::fromUtf8(zip_error_strerror(error));
}

// The bytes of a buffer source after the archive on it was closed.
QByteArray SourceBytes(zip_source_t *source, QString *error) {
  if (zip_source_open(source) < 0) {
    if (error)
      *error = ZipError(zip_source_error(source));
    return {};
  }
  QByteArray out;
  zip_source_seek(source, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(source);
  zip_source_seek(source, 0, SEEK_SET);
  if (size > 0) {
    out.resize(qsizetype(size));
    if (zip_source_read(source, out.data(), zip_uint64_t(size)) != size) {
      if (error)
        *error = ZipError(zip_source_error(source));
      out.clear();
    }
  }
  zip_source_close(source);
  return out;
}
} // namespace

QString KmzFileName(const QString &kmlPath) {
  const qsizetype dot = kmlPath.lastIndexOf(QLatin1Char('.'));
  const bool hasExtension = dot > kmlPath.lastIndexOf(QLatin1Char('/'));
  return (hasExtension ? kmlPath.left(dot) : kmlPath) + QStringLiteral(".kmz");
}

QByteArray ZipSingleEntry(const QString &entryName, const QByteArray &kml, QString *error) {
  zip_error_t zerror;
  zip_error_init(&zerror);
  Source archiveSource(zip_source_buffer_create(nullptr, 0, 0, &zerror));
  if (!archiveSource) {
    if (error)
      *error = ZipError(&zerror);
    zip_error_fini(&zerror);
    return {};
  }
  zip_t *archive = zip_open_from_source(archiveSource.get(), ZIP_TRUNCATE, &zerror);
  if (!archive) {
    if (error)
      *error = ZipError(&zerror);
    zip_error_fini(&zerror);
    return {};
  }
  zip_error_fini(&zerror);
  zip_source_keep(archiveSource.get()); // the archive frees its reference on close; we keep ours

  bool ok = false;
  // The entry's data stay owned by `kml`, which outlives zip_close.
  if (zip_source_t *entry = zip_source_buffer(archive, kml.constData(), zip_uint64_t(kml.size()), 0)) {
    const zip_int64_t index = zip_file_add(archive, entryName.toUtf8().constData(), entry, ZIP_FL_ENC_UTF_8);
    if (index < 0)
      zip_source_free(entry);
    else
      ok = zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) == 0;
  }
  if (!ok) {
    if (error)
      *error = QString::fromUtf8(zip_strerror(archive));
    zip_discard(archive);
    return {};
  }
  if (zip_close(archive) < 0) {
    if (error)
      *error = QString::fromUtf8(zip_strerror(archive));
    zip_discard(archive);
    return {};
  }
  return SourceBytes(archiveSource.get(), error);
}

bool MacheKMZ(const QString &kmzPath, const QString &entryName, const QByteArray &kml, QString *error,
              model::FileWriter &files) {
  const QByteArray zip = ZipSingleEntry(entryName, kml, error);
  if (zip.isEmpty())
    return false;
  return files.replace(kmzPath, zip, error);
}

} // namespace skalorin::exporter
