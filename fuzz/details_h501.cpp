// The details-table loader of the H501 recorder file over any file's bytes, with any load request.
#include "details_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  return skalorin::fuzz::runLoader(skalorin::details::H501AnzeigeCSV, data, size);
}
