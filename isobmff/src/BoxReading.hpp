#pragma once

#include <ISOBMFF/Box.hpp>

#include <memory>
#include <string>
#include <vector>

// Reading steps that several standard boxes share.
namespace ISOBMFF
{
    // A text field in the style the parser prefers: a length byte and that many bytes, or the
    // bytes up to a terminating zero byte.
    std::string ReadPreferredString(const Parser& parser, BinaryStream& stream);

    // Throws "Invalid read - Not enough data available" unless count records of recordBytes
    // bytes each fit in what is left of the stream; called before a list is made for them.
    void RequireRecords(BinaryStream& stream, uint64_t count, uint64_t recordBytes);

    // A flag as the descriptions show it.
    std::string YesNo(bool value);
}
