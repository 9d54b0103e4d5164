/*
 * Checks how the movie-level boxes (ftyp, mvhd, tkhd, mdhd, hdlr, stsd, stss, stts) and the Matrix
 * they embed are read, described and copied. Most tests build big-endian payloads by hand and read
 * them through the ReadPayload and ReadError helpers. A final suite checks the same boxes in files
 * made by ffmpeg. Parsing order matters: an ftyp box sets the parser's preferred string type, and
 * every later hdlr box reads its name in that style. The sample tables keep reading entries until
 * the data runs out.
 */
#include <ISOBMFF/BinaryDataStream.hpp>
#include <ISOBMFF/ContainerBox.hpp>
#include <ISOBMFF/File.hpp>
#include <ISOBMFF/FTYP.hpp>
#include <ISOBMFF/HDLR.hpp>
#include <ISOBMFF/MDHD.hpp>
#include <ISOBMFF/MVHD.hpp>
#include <ISOBMFF/Matrix.hpp>
#include <ISOBMFF/Parser.hpp>
#include <ISOBMFF/STSD.hpp>
#include <ISOBMFF/STSS.hpp>
#include <ISOBMFF/STTS.hpp>
#include <ISOBMFF/TKHD.hpp>

#include "BoxBytes.hpp"
#include "BoxTesting.hpp"
#include "MediaFiles.hpp"
#include "TempDir.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>

using namespace ISOBMFF;
using namespace TestSupport;
using StringType = Parser::StringType;

namespace
{
    // The version goes in the top byte and the 24-bit flags below it, so version 1 with flags 3
    // becomes the word 0x01000003.
    Bytes FullHeader(uint8_t version, uint32_t flags = 0)
    {
        return BigEndian32(uint32_t(version) << 24 | flags);
    }

    // The most significant byte comes first, so 0x0100 becomes {0x01, 0x00}.
    Bytes BigEndian16(uint16_t value)
    {
        return {uint8_t(value >> 8), uint8_t(value)};
    }

    Bytes Zeros(size_t count)
    {
        return Bytes(count, 0);
    }

    // The nine 32-bit words come in file order a, b, u, c, d, v, x, y, w, making 36 bytes. Only a,
    // d (0x00010000) and w (0x40000000) are non-zero.
    Bytes IdentityMatrix()
    {
        return Concat({BigEndian32(0x00010000), Zeros(12), BigEndian32(0x00010000), Zeros(12), BigEndian32(0x40000000)});
    }

    // This is the one-line description of IdentityMatrix: 0x00010000 is 65536 and 0x40000000 is
    // 1073741824, shown as raw words.
    const std::string identityText = "{ a = 65536, b = 0, u = 0, c = 0, d = 65536, v = 0, x = 0, y = 0, w = 1073741824 }";

    // Follows a path of first children by type; null when a step is missing.
    std::shared_ptr<Box> Walk(std::shared_ptr<Box> from, std::initializer_list<const char*> path)
    {
        for (const char* type : path)
        {
            // A step that is not a container, including a null left by a missing child, ends the
            // walk with null instead of throwing.
            auto container = std::dynamic_pointer_cast<Container>(from);
            if (!container)
                return nullptr;
            from = container->GetBox(type);
        }
        return from;
    }

    Bytes MovieHeaderV0(uint32_t creationTime)
    {
        // Version 0 layout: creation time, modification time 2, timescale 1000 and duration 3000
        // as 32-bit words. Then rate 0x00010000, volume 0x0100, 10 reserved bytes, the matrix, 24
        // pre-defined bytes and next track ID 3, for 100 bytes in all.
        return Concat({FullHeader(0), BigEndian32(creationTime), BigEndian32(2), BigEndian32(1000), BigEndian32(3000),
                       BigEndian32(0x00010000), BigEndian16(0x0100), Zeros(10), IdentityMatrix(), Zeros(24), BigEndian32(3)});
    }

    Bytes HandlerPayload(uint32_t predefined, const std::string& type, uint32_t reserved0, const Bytes& name)
    {
        // Layout: full header, pre-defined word, 4-character handler type, first reserved word,
        // two zero reserved words, then the raw name bytes. The HDLR test places its marker words
        // in the pre-defined and first reserved slots.
        return Concat({FullHeader(0), BigEndian32(predefined), Text(type), BigEndian32(reserved0), Zeros(8), name});
    }
}

