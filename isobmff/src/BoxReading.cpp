/*
 * Implements the reading steps declared in BoxReading.hpp, which the standard boxes share.
 */
#include "BoxReading.hpp"

#include "ByteSource.hpp"

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/Parser.hpp>

namespace ISOBMFF
{
    std::string ReadPreferredString(const Parser& parser, BinaryStream& stream)
    {
        if (parser.GetPreferredStringType() == Parser::StringType::Pascal)
            return stream.ReadPascalString();
        return stream.ReadNULLTerminatedString();
    }

    void RequireRecords(BinaryStream& stream, uint64_t count, uint64_t recordBytes)
    {
        // Divides instead of multiplying, so count × recordBytes cannot overflow. With 10 bytes
        // left and 4-byte records, a count of 3 exceeds 10 / 4 = 2 and throws. A record size of 0
        // always passes.
        if (recordBytes != 0 && count > stream.AvailableBytes() / recordBytes)
            ThrowNotEnoughData();
    }

    std::string YesNo(bool value)
    {
        return value ? "yes" : "no";
    }
}
