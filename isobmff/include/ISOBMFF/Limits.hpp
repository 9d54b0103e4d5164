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

    // Items and extents, counted together, that one item location box may declare. An extent
    // whose fields are all absent takes no bytes, so the payload alone does not bound them;
    // a box may also declare no more of them than its payload has bytes. Real files hold a
    // few entries per image, a few thousand for the largest tiled images.
    constexpr uint64_t maxItemLocationEntries = 1 << 18;
}
