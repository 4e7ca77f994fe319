// The details-table loader of decoded MAVLink CSV files (quoted fields) over any file's bytes.
#include "details_support.h"

using namespace skalorin;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QString file = fuzz::scratchFile(data, size);
  NullReporter quiet;
  const details::LoadResult result = details::AnzeigePX4CSV(file, quiet);
  fuzz::checkLoad(result, fuzz::bytes(data, size));
  FUZZ_CHECK(result.table.columnCount() == 80);
  return 0;
}