TEST(Matrix, ReadsNineRawWordsAndDescribesThemOnOneLine)
{
    // The extra 0xEE byte shows that ReadMatrix stops after exactly 36 bytes.
    BinaryDataStream stream(Concat({IdentityMatrix(), {0xEE}}));
    Matrix           matrix = stream.ReadMatrix();
    EXPECT_EQ(stream.Tell(), 36u);
    EXPECT_EQ(matrix.GetA(), 65536u);
    EXPECT_EQ(matrix.GetD(), 65536u);
    EXPECT_EQ(matrix.GetW(), 1073741824u);
    for (uint32_t word : {matrix.GetB(), matrix.GetU(), matrix.GetC(), matrix.GetV(), matrix.GetX(), matrix.GetY()})
        EXPECT_EQ(word, 0u);

    EXPECT_EQ(matrix.ToString(), identityText);
    std::ostringstream indented;
    matrix.WriteDescription(indented, 2);
    // Level 2 gives 8 spaces of indent, four per level, before the same one-line text.
    EXPECT_EQ(indented.str(), "        " + identityText);
    EXPECT_EQ(matrix.GetName(), "Matrix");
    const Properties properties = matrix.GetDisplayableProperties();
    ASSERT_EQ(properties.size(), 9u);
    // Properties follow file order, so index 2 is u and index 8 is w.
    EXPECT_EQ(properties[2], (std::pair<std::string, std::string>("u", "0")));
    EXPECT_EQ(properties[8], (std::pair<std::string, std::string>("w", "1073741824")));

    // A default Matrix has all nine words zero.
    EXPECT_EQ(Matrix().ToString(), "{ a = 0, b = 0, u = 0, c = 0, d = 0, v = 0, x = 0, y = 0, w = 0 }");

    // 35 bytes is one byte short of a matrix.
    BinaryDataStream shortStream(Zeros(35));
    EXPECT_EQ(ErrorOf([&] { shortStream.ReadMatrix(); }), notEnoughData);
}

TEST(FTYP, ReadsBrandsUpToTheEndOfThePayload)
{
    // There is no brand count: compatible brands are read 4 bytes at a time until the payload
    // ends.
    auto ftyp = ReadPayload<FTYP>(Concat({Text("isom"), BigEndian32(512), Text("isom"), Text("iso2")}));
    EXPECT_EQ(ftyp->GetMajorBrand(), "isom");
    EXPECT_EQ(ftyp->GetMinorVersion(), 512u);
    EXPECT_EQ(ftyp->GetCompatibleBrands(), (std::vector<std::string>{"isom", "iso2"}));
    EXPECT_EQ(ftyp->ToString(), "[ ftyp ]\n"
                                "{\n"
                                "    - Major brand:       isom\n"
                                "    - Minor version:     512\n"
                                "    - Compatible brands: isom, iso2\n"
                                "}");

    EXPECT_TRUE(ReadPayload<FTYP>(Concat({Text("mp42"), BigEndian32(0)}))->GetCompatibleBrands().empty());
    // Two leftover bytes are a partial brand and fail instead of being skipped.
    EXPECT_EQ(ReadError<FTYP>(Concat({Text("mp42"), BigEndian32(0), Text("is")})), notEnoughData);
    // A payload that stops before the minor version fails.
    EXPECT_EQ(ReadError<FTYP>(Text("mp42")), notEnoughData);
}

TEST(FTYP, MajorBrandChoosesHowTheFileStoresText)
{
    struct Case
    {
        std::string brand;
        StringType  before;
        StringType  after;
    };
    // Only the exact brand "qt  " switches the parser to Pascal strings. "isom" and "qt" padded
    // with zero bytes set NUL-terminated, and uppercase "QT  " does not give Pascal.
    const Case cases[] = {
        {"qt  ", StringType::NULLTerminated, StringType::Pascal},
        {"isom", StringType::Pascal, StringType::NULLTerminated},
        {std::string("qt\0\0", 4), StringType::Pascal, StringType::NULLTerminated},
        {"QT  ", StringType::NULLTerminated, StringType::NULLTerminated},
    };
    for (const Case& c : cases)
    {
        Parser parser;
        parser.SetPreferredStringType(c.before);
        // Passing the parser in lets the FTYP read change its string type.
        ReadPayload<FTYP>(Concat({Text(c.brand), BigEndian32(0)}), parser);
        EXPECT_EQ(parser.GetPreferredStringType(), c.after) << c.brand;
    }
}

