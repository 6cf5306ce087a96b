// The converters' pass over an older database: every old item that passes its version's checks
// goes into the dump "export.cal" in the records the rebuild reads after a conversion (without
// sync stamps; the 2.x and 4.x records also without the fields those versions lacked), the
// links into "veza.tmp", the address book at the end, and the record count beside the dump.
// The old files are only read. After it the converter leaves the conversion marker.
#pragma once

#include <string>

#include "tools/maintenance/maintenance_storage.h"
#include "tools/maintenance/old_formats.h"
#include "tools/maintenance/pass_progress.h"

// 1, or -1 when "organiz.fl" cannot be opened alone or is shorter than the version's day
// table, "adress.fl" or "link.fl" cannot be read, the address book cannot be dumped, or a file
// of the dump cannot be written. A 2.x or 4.x database without "adress.op" has its addresses
// dumped under the group "Old Addresses".
int DumpOldDatabase(const std::string& folder, const OldVersion& version, PassProgress* progress,
                    DumpSummary* summary);

// Writes the marker ("20", "40" or "50") into the folder; 1 when both bytes were written, else 0.
int WriteConversionMarker(const std::string& folder, const OldVersion& version);
