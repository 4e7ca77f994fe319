#pragma once

#include "details/details_load.h"
#include "details/table_context.h"
#include "model/user_settings.h"

namespace skalorin::details {

// The settings a details load reads: Thunderbird and the H Plus filter. (The output format's text
// for status panel 2 is the converters' item text, exporter::OutFormatItem.)
void TakeSettings(const model::UserSettings &settings, LoadRequest &request);
// The settings the table's hints and colours read: speed unit, voltage rule, the H Plus filter.
void TakeSettings(const model::UserSettings &settings, TableContext &context);

} // namespace skalorin::details
