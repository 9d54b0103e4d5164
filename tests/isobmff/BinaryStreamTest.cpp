/*
 * Tests the byte streams: a memory stream built by Over, which carries an optional file offset,
 * and a file stream opened by path or by descriptor. The cases check the seek bounds for each
 * direction, where the position ends up after a failed read, byte-order and fixed-point decoding,
 * the string forms, and copy semantics. They also check that the file stream answers "Invalid file
 * stream" for missing files, folders, pipes and devices, and they check the UTF-8/UTF-16
 * conversions. Errors are compared by their message text through ErrorOf, with shared constants
 * for an invalid seek and for not enough data.
 */
#include <ISOBMFF/BinaryDataStream.hpp>
#include <ISOBMFF/BinaryFileStream.hpp>
#include <ISOBMFF/WideString.hpp>

#include "BoxTesting.hpp"
#include "TempDir.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

using ISOBMFF::BinaryDataStream;
using ISOBMFF::BinaryFileStream;
using Direction = ISOBMFF::BinaryStream::SeekDirection;
using TestSupport::ErrorOf;
using TestSupport::invalidSeek;
using TestSupport::notEnoughData;

namespace
{
    // fileOffset is the position of these bytes within an enclosing file. FileOffset reports it,
    // and it does not change Tell.
    BinaryDataStream Over(std::vector<uint8_t> bytes, uint64_t fileOffset = 0)
    {
        return BinaryDataStream(bytes, fileOffset);
    }
}

TEST(BinaryStream, SeekFollowsTheRulesOfEachDirection)
{
    // Each case seeks to start from the beginning, then tries offset in direction. An empty error
    // means the seek must not throw, and position is Tell afterwards.
    struct Case
    {
        int64_t     start;
        int64_t     offset;
        Direction   direction;
        std::string error;
        uint64_t    position;  // afterwards
    };
    // Over 8 bytes, Begin accepts 0 to 8 and End accepts -8 to 0, so -8 from the end lands on 0.
    // From 2, Current accepts -2 to 6, so -3 and 7 fail. A failed seek keeps the old position, and
    // INT64_MIN in a relative direction fails as a cast.
    const Case cases[] = {
        {0, 8, Direction::Begin, "", 8},          {0, 9, Direction::Begin, invalidSeek, 0},
        {3, 0, Direction::End, "", 8},            {3, -8, Direction::End, "", 0},
        {3, -9, Direction::End, invalidSeek, 3},  {3, 1, Direction::End, invalidSeek, 3},
        {3, -1, Direction::Begin, invalidSeek, 3}, {2, -3, Direction::Current, invalidSeek, 2},
        {2, -2, Direction::Current, "", 0},       {2, 7, Direction::Current, invalidSeek, 2},
        {2, INT64_MIN, Direction::End, "Bad numeric cast", 2},
        {2, INT64_MIN, Direction::Current, "Bad numeric cast", 2},
    };
    for (const Case& c : cases)
    {
        // A fresh stream for each case, so no position carries over from the previous case.
        auto stream = Over({1, 2, 3, 4, 5, 6, 7, 8});
        stream.Seek(c.start, Direction::Begin);
        EXPECT_EQ(ErrorOf([&] { stream.Seek(c.offset, c.direction); }), c.error) << c.offset;
        EXPECT_EQ(stream.Tell(), c.position) << c.offset;
    }
}

TEST(BinaryStream, ReadsPastTheEndFailWithoutMoving)
{
    auto stream = Over({1, 2});
    stream.Seek(2, Direction::Begin);
    // A zero-length read at the end succeeds even with a null buffer.
    EXPECT_NO_THROW(stream.Read(nullptr, 0));
    EXPECT_EQ(ErrorOf([&] { stream.ReadUInt8(); }), notEnoughData);
    EXPECT_EQ(stream.Tell(), 2u);
    EXPECT_TRUE(stream.ReadAllData().empty());

    stream.Seek(1, Direction::Begin);
    // Only one byte remains after position 1, so a 4-byte read fails.
    EXPECT_EQ(ErrorOf([&] { stream.ReadBigEndianUInt32(); }), notEnoughData);
    EXPECT_EQ(ErrorOf([&] { stream.Read(uint64_t(1) << 62); }), notEnoughData);  // no allocation first
    // A string length of UINT64_MAX also fails as not enough data.
    EXPECT_EQ(ErrorOf([&] { stream.ReadString(UINT64_MAX); }), notEnoughData);
    // None of the three failures moved the position.
    EXPECT_EQ(stream.Tell(), 1u);
}

