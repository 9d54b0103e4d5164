#pragma once

#include <ISOBMFF/BinaryStream.hpp>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace ISOBMFF
{
    // Reads count entries, each one 32-bit word per list, and appends each entry's words to
    // the lists in order; an entry is appended only once it is read whole, so the lists keep
    // equal lengths. Room is set aside only when the stream holds every announced entry: a
    // crafted count reserves nothing, and a short payload fails at its end with the stream's
    // error, keeping the entries read before it.
    inline void AppendEntries(BinaryStream& stream, uint32_t count, std::initializer_list<std::vector<uint32_t>*> lists)
    {
        if (count <= stream.AvailableBytes() / (4 * lists.size()))
            for (std::vector<uint32_t>* list : lists)
                list->reserve(list->size() + count);

        std::vector<uint32_t> entry(lists.size());
        for (uint32_t i = 0; i < count; ++i)
        {
            for (uint32_t& word : entry)
                word = stream.ReadBigEndianUInt32();
            auto word = entry.begin();
            for (std::vector<uint32_t>* list : lists)
                list->push_back(*word++);
        }
    }

    // The entry at index; an index at or past the end of the list throws std::out_of_range.
    inline uint32_t EntryAt(const std::vector<uint32_t>& list, uint64_t index)
    {
        if (index >= list.size())
            throw std::out_of_range("Entry index " + std::to_string(index) + " out of range (" + std::to_string(list.size()) +
                                    " entries)");
        return list[static_cast<size_t>(index)];
    }
}
