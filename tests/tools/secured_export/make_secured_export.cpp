// Writes a signed export of an MP4 made by ffmpeg, with a root certificate for the player.
#include "SecuredExport.hpp"

#include <cctype>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

using namespace SecuredExport;

namespace
{
    constexpr const char* kUsage = R"(Usage: make_secured_export --input IN.mp4 --output OUT.mp4 --root-cert ROOT.pem [options]

Copies IN.mp4 to OUT.mp4 with reference-time boxes, a time-zone table, the device
description, the device certificate and the signature. A new root is made and its
certificate written to ROOT.pem, unless --root-key names an existing key.

  --root-key FILE            use the root in ROOT.pem and FILE when FILE exists; otherwise
                             make one and save both
  --device-id ID             device identifier (default VEMO-TEST-0001)
  --camera NAME              camera name (default "Front door")
  --key-bits N               RSA key size of a new root and of the device (default 2048)
  --ref UTC_MS:MEDIA_MS      a reference point (prft box); repeatable; default: now at media 0
  --zone UTC_MS:SECONDS      a time-zone table entry; repeatable
  --resign                   sign again: a second sinf after the first one
  --salt N                   PSS salt length (default 20)
  --cert KIND                valid (default), wrong-issuer, no-cn, other-cn, case-cn, expired
                             or garbage
  --empty-signature          an empty sibo
  --no-meta                  no meta box
  --tamper-device-id ID      write this device identifier after signing
  --forged-tail UTC_MS:MEDIA_MS
                             append a prft box after the signed file; repeatable
  --flip WHERE               after writing, invert one byte: a file offset, or mdat, moov or
                             meta (a byte the signature covers); repeatable
)";

    // Separates command-line mistakes from other failures, so main can catch it alone, print the
    // usage text and exit with 2 instead of 1.
    struct UsageError : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };

    // A whole decimal number, the text entirely used; std::stoll or std::stoull.
    template <typename Convert>
    auto ParseWhole(const std::string& text, Convert convert)
    {
        // std::stoll and std::stoull throw std::invalid_argument when no digits are found and
        // std::out_of_range when the value does not fit; both derive from std::logic_error, which
        // the handler catches so that every failure ends in the same UsageError.
        try
        {
            std::size_t used  = 0;
            const auto  value = convert(text, &used, 10);
            // Rejects trailing text: "12x" converts 12 but uses 2 of 3 characters, so it falls
            // through to the throw, as does an empty string.
            if (used == text.size())
                return value;
        }
        catch (const std::logic_error&)
        {
        }
        throw UsageError("Not a number: " + text);
    }

    std::uint64_t ParseNumber(const std::string& text)
    {
        // Needed because std::stoull accepts a leading minus and wraps the value, so "-1" would
        // otherwise become the largest unsigned number.
        if (!text.empty() && text[0] == '-')
            throw UsageError("Not an unsigned number: " + text);
        return ParseWhole(text, [](const std::string& t, std::size_t* used, int base) { return std::stoull(t, used, base); });
    }

    std::pair<std::string, std::string> SplitPair(const std::string& text)
    {
        // Splits at the first colon only, so "1:2:3" yields "1" and "2:3", and the second part
        // then fails number parsing.
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos)
            throw UsageError("Expected A:B, got " + text);
        return {text.substr(0, colon), text.substr(colon + 1)};
    }

    ReferencePoint ParseReferencePoint(const std::string& text)
    {
        const auto [utc, media] = SplitPair(text);
        // Both halves must be unsigned, UTC milliseconds first and media milliseconds second, e.g.
        // "1700000000000:0".
        return {ParseNumber(utc), ParseNumber(media)};
    }

    ZoneChange ParseZoneChange(const std::string& text)
    {
        const auto [utc, offset] = SplitPair(text);
        // Unlike the UTC part, the offset is parsed signed with std::stoll, so zones west of UTC
        // can be given, e.g. "5000:-18000".
        return {ParseNumber(utc),
                ParseWhole(offset, [](const std::string& t, std::size_t* used, int base) { return std::stoll(t, used, base); })};
    }

    std::string SwapCase(std::string text)
    {
        bool changed = false;
        // Only letters change and other characters pass through, e.g. "VEMO-TEST-0001" becomes
        // "vemo-test-0001".
        for (char& c : text)
            if (std::isalpha(static_cast<unsigned char>(c)))
            {
                c       = char(std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c));
                changed = true;
            }
        // A device identifier without letters would come back unchanged, giving a common name
        // equal to the identifier, so the case-cn variant would not differ from valid.
        if (!changed)
            throw UsageError("--cert case-cn needs a device identifier with letters");
        return text;
    }

    // Collects the parsed command line; the defaults match those in the usage text, and options is
    // the part handed on to WriteSecuredExport.
    struct Arguments
    {
        std::string              input, output, rootCertificate, rootKey, certificateKind = "valid";
        std::string              deviceId = "VEMO-TEST-0001", camera = "Front door";
        int                      keyBits  = 2048;
        std::vector<std::string> flips;
        ExportOptions            options;
    };

    Arguments ParseArguments(int argc, char** argv)
    {
        Arguments arguments;
        for (int i = 1; i < argc; ++i)
        {
            const std::string name  = argv[i];
            // Each call consumes the next argument by advancing i, so a value is never read again
            // as an option name; it throws when the option is last on the line.
            auto              value = [&]() -> std::string {
                if (i + 1 >= argc)
                    throw UsageError(name + " needs a value");
                return argv[++i];
            };
            ExportOptions& options = arguments.options;
            if (name == "--input")
                arguments.input = value();
            else if (name == "--output")
                arguments.output = value();
            else if (name == "--root-cert")
                arguments.rootCertificate = value();
            else if (name == "--root-key")
                arguments.rootKey = value();
            else if (name == "--device-id")
                arguments.deviceId = value();
            else if (name == "--camera")
                arguments.camera = value();
            else if (name == "--key-bits")
                arguments.keyBits = int(ParseNumber(value()));
            else if (name == "--ref")
                options.referencePoints.push_back(ParseReferencePoint(value()));
            else if (name == "--zone")
                options.zoneChanges.push_back(ParseZoneChange(value()));
            else if (name == "--resign")
                options.resigned = true;
            else if (name == "--salt")
                options.saltLength = int(ParseNumber(value()));
            else if (name == "--cert")
                arguments.certificateKind = value();
            else if (name == "--empty-signature")
                options.emptySignature = true;
            else if (name == "--no-meta")
                options.withoutMeta = true;
            else if (name == "--tamper-device-id")
                options.tamperedDevice = value() + " Vemo IP camera";
            else if (name == "--forged-tail")
                options.forgedTail.push_back(ParseReferencePoint(value()));
            else if (name == "--flip")
                arguments.flips.push_back(value());
            else
                throw UsageError("Unknown option " + name);
        }
        // Checked after the loop, so required options may appear in any order.
        if (arguments.input.empty() || arguments.output.empty() || arguments.rootCertificate.empty())
            throw UsageError("--input, --output and --root-cert are required");
        return arguments;
    }

    // Loads the root only when --root-key names an existing file; a named but missing key file
    // gets a new root saved as certificate and key, and with no --root-key only the certificate is
    // written, so that root's key is not kept after the run.
    CertificateAuthority ObtainRoot(const Arguments& arguments)
    {
        if (!arguments.rootKey.empty() && std::filesystem::exists(arguments.rootKey))
            return CertificateAuthority::Load(arguments.rootCertificate, arguments.rootKey);
        CertificateAuthority root(arguments.keyBits);
        if (arguments.rootKey.empty())
            root.WriteCertificatePem(arguments.rootCertificate);
        else
            root.Save(arguments.rootCertificate, arguments.rootKey);
        return root;
    }

    // Takes the arguments by non-const reference because the garbage kind writes certificate bytes
    // into the export options.
    DeviceCredentials IssueDevice(const CertificateAuthority& root, Arguments& arguments)
    {
        const std::string& kind = arguments.certificateKind;
        DeviceCertificateOptions certificate{arguments.deviceId, arguments.keyBits, false};
        // Issues from a freshly made authority with a different name, so the device chain does not
        // lead to the root written to ROOT.pem.
        if (kind == "wrong-issuer")
            return CertificateAuthority(arguments.keyBits, "Some Other Root").Issue(certificate);
        if (kind == "no-cn")
            certificate.commonName.reset();
        else if (kind == "other-cn")
            certificate.commonName = arguments.deviceId + "-OTHER";
        else if (kind == "case-cn")
            certificate.commonName = SwapCase(arguments.deviceId);
        else if (kind == "expired")
            certificate.expired = true;
        else if (kind == "garbage")
            arguments.options.certificateBytes = Bytes{0x30, 0x82, 0x01, 0x00, 'n', 'o', 't', ' ', 'D', 'E', 'R'};
        else if (kind != "valid")
            throw UsageError("Unknown certificate kind " + kind);
        return root.Issue(certificate);
    }

    std::uint64_t FlipOffset(const std::string& where, const ExportResult& result)
    {
        // Named spots resolve through TamperOffset from the export result; any other text must be
        // a whole unsigned file offset, e.g. "--flip 100" flips the byte at offset 100.
        static const std::map<std::string, TamperSpot> spots = {
            {"mdat", TamperSpot::MediaData}, {"moov", TamperSpot::MovieHeader}, {"meta", TamperSpot::SignedMeta}};
        const auto spot = spots.find(where);
        return spot != spots.end() ? TamperOffset(result, spot->second) : ParseNumber(where);
    }

    std::uint64_t NowMs()
    {
        using namespace std::chrono;
        // Milliseconds since the system clock's epoch, the unit the --ref default uses for UTC.
        return std::uint64_t(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
    }
}

