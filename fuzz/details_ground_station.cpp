// The details-table loader of the ground-station CSV files (telemetry, ground-station GPS, radio channels)
// over any file's bytes, with any load request.
#include "details_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  return skalorin::fuzz::runLoader(skalorin::details::AnzeigeCSV, data, size);
}
