// The folder probes' file tests (Breeze "YC" test, Mantis Q heartbeat scan) over any file's bytes,
// and the flight key and log folder taken from any file name or dropped path.
#include "support.h"

#include "flightlog/folder_probe.h"
#include "flightlog/log_files.h"

using namespace skalorin;
using namespace skalorin::flightlog;

namespace {

// Whether a PX4 quadcopter heartbeat frame header starts at byte p.
bool heartbeatAt(const QByteArray &d, qsizetype p) {
  auto at = [&](qsizetype i) { return static_cast<unsigned char>(d[p + i]); };
  return p + 16 <= d.size() && at(0) == 0xFD && at(1) == 9 && at(6) == 1 && at(7) == 0 && at(8) == 0 &&
         at(9) == 0 && at(14) == 2 && at(15) == 12;
}

void checkNames(const QString &name) {
  for (int type : {5, 10, 11, 12, 90, 91}) {
    const QString key = FlightKeyFromFileName(name, type);
    FUZZ_CHECK(key.size() <= name.size());
    // An H501 key names its file again: "H501_" + key + ".csv".
    if (type == 91 && name.startsWith(u"H501_") && name.endsWith(u".csv"))
      FUZZ_CHECK(QStringLiteral("H501_") + key + QStringLiteral(".csv") == name);
    if (type == 5 || type == 10)
      for (QChar c : key)
        FUZZ_CHECK(c >= u'0' && c <= u'9');
  }
  const LogDirChoice choice = GetFlightLogDir(name);
  // The folder to open is the path itself or a folder above it.
  FUZZ_CHECK(name.startsWith(choice.folder));
  FUZZ_CHECK(choice.vehicleType == 0 || choice.vehicleType == 10 || choice.vehicleType == 90 ||
             choice.vehicleType == 91);
  FUZZ_CHECK(WithDelimiter(name).endsWith(u'/') && !WithoutDelimiter(name).endsWith(u"//"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  NullReporter quiet;

  for (bool whole : {true, false}) {
    RecordingReporter reporter;
    const bool found = IsMantisQData(bytes, whole, QStringLiteral("f"), reporter);
    // Accepted only for a heartbeat that really is in the bytes; a failed scan says so only for a
    // whole file.
    if (found) {
      bool there = false;
      for (qsizetype p = 0; p < bytes.size() && !there; ++p)
        there = heartbeatAt(bytes, p);
      FUZZ_CHECK(there);
      FUZZ_CHECK(reporter.lines.isEmpty());
    }
    FUZZ_CHECK(whole || reporter.lines.isEmpty());
  }

  const QString file = fuzz::scratchFile(data, size);
  const FileCheck breeze = IsBreezeLog(file);
  FUZZ_CHECK(breeze == (size >= 32 && bytes.startsWith("YC") ? FileCheck::Accepted : FileCheck::Rejected));
  // The file form reads up to 1 MiB into one buffer; that costs more than the scan, so only every
  // 16th input takes it.
  if ((size & 15) == 0) {
    const FileCheck mantis = IsMantisQ(file, quiet);
    FUZZ_CHECK(mantis ==
               (IsMantisQData(bytes, true, file, quiet) ? FileCheck::Accepted : FileCheck::Rejected));
  }

  checkNames(QString::fromUtf8(bytes.left(4096)));
  return 0;
}
