#pragma once

#include "ByteSource.hpp"

#include <ISOBMFF/BinaryDataStream.hpp>
#include <ISOBMFF/BinaryFileStream.hpp>

namespace ISOBMFF
{
    // Lends the byte source behind the library's own streams to the views that read boxes.
    class StreamAccess
    {
    public:
        static std::shared_ptr<ByteSource> SourceOf(const BinaryDataStream& stream);
        // Null when the file failed to open.
        static std::shared_ptr<ByteSource> SourceOf(const BinaryFileStream& stream);
    };
}
