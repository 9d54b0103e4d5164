/*
 * Loads the build's development root with its key, has it issue credentials for device
 * VMC4030A1B2C3, and writes the recording signed as that device's Yard/Gate camera.
 */
#include "SignedExports.hpp"

namespace ScreensE2E
{
    SecuredExport::ExportResult writeYardGateExport(const std::string& source, const std::string& target,
                                                    SecuredExport::ExportOptions options)
    {
        using namespace SecuredExport;
        const CertificateAuthority root   = CertificateAuthority::Load(DEVELOPMENT_ROOT_PEM, DEVELOPMENT_ROOT_KEY);
        const DeviceCredentials    device = root.Issue({std::string("VMC4030A1B2C3")});
        // `options` is taken by value, so this description goes only into the export's copy and
        // never back to the caller.
        options.description               = DeviceDescription::ForDevice("VMC4030A1B2C3", "Yard/Gate");
        return WriteSecuredExport(source, target, device, options);
    }
}
