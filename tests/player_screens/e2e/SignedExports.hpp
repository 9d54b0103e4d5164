// Signed exports for the end-to-end tests, made under the build's development root, which the
// built player trusts.
#pragma once

#include "SecuredExport.hpp"

#include <string>

namespace ScreensE2E
{
    // Writes `target`: the recording at `source` signed as the camera "Yard/Gate" of the device
    // VMC4030A1B2C3 exports it, with the timeline of `options`.
    SecuredExport::ExportResult writeYardGateExport(const std::string& source, const std::string& target,
                                                    SecuredExport::ExportOptions options);
}
