/*
 * Finds the parts of an MP4 that the export needs by walking its box tree. ReadBoxes splits a byte
 * range into consecutive boxes. ReadInputMovie applies it to the whole file, then inside moov,
 * trak and mdia, to find the top-level moov, the first mdat, the mvhd box and the first track's
 * mdhd timescale. Every structural problem throws std::runtime_error, so a caller gets either a
 * complete InputMovie or an exception. The input must not end in a box whose size runs to the end
 * of the file.
 */
#include "InputMovie.hpp"

#include <optional>
#include <stdexcept>

namespace SecuredExport
{
    namespace
    {
        // Reads width bytes at offset as an unsigned big-endian number: width 4 for a 32-bit size
        // field, 8 for a 64-bit one.
        std::uint64_t ReadBigEndian(const Bytes& bytes, std::uint64_t offset, int width)
        {
            std::uint64_t value = 0;
            for (int i = 0; i < width; ++i)
                value = value << 8 | bytes[offset + std::uint64_t(i)];
            return value;
        }

        // Returns the first box of the given type in file order; later boxes of the same type are
        // ignored.
        std::optional<BoxPlace> Find(const std::vector<BoxPlace>& boxes, const std::string& type)
        {
            for (const BoxPlace& box : boxes)
                if (box.type == type)
                    return box;
            return std::nullopt;
        }

        BoxPlace Require(const std::vector<BoxPlace>& boxes, const std::string& type)
        {
            if (std::optional<BoxPlace> box = Find(boxes, type))
                return *box;
            throw std::runtime_error("The input movie has no " + type + " box");
        }

        std::uint32_t ReadTimescale(const Bytes& bytes, const BoxPlace& moov)
        {
            // Only the first trak is read, so the timescale is always that of the first track.
            const BoxPlace  trak = Require(ReadBoxes(bytes, moov.Payload()), "trak");
            const BoxPlace  mdia = Require(ReadBoxes(bytes, trak.Payload()), "mdia");
            const ByteRange mdhd = Require(ReadBoxes(bytes, mdia.Payload()), "mdhd").Payload();
            // Version and flags, then creation and modification times of 32 or 64 bits each.
            const std::uint64_t timescaleAt = mdhd.size > 0 && bytes[mdhd.offset] == 1 ? 20 : 12;
            // Version 0 puts the timescale at payload byte 12 (4 bytes of version and flags, then
            // two 4-byte times) and version 1 at byte 20. A version-0 payload of 15 bytes is
            // rejected, because its timescale would need bytes 12 to 15.
            if (mdhd.size < timescaleAt + 4)
                throw std::runtime_error("The input movie's mdhd box is too short");
            return std::uint32_t(ReadBigEndian(bytes, mdhd.offset + timescaleAt, 4));
        }
    }

    std::vector<BoxPlace> ReadBoxes(const Bytes& bytes, ByteRange range)
    {
        std::vector<BoxPlace> boxes;
        for (std::uint64_t at = range.offset; at < range.End();)
        {
            const std::uint64_t left = range.End() - at;
            // Eight bytes are needed for the 32-bit size and the four-character type.
            if (left < 8)
                throw std::runtime_error("Truncated box header at offset " + std::to_string(at));
            BoxPlace box{std::string(bytes.begin() + long(at) + 4, bytes.begin() + long(at) + 8), at, 8,
                         ReadBigEndian(bytes, at, 4)};
            // A size of 1 means a 64-bit size follows the type, which makes the header 16 bytes.
            if (box.size == 1)
            {
                if (left < 16)
                    throw std::runtime_error("Truncated box header at offset " + std::to_string(at));
                box.headerSize = 16;
                box.size       = ReadBigEndian(bytes, at + 8, 8);
            }
            else if (box.size == 0)
                box.size = left;
            // A declared size of 0 has already become the rest of the range. This check rejects
            // sizes below the header (for example 5) and boxes running past the range end. That
            // keeps Payload from underflowing and keeps the next offset inside the range.
            if (box.size < box.headerSize || box.size > left)
                throw std::runtime_error("The " + box.type + " box at offset " + std::to_string(at) + " does not fit");
            boxes.push_back(box);
            at += box.size;
        }
        return boxes;
    }

    InputMovie ReadInputMovie(const Bytes& bytes)
    {
        const std::vector<BoxPlace> top = ReadBoxes(bytes, {0, bytes.size()});
        if (top.empty())
            throw std::runtime_error("The input file holds no boxes");
        // ReadBoxes has already replaced a zero size with the remaining length, so the raw size
        // field is read again. A zero there means appended boxes would land inside the last box.
        if (ReadBigEndian(bytes, top.back().offset, 4) == 0)
            throw std::runtime_error("The input movie's last box runs to the end of the file; boxes appended after it "
                                     "would fall inside it");
        const BoxPlace                moov = Require(top, "moov");
        // mdat is optional; without one, mdatPayload stays an empty range and TamperOffset refuses
        // MediaData.
        const std::optional<BoxPlace> mdat = Find(top, "mdat");

        InputMovie movie;
        movie.timescale   = ReadTimescale(bytes, moov);
        movie.moov        = {moov.offset, moov.size};
        const BoxPlace mvhd = Require(ReadBoxes(bytes, moov.Payload()), "mvhd");
        movie.movieHeader = {mvhd.offset, mvhd.size};
        movie.mdatPayload = mdat ? mdat->Payload() : ByteRange{};
        return movie;
    }
}
