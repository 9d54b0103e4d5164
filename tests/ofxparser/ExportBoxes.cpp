/*
 * Builds byte images of ftyp, a one-track moov, prft, the user-type time-zone table, suep and a
 * meta box for the extractor tests. Each is wrapped by MakeBox or MakeFullBox, and every number is
 * written big-endian.
 */
#include "ExportBoxes.hpp"

namespace ExportBoxes
{
    using namespace TestSupport;

    namespace
    {
        Bytes BigEndian16(uint16_t value) { return {uint8_t(value >> 8), uint8_t(value)}; }
        // Writes 16.16 fixed point, truncated by the cast: 1920 gives 0x07800000 and 1279.75 gives
        // 83869696.
        Bytes Fixed16_16(double value) { return BigEndian32(uint32_t(value * 65536)); }
        Bytes Zeros(size_t count) { return Bytes(count, 0); }
        Bytes CString(const std::string& text) { return Concat({Text(text), Bytes{0}}); }
    }

    Bytes Ftyp()
    {
        return MakeBox("ftyp", Concat({Text("isom"), BigEndian32(512), Text("isom"), Text("iso2")}));
    }

    Bytes Moov(uint32_t timescale, double width, double height, const std::string& sampleEntry)
    {
        const Bytes identity = Concat({BigEndian32(0x10000), Zeros(12), BigEndian32(0x10000), Zeros(12), BigEndian32(0x40000000)});
        // tkhd version 0 holds creation and modification times, track ID 1, reserved bytes,
        // duration 0 and more reserved bytes. After those come layer and alternate group, volume,
        // the nine-entry matrix, then width and height.
        const Bytes tkhd     = MakeFullBox("tkhd", 0, 3, Concat({Zeros(8), BigEndian32(1), Zeros(4), BigEndian32(0), Zeros(8),
                                                                  Zeros(4), Zeros(4), identity, Fixed16_16(width), Fixed16_16(height)}));
        const Bytes mdhd     = MakeFullBox("mdhd", 0, 0, Concat({Zeros(8), BigEndian32(timescale), BigEndian32(0), BigEndian16(0x55C4), Zeros(2)}));
        // One sample entry whose 78-byte body is all zeros, so the only picture size in the file
        // is the one in tkhd.
        const Bytes stsd     = MakeFullBox("stsd", 0, 0, Concat({BigEndian32(1), MakeBox(sampleEntry, Zeros(78))}));
        const Bytes stbl     = MakeBox("stbl", stsd);
        return MakeBox("moov", MakeBox("trak", Concat({tkhd, MakeBox("mdia", Concat({mdhd, MakeBox("minf", stbl)}))})));
    }

    Bytes Prft(uint32_t ntpSeconds, uint32_t ntpFraction, uint64_t mediaTime)
    {
        // Version 1 with flags 0: reference track ID 1, the NTP seconds and fraction, then a
        // 64-bit media time.
        return MakeFullBox("prft", 1, 0, Concat({BigEndian32(1), BigEndian32(ntpSeconds), BigEndian32(ntpFraction), BigEndian64(mediaTime)}));
    }

    Bytes TimeZones(const std::vector<std::pair<uint64_t, int64_t>>& entries)
    {
        Bytes payload = {0xA5, 0x55, 0x3E, 0x8C, 0xAC, 0xAA, 0x4C, 0x89, 0xB4, 0xCE, 0xF2, 0xC6, 0x78, 0x44, 0xE5, 0xFE};
        for (const auto& [instant, offset] : entries)
            payload = Concat({payload, BigEndian64(instant), BigEndian64(uint64_t(offset))});
        return MakeBox("uuid", payload);
    }

    Bytes Suep(const std::string& device, const std::string& mac, const std::vector<std::string>& channelNames)
    {
        // After four zero bytes come the device, the first info, the MAC, the 64-bit value 42, the
        // second info and the channel count. Each channel then has its number counting from 1, its
        // name and three fixed strings.
        Bytes payload = Concat({Zeros(4), CString(device), CString("info one"), CString(mac), BigEndian64(42), CString("info two"),
                                BigEndian32(uint32_t(channelNames.size()))});
        uint32_t number = 1;
        for (const std::string& name : channelNames)
            payload = Concat({payload, BigEndian32(number++), CString(name), CString("a"), CString("b"), CString("c")});
        return MakeBox("suep", payload);
    }

    Bytes Meta(const Bytes& children)
    {
        const Bytes hdlr = MakeFullBox("hdlr", 0, 0, Concat({Zeros(4), Text("meta"), Zeros(12), Bytes{0}}));
        return MakeFullBox("meta", 0, 0, Concat({hdlr, children}));
    }

    uint32_t NtpSeconds(uint64_t utcMs)
    {
        // Milliseconds are dropped: 1704067200000 gives 1704067200 plus 2208988800, which is
        // 3913056000.
        return uint32_t(utcMs / 1000 + 2208988800ull);
    }
}
