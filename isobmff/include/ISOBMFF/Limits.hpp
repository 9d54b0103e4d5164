#pragma once

#include <cstdint>

namespace ISOBMFF::Limits
{
    // How deeply boxes may nest inside one another before a parse gives up. Real files nest
    // about ten levels (moov > trak > mdia > minf > stbl > stsd > sample entry > ...).
    constexpr uint32_t maxNestingDepth = 32;

    // Payloads of plain boxes up to this size are copied into memory while parsing; larger
    // ones stay in the file (or the parsed buffer) and are read when GetData asks for them,
    // so memory does not grow with the size of a file's payloads.
    constexpr uint64_t maxInMemoryPayloadBytes = 1024 * 1024;
}
