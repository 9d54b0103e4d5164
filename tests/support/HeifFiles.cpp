/*
 * Produces HEIF test images in two steps: ffmpeg draws one frame of a test pattern as a PNG at the
 * target path plus ".png", and heif-enc encodes that PNG into the target path at quality 50, with
 * an optional thumbnail. When the options carry an ICC profile, it is spliced into the PNG as an
 * iCCP chunk before encoding, so the encoder reads it from the source picture. The PNG chunk
 * framing, its CRC-32, the zlib wrapper and its Adler-32 are all built by hand here from the
 * BoxBytes helpers.
 */
#include "HeifFiles.hpp"

#include "BoxBytes.hpp"
#include "MediaFiles.hpp"
#include "TempDir.hpp"

#include <stdexcept>

namespace TestSupport
{
    namespace
    {
        Bytes LittleEndian16(uint16_t value)
        {
            // Low byte first, as the length fields of a deflate stored block require.
            return {uint8_t(value), uint8_t(value >> 8)};
        }

        uint32_t Crc32(const Bytes& bytes)
        {
            // Starts from all ones and inverts at the end; 0 - (crc & 1) is all ones only when the
            // low bit is set, so the polynomial is folded in without a branch.
            uint32_t crc = 0xFFFFFFFF;
            for (uint8_t byte : bytes)
            {
                crc ^= byte;
                for (int bit = 0; bit < 8; ++bit)
                    crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
            }
            return ~crc;
        }

        uint32_t Adler32(const Bytes& bytes)
        {
            uint32_t a = 1, b = 0;
            for (uint8_t byte : bytes)
            {
                // Both sums are reduced after every byte, so neither can pass the modulus or
                // overflow 32 bits.
                a = (a + byte) % 65521;
                b = (b + a) % 65521;
            }
            return (b << 16) | a;
        }

        // A zlib stream holding the bytes in one stored (uncompressed) block.
        Bytes StoredZlib(const Bytes& bytes)
        {
            // The stored block's length field has 16 bits, so one block holds at most 65535 bytes.
            if (bytes.size() > 0xFFFF)
                throw std::runtime_error("profile too large for one stored block");
            const auto length = uint16_t(bytes.size());
            // The length is followed by its one's complement, then the raw bytes and the
            // big-endian Adler-32 of the uncompressed data.
            return Concat({{0x78, 0x01, 0x01}, LittleEndian16(length), LittleEndian16(uint16_t(~length)), bytes,
                           BigEndian32(Adler32(bytes))});
        }

        Bytes PngChunk(const std::string& type, const Bytes& data)
        {
            const Bytes typeAndData = Concat({Text(type), data});
            // The CRC covers the type and the data but not the length field.
            return Concat({BigEndian32(uint32_t(data.size())), typeAndData, BigEndian32(Crc32(typeAndData))});
        }

        // Puts an iCCP chunk right after the header chunk (8-byte signature, 25-byte IHDR).
        void EmbedIccProfile(const std::string& pngPath, const Bytes& profile)
        {
            const Bytes png        = ReadFile(pngPath);
            const size_t afterIHDR = 33;
            // The chunk data is the profile name "test", its NUL terminator, compression method 0
            // and then the zlib stream.
            const Bytes chunk      = PngChunk("iCCP", Concat({Text("test"), {0, 0}, StoredZlib(profile)}));
            WriteFile(pngPath, Concat({Bytes(png.begin(), png.begin() + afterIHDR), chunk,
                                       Bytes(png.begin() + afterIHDR, png.end())}));
        }
    }

    std::vector<uint8_t> MakeIccProfile()
    {
        const Bytes whitePoint = Concat({BigEndian32(63190), BigEndian32(65536), BigEndian32(54061)});  // D50
        // The declared size 164 is 128 header bytes, a 4-byte tag count, one 12-byte tag entry and
        // 20 bytes of tag data; the entry's offset 144 is where that data starts, right after the
        // header and the tag table.
        const Bytes header = Concat({BigEndian32(164), Text("test"), BigEndian32(0x02100000), Text("mntrRGB XYZ "),
                                     Bytes(12, 0), Text("acsp"), Bytes(28, 0), whitePoint, Bytes(48, 0)});
        const Bytes tags   = Concat({BigEndian32(1), Text("wtpt"), BigEndian32(144), BigEndian32(20)});
        return Concat({header, tags, Text("XYZ "), Bytes(4, 0), whitePoint});
    }

    std::string MakeHeif(const std::string& path, const HeifOptions& options)
    {
        const std::string picture = path + ".png";
        const std::string size    = std::to_string(options.width) + "x" + std::to_string(options.height);
        const std::string draw    = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=" + size +
                                 " -frames:v 1 '" + picture + "'";
        if (Run(draw) != 0)
            throw std::runtime_error("ffmpeg failed: " + draw);
        // The profile is embedded into the PNG before heif-enc reads it.
        if (!options.iccProfile.empty())
            EmbedIccProfile(picture, options.iccProfile);

        std::string encode = "heif-enc -q 50";
        if (options.thumbnailSize > 0)
            encode += " -t " + std::to_string(options.thumbnailSize);
        // The encoder's output and errors go to a .log file beside the target instead of the
        // test's console.
        encode += " -o '" + path + "' '" + picture + "' > '" + path + ".log' 2>&1";
        if (Run(encode) != 0)
            throw std::runtime_error("heif-enc failed: " + encode);
        return path;
    }
}