TEST(BinaryStream, GetPeeksAndRestoresThePosition)
{
    auto    stream = Over({1, 2, 3, 4, 5, 6, 7, 8});
    uint8_t bytes[4];
    // Get reads length bytes from an absolute offset and then returns to the old position: 4 bytes
    // from offset 4 give 5 to 8, and Tell stays 0.
    stream.Get(bytes, 4, 4);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), (std::vector<uint8_t>{5, 6, 7, 8}));
    EXPECT_EQ(stream.Tell(), 0u);

    auto shorter = Over({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(ErrorOf([&] { shorter.Get(bytes, 4, 4); }), notEnoughData);
    // When Get fails, the position is not restored; it stays at the offset Get sought to.
    EXPECT_EQ(shorter.Tell(), 4u);
    // 2^63 exceeds INT64_MAX, so the offset cannot become a signed seek and fails as a cast.
    EXPECT_EQ(ErrorOf([&] { shorter.Get(bytes, uint64_t(1) << 63, 1); }), "Bad numeric cast");
}

TEST(BinaryStream, IntegersInEveryByteOrder)
{
    // 01 02 03 read big-endian is 0x010203 = 66051. Read little-endian, 01 02 is 0x0201 = 513.
    EXPECT_EQ(Over({1, 2, 3}).ReadBigEndianUInt24(), 66051u);
    EXPECT_EQ(Over({1, 2}).ReadLittleEndianUInt16(), 513u);
    EXPECT_EQ(Over({1, 2}).ReadBigEndianUInt16(), 258u);
    EXPECT_EQ(Over({1, 2, 3, 4}).ReadBigEndianUInt32(), 0x01020304u);
    EXPECT_EQ(Over({1, 2, 3, 4}).ReadLittleEndianUInt32(), 0x04030201u);
    EXPECT_EQ(Over({1, 2, 3, 4, 5, 6, 7, 8}).ReadBigEndianUInt64(), 0x0102030405060708u);
    EXPECT_EQ(Over({1, 2, 3, 4, 5, 6, 7, 8}).ReadLittleEndianUInt64(), 0x0807060504030201u);
    EXPECT_EQ(Over({0xFF}).ReadInt8(), -1);
    // ReadUInt32 uses host order, so the bytes of a host integer read back as that integer.
    uint32_t host = 0x01020304;
    std::vector<uint8_t> image(reinterpret_cast<uint8_t*>(&host), reinterpret_cast<uint8_t*>(&host) + 4);
    EXPECT_EQ(Over(image).ReadUInt32(), host);
}

TEST(BinaryStream, FixedPointNumbers)
{
    auto sixteen = Over({0x00, 0x01, 0x80, 0x00});
    // 0x00018000 over 2^16 is 98304 / 65536 = 1.5.
    EXPECT_FLOAT_EQ(sixteen.ReadBigEndianFixedPoint(16, 16), 1.5f);

    auto eight = Over({0x01, 0x80, 0xFF});
    EXPECT_FLOAT_EQ(eight.ReadBigEndianFixedPoint(8, 8), 1.5f);
    // 8.8 reads 16 bits, 0x0180 / 256 = 1.5, leaving the 0xFF byte unread.
    EXPECT_EQ(eight.Tell(), 2u);

    auto wide = Over({0x01, 0x80, 0x00, 0x00});
    // 8 + 24 bits take all four bytes: 0x01800000 / 2^24 = 1.5.
    EXPECT_FLOAT_EQ(wide.ReadBigEndianFixedPoint(8, 24), 1.5f);
    EXPECT_EQ(wide.Tell(), 4u);

    // 0xFFFF0000 as 16.16 gives 65535, so the integer part is read unsigned.
    EXPECT_FLOAT_EQ(Over({0xFF, 0xFF, 0x00, 0x00}).ReadBigEndianFixedPoint(16, 16), 65535.0f);
    // The little-endian bytes 80 01 form 0x0180, which is 1.5.
    EXPECT_FLOAT_EQ(Over({0x80, 0x01}).ReadLittleEndianFixedPoint(8, 8), 1.5f);

    // A fraction as wide as the word or wider is all fraction, not an out-of-range shift.
    EXPECT_FLOAT_EQ(Over({0x80, 0x00, 0x00, 0x00}).ReadBigEndianFixedPoint(0, 32), 0.5f);
    // The word is still divided by 2 to the fraction width: 0x80000000 / 2^33 = 0.25.
    EXPECT_FLOAT_EQ(Over({0x80, 0x00, 0x00, 0x00}).ReadBigEndianFixedPoint(0, 33), 0.25f);
    EXPECT_FLOAT_EQ(Over({0xFF, 0xFF, 0xFF, 0xFF}).ReadBigEndianFixedPoint(0, 4000), 0.0f);
}

TEST(BinaryStream, CodesAndStrings)
{
    // A four-character code keeps all four bytes, even a NUL.
    EXPECT_EQ(Over({'a', 'b', 0, 'd'}).ReadFourCC(), std::string("ab\0d", 4));

    auto terminated = Over({'a', 'b', 0, 'c'});
    // Reading stops at the NUL and consumes it, so Tell is 3, not 2.
    EXPECT_EQ(terminated.ReadNULLTerminatedString(), "ab");
    EXPECT_EQ(terminated.Tell(), 3u);

    auto unterminated = Over({'a', 'b'});
    EXPECT_EQ(ErrorOf([&] { unterminated.ReadNULLTerminatedString(); }), notEnoughData);
    // Without a NUL the read fails, with the position left at the end.
    EXPECT_EQ(unterminated.Tell(), 2u);

    auto emptyPascal = Over({0, 'x'});
    // The first byte is the length; a length of 0 consumes only that byte.
    EXPECT_EQ(emptyPascal.ReadPascalString(), "");
    EXPECT_EQ(emptyPascal.Tell(), 1u);
    EXPECT_EQ(Over({3, 'a', 0, 'b'}).ReadPascalString(), std::string("a\0b", 3));
    // A length of 5 with one byte behind it fails.
    EXPECT_EQ(ErrorOf([] { Over({5, 'a'}).ReadPascalString(); }), notEnoughData);

    auto fixed = Over({'a', 'b', 0, 'd'});
    // ReadString consumes all four bytes but cuts the text at the first NUL.
    EXPECT_EQ(fixed.ReadString(4), "ab");
    EXPECT_EQ(fixed.Tell(), 4u);
    auto none = Over({'a'});
    // A length of 0 reads nothing and leaves the position alone.
    EXPECT_EQ(none.ReadString(0), "");
    EXPECT_EQ(none.Tell(), 0u);
}

TEST(BinaryStream, DataStreamCopiesKeepTheirOwnPositionAndFileOffset)
{
    auto original = Over({1, 2, 3, 4}, 1000);
    original.ReadUInt8();
    // The copy starts with the original's position and file offset, then moves on its own.
    BinaryDataStream copy(original);
    EXPECT_EQ(copy.Tell(), 1u);
    EXPECT_EQ(copy.FileOffset(), 1000u);
    EXPECT_EQ(copy.ReadUInt8(), 2);
    EXPECT_EQ(original.Tell(), 1u);
    // Seeking leaves FileOffset unchanged.
    original.Seek(0, Direction::End);
    EXPECT_EQ(original.FileOffset(), 1000u);

    BinaryDataStream assigned;
    // The default-constructed stream takes copy's position 2, so it reads 3.
    assigned = copy;
    EXPECT_EQ(assigned.ReadUInt8(), 3);
}

TEST(BinaryStream, FileStreamReadsAFileAndReportsAMissingOne)
{
    TestSupport::TempDir dir;
    const std::string    path = dir.File("bytes.bin");
    TestSupport::WriteFile(path, {9, 8, 7, 6});

    BinaryFileStream file(path);
    EXPECT_EQ(file.AvailableBytes(), 4u);
    file.Seek(2, Direction::Begin);
    EXPECT_EQ(file.ReadBigEndianUInt16(), 0x0706);
    EXPECT_EQ(ErrorOf([&] { file.ReadUInt8(); }), notEnoughData);
    // A stream opened by path always reports file offset 0 here.
    EXPECT_EQ(file.FileOffset(), 0u);

    // Constructing over a missing file does not throw. The other calls report the failure, while
    // seeking behaves as over an empty stream: 0 is allowed and 1 is an invalid seek.
    BinaryFileStream missing(dir.File("missing.mp4"));
    EXPECT_EQ(ErrorOf([&] { missing.Tell(); }), "Invalid file stream");
    EXPECT_EQ(ErrorOf([&] { missing.ReadUInt8(); }), "Invalid file stream");
    EXPECT_EQ(ErrorOf([&] { missing.AvailableBytes(); }), "Invalid file stream");
    EXPECT_NO_THROW(missing.Seek(0, Direction::Begin));
    EXPECT_EQ(ErrorOf([&] { missing.Seek(1, Direction::Begin); }), invalidSeek);
    EXPECT_EQ(missing.FileOffset(), 0u);

    BinaryFileStream folder(dir.Path().string());
    EXPECT_EQ(ErrorOf([&] { folder.Tell(); }), "Invalid file stream");
}

TEST(BinaryStream, FileTruncatedAfterOpeningFailsTheRead)
{
    TestSupport::TempDir dir;
    const std::string    path = dir.File("shrinking.bin");
    TestSupport::WriteFile(path, std::vector<uint8_t>(200000, 1));

    BinaryFileStream file(path);
    // The file shrinks to 10 bytes after it is opened. The seek to 100000 still succeeds, but the
    // read then fails and keeps the position.
    std::filesystem::resize_file(path, 10);
    file.Seek(100000, Direction::Begin);
    EXPECT_EQ(ErrorOf([&] { file.ReadBigEndianUInt32(); }), notEnoughData);
    EXPECT_EQ(file.Tell(), 100000u);
}

// A named pipe without a writer, a device and a folder are refused at once: opening the pipe
// must not wait for a writer.
TEST(BinaryStream, FileStreamRefusesWhatIsNoRegularFileWithoutWaiting)
{
    TestSupport::TempDir dir;
    const std::string    pipe = dir.File("pipe.mp4");
    // The pipe has no writer, so a plain blocking open for reading would wait.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // /dev/zero is a character device, and the last path is the folder itself.
    for (const std::string& path : {pipe, std::string("/dev/zero"), dir.Path().string()})
    {
        // Opening on another thread lets a blocking open be caught by the timeout instead of
        // hanging the test.
        auto opened = std::async(std::launch::async, [&] { return ErrorOf([&] { BinaryFileStream(path).Tell(); }); });
        // Generous: only a stream that waits for a writer takes this long.
        if (opened.wait_for(std::chrono::seconds(10)) != std::future_status::ready)
        {
            // After recording the failure, the test opens and closes a writer so that the get call
            // below can return.
            ADD_FAILURE() << path << " blocks the open";
            ::close(::open(pipe.c_str(), O_WRONLY | O_NONBLOCK));  // releases the waiting reader
        }
        // Every path must produce the file stream's error.
        EXPECT_EQ(opened.get(), "Invalid file stream") << path;
    }
}

TEST(BinaryStream, FileStreamOverADescriptorReadsThatFileWhateverItsPathNamesLater)
{
    TestSupport::TempDir dir;
    const std::string    path = dir.File("original.bin");
    TestSupport::WriteFile(path, {1, 2, 3, 4});
    TestSupport::WriteFile(dir.File("other.bin"), {9, 9});

    const int descriptor = ::open(path.c_str(), O_RDONLY);
    ASSERT_GE(descriptor, 0);
    const auto stream = BinaryFileStream::FromDescriptor(descriptor);
    // Renaming other.bin onto the path gives the path new two-byte contents, yet the stream still
    // sees the original four bytes.
    std::filesystem::rename(dir.File("other.bin"), path);
    ::close(descriptor);  // the stream keeps a descriptor of its own
    EXPECT_EQ(stream->AvailableBytes(), 4u);
    EXPECT_EQ(stream->ReadBigEndianUInt32(), 0x01020304u);

    const int folder = ::open(dir.Path().c_str(), O_RDONLY);
    // A descriptor of a folder yields a stream that reports the same error as a folder opened by
    // path.
    EXPECT_EQ(ErrorOf([&] { BinaryFileStream::FromDescriptor(folder)->Tell(); }), "Invalid file stream");
    ::close(folder);
}

TEST(WideString, ConvertsUtf8AndUtf16)
{
    EXPECT_EQ(ISOBMFF::StringToWideString(""), L"");
    // Conversion stops at an embedded NUL, so the five bytes "ab\0cd" give L"ab".
    EXPECT_EQ(ISOBMFF::StringToWideString(std::string("ab\0cd", 5)), L"ab");
    EXPECT_EQ(ISOBMFF::StringToWideString("\xC3\xA9"), std::wstring(1, wchar_t(0xE9)));
    // Outside the basic plane: a surrogate pair of UTF-16 units.
    EXPECT_EQ(ISOBMFF::StringToWideString("\xF0\x9F\x8E\xA5"), (std::wstring{wchar_t(0xD83C), wchar_t(0xDFA5)}));
    // Ill-formed input becomes U+FFFD.
    EXPECT_EQ(ISOBMFF::StringToWideString("a\xFF" "b"), (std::wstring{L'a', wchar_t(0xFFFD), L'b'}));
    // A truncated three-byte sequence becomes a single U+FFFD.
    EXPECT_EQ(ISOBMFF::StringToWideString("\xE2\x82"), std::wstring(1, wchar_t(0xFFFD)));

    EXPECT_EQ(ISOBMFF::WideStringToString({wchar_t(0xD83C), wchar_t(0xDFA5)}), "\xF0\x9F\x8E\xA5");
    // A lone high surrogate becomes EF BF BD, the UTF-8 form of U+FFFD, and the 'x' after it is
    // kept.
    EXPECT_EQ(ISOBMFF::WideStringToString({wchar_t(0xD83C), L'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(ISOBMFF::WideStringToString(L"caf\u00e9"), "caf\xC3\xA9");
}