TEST(FTYP, EachFileTypeBoxDecidesHowLaterHandlerNamesAreRead)
{
    // A length-prefixed name: 5, "Video". Read NUL-terminated, it runs out of data.
    const Bytes hdlr        = MakeBox("hdlr", HandlerPayload(0, "vide", 0, Concat({{5}, Text("Video")})));
    const Bytes quickTime   = MakeBox("ftyp", Concat({Text("qt  "), BigEndian32(0)}));
    const Bytes iso         = MakeBox("ftyp", Concat({Text("isom"), BigEndian32(0)}));
    const Bytes hdlrNulName = MakeBox("hdlr", HandlerPayload(0, "vide", 0, Text(std::string("Video\0", 6))));

    // One parser is reused, so the string type left by the latest ftyp applies to every hdlr after
    // it.
    Parser parser;
    parser.Parse(Concat({quickTime, hdlr}));
    auto name = std::dynamic_pointer_cast<HDLR>(parser.GetFile()->GetBox("hdlr"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetHandlerName(), "Video");

    // With two ftyp boxes the later isom one wins, so the NUL-terminated name is read.
    parser.Parse(Concat({quickTime, iso, hdlrNulName}));
    name = std::dynamic_pointer_cast<HDLR>(parser.GetFile()->GetBox("hdlr"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->GetHandlerName(), "Video");
    EXPECT_EQ(parser.GetPreferredStringType(), StringType::NULLTerminated);

    // isom alone makes the length-prefixed name read as NUL-terminated, and with no zero byte in
    // it the read runs out of data.
    EXPECT_EQ(ErrorOf([&] { parser.Parse(Concat({iso, hdlr})); }), notEnoughData);
}

TEST(MVHD, ReadsEachVersionsLayoutAndDescribesRawWords)
{
    // The 7 bytes after the version 0 layout cause no error.
    auto v0 = ReadPayload<MVHD>(Concat({MovieHeaderV0(0xFFFFFFFF), Zeros(7)}));
    // All 32 bits of 0xFFFFFFFF are kept as an unsigned 4294967295.
    EXPECT_EQ(v0->GetCreationTime(), 4294967295u);
    EXPECT_EQ(v0->GetModificationTime(), 2u);
    EXPECT_EQ(v0->GetTimescale(), 1000u);
    EXPECT_EQ(v0->GetDuration(), 3000u);
    EXPECT_EQ(v0->GetRate(), 65536u);
    // Rate and volume are reported as raw fixed-point words: 65536 is 0x00010000 and 256 is
    // 0x0100.
    EXPECT_EQ(v0->GetVolume(), 256u);
    EXPECT_EQ(v0->GetMatrix().ToString(), identityText);
    EXPECT_EQ(v0->GetNextTrackID(), 3u);
    EXPECT_EQ(v0->ToString(), "[ mvhd ]\n"
                              "{\n"
                              "    - Version:           0\n"
                              "    - Flags:             0x00000000\n"
                              "    - Creation time:     4294967295\n"
                              "    - Modification time: 2\n"
                              "    - Timescale:         1000\n"
                              "    - Duration:          3000\n"
                              "    - Rate:              65536\n"
                              "    - Volume:            256\n"
                              "    - Matrix:            " + identityText + "\n"
                              "    - Next track ID:     3\n"
                              "}");

    // Version 1 layout: 64-bit creation and modification times, 32-bit timescale 600, 64-bit
    // duration, rate 0x00020000, volume 0x0080, then the same reserved, matrix, pre-defined and
    // next-track fields as version 0.
    const Bytes v1 = Concat({FullHeader(1), BigEndian64(0x100000000), BigEndian64(0x200000000), BigEndian32(600),
                             BigEndian64(0x300000000), BigEndian32(0x00020000), BigEndian16(0x0080), Zeros(10),
                             IdentityMatrix(), Zeros(24), BigEndian32(7)});
    auto long64 = ReadPayload<MVHD>(v1);
    EXPECT_EQ(long64->GetCreationTime(), 0x100000000u);
    EXPECT_EQ(long64->GetModificationTime(), 0x200000000u);
    EXPECT_EQ(long64->GetTimescale(), 600u);
    EXPECT_EQ(long64->GetDuration(), 0x300000000u);
    EXPECT_EQ(long64->GetRate(), 0x00020000u);
    EXPECT_EQ(long64->GetNextTrackID(), 7u);

    // Versions other than 1 use the 32-bit layout.
    Bytes v2 = MovieHeaderV0(5);
    // Only the top byte of the version word changes, leaving the flags at zero.
    v2[0]    = 2;
    auto other = ReadPayload<MVHD>(v2);
    EXPECT_EQ(other->GetVersion(), 2u);
    EXPECT_EQ(other->GetCreationTime(), 5u);
    EXPECT_EQ(other->GetNextTrackID(), 3u);

    // Dropping the last byte cuts into the next track ID, so each layout must be complete.
    EXPECT_EQ(ReadError<MVHD>(Bytes(v1.begin(), v1.end() - 1)), notEnoughData);
    const Bytes short0 = MovieHeaderV0(0);
    EXPECT_EQ(ReadError<MVHD>(Bytes(short0.begin(), short0.end() - 1)), notEnoughData);
}

TEST(TKHD, ReadsSizeAsUnsignedFixedPointAndLayerAsUnsigned)
{
    // Version 0 layout, flags 3: creation 1, modification 2, track ID 9, 4 reserved bytes,
    // duration 4000, 8 reserved bytes, layer 0xFFFF, alternate group 1, volume 0x0100, 2 reserved
    // bytes, matrix, width 0x07800000, height 0x00008000, then 3 spare bytes.
    const Bytes v0 = Concat({FullHeader(0, 3), BigEndian32(1), BigEndian32(2), BigEndian32(9), Zeros(4), BigEndian32(4000),
                             Zeros(8), BigEndian16(0xFFFF), BigEndian16(1), BigEndian16(0x0100), Zeros(2), IdentityMatrix(),
                             BigEndian32(0x07800000), BigEndian32(0x00008000), Zeros(3)});
    auto tkhd = ReadPayload<TKHD>(v0);
    EXPECT_EQ(tkhd->GetFlags(), 3u);
    EXPECT_EQ(tkhd->GetTrackID(), 9u);
    EXPECT_EQ(tkhd->GetDuration(), 4000u);
    // The layer is read unsigned, so 0xFFFF is 65535 and not -1.
    EXPECT_EQ(tkhd->GetLayer(), 65535u);
    EXPECT_EQ(tkhd->GetAlternateGroup(), 1u);
    EXPECT_EQ(tkhd->GetVolume(), 256u);
    // Width and height are 16.16 fixed point turned into float: 0x07800000 has integer part 0x0780
    // = 1920, and 0x00008000 is 32768/65536 = 0.5.
    EXPECT_EQ(tkhd->GetWidth(), 1920.0f);
    EXPECT_EQ(tkhd->GetHeight(), 0.5f);
    EXPECT_EQ(tkhd->ToString(), "[ tkhd ]\n"
                                "{\n"
                                "    - Version:           0\n"
                                "    - Flags:             0x00000003\n"
                                "    - Creation time:     1\n"
                                "    - Modification time: 2\n"
                                "    - Track ID:          9\n"
                                "    - Duration:          4000\n"
                                "    - Layer:             65535\n"
                                "    - Alternate group:   1\n"
                                "    - Volume:            256\n"
                                "    - Matrix:            " + identityText + "\n"
                                "    - Width:             1920.000000\n"
                                "    - Height:            0.500000\n"
                                "}");

    // Version 1 uses 64-bit creation, modification and duration fields. The 16 zero bytes cover
    // the reserved words plus layer, alternate group, volume and reserved. Width 0xFFFF0000 gives
    // 65535.0 because it is read unsigned, and height 0x02D00000 gives 720.0.
    const Bytes v1 = Concat({FullHeader(1), BigEndian64(0x100000000), BigEndian64(1), BigEndian32(2), Zeros(4),
                             BigEndian64(0x500000000), Zeros(8), Zeros(8), IdentityMatrix(), BigEndian32(0xFFFF0000),
                             BigEndian32(0x02D00000)});
    auto long64 = ReadPayload<TKHD>(v1);
    EXPECT_EQ(long64->GetCreationTime(), 0x100000000u);
    EXPECT_EQ(long64->GetTrackID(), 2u);
    EXPECT_EQ(long64->GetDuration(), 0x500000000u);
    EXPECT_EQ(long64->GetWidth(), 65535.0f);
    EXPECT_EQ(long64->GetHeight(), 720.0f);
    EXPECT_EQ(ReadError<TKHD>(Bytes(v1.begin(), v1.end() - 1)), notEnoughData);

    // A default TKHD describes every field as zero, including an all-zero matrix.
    EXPECT_EQ(TKHD().ToString(), "[ tkhd ]\n"
                                 "{\n"
                                 "    - Version:           0\n"
                                 "    - Flags:             0x00000000\n"
                                 "    - Creation time:     0\n"
                                 "    - Modification time: 0\n"
                                 "    - Track ID:          0\n"
                                 "    - Duration:          0\n"
                                 "    - Layer:             0\n"
                                 "    - Alternate group:   0\n"
                                 "    - Volume:            0\n"
                                 "    - Matrix:            { a = 0, b = 0, u = 0, c = 0, d = 0, v = 0, x = 0, y = 0, w = 0 }\n"
                                 "    - Width:             0.000000\n"
                                 "    - Height:            0.000000\n"
                                 "}");
}

TEST(MovieHeaders, CopiesAreDeepAndSwapExchangesEveryLayer)
{
    MVHD original;
    // The constructor takes the nine words in a..w order, which GetW() == 9 confirms below.
    original.SetMatrix(Matrix(1, 2, 3, 4, 5, 6, 7, 8, 9));
    MVHD copy(original);
    Matrix changed = copy.GetMatrix();
    changed.SetA(100);
    copy.SetMatrix(changed);
    copy.SetTimescale(90000);
    // The copy holds its own matrix and timescale, so changing them leaves the original's values
    // alone.
    EXPECT_EQ(original.GetMatrix().GetA(), 1u);
    EXPECT_EQ(original.GetTimescale(), 0u);
    EXPECT_EQ(copy.GetMatrix().GetW(), 9u);

    TKHD wide;
    wide.SetVersion(1);
    wide.SetWidth(1920);
    TKHD narrow;
    narrow.SetWidth(320);
    // The swap exchanges the full-box version as well as the TKHD width.
    swap(wide, narrow);
    EXPECT_EQ(wide.GetVersion(), 0u);
    EXPECT_EQ(wide.GetWidth(), 320.0f);
    EXPECT_EQ(narrow.GetVersion(), 1u);
    EXPECT_EQ(narrow.GetWidth(), 1920.0f);

    // Moving keeps the width. The copy assignment after it gives narrow the moved-from box's
    // values again.
    TKHD moved(std::move(narrow));
    EXPECT_EQ(moved.GetWidth(), 1920.0f);
    narrow = wide;
    EXPECT_EQ(narrow.GetWidth(), 320.0f);
}

TEST(MDHD, SplitsThePackedLanguageAndDescribesRawCodes)
{
    // The language word 0x55C4 is 0101 0101 1100 0100 in binary. The top bit is pad 0, followed by
    // three 5-bit codes: 10101 = 21, 01110 = 14 and 00100 = 4.
    const Bytes v0 = Concat({FullHeader(0), BigEndian32(1), BigEndian32(2), BigEndian32(12800), BigEndian32(25600),
                             BigEndian16(0x55C4), BigEndian16(0)});
    auto mdhd = ReadPayload<MDHD>(v0);
    EXPECT_EQ(mdhd->GetTimescale(), 12800u);
    EXPECT_EQ(mdhd->GetDuration(), 25600u);
    EXPECT_EQ(mdhd->GetPad(), 0u);
    EXPECT_EQ(mdhd->GetLanguage0(), 21u);
    EXPECT_EQ(mdhd->GetLanguage1(), 14u);
    EXPECT_EQ(mdhd->GetLanguage2(), 4u);
    // MDHD has no child objects to display.
    EXPECT_TRUE(mdhd->GetDisplayableObjects().empty());
    EXPECT_EQ(mdhd->ToString(), "[ mdhd ]\n"
                                "{\n"
                                "    - Version:           0\n"
                                "    - Flags:             0x00000000\n"
                                "    - Creation time:     1\n"
                                "    - Modification time: 2\n"
                                "    - Timescale:         12800\n"
                                "    - Duration:          25600\n"
                                "    - Pad:               0\n"
                                "    - Language0:         21\n"
                                "    - Language1:         14\n"
                                "    - Language2:         4\n"
                                "    - Predefined:        0\n"
                                "}");

    // 0x8000 sets only the pad bit, so all three language codes are zero, and the next word gives
    // pre-defined 7.
    const Bytes padOnly = Concat({FullHeader(0), Zeros(16), BigEndian16(0x8000), BigEndian16(7)});
    auto        pad     = ReadPayload<MDHD>(padOnly);
    EXPECT_EQ(pad->GetPad(), 1u);
    EXPECT_EQ(pad->GetLanguage0() + pad->GetLanguage1() + pad->GetLanguage2(), 0);
    EXPECT_EQ(pad->GetPredefined(), 7u);

    const Bytes v1 = Concat({FullHeader(1), BigEndian64(1), BigEndian64(2), BigEndian32(48000), BigEndian64(0x100000000),
                             BigEndian16(0x55C4), BigEndian16(0)});
    // 4 + 8 + 8 + 4 + 8 + 2 + 2 = 36 bytes for version 1.
    ASSERT_EQ(v1.size(), 36u);
    auto long64 = ReadPayload<MDHD>(v1);
    EXPECT_EQ(long64->GetTimescale(), 48000u);
    EXPECT_EQ(long64->GetDuration(), 0x100000000u);
    EXPECT_EQ(long64->GetLanguage2(), 4u);
    EXPECT_EQ(ReadError<MDHD>(Bytes(v1.begin(), v1.end() - 1)), notEnoughData);
    EXPECT_EQ(ReadError<MDHD>(Bytes(v0.begin(), v0.end() - 1)), notEnoughData);
}

TEST(HDLR, ReadsTheNameInTheStyleTheFileAndTheBoxAskFor)
{
    const uint32_t mhlr = 0x6D686C72;
    const uint32_t appl = 0x6170706C;
    struct Case
    {
        const char* what;
        StringType  preferred;
        uint32_t    predefined;
        uint32_t    reserved0;
        Bytes       name;
        std::string expected;  // the name, or the error
    };
    // An empty name gives "" in either style. NUL-terminated reading stops at the first zero and
    // fails if there is none. Pascal reading takes the first byte as a length: 0 gives "", while a
    // letter used as a length runs past the end. Either marker word forces length-prefixed reading
    // under a NUL-terminated preference.
    const Case cases[] = {
        {"no name bytes", StringType::NULLTerminated, 0, 0, {}, ""},
        {"no name bytes, Pascal", StringType::Pascal, 0, 0, {}, ""},
        {"NUL-terminated", StringType::NULLTerminated, 0, 0, Text(std::string("Video\0", 6)), "Video"},
        {"bytes after the zero", StringType::NULLTerminated, 0, 0, Text(std::string("Vi\0deo\0", 7)), "Vi"},
        {"no zero byte", StringType::NULLTerminated, 0, 0, Text("Video"), notEnoughData},
        {"QuickTime file", StringType::Pascal, 0, 0, Concat({{5}, Text("Video")}), "Video"},
        {"QuickTime file, NUL name", StringType::Pascal, 0, 0, Text(std::string("Video\0", 6)), notEnoughData},
        {"length 0", StringType::Pascal, 0, 0, Text(std::string("\0ab", 3)), ""},
        {"mhlr marker", StringType::NULLTerminated, mhlr, 0, Concat({{5}, Text("Video")}), "Video"},
        {"appl marker", StringType::NULLTerminated, 0, appl, Concat({{5}, Text("Video")}), "Video"},
    };
    for (const Case& c : cases)
    {
        Parser parser;
        parser.SetPreferredStringType(c.preferred);
        std::string name;
        // ErrorOf returns an empty string when nothing is thrown, and only in that case is the
        // name set.
        std::string error = ErrorOf([&] { name = ReadPayload<HDLR>(HandlerPayload(c.predefined, "vide", c.reserved0, c.name), parser)->GetHandlerName(); });
        EXPECT_EQ(error.empty() ? name : error, c.expected) << c.what;
    }

    auto hdlr = ReadPayload<HDLR>(HandlerPayload(0, "vide", 0, Text(std::string("Video\0", 6))));
    EXPECT_EQ(hdlr->GetHandlerType(), "vide");
    EXPECT_EQ(hdlr->ToString(), "[ hdlr ]\n"
                                "{\n"
                                "    - Version:      0\n"
                                "    - Flags:        0x00000000\n"
                                "    - Handler type: vide\n"
                                "    - Handler name: Video\n"
                                "}");
    // 19 bytes is one short of the 20 fixed bytes between the full header and the name.
    EXPECT_EQ(ReadError<HDLR>(Concat({FullHeader(0), Zeros(19)})), notEnoughData);
}

TEST(STSD, HoldsTheSampleEntriesPresentWhateverTheCountSays)
{
    // An 8-byte header plus a 92-byte payload makes 100 bytes.
    const Bytes avc1 = MakeBox("avc1", Bytes(92, 0xAB));
    ASSERT_EQ(avc1.size(), 100u);

    Parser parser;
    // The entry count says 5 but only one entry is present. Entries are read until the payload
    // ends, not by the count.
    auto   one = ReadPayload<STSD>(Concat({FullHeader(0), BigEndian32(5), avc1}), parser);
    ASSERT_EQ(one->GetBoxes().size(), 1u);
    EXPECT_EQ(one->GetBoxes()[0]->GetName(), "avc1");
    EXPECT_EQ(one->GetBoxes()[0]->GetData(), Bytes(92, 0xAB));
    EXPECT_EQ(one->GetBox("avc1"), one->GetBoxes()[0]);
    EXPECT_EQ(one->ToString(), "[ stsd ]\n"
                               "{\n"
                               "    - Version: 0\n"
                               "    - Flags:   0x00000000\n"
                               "}\n"
                               "{\n"
                               "    [ avc1 ]\n"
                               "}");

    // A count of 0 still yields both entries that follow.
    auto two = ReadPayload<STSD>(Concat({FullHeader(0), BigEndian32(0), avc1, MakeBox("hvc1")}), parser);
    ASSERT_EQ(two->GetBoxes().size(), 2u);
    EXPECT_EQ(two->GetBoxes()[1]->GetName(), "hvc1");

    // A count of 1 with no entry bytes is not an error. The description then leaves out the
    // children block.
    auto none = ReadPayload<STSD>(Concat({FullHeader(0), BigEndian32(1)}), parser);
    EXPECT_TRUE(none->GetBoxes().empty());
    EXPECT_EQ(none->ToString(), "[ stsd ]\n"
                                "{\n"
                                "    - Version: 0\n"
                                "    - Flags:   0x00000000\n"
                                "}");

    // The payload ends 1 byte short of the 4-byte entry count.
    EXPECT_EQ(ReadError<STSD>(Concat({FullHeader(0), Zeros(3)})), notEnoughData);
    // An entry whose header declares 200 bytes, with only the header present, fails the read.
    EXPECT_EQ(ReadError<STSD>(Concat({FullHeader(0), BigEndian32(1), BigEndian32(200), Text("avc1")})), notEnoughData);

    // Copies share the entries but not the list.
    STSD copy(*one);
    // The copy's list grows on its own, while the null entry is dropped: the copy holds the shared
    // avc1 plus mp4a.
    copy.AddBox(std::make_shared<Box>("mp4a"));
    copy.AddBox(nullptr);
    EXPECT_EQ(copy.GetBoxes().size(), 2u);
    EXPECT_EQ(one->GetBoxes().size(), 1u);
    EXPECT_EQ(copy.GetBoxes()[0], one->GetBoxes()[0]);
}

TEST(STSS, ListsSampleNumbersInFileOrder)
{
    // The count 3 limits the read to three numbers, and the 2 trailing bytes are not read as an
    // entry.
    auto stss = ReadPayload<STSS>(Concat({FullHeader(0), BigEndian32(3), BigEndian32(1), BigEndian32(31), BigEndian32(61), Zeros(2)}));
    ASSERT_EQ(stss->GetEntryCount(), 3u);
    EXPECT_EQ(stss->GetSampleNumber(1), 31u);
    EXPECT_EQ(stss->ToString(), "[ stss ]\n"
                                "{\n"
                                "    - Version:       0\n"
                                "    - Flags:         0x00000000\n"
                                "    - Sample Number: 1\n"
                                "    - Sample Number: 31\n"
                                "    - Sample Number: 61\n"
                                "}");
    // Indexing is bounds-checked: index == count throws, and so does any index on an empty table.
    EXPECT_THROW(stss->GetSampleNumber(3), std::out_of_range);
    EXPECT_THROW(STSS().GetSampleNumber(0), std::out_of_range);

    auto empty = ReadPayload<STSS>(Concat({FullHeader(0), BigEndian32(0)}));
    EXPECT_EQ(empty->GetEntryCount(), 0u);
    EXPECT_EQ(empty->ToString(), "[ stss ]\n"
                                 "{\n"
                                 "    - Version: 0\n"
                                 "    - Flags:   0x00000000\n"
                                 "}");
}

TEST(STTS, ListsCountAndOffsetPairs)
{
    // Each entry is a sample count word followed by a sample offset word.
    auto stts = ReadPayload<STTS>(Concat({FullHeader(0), BigEndian32(2), BigEndian32(10), BigEndian32(512), BigEndian32(1), BigEndian32(1024)}));
    ASSERT_EQ(stts->GetEntryCount(), 2u);
    EXPECT_EQ(stts->GetSampleCount(0), 10u);
    EXPECT_EQ(stts->GetSampleOffset(1), 1024u);
    EXPECT_EQ(stts->ToString(), "[ stts ]\n"
                                "{\n"
                                "    - Version:       0\n"
                                "    - Flags:         0x00000000\n"
                                "    - Sample Count:  10\n"
                                "    - Sample Offset: 512\n"
                                "    - Sample Count:  1\n"
                                "    - Sample Offset: 1024\n"
                                "}");
    EXPECT_THROW(stts->GetSampleCount(2), std::out_of_range);
    // Even the largest index is checked rather than wrapping.
    EXPECT_THROW(stts->GetSampleOffset(UINT64_MAX), std::out_of_range);
}

TEST(SampleTables, CountsBeyondThePayloadFailAtItsEndAndKeepWholeEntries)
{
    // Crafted counts: nothing is set aside for them; the entries present are read, then the
    // stream runs out.
    Parser parser;
    STTS   stts;
    // The count is 0xFFFFFFFF but the payload holds one full pair (10, 512) and half of another.
    // Only the whole pair is kept before the short read throws.
    BinaryDataStream runs(Concat({FullHeader(0), BigEndian32(0xFFFFFFFF), BigEndian32(10), BigEndian32(512), BigEndian32(3)}));
    EXPECT_EQ(ErrorOf([&] { stts.ReadData(parser, runs); }), notEnoughData);
    ASSERT_EQ(stts.GetEntryCount(), 1u);
    EXPECT_EQ(stts.GetSampleOffset(0), 512u);
    // Four properties: version, flags, and one count and offset pair.
    EXPECT_EQ(stts.GetDisplayableProperties().size(), 4u);

    STSS             stss;
    // Two whole sample numbers fit before the data ends.
    BinaryDataStream numbers(Concat({FullHeader(0), BigEndian32(0xFFFFFFFF), BigEndian32(1), BigEndian32(26)}));
    EXPECT_EQ(ErrorOf([&] { stss.ReadData(parser, numbers); }), notEnoughData);
    EXPECT_EQ(stss.GetEntryCount(), 2u);

    // 16 bytes hold only two of the three pairs that were declared.
    EXPECT_EQ(ReadError<STTS>(Concat({FullHeader(0), BigEndian32(3), Zeros(16)})), notEnoughData);
    // The payload ends before the entry count.
    EXPECT_EQ(ReadError<STSS>(Concat({FullHeader(0), Zeros(2)})), notEnoughData);

    // A second read appends to what is there.
    BinaryDataStream more(Concat({FullHeader(0), BigEndian32(1), BigEndian32(51)}));
    // The entries already in the table stay, and the new one goes after them at index 2.
    stss.ReadData(parser, more);
    EXPECT_EQ(stss.GetEntryCount(), 3u);
    EXPECT_EQ(stss.GetSampleNumber(2), 51u);
}

TEST(MovieBoxes, TheParserMakesEachBoxFromItsType)
{
    Parser parser;
    // The parser picks each box's class from its type code, and the created box keeps that code as
    // its name.
    EXPECT_TRUE(std::dynamic_pointer_cast<FTYP>(parser.CreateBox("ftyp", 0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<MVHD>(parser.CreateBox("mvhd", 0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<TKHD>(parser.CreateBox("tkhd", 0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<MDHD>(parser.CreateBox("mdhd", 0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<HDLR>(parser.CreateBox("hdlr", 0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<STSD>(parser.CreateBox("stsd", 0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<STSS>(parser.CreateBox("stss", 0)));
    EXPECT_TRUE(std::dynamic_pointer_cast<STTS>(parser.CreateBox("stts", 0)));
    EXPECT_EQ(parser.CreateBox("mvhd", 0)->GetName(), "mvhd");
}

// Files made by ffmpeg: the boxes hold what ffmpeg was asked to write.
class MovieBoxesRealFiles : public ::testing::Test
{
protected:
    // What each generated file should show: major brand, resulting string style, video size,
    // sample entry type, and whether a second, sound track exists.
    struct Expected
    {
        std::string file;
        std::string majorBrand;
        StringType  stringType;
        int         width;
        int         height;
        std::string sampleEntry;
        bool        audio;
    };

    // Runs once for the suite. The sizes, the audio flag and the 25000 track timescale passed here
    // are what the expectations below check.
    static void SetUpTestSuite()
    {
        folder = std::make_unique<TempDir>();
        MakeVideo(folder->File("h264.mp4"), {"libx264", 320, 240, 2, true, "-video_track_timescale 25000"});
        MakeVideo(folder->File("h265.mp4"), {"libx265", 640, 360, 2, false, "-video_track_timescale 25000"});
        MakeVideo(folder->File("h264.mov"), {"libx264", 352, 288, 2, true, "-video_track_timescale 25000"});
    }

    // Releases the folder after the suite's last test.
    static void TearDownTestSuite() { folder.reset(); }

    static std::unique_ptr<TempDir> folder;
};

std::unique_ptr<TempDir> MovieBoxesRealFiles::folder;

TEST_F(MovieBoxesRealFiles, HeadersHandlersAndSampleTablesMatchWhatFfmpegWrote)
{
    // The .mov file's "qt  " brand switches the parser to Pascal strings, yet its handler names
    // must still read correctly.
    const Expected files[] = {
        {"h264.mp4", "isom", StringType::NULLTerminated, 320, 240, "avc1", true},
        {"h265.mp4", "isom", StringType::NULLTerminated, 640, 360, "hvc1", false},
        {"h264.mov", "qt  ", StringType::Pascal, 352, 288, "avc1", true},
    };
    for (const Expected& e : files)
    {
        SCOPED_TRACE(e.file);
        Parser parser;
        parser.AddOption(Parser::Options::SkipMediaDataPayload);
        parser.Parse(folder->File(e.file));
        auto root = parser.GetFile();

        auto ftyp = std::dynamic_pointer_cast<FTYP>(root->GetBox("ftyp"));
        ASSERT_TRUE(ftyp);
        EXPECT_EQ(ftyp->GetMajorBrand(), e.majorBrand);
        EXPECT_EQ(parser.GetPreferredStringType(), e.stringType);

        auto mvhd = std::dynamic_pointer_cast<MVHD>(Walk(root, {"moov", "mvhd"}));
        ASSERT_TRUE(mvhd);
        EXPECT_EQ(mvhd->GetTimescale(), 1000u);
        EXPECT_EQ(mvhd->GetDuration(), 2000u);
        EXPECT_EQ(mvhd->GetRate(), 0x00010000u);
        EXPECT_EQ(mvhd->GetMatrix().ToString(), identityText);
        // The next track ID is one past the last track: 3 with a sound track, 2 without.
        EXPECT_EQ(mvhd->GetNextTrackID(), e.audio ? 3u : 2u);

        auto tracks = std::dynamic_pointer_cast<Container>(root->GetBox("moov"))->GetBoxes("trak");
        // GetBoxes returns every trak in order, and the first one is the video track.
        ASSERT_EQ(tracks.size(), e.audio ? 2u : 1u);

        auto tkhd = std::dynamic_pointer_cast<TKHD>(Walk(tracks[0], {"tkhd"}));
        ASSERT_TRUE(tkhd);
        EXPECT_EQ(tkhd->GetTrackID(), 1u);
        // The 16.16 width and height are whole numbers here, so truncating to int loses nothing.
        EXPECT_EQ(int(tkhd->GetWidth()), e.width);
        EXPECT_EQ(int(tkhd->GetHeight()), e.height);

        auto mdhd = std::dynamic_pointer_cast<MDHD>(Walk(tracks[0], {"mdia", "mdhd"}));
        ASSERT_TRUE(mdhd);
        EXPECT_EQ(mdhd->GetTimescale(), 25000u);
        // 50000 units at 25000 per second is the same 2 seconds as the movie header's 2000 at 1000
        // per second.
        EXPECT_EQ(mdhd->GetDuration(), 50000u);

        auto hdlr = std::dynamic_pointer_cast<HDLR>(Walk(tracks[0], {"mdia", "hdlr"}));
        ASSERT_TRUE(hdlr);
        EXPECT_EQ(hdlr->GetHandlerType(), "vide");
        EXPECT_EQ(hdlr->GetHandlerName(), "VideoHandler");

        auto stbl = Walk(tracks[0], {"mdia", "minf", "stbl"});
        auto stsd = std::dynamic_pointer_cast<STSD>(Walk(stbl, {"stsd"}));
        ASSERT_TRUE(stsd);
        ASSERT_EQ(stsd->GetBoxes().size(), 1u);
        EXPECT_EQ(stsd->GetBoxes()[0]->GetName(), e.sampleEntry);

        // 50 frames at 25 fps, each 1000 units of 1/25000 s; a key frame starts every second.
        auto stts = std::dynamic_pointer_cast<STTS>(Walk(stbl, {"stts"}));
        ASSERT_TRUE(stts);
        uint64_t samples = 0;
        // The counts may be split over several entries, so they are summed. Each entry must still
        // have offset 1000.
        for (uint64_t i = 0; i < stts->GetEntryCount(); ++i)
        {
            samples += stts->GetSampleCount(i);
            EXPECT_EQ(stts->GetSampleOffset(i), 1000u);
        }
        EXPECT_EQ(samples, 50u);
        auto stss = std::dynamic_pointer_cast<STSS>(Walk(stbl, {"stss"}));
        ASSERT_TRUE(stss);
        ASSERT_GE(stss->GetEntryCount(), 2u);
        // Sample numbers start at 1, so with 25 frames per second the second key frame is sample
        // 26.
        EXPECT_EQ(stss->GetSampleNumber(0), 1u);
        EXPECT_EQ(stss->GetSampleNumber(1), 26u);

        if (e.audio)
        {
            auto sound = std::dynamic_pointer_cast<HDLR>(Walk(tracks[1], {"mdia", "hdlr"}));
            ASSERT_TRUE(sound);
            EXPECT_EQ(sound->GetHandlerType(), "soun");
            EXPECT_EQ(sound->GetHandlerName(), "SoundHandler");
            auto audioHeader = std::dynamic_pointer_cast<MDHD>(Walk(tracks[1], {"mdia", "mdhd"}));
            ASSERT_TRUE(audioHeader);
            EXPECT_EQ(audioHeader->GetTimescale(), 44100u);
            // Walking into stsd works because it is a container of its sample entries.
            EXPECT_TRUE(Walk(tracks[1], {"mdia", "minf", "stbl", "stsd", "mp4a"}));
            auto audioTrack = std::dynamic_pointer_cast<TKHD>(Walk(tracks[1], {"tkhd"}));
            ASSERT_TRUE(audioTrack);
            // The sound track has zero width, and its volume is the raw word 0x0100.
            EXPECT_EQ(audioTrack->GetWidth(), 0.0f);
            EXPECT_EQ(audioTrack->GetVolume(), 0x0100u);
        }

        // The whole-tree description reaches down to the nested stsd box.
        EXPECT_NE(root->ToString().find("[ stsd ]"), std::string::npos);
    }
}