int main(int argc, char** argv)
{
    try
    {
        Arguments arguments = ParseArguments(argc, argv);
        // The default reference point is added only when no --ref was given, pairing the current
        // time with media time 0.
        if (arguments.options.referencePoints.empty())
            arguments.options.referencePoints.push_back({NowMs(), 0});
        // Built from the final parsed identifier and camera name, so --tamper-device-id does not
        // affect the description.
        arguments.options.description = DeviceDescription::ForDevice(arguments.deviceId, arguments.camera);

        // The order is required: the root issues the device, the device credentials sign the
        // export, and the flips need both the written file and the offsets in result.
        const CertificateAuthority root   = ObtainRoot(arguments);
        const DeviceCredentials    device = IssueDevice(root, arguments);
        const ExportResult result = WriteSecuredExport(arguments.input, arguments.output, device, arguments.options);
        // Flips are applied in command-line order to the finished output, after signing, so they
        // alter bytes the stored signature was computed over.
        for (const std::string& where : arguments.flips)
            FlipByte(arguments.output, FlipOffset(where, result));

        const SignatureLayout& layout = result.layout;
        std::cout << arguments.output << ": " << result.fileSize << " bytes, timescale " << result.timescale
                  << "\nmetaOffset " << layout.metaOffset << ", metaSize " << layout.metaSize << ", iproOffset "
                  << layout.iproOffset << ", siboOffset " << layout.siboOffset << ", signedEnd " << layout.signedEnd
                  << ", signature " << result.signatureBytes.size << " bytes\nroot certificate: "
                  << arguments.rootCertificate << "\n";
        return 0;
    }
    catch (const UsageError& error)
    {
        // Only command-line errors print the usage text, and they exit with 2.
        std::cerr << "make_secured_export: " << error.what() << "\n\n" << kUsage;
        return 2;
    }
    catch (const std::exception& error)
    {
        // Any other failure, such as file or key errors from the export code, exits with 1 without
        // the usage text.
        std::cerr << "make_secured_export: " << error.what() << "\n";
        return 1;
    }
}
