#pragma once

#include "BoxBytes.hpp"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Boxes of a signed export built by hand, for the extractors' tests.
namespace ExportBoxes
{
    using TestSupport::Bytes;

    Bytes Ftyp();
    // moov > trak > (tkhd with the picture size) + mdia > (mdhd with the timescale) + minf > stbl >
    // stsd with one sample entry of the given type.
    Bytes Moov(uint32_t timescale, double width = 1920, double height = 1080, const std::string& sampleEntry = "avc1");
    Bytes Prft(uint32_t ntpSeconds, uint32_t ntpFraction, uint64_t mediaTime);
    // The time-zone table: (UTC ms, offset ms) entries.
    Bytes TimeZones(const std::vector<std::pair<uint64_t, int64_t>>& entries);
    Bytes Suep(const std::string& device, const std::string& mac, const std::vector<std::string>& channelNames);
    Bytes Meta(const Bytes& children);

    // NTP seconds of a UTC epoch millisecond value (whole seconds).
    uint32_t NtpSeconds(uint64_t utcMs);
}
