// The settings file reader over any file's bytes; what it reads, written again, reads the same.
#include "support.h"

#include "model/settings_file.h"

using namespace skalorin;
using namespace skalorin::model;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString path = fuzz::scratchFile(data, size, QStringLiteral(".skalorin"));
  QString error;
  const SettingsValues values = readSettingsFile(path, &error);
  if (values.isEmpty())
    return 0;
  FUZZ_CHECK(error.isEmpty());
  for (auto it = values.cbegin(); it != values.cend(); ++it)
    FUZZ_CHECK(!it.key().isEmpty());

  // Saved and read again, nothing is lost or changed.
  const QString again = path + QStringLiteral(".saved");
  FUZZ_CHECK(writeSettingsFile(again, values, &error));
  const SettingsValues reread = readSettingsFile(again, &error);
  if (reread != values) {
    std::fprintf(stderr, "read again: %s\n", qPrintable(error));
    FUZZ_CHECK(reread == values);
  }
  return 0;
}
