/*
 * Tests for the item boxes (iloc, pixi, pitm, infe, iinf, iref, ipma, ipco, ispe, irot, colr,
 * hvcC, schm, frma). Each test builds big-endian payloads by hand and reads them in one of two
 * ways: ReadPayload, ReadError and ErrorOf read a lone payload, while Parse runs a whole Parser
 * over a file so that its type registrations and its per-parser state apply. The checks cover
 * field widths chosen by version and flags, the exact ToString text, counts bounded by the bytes
 * left and by named limits, what stays after a read fails, and how copies and swap share or
 * exchange state.
 */
#include <ISOBMFF/ISOBMFF.hpp>

#include "BoxBytes.hpp"
#include "BoxTesting.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace ISOBMFF;
using namespace TestSupport;

namespace
{
    // Writes the most significant byte first and truncates each byte through the uint8_t cast, so
    // 0x1234 gives {0x12, 0x34}.
    Bytes BigEndian16(uint16_t value)
    {
        return {uint8_t(value >> 8), uint8_t(value)};
    }

    // The version goes in the top byte and the flags in the low 24 bits, so version 1 with flags 1
    // gives 01 00 00 01. Flags must fit in 24 bits or they merge into the version byte.
    Bytes FullHeader(uint8_t version, uint32_t flags = 0)
    {
        return BigEndian32(uint32_t(version) << 24 | flags);
    }

    // Parses a file of a "free" box followed by the given box and returns that box, made by
    // the parser's default registrations.
    template <typename T>
    std::shared_ptr<T> Parse(const Bytes& box, Parser& parser)
    {
        // The leading free box makes the tested box the second top-level box, so it starts after
        // the free box's header; the iinf test checks that this offset is 8.
        parser.Parse(Concat({MakeBox("free"), box}));
        auto boxes = parser.GetFile()->GetBoxes();
        // Returns null if the file does not hold exactly two boxes or if the second one is of
        // another class. Every caller asserts non-null before using the result.
        return boxes.size() == 2 ? std::dynamic_pointer_cast<T>(boxes[1]) : nullptr;
    }

    // Holds the expected index, offset and length of a single extent, so ExpectExtent can compare
    // all three at once.
    struct ExtentValues
    {
        uint64_t index, offset, length;
    };

    // The ASSERT inside this void helper ends only the helper on a wrong extent count. The calling
    // test keeps running but is still marked failed.
    void ExpectExtent(const ILOC::Item& item, ExtentValues expected)
    {
        auto extents = item.GetExtents();
        ASSERT_EQ(extents.size(), 1u);
        EXPECT_EQ(extents[0]->GetIndex(), expected.index);
        EXPECT_EQ(extents[0]->GetOffset(), expected.offset);
        EXPECT_EQ(extents[0]->GetLength(), expected.length);
    }

    // An item location payload: version, the two size bytes, the item count and the items.
    Bytes ItemLocations(uint8_t version, uint8_t sizes, uint8_t moreSizes, uint32_t count, const Bytes& items)
    {
        // The item count is 16 bits before version 2 and 32 bits from version 2 on. For example,
        // version 2 with count 1 gives 00 00 00 01 after the size bytes.
        return Concat({FullHeader(version), {sizes, moreSizes}, version < 2 ? BigEndian16(uint16_t(count)) : BigEndian32(count), items});
    }
}

// Reads one item per case and checks every header nibble, every item field and the single extent,
// for each version and for size combinations that add or drop fields.
TEST(ILOC, ReadsEachVersionsItemAndExtentLayout)
{
    // In sizes the high nibble is the offset size and the low nibble the length size. In moreSizes
    // the high nibble is the base offset size and the low nibble the index size, each in bytes.
    struct Case
    {
        const char*  name;
        uint8_t      version, sizes, moreSizes;
        Bytes        item;
        uint32_t     itemID;
        uint8_t      constructionMethod;
        uint16_t     dataReferenceIndex;
        uint64_t     baseOffset;
        ExtentValues extent;
    };
    // Extent body shared by most cases: a 4-byte offset of 256, then a 4-byte length of 512,
    // matching size nibbles of 4 and 4.
    const Bytes offset256Length512 = Concat({BigEndian32(256), BigEndian32(512)});
    // Take the version 1 case: a 16-bit ID of 1, a 16-bit construction field of 0, a data
    // reference index of 0, an extent count of 1, then a 4-byte index of 7 (index size 4). In
    // version 2 the bytes FF F3 yield construction method 3, so only the low four bits count. Base
    // offset size 8 (0x80) reads 4096 as 8 bytes. Offset size 3 reads no offset, so it stays 0 and
    // only the length follows. Version 3 begins directly with the data reference index.
    const Case  cases[] = {
        {"version 0", 0, 0x44, 0x00, Concat({BigEndian16(1), BigEndian16(0), BigEndian16(1), offset256Length512}), 1, 0, 0, 0, {0, 256, 512}},
        {"version 1 with index", 1, 0x44, 0x04,
         Concat({BigEndian16(1), BigEndian16(0), BigEndian16(0), BigEndian16(1), BigEndian32(7), offset256Length512}), 1, 0, 0, 0, {7, 256, 512}},
        {"version 0 ignores the index size", 0, 0x44, 0x04, Concat({BigEndian16(1), BigEndian16(0), BigEndian16(1), offset256Length512}), 1, 0, 0, 0, {0, 256, 512}},
        {"2-byte offsets", 0, 0x24, 0x00, Concat({BigEndian16(1), BigEndian16(0), BigEndian16(1), BigEndian16(256), BigEndian32(512)}), 1, 0, 0, 0, {0, 256, 512}},
        {"offset size 3 selects no field", 0, 0x34, 0x00, Concat({BigEndian16(1), BigEndian16(0), BigEndian16(1), BigEndian32(512)}), 1, 0, 0, 0, {0, 0, 512}},
        {"version 2: 32-bit IDs, construction method, 8-byte base offset", 2, 0x44, 0x80,
         Concat({BigEndian32(65536), {0xFF, 0xF3}, BigEndian16(2), BigEndian64(4096), BigEndian16(1), offset256Length512}), 65536, 3, 2, 4096, {0, 256, 512}},
        {"version 3: no item ID, no construction method", 3, 0x44, 0x00, Concat({BigEndian16(5), BigEndian16(1), offset256Length512}), 0, 0, 5, 0, {0, 256, 512}},
    };
    for (const Case& c : cases)
    {
        // Names the case in any failure message from inside the loop.
        SCOPED_TRACE(c.name);
        auto box = ReadPayload<ILOC>(ItemLocations(c.version, c.sizes, c.moreSizes, 1, c.item));
        EXPECT_EQ(box->GetVersion(), c.version);
        // The box keeps the nibbles as read, so 0x44 yields 4 and 4, and 0x80 yields a base offset
        // size of 8 with an index size of 0.
        EXPECT_EQ(box->GetOffsetSize(), c.sizes >> 4);
        EXPECT_EQ(box->GetLengthSize(), c.sizes & 0x0F);
        EXPECT_EQ(box->GetBaseOffsetSize(), c.moreSizes >> 4);
        EXPECT_EQ(box->GetIndexSize(), c.moreSizes & 0x0F);
        ASSERT_EQ(box->GetItems().size(), 1u);
        const auto item = box->GetItems()[0];
        EXPECT_EQ(item->GetItemID(), c.itemID);
        EXPECT_EQ(item->GetConstructionMethod(), c.constructionMethod);
        EXPECT_EQ(item->GetDataReferenceIndex(), c.dataReferenceIndex);
        EXPECT_EQ(item->GetBaseOffset(), c.baseOffset);
        ExpectExtent(*item, c.extent);
        // Looking up the case's ID returns the very pointer held in the list. In version 3, where
        // no ID is read, that ID is 0.
        EXPECT_EQ(box->GetItem(c.itemID), item);
    }
}

TEST(ILOC, DescribesItsItemsAndExtents)
{
    Parser parser;
    // Reads through the full parser so that the iloc registration makes the ILOC. Index size 4 is
    // set but ignored in version 0.
    auto   box = Parse<ILOC>(MakeBox("iloc", ItemLocations(0, 0x44, 0x04, 1, Concat({BigEndian16(1), BigEndian16(0), BigEndian16(1), BigEndian32(256), BigEndian32(512)}))), parser);
    ASSERT_NE(box, nullptr);
    // Version 0 prints no "Index size" line, and its extent shows index 0. Each item and each
    // extent gets its own nested block after its fields.
    EXPECT_EQ(box->ToString(),
              "[ iloc ]\n"
              "{\n"
              "    - Version:          0\n"
              "    - Flags:            0x00000000\n"
              "    - Offset size:      4\n"
              "    - Length size:      4\n"
              "    - Base offset size: 0\n"
              "    - Items:            1\n"
              "}\n"
              "{\n"
              "    [ Item ]\n"
              "    {\n"
              "        - Item ID:              1\n"
              "        - Construction method:  0\n"
              "        - Data reference index: 0\n"
              "        - Base offset:          0\n"
              "        - Extent count:         1\n"
              "    }\n"
              "    {\n"
              "        [ Extent ]\n"
              "        {\n"
              "            - Index:  0\n"
              "            - Offset: 256\n"
              "            - Length: 512\n"
              "        }\n"
              "    }\n"
              "}");

    // ToString follows the current version, not the version read: after SetVersion(1) the index
    // size line appears with the stored 4, and with version 3 it is gone again.
    box->SetVersion(1);
    EXPECT_NE(box->ToString().find("- Index size:       4\n"), std::string::npos);
    box->SetVersion(3);
    EXPECT_EQ(box->ToString().find("Index size"), std::string::npos);
}

TEST(ILOC, LooksUpTheFirstItemOfAnIDAndKeepsItemsReadBeforeAFailure)
{
    // Two items share ID 1 and differ only in their extents (10/20 against 30/40), which tells the
    // lookup which one it found.
    const Bytes item1  = Concat({BigEndian16(1), BigEndian16(0), BigEndian16(1), BigEndian32(10), BigEndian32(20)});
    const Bytes item1b = Concat({BigEndian16(1), BigEndian16(0), BigEndian16(1), BigEndian32(30), BigEndian32(40)});

    auto box = ReadPayload<ILOC>(ItemLocations(0, 0x44, 0x00, 2, Concat({item1, item1b})));
    ASSERT_EQ(box->GetItems().size(), 2u);
    // GetItem returns the first item with a matching ID, and null when none matches.
    EXPECT_EQ(box->GetItem(1), box->GetItems()[0]);
    EXPECT_EQ(box->GetItem(2), nullptr);

    // A count of 0 with no item bytes reads as an empty list without error.
    EXPECT_TRUE(ReadPayload<ILOC>(ItemLocations(0, 0x44, 0x00, 0, {}))->GetItems().empty());

    // The third item's extent ends early.
    Parser           parser;
    // Reads straight into a default-constructed box so the object is still there to inspect after
    // the read throws.
    ILOC             partial;
    // The third item has a complete header and one extent, but only its 4-byte offset is present;
    // the 4-byte length is missing.
    BinaryDataStream stream(ItemLocations(0, 0x44, 0x00, 3, Concat({item1, item1b, BigEndian16(3), BigEndian16(0), BigEndian16(1), BigEndian32(50)})));
    EXPECT_EQ(ErrorOf([&] { partial.ReadData(parser, stream); }), notEnoughData);
    // The two complete items stay in the list, and the header fields read before the items keep
    // their values.
    EXPECT_EQ(partial.GetItems().size(), 2u);
    EXPECT_EQ(partial.GetOffsetSize(), 4u);
}

TEST(ILOC, DeclaredItemsAndExtentsAreBoundedByThePayloadAndTheLimit)
{
    // Extents with all three fields absent take no bytes: a few bytes of items declaring
    // 65535 of them each would otherwise make hundreds of thousands of objects.
    Bytes fourGreedyItems;
    // Each item is a 16-bit ID, a data reference index of 0 and an extent count of 65535. With all
    // sizes 0 each extent takes no bytes, so each item takes only 6 bytes.
    for (uint16_t id = 1; id <= 4; ++id)
        fourGreedyItems = Concat({fourGreedyItems, BigEndian16(id), BigEndian16(0), BigEndian16(0xFFFF)});
    // The four items take only 24 bytes after the header, far too few for the entries they
    // declare, so the read is refused with this message.
    EXPECT_EQ(ReadError<ILOC>(ItemLocations(0, 0x00, 0x00, 4, fourGreedyItems)), "Too many item locations");

    // Within the payload's bytes such extents are read, all 0.
    auto modest = ReadPayload<ILOC>(ItemLocations(0, 0x00, 0x00, 1, Concat({BigEndian16(1), BigEndian16(0), BigEndian16(2)})));
    ASSERT_EQ(modest->GetItems().size(), 1u);
    ASSERT_EQ(modest->GetItems()[0]->GetExtents().size(), 2u);
    // A field of size 0 is never read, so it stays 0.
    EXPECT_EQ(modest->GetItems()[0]->GetExtents()[1]->GetLength(), 0u);

    // A payload large enough to hold them still may not pass the named limit: four such
    // items and their extents fill it exactly, five go past it.
    const Bytes padding(Limits::maxItemLocationEntries + 1024, 0);
    auto        atLimit = ReadPayload<ILOC>(Concat({ItemLocations(0, 0x00, 0x00, 4, fourGreedyItems), padding}));
    // Each item counts once for itself and once for each of its 65535 extents, so four items make
    // 4 × 65536 = 262144 entries, exactly the limit.
    EXPECT_EQ(atLimit->GetItems().size() * (1 + 0xFFFF), Limits::maxItemLocationEntries);
    // A fifth item raises the total to 5 × 65536, past the limit, even though the padding would
    // cover it.
    const Bytes fiveGreedyItems = Concat({fourGreedyItems, BigEndian16(5), BigEndian16(0), BigEndian16(0xFFFF)});
    EXPECT_EQ(ReadError<ILOC>(Concat({ItemLocations(0, 0x00, 0x00, 5, fiveGreedyItems), padding})), "Too many item locations");

    // Counts of records that take bytes are checked against the bytes left before any is made.
    EXPECT_EQ(ReadError<ILOC>(ItemLocations(2, 0x44, 0x00, 0xFFFFFFFF, Bytes(64, 0))), notEnoughData);
    // 65535 extents of 8 bytes each cannot fit in 16 bytes. The read fails on that count before
    // any extent is made.
    EXPECT_EQ(ReadError<ILOC>(ItemLocations(0, 0x44, 0x00, 1, Concat({BigEndian16(1), BigEndian16(0), BigEndian16(0xFFFF), Bytes(16, 0)}))),
              notEnoughData);
}

// pixi has a version and flags, which are read, but ToString leaves them out and prints only the
// channel count and one block per channel.
TEST(PIXI, ReadsChannelsAndShowsNoVersionOrFlags)
{
    // Version 1, flags 1, three channels of 8 bits, then a stray 0xEE that the read leaves alone.
    auto box = ReadPayload<PIXI>(Concat({FullHeader(1, 1), {3, 8, 8, 8, 0xEE}}));
    EXPECT_EQ(box->GetVersion(), 1u);
    EXPECT_EQ(box->ToString(),
              "[ pixi ]\n"
              "{\n"
              "    - Channels: 3\n"
              "}\n"
              "{\n"
              "    [ Channel ]\n"
              "    {\n"
              "        - Bits per channel: 8\n"
              "    }\n"
              "    [ Channel ]\n"
              "    {\n"
              "        - Bits per channel: 8\n"
              "    }\n"
              "    [ Channel ]\n"
              "    {\n"
              "        - Bits per channel: 8\n"
              "    }\n"
              "}");
    // With zero channels, ToString prints no child block at all.
    EXPECT_EQ(ReadPayload<PIXI>(Concat({FullHeader(0), {0}}))->ToString(), "[ pixi ]\n{\n    - Channels: 0\n}");
}

TEST(PIXI, AppendsToItsChannelsAndKeepsThoseReadBeforeAFailure)
{
    Parser parser;
    PIXI   box;
    // The null channel is dropped, so the box holds one channel before the read.
    box.AddChannel(std::make_shared<PIXI::Channel>());
    box.AddChannel(nullptr);
    // Declares two channels but supplies only one bit depth (10).
    BinaryDataStream stream(Concat({FullHeader(0), {2, 10}}));
    EXPECT_EQ(ErrorOf([&] { box.ReadData(parser, stream); }), notEnoughData);
    // The read appends to the existing channels rather than replacing them: the channel added
    // earlier plus the one read before the failure make two, and the last holds 10.
    ASSERT_EQ(box.GetChannels().size(), 2u);
    EXPECT_EQ(box.GetChannels()[1]->GetBitsPerChannel(), 10u);
}

// Version 0 reads a 16-bit item ID and versions 1 and 2 read 32 bits. A trailing byte is ignored,
// and a 32-bit ID given only 2 bytes fails.
TEST(PITM, ItemIDWidthFollowsTheVersion)
{
    EXPECT_EQ(ReadPayload<PITM>(Concat({FullHeader(0), BigEndian16(5), {0xFF}}))->GetItemID(), 5u);
    EXPECT_EQ(ReadPayload<PITM>(Concat({FullHeader(1), BigEndian32(70000)}))->GetItemID(), 70000u);
    EXPECT_EQ(ReadPayload<PITM>(Concat({FullHeader(2), BigEndian32(5)}))->GetItemID(), 5u);
    EXPECT_EQ(ReadError<PITM>(Concat({FullHeader(1), BigEndian16(5)})), notEnoughData);
    EXPECT_EQ(ReadPayload<PITM>(Concat({FullHeader(0), BigEndian16(5)}))->ToString(),
              "[ pitm ]\n{\n    - Version: 0\n    - Flags:   0x00000000\n    - Item ID: 5\n}");
}

// Reads one infe per case with the parser's preferred string type and checks every field; fields a
// version does not carry stay empty or 0.
TEST(INFE, ReadsEachVersionsLayout)
{
    struct Case
    {
        const char*        name;
        // Chooses whether each string is read up to a zero byte or after a length byte.
        Parser::StringType strings;
        Bytes              payload;
        uint32_t           itemID;
        uint16_t           protection;
        // Named name_ because the field name holds the case label.
        std::string        type, name_, contentType, encoding, uriType;
    };
    // Version 0 reads the ID, the protection index, then the name, content type and encoding; the
    // unterminated "ignored" is never read. In the length-prefixed case, 3 "pic" is followed by a
    // zero byte, an empty content type, then 2 "gz". Version 2 adds a four-character item type
    // before the name, "mime" adds a content type and an empty encoding, and "uri " adds the URI
    // type. Version 3 widens the ID to 32 bits, and version 4 reads no ID at all.
    const Case cases[] = {
        {"version 0", Parser::StringType::NULLTerminated,
         Concat({FullHeader(0), BigEndian16(7), BigEndian16(1), Text("pic"), {0}, Text("image/png"), {0}, Text("gzip"), {0}, Text("ignored")}),
         7, 1, "", "pic", "image/png", "gzip", ""},
        {"version 0, length-prefixed", Parser::StringType::Pascal,
         Concat({FullHeader(0), BigEndian16(7), BigEndian16(0), {3}, Text("pic"), {0}, {2}, Text("gz")}), 7, 0, "", "pic", "", "gz", ""},
        {"version 2 image", Parser::StringType::NULLTerminated, Concat({FullHeader(2), BigEndian16(1), BigEndian16(0), Text("hvc1"), {0}}), 1, 0,
         "hvc1", "", "", "", ""},
        {"version 2 mime", Parser::StringType::NULLTerminated,
         Concat({FullHeader(2), BigEndian16(2), BigEndian16(0), Text("mime"), Text("xmp"), {0}, Text("application/rdf+xml"), {0}, {0}}), 2, 0,
         "mime", "xmp", "application/rdf+xml", "", ""},
        {"version 2 uri", Parser::StringType::NULLTerminated,
         Concat({FullHeader(2), BigEndian16(3), BigEndian16(0), Text("uri "), Text("u"), {0}, Text("urn:x"), {0}}), 3, 0, "uri ", "u", "", "",
         "urn:x"},
        {"version 3: 32-bit ID", Parser::StringType::NULLTerminated, Concat({FullHeader(3), BigEndian32(70000), BigEndian16(4), Text("Exif"), {0}}),
         70000, 4, "Exif", "", "", "", ""},
        {"version 4: no ID", Parser::StringType::NULLTerminated, Concat({FullHeader(4), BigEndian16(9), Text("grid"), Text("g"), {0}}), 0, 9, "grid",
         "g", "", "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Parser parser;
        parser.SetPreferredStringType(c.strings);
        auto box = ReadPayload<INFE>(c.payload, parser);
        EXPECT_EQ(box->GetItemID(), c.itemID);
        EXPECT_EQ(box->GetItemProtectionIndex(), c.protection);
        EXPECT_EQ(box->GetItemType(), c.type);
        EXPECT_EQ(box->GetItemName(), c.name_);
        EXPECT_EQ(box->GetContentType(), c.contentType);
        EXPECT_EQ(box->GetContentEncoding(), c.encoding);
        EXPECT_EQ(box->GetItemURIType(), c.uriType);
    }

    // Versions 0 and 1 need all three strings.
    EXPECT_EQ(ReadError<INFE>(Concat({FullHeader(1), BigEndian16(7), BigEndian16(0), Text("pic"), {0}, Text("image/png"), {0}})), notEnoughData);
}

// Every version prints the same nine lines, empty strings included, so the layout does not follow
// the fields read.
TEST(INFE, DescribesAllNinePropertiesInEveryVersion)
{
    auto box = ReadPayload<INFE>(Concat({FullHeader(2), BigEndian16(1), BigEndian16(0), Text("hvc1"), {0}}));
    EXPECT_EQ(box->ToString(),
              "[ infe ]\n"
              "{\n"
              "    - Version:               2\n"
              "    - Flags:                 0x00000000\n"
              "    - Item ID:               1\n"
              "    - Item protection index: 0\n"
              "    - Item type:             hvc1\n"
              "    - Item name:             \n"
              "    - Content type:          \n"
              "    - Content encoding:      \n"
              "    - Item URI type:         \n"
              "}");
}

TEST(IINF, HoldsTheItemInformationEntriesPresentWhateverTheCountSays)
{
    // Builds a version 2 infe box with a 16-bit ID, protection index 0 and a NUL-terminated item
    // type.
    auto entry = [](uint16_t id, const std::string& type) {
        return MakeFullBox("infe", 2, 0, Concat({BigEndian16(id), BigEndian16(0), Text(type), {0}}));
    };
    Parser parser;
    // The count says 2, but all three infe boxes are read and the free box between them is
    // dropped, so the count does not limit what is kept.
    auto   box = Parse<IINF>(MakeFullBox("iinf", 0, 0, Concat({BigEndian16(2), entry(1, "hvc1"), MakeBox("free"), entry(2, "hvc1"), entry(1, "Exif")})), parser);
    ASSERT_NE(box, nullptr);
    const auto entries = box->GetEntries();
    ASSERT_EQ(entries.size(), 3u);
    // The child box list and the entry list both hold only the three entries.
    EXPECT_EQ(box->GetBoxes().size(), 3u);
    EXPECT_EQ(box->GetBox("free"), nullptr);
    // The repeated ID 1 (the Exif entry) is never returned: the lookup finds the first entry with
    // the ID, and an absent ID gives null.
    EXPECT_EQ(box->GetItemInfo(1), entries[0]);
    EXPECT_EQ(box->GetItemInfo(2), entries[1]);
    EXPECT_EQ(box->GetItemInfo(3), nullptr);
    EXPECT_EQ(box->ToString().find("[ free ]"), std::string::npos);
    // Offset 8 shows the box started right after the free box placed in front by Parse.
    EXPECT_EQ(box->GetOffset(), 8u);

    // Version 1 counts with 32 bits; boxes that are not entries and empty pointers are dropped.
    auto wide = ReadPayload<IINF>(Concat({FullHeader(1), BigEndian32(0), entry(5, "hvc1")}));
    ASSERT_EQ(wide->GetEntries().size(), 1u);
    // AddBox with a box that is not an infe, AddBox with null and AddEntry with null all leave the
    // entry list at one.
    wide->AddBox(std::make_shared<Box>("free"));
    wide->AddBox(nullptr);
    wide->AddEntry(nullptr);
    EXPECT_EQ(wide->GetEntries().size(), 1u);

    // Entries that cannot be read leave the previous ones in place.
    BinaryDataStream broken(Concat({FullHeader(0), BigEndian16(1), MakeBox("infe", {0, 0})}));
    EXPECT_EQ(ErrorOf([&] { wide->ReadData(parser, broken); }), notEnoughData);
    EXPECT_EQ(wide->GetEntries().size(), 1u);
}

// Reads the same reference payload under dimg, thmb and cdsc inside an iref of each version and
// checks that every child parses alike.
TEST(IREF, ReferenceWidthsFollowTheVersion)
{
    struct Case
    {
        uint8_t               version;
        Bytes                 payload;
        uint32_t              from;
        std::vector<uint32_t> to;
    };
    // In version 0, from-ID 1, a 16-bit count of 2, then IDs 2 and 3. In version 1 the IDs widen
    // to 32 bits but the count stays 16 bits. A count of 0 gives an empty list. Under version 2 no
    // IDs are kept, and, as the loop checks, no raw data either.
    const Case cases[] = {
        {0, Concat({BigEndian16(1), BigEndian16(2), BigEndian16(2), BigEndian16(3)}), 1, {2, 3}},
        {1, Concat({BigEndian32(70000), BigEndian16(2), BigEndian32(2), BigEndian32(70001)}), 70000, {2, 70001}},
        {0, Concat({BigEndian16(4), BigEndian16(0)}), 4, {}},
        {2, Concat({BigEndian16(1), BigEndian16(1), BigEndian16(2)}), 0, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(int(c.version));
        Parser parser;
        // Uses a fresh parser for each case, since the reference version is parser state.
        auto   box = Parse<IREF>(MakeFullBox("iref", c.version, 0, Concat({MakeBox("dimg", c.payload), MakeBox("thmb", c.payload), MakeBox("cdsc", c.payload)})), parser);
        ASSERT_NE(box, nullptr);
        const auto children = box->GetBoxes();
        ASSERT_EQ(children.size(), 3u);
        EXPECT_NE(std::dynamic_pointer_cast<DIMG>(children[0]), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<THMB>(children[1]), nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<CDSC>(children[2]), nullptr);
        for (const auto& child : children)
        {
            // All three reference types share SingleItemTypeReferenceBox, which holds the from and
            // to IDs.
            auto reference = std::dynamic_pointer_cast<SingleItemTypeReferenceBox>(child);
            EXPECT_EQ(reference->GetFromItemID(), c.from);
            EXPECT_EQ(reference->GetToItemIDs(), c.to);
            // Empty raw data shows that the payload went into the ID fields rather than being kept
            // as bytes.
            EXPECT_TRUE(reference->GetData().empty());
        }
    }
}

TEST(IREF, DescribesItsReferencesAndKeepsUnknownTypesRaw)
{
    Parser parser;
    // dimg is a known reference type. auxl is not, so it stays a plain box.
    auto   box = Parse<IREF>(MakeFullBox("iref", 0, 0, Concat({MakeBox("dimg", Concat({BigEndian16(1), BigEndian16(2), BigEndian16(2), BigEndian16(3)})),
                                                                MakeBox("auxl", Concat({BigEndian16(1), BigEndian16(0)}))})),
                                 parser);
    ASSERT_NE(box, nullptr);
    // The unknown auxl child prints only its name, while dimg lists its to-IDs separated by
    // commas.
    EXPECT_EQ(box->ToString(),
              "[ iref ]\n"
              "{\n"
              "    - Version: 0\n"
              "    - Flags:   0x00000000\n"
              "}\n"
              "{\n"
              "    [ dimg ]\n"
              "    {\n"
              "        - From item ID: 1\n"
              "        - To item IDs:  2, 3\n"
              "    }\n"
              "    [ auxl ]\n"
              "}");
    // The auxl box keeps its whole payload as raw bytes.
    EXPECT_EQ(box->GetBox("auxl")->GetData(), Concat({BigEndian16(1), BigEndian16(0)}));
}

// The parser knows an iref version only while it reads that box's own children, and the version is
// cleared whether the box ends normally or by an error.
TEST(IREF, TheVersionIsKnownOnlyWhileItsOwnChildrenAreRead)
{
    const Bytes reference = Concat({BigEndian16(1), BigEndian16(1), BigEndian16(2)});

    // Outside an item reference box a reference keeps its payload raw.
    Parser parser;
    // Read at top level, with no iref version known, the dimg keeps its payload raw and its IDs
    // keep their defaults.
    auto   alone = Parse<DIMG>(MakeBox("dimg", reference), parser);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->GetData(), reference);
    EXPECT_EQ(alone->GetFromItemID(), 0u);
    EXPECT_TRUE(alone->GetToItemIDs().empty());

    // A nested item reference box forgets the version when it ends, so its parent's later
    // children read raw.
    auto outer = Parse<IREF>(MakeFullBox("iref", 0, 0, Concat({MakeFullBox("iref", 1, 0), MakeBox("thmb", reference)})), parser);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->GetBox("thmb")->GetData(), reference);
    // The same parser shows no version after the whole parse.
    EXPECT_FALSE(parser.GetItemReferenceVersion());

    // A reference whose IDs run past its payload fails, and the version is forgotten too.
    Parser failing;
    // The count is 2, but only one 16-bit ID follows.
    EXPECT_EQ(ErrorOf([&] { Parse<IREF>(MakeFullBox("iref", 0, 0, MakeBox("dimg", Concat({BigEndian16(1), BigEndian16(2), BigEndian16(2)}))), failing); }),
              notEnoughData);
    EXPECT_FALSE(failing.GetItemReferenceVersion());
    // A version 1 count of 65535 with no IDs fails as not enough data.
    EXPECT_EQ(ErrorOf([&] { Parse<IREF>(MakeFullBox("iref", 1, 0, MakeBox("dimg", Concat({BigEndian32(1), BigEndian16(0xFFFF)}))), failing); }),
              notEnoughData);
    EXPECT_FALSE(failing.GetItemReferenceVersion());
}

// Reads one ipma entry per case. The version sets the item ID width and flags bit 0 sets the
// association width.
TEST(IPMA, WidthsFollowTheVersionAndFlagsBit0)
{
    struct Case
    {
        const char* name;
        uint8_t     version;
        uint32_t    flags;
        Bytes       entry;
        uint32_t    itemID;
        // Each pair is the expected essential flag and property index, in order.
        std::vector<std::pair<bool, uint16_t>> associations;
    };
    // A 1-byte association keeps the essential flag in its top bit and the index in the low 7
    // bits: 0x83 gives yes/3 and 0x01 gives no/1. With flags bit 0 each association is 2 bytes
    // with a 15-bit index: 80 01 gives yes/1 and 7F FF gives no/32767. Version 1 reads a 32-bit
    // item ID before the 1-byte association count.
    const Case cases[] = {
        {"version 0, 1-byte associations", 0, 0, Concat({BigEndian16(1), {2, 0x83, 0x01}}), 1, {{true, 3}, {false, 1}}},
        {"version 1, 32-bit item IDs", 1, 0, Concat({BigEndian32(70000), {1, 0x7F}}), 70000, {{false, 127}}},
        {"flags bit 0, 2-byte associations", 0, 0x000003, Concat({BigEndian16(2), {2, 0x80, 0x01, 0x7F, 0xFF}}), 2, {{true, 1}, {false, 32767}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A 32-bit entry count of 1, then the entry, then a stray byte that is ignored.
        auto box = ReadPayload<IPMA>(Concat({FullHeader(c.version, c.flags), BigEndian32(1), c.entry, {0xEE}}));
        ASSERT_EQ(box->GetEntries().size(), 1u);
        auto entry = box->GetEntry(c.itemID);
        ASSERT_NE(entry, nullptr);
        const auto associations = entry->GetAssociations();
        ASSERT_EQ(associations.size(), c.associations.size());
        for (size_t i = 0; i < associations.size(); ++i)
        {
            EXPECT_EQ(associations[i]->GetEssential(), c.associations[i].first);
            EXPECT_EQ(associations[i]->GetPropertyIndex(), c.associations[i].second);
        }
    }
}

TEST(IPMA, DescribesEntriesAndAssociationsWithoutVersionOrFlags)
{
    Parser parser;
    // Two entries with the same item ID 1; the second has no associations.
    auto   box = Parse<IPMA>(MakeFullBox("ipma", 0, 0, Concat({BigEndian32(2), BigEndian16(1), {1, 0x81}, BigEndian16(1), {0}})), parser);
    ASSERT_NE(box, nullptr);
    // GetEntry returns the first entry with the ID, and null for an ID no entry has.
    EXPECT_EQ(box->GetEntry(1), box->GetEntries()[0]);
    EXPECT_EQ(box->GetEntry(2), nullptr);
    // No version or flags lines are printed, and an entry with no associations prints no child
    // block.
    EXPECT_EQ(box->ToString(),
              "[ ipma ]\n"
              "{\n"
              "    - Entries: 2\n"
              "}\n"
              "{\n"
              "    [ Entry ]\n"
              "    {\n"
              "        - Item ID:      1\n"
              "        - Associations: 1\n"
              "    }\n"
              "    {\n"
              "        [ Association ]\n"
              "        {\n"
              "            - Essential:      yes\n"
              "            - Property index: 1\n"
              "        }\n"
              "    }\n"
              "    [ Entry ]\n"
              "    {\n"
              "        - Item ID:      1\n"
              "        - Associations: 0\n"
              "    }\n"
              "}");
    EXPECT_EQ(ReadPayload<IPMA>(Concat({FullHeader(0), BigEndian32(0)}))->ToString(), "[ ipma ]\n{\n    - Entries: 0\n}");
}

TEST(IPMA, CountsBeyondThePayloadFailAndEmptyPointersAreIgnored)
{
    // A count of 2 with one entry fails, and so does a count of 0xFFFFFFFF, rather than trying to
    // create that many entries.
    EXPECT_EQ(ReadError<IPMA>(Concat({FullHeader(0), BigEndian32(2), BigEndian16(1), {0}})), notEnoughData);
    EXPECT_EQ(ReadError<IPMA>(Concat({FullHeader(0), BigEndian32(0xFFFFFFFF), BigEndian16(1), {0}})), notEnoughData);
    // With flags bit 0, two 2-byte associations are declared but only three bytes follow.
    EXPECT_EQ(ReadError<IPMA>(Concat({FullHeader(0, 1), BigEndian32(1), BigEndian16(1), {2, 0x80, 0x01, 0x80}})), notEnoughData);

    // Lookups and descriptions walk the lists, so an empty pointer must never get in.
    IPMA box;
    // A null entry is dropped.
    box.AddEntry(nullptr);
    auto entry = std::make_shared<IPMA::Entry>();
    entry->SetItemID(4);
    // A null association is dropped too, so the entry stays empty.
    entry->AddAssociation(nullptr);
    box.AddEntry(entry);
    EXPECT_EQ(box.GetEntries().size(), 1u);
    EXPECT_TRUE(entry->GetAssociations().empty());
    EXPECT_EQ(box.GetEntry(4), entry);
    EXPECT_EQ(box.GetEntry(5), nullptr);
    EXPECT_NE(box.ToString().find("- Associations: 0"), std::string::npos);
    // An entry with no associations resolves to no properties, even against an empty container.
    EXPECT_TRUE(IPCO().GetProperties(*entry).empty());
}

TEST(IPCO, ResolvesAssociationsToItsChildrenCountedFromOne)
{
    Parser parser;
    // Three children in order: ispe, an unknown type and irot. The unknown child still takes a
    // position.
    auto   container = Parse<IPCO>(MakeBox("ipco", Concat({MakeFullBox("ispe", 0, 0, Concat({BigEndian32(64), BigEndian32(48)})), MakeBox("zzzz"), MakeBox("irot", {1})})), parser);
    ASSERT_NE(container, nullptr);
    const auto children = container->GetBoxes();
    ASSERT_EQ(children.size(), 3u);

    // Builds an association with only the property index set.
    auto association = [](uint16_t index) {
        IPMA::Entry::Association a;
        a.SetPropertyIndex(index);
        return a;
    };
    // Association indexes count from 1, so 0 gives null, 2 and 3 map to children[1] and [2], and 4
    // runs past the end. GetPropertyAtIndex counts from 0 instead.
    EXPECT_EQ(container->GetProperty(association(0)), nullptr);
    EXPECT_EQ(container->GetProperty(association(2)), children[1]);
    EXPECT_EQ(container->GetProperty(association(3)), children[2]);
    EXPECT_EQ(container->GetProperty(association(4)), nullptr);
    EXPECT_EQ(container->GetPropertyAtIndex(2), children[2]);
    EXPECT_EQ(container->GetPropertyAtIndex(3), nullptr);

    // Against the first two children only: 1 resolves, 0 and 9 are left out.
    IPCO        twoProperties;
    IPMA::Entry entry;
    twoProperties.AddBox(children[0]);
    twoProperties.AddBox(children[1]);
    // The indexes are added in the order 1, 0, 9. Against two children only 1 resolves, so the
    // result holds only the first child, and 0 and 9 are skipped without error.
    for (uint16_t index : {1, 0, 9})
        entry.AddAssociation(std::make_shared<IPMA::Entry::Association>(association(index)));
    EXPECT_EQ(twoProperties.GetProperties(entry), std::vector<std::shared_ptr<Box>>{children[0]});
    // A default-constructed container takes the name ipco.
    EXPECT_EQ(twoProperties.GetName(), "ipco");
}

TEST(ImageProperties, ReadTheirFieldsAndDescribeThem)
{
    // A 32-bit width and a 32-bit height after the full box header; the trailing bytes {1, 2} are
    // ignored.
    auto size = ReadPayload<ISPE>(Concat({FullHeader(0), BigEndian32(640), BigEndian32(480), {1, 2}}));
    EXPECT_EQ(size->GetDisplayWidth(), 640u);
    EXPECT_EQ(size->GetDisplayHeight(), 480u);
    EXPECT_EQ(size->ToString(),
              "[ ispe ]\n{\n    - Version:        0\n    - Flags:          0x00000000\n    - Display width:  640\n    - Display height: 480\n}");
    // Only the width is present, so the read fails as not enough data.
    EXPECT_EQ(ReadError<ISPE>(Concat({FullHeader(0), BigEndian32(640)})), notEnoughData);

    // The angle is the low two bits of its one byte: 0xFF gives 3 and 0x04 gives 0. An empty
    // payload fails.
    EXPECT_EQ(ReadPayload<IROT>({0xFF})->GetAngle(), 3u);
    EXPECT_EQ(ReadPayload<IROT>({0x04})->GetAngle(), 0u);
    EXPECT_EQ(ReadPayload<IROT>({0x01})->ToString(), "[ irot ]\n{\n    - Angle: 1\n}");
    EXPECT_EQ(ReadError<IROT>({}), notEnoughData);
}

TEST(COLR, ReadsByColourType)
{
    // nclx is followed by 16-bit primaries, transfer characteristics and matrix coefficients, each
    // 1 here. The next byte's top bit is the full range flag, so 0x80 gives yes, and the trailing
    // 0xEE is ignored.
    auto nclx = ReadPayload<COLR>(Concat({Text("nclx"), {0, 1, 0, 1, 0, 1, 0x80, 0xEE}}));
    EXPECT_EQ(nclx->GetColourPrimaries(), 1u);
    EXPECT_EQ(nclx->GetTransferCharacteristics(), 1u);
    EXPECT_EQ(nclx->GetMatrixCoefficients(), 1u);
    EXPECT_TRUE(nclx->GetFullRangeFlag());
    EXPECT_EQ(nclx->ToString(),
              "[ colr ]\n"
              "{\n"
              "    - Colour type:              nclx\n"
              "    - Colour primaries:         1\n"
              "    - Transfer characteristics: 1\n"
              "    - Matrix coefficients:      1\n"
              "    - Full range flag:          yes\n"
              "}");
    // Without the full range byte, the read fails.
    EXPECT_EQ(ReadError<COLR>(Concat({Text("nclx"), {0, 1, 0, 1, 0, 1}})), notEnoughData);

    // After "prof" the rest of the payload becomes the ICC profile, not raw data.
    auto prof = ReadPayload<COLR>(Concat({Text("prof"), {0x00, 0x0A, 0xFF}}));
    EXPECT_EQ(prof->GetICCProfile(), (Bytes{0x00, 0x0A, 0xFF}));
    EXPECT_TRUE(prof->GetData().empty());
    EXPECT_EQ(prof->ToString(), "[ colr ]\n{\n    - Colour type: prof\n    - ICC profile: 00 0A FF\n}");
    // rICC also reads a profile, which is empty here and printed as an empty line.
    EXPECT_EQ(ReadPayload<COLR>(Text("rICC"))->ToString(), "[ colr ]\n{\n    - Colour type: rICC\n    - ICC profile: \n}");

    // Unrecognised types, nclx in capitals among them, keep the rest as raw data.
    auto other = ReadPayload<COLR>(Concat({Text("NCLX"), {0, 1, 0, 1, 0, 1, 0x80}}));
    EXPECT_EQ(other->GetData(), (Bytes{0, 1, 0, 1, 0, 1, 0x80}));
    EXPECT_FALSE(other->GetFullRangeFlag());
    EXPECT_TRUE(other->GetICCProfile().empty());
    EXPECT_EQ(other->ToString(), "[ colr ]\n{\n    - Colour type: NCLX\n}");
    // The colour type needs four bytes, so three fail.
    EXPECT_EQ(ReadError<COLR>(Text("prf")), notEnoughData);
}

namespace
{
    // A decoder configuration record: the fixed part with distinctive values, then the arrays.
    Bytes HevcConfiguration(uint8_t arrayCount, const Bytes& arrays)
    {
        // These bytes trace to the asserted values. Configuration version 1. 0x61 gives profile
        // space 1 (top 2 bits), tier flag 1 (next bit) and profile IDC 1. 0x90 leads the 6-byte
        // constraint flags, giving 0x900000000000. F0 10 gives min spatial segmentation 16 in its
        // low 12 bits. FD, FD, FA and F9 give a parallelism type and chroma format of 1 and bit
        // depths minus 8 of 2 and 1 in their low bits. 0x0F splits into constant frame rate 0, one
        // temporal layer, temporal ID nested 1 and length size minus one 3. The fixed part takes
        // 23 bytes in all, including the array count.
        return Concat({{1, 0x61}, BigEndian32(0x60000000), {0x90, 0, 0, 0, 0, 0}, {93}, {0xF0, 0x10}, {0xFD, 0xFD, 0xFA, 0xF9}, BigEndian16(25),
                       {0x0F}, {arrayCount}, arrays});
    }

    // 0xA0 sets the completeness bit (top bit) with NAL unit type 32 in the low 6 bits, then one
    // unit of length 2 holding 40 01. In spsArray, 0x61 has completeness clear and type 33, with
    // one unit of length 0.
    const Bytes vpsArray = {0xA0, 0x00, 0x01, 0x00, 0x02, 0x40, 0x01};
    const Bytes spsArray = {0x61, 0x00, 0x01, 0x00, 0x00};
}

TEST(HVCC, ReadsTheRecordsBitFields)
{
    // Array count 3 with two arrays present: reading stops cleanly at the payload's end, and two
    // arrays are kept.
    auto box = ReadPayload<HVCC>(HevcConfiguration(3, Concat({vpsArray, spsArray})));
    EXPECT_EQ(box->GetConfigurationVersion(), 1u);
    EXPECT_EQ(box->GetGeneralProfileSpace(), 1u);
    EXPECT_EQ(box->GetGeneralTierFlag(), 1u);
    EXPECT_EQ(box->GetGeneralProfileIDC(), 1u);
    EXPECT_EQ(box->GetGeneralProfileCompatibilityFlags(), 0x60000000u);
    EXPECT_EQ(box->GetGeneralConstraintIndicatorFlags(), 0x900000000000u);
    EXPECT_EQ(box->GetGeneralLevelIDC(), 93u);
    EXPECT_EQ(box->GetMinSpatialSegmentationIDC(), 16u);
    EXPECT_EQ(box->GetParallelismType(), 1u);
    EXPECT_EQ(box->GetChromaFormat(), 1u);
    EXPECT_EQ(box->GetBitDepthLumaMinus8(), 2u);
    EXPECT_EQ(box->GetBitDepthChromaMinus8(), 1u);
    EXPECT_EQ(box->GetAvgFrameRate(), 25u);
    EXPECT_EQ(box->GetConstantFrameRate(), 0u);
    EXPECT_EQ(box->GetNumTemporalLayers(), 1u);
    EXPECT_EQ(box->GetTemporalIdNested(), 1u);
    EXPECT_EQ(box->GetLengthSizeMinusOne(), 3u);

    // An array count beyond the arrays present stops at the end of the payload.
    const auto arrays = box->GetArrays();
    ASSERT_EQ(arrays.size(), 2u);
    EXPECT_TRUE(arrays[0]->GetArrayCompleteness());
    EXPECT_EQ(arrays[0]->GetNALUnitType(), 32u);
    ASSERT_EQ(arrays[0]->GetNALUnits().size(), 1u);
    EXPECT_EQ(arrays[0]->GetNALUnits()[0]->GetData(), (Bytes{0x40, 0x01}));
    EXPECT_FALSE(arrays[1]->GetArrayCompleteness());
    EXPECT_EQ(arrays[1]->GetNALUnitType(), 33u);
    EXPECT_TRUE(arrays[1]->GetNALUnits()[0]->GetData().empty());

    // With array count 0 the trailing array bytes are not read.
    EXPECT_TRUE(ReadPayload<HVCC>(HevcConfiguration(0, vpsArray))->GetArrays().empty());
}

TEST(HVCC, DescribesTheRecordThenItsArraysAndNALUnits)
{
    Parser parser;
    auto   box = Parse<HVCC>(MakeBox("hvcC", HevcConfiguration(1, vpsArray)), parser);
    ASSERT_NE(box, nullptr);
    // The tier flag and both flag fields print in hexadecimal, and each array and each NAL unit
    // gets a nested block showing its data bytes and size.
    EXPECT_EQ(box->ToString(),
              "[ hvcC ]\n"
              "{\n"
              "    - Configuration version:               1\n"
              "    - General profile space:               1\n"
              "    - General tier flag:                   0x01\n"
              "    - General profile IDC:                 1\n"
              "    - General profile compatibility flags: 0x60000000\n"
              "    - General constraint indicator flags:  0x0000900000000000\n"
              "    - General level IDC:                   93\n"
              "    - Min spacial segmentation IDC:        16\n"
              "    - Parallelism type:                    1\n"
              "    - Chroma format:                       1\n"
              "    - Bit depth luma minus 8:              2\n"
              "    - Bit depth chroma minus 8:            1\n"
              "    - Avg frame rate:                      25\n"
              "    - Constant frame rate:                 0\n"
              "    - Num temporal layers:                 1\n"
              "    - Temporal id nested:                  1\n"
              "    - Length size minus one:               3\n"
              "    - Arrays:                              1\n"
              "}\n"
              "{\n"
              "    [ Array ]\n"
              "    {\n"
              "        - Array completeness: yes\n"
              "        - NAL unit type:      32\n"
              "        - NAL units:          1\n"
              "    }\n"
              "    {\n"
              "        [ NALUnit ]\n"
              "        {\n"
              "            - Data: 40 01\n"
              "            - Size: 2\n"
              "        }\n"
              "    }\n"
              "}");
}

TEST(HVCC, ShortRecordsArraysAndNALUnitsFail)
{
    // 22 bytes is one short of the 23-byte fixed part, so the read fails before any array.
    EXPECT_EQ(ReadError<HVCC>(Bytes(22, 0)), notEnoughData);
    // Two NAL units announced, one present.
    EXPECT_EQ(ReadError<HVCC>(HevcConfiguration(1, {0xA0, 0x00, 0x02, 0x00, 0x01, 0x40})), notEnoughData);
    // A NAL unit longer than the bytes left.
    EXPECT_EQ(ReadError<HVCC>(HevcConfiguration(1, {0xA0, 0x00, 0x01, 0x00, 0x03, 0x40, 0x01})), notEnoughData);
    // A NAL unit count far beyond the payload is refused before the list is made.
    EXPECT_EQ(ReadError<HVCC>(HevcConfiguration(1, {0xA0, 0xFF, 0xFF})), notEnoughData);
}

// Each case reads a schm payload. The type and version always parse, and the URI depends on flags
// bit 0 and the parser's string type.
TEST(SCHM, ReadsTheURIOnlyWhenFlagsBit0IsSet)
{
    struct Case
    {
        const char*        name;
        uint32_t           flags;
        Parser::StringType strings;
        Bytes              rest;
        std::string        uri, error;
    };
    // With flags 0 the URI bytes are left unread. Flags 3 still reads the URI, and the byte after
    // it is ignored. A length prefix of 4 reads "urn:" and leaves the trailing zero. A missing
    // terminator, or a length of 9 over 4 bytes, fails.
    const Case cases[] = {
        {"flags 0 ignore what follows", 0, Parser::StringType::NULLTerminated, Concat({Text("http://x"), {0}}), "", ""},
        {"flags 3: only bit 0 counts", 3, Parser::StringType::NULLTerminated, Concat({Text("http://x"), {0}, {7}}), "http://x", ""},
        {"length-prefixed", 1, Parser::StringType::Pascal, Concat({{4}, Text("urn:"), {0}}), "urn:", ""},
        {"no terminating zero", 1, Parser::StringType::NULLTerminated, Text("http://x"), "", notEnoughData},
        {"length past the end", 1, Parser::StringType::Pascal, Concat({{9}, Text("urn:")}), "", notEnoughData},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Parser parser;
        parser.SetPreferredStringType(c.strings);
        // A four-character scheme type and a 32-bit version of 65536 come before each case's
        // remaining bytes.
        const Bytes payload = Concat({FullHeader(0, c.flags), Text("cenc"), BigEndian32(65536), c.rest});
        // Runs the checks inside ErrorOf so a thrown read is reported as its message and compared
        // with the case's expected error. When the read throws, the field checks inside never run.
        EXPECT_EQ(ErrorOf([&] {
                      auto box = ReadPayload<SCHM>(payload, parser);
                      EXPECT_EQ(box->GetSchemeType(), "cenc");
                      EXPECT_EQ(box->GetSchemeVersion(), 65536u);
                      EXPECT_EQ(box->GetSchemeURI(), c.uri);
                  }),
                  c.error);
    }
    // A 3-byte version cannot fill its 32 bits.
    EXPECT_EQ(ReadError<SCHM>(Concat({FullHeader(0), Text("cenc"), {0, 1, 0}})), notEnoughData);

    // The URI line is printed even when the URI is empty.
    EXPECT_EQ(ReadPayload<SCHM>(Concat({FullHeader(0), Text("cenc"), BigEndian32(65536)}))->ToString(),
              "[ schm ]\n"
              "{\n"
              "    - Version:        0\n"
              "    - Flags:          0x00000000\n"
              "    - Scheme type:    cenc\n"
              "    - Scheme version: 65536\n"
              "    - Scheme URI:     \n"
              "}");
}

TEST(FRMA, KeepsTheFirstFourBytesAsTheDataFormat)
{
    Parser parser;
    // Only the first four bytes are kept, as the data format; the following "more" is neither kept
    // as raw data nor printed.
    auto   box = Parse<FRMA>(MakeBox("frma", Concat({Text("avc1"), Text("more")})), parser);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetDataFormat(), "avc1");
    EXPECT_TRUE(box->GetData().empty());
    EXPECT_EQ(box->ToString(), "[ frma ]\n{\n    - Data format: avc1\n}");
    // Three bytes cannot make a four-character format.
    EXPECT_EQ(ReadError<FRMA>(Text("avc")), notEnoughData);
}

TEST(ItemBoxes, TheParserMakesEachBoxFromItsType)
{
    // Each type string is paired with a check for the class the parser must create for it.
    const std::vector<std::pair<std::string, std::function<bool(const std::shared_ptr<Box>&)>>> types = {
        {"pitm", [](auto box) { return std::dynamic_pointer_cast<PITM>(box) != nullptr; }},
        {"iinf", [](auto box) { return std::dynamic_pointer_cast<IINF>(box) != nullptr; }},
        {"infe", [](auto box) { return std::dynamic_pointer_cast<INFE>(box) != nullptr; }},
        {"iloc", [](auto box) { return std::dynamic_pointer_cast<ILOC>(box) != nullptr; }},
        {"iref", [](auto box) { return std::dynamic_pointer_cast<IREF>(box) != nullptr; }},
        {"dimg", [](auto box) { return std::dynamic_pointer_cast<DIMG>(box) != nullptr; }},
        {"thmb", [](auto box) { return std::dynamic_pointer_cast<THMB>(box) != nullptr; }},
        {"cdsc", [](auto box) { return std::dynamic_pointer_cast<CDSC>(box) != nullptr; }},
        {"ipco", [](auto box) { return std::dynamic_pointer_cast<IPCO>(box) != nullptr; }},
        {"ipma", [](auto box) { return std::dynamic_pointer_cast<IPMA>(box) != nullptr; }},
        {"ispe", [](auto box) { return std::dynamic_pointer_cast<ISPE>(box) != nullptr; }},
        {"irot", [](auto box) { return std::dynamic_pointer_cast<IROT>(box) != nullptr; }},
        {"colr", [](auto box) { return std::dynamic_pointer_cast<COLR>(box) != nullptr; }},
        {"pixi", [](auto box) { return std::dynamic_pointer_cast<PIXI>(box) != nullptr; }},
        {"hvcC", [](auto box) { return std::dynamic_pointer_cast<HVCC>(box) != nullptr; }},
        {"frma", [](auto box) { return std::dynamic_pointer_cast<FRMA>(box) != nullptr; }},
        {"schm", [](auto box) { return std::dynamic_pointer_cast<SCHM>(box) != nullptr; }},
    };
    Parser parser;
    for (const auto& [type, isOfItsClass] : types)
    {
        // CreateBox builds an unread box of that type, recording 42 as its offset.
        auto box = parser.CreateBox(type, 42);
        EXPECT_TRUE(isOfItsClass(box)) << type;
        EXPECT_EQ(box->GetName(), type);
        EXPECT_EQ(box->GetOffset(), 42u);
    }
    // Type lookup is case-sensitive: hvcc does not make an HVCC.
    EXPECT_EQ(std::dynamic_pointer_cast<HVCC>(parser.CreateBox("hvcc", 0)), nullptr);
}

TEST(ItemBoxes, CopiesShareTheirRecordsAndSwapExchangesEveryLayer)
{
    // A version 1 iloc with one item that has no extents.
    auto original = ReadPayload<ILOC>(ItemLocations(1, 0x44, 0x00, 1, Concat({BigEndian16(1), BigEndian16(0), BigEndian16(0), BigEndian16(0)})));
    // The copy holds its own list but the same item pointers, so the lists compare equal.
    ILOC copy(*original);
    EXPECT_EQ(copy.GetItems(), original->GetItems());
    // Adding to the copy's list leaves the original with one item.
    copy.AddItem(std::make_shared<ILOC::Item>());
    EXPECT_EQ(original->GetItems().size(), 1u);
    // Changing an item through the copy shows in the original, because both point to the same
    // item.
    copy.GetItems()[0]->SetItemID(9);
    EXPECT_EQ(original->GetItem(9), original->GetItems()[0]);

    ILOC other;
    // swap exchanges both the base fields (version) and the iloc fields (sizes, items); the copy
    // takes the default state that other had.
    swap(other, copy);
    EXPECT_EQ(other.GetVersion(), 1u);
    EXPECT_EQ(other.GetOffsetSize(), 4u);
    EXPECT_EQ(other.GetItems().size(), 2u);
    EXPECT_EQ(copy.GetVersion(), 0u);
    EXPECT_TRUE(copy.GetItems().empty());

    ILOC::Item item;
    item.SetBaseOffset(5);
    // An item copied by value holds its own base offset, so changing the copy leaves the source at
    // 5.
    ILOC::Item itemCopy = item;
    itemCopy.SetBaseOffset(6);
    EXPECT_EQ(item.GetBaseOffset(), 5u);

    COLR colour;
    colour.SetICCProfile({1, 2});
    COLR colourCopy;
    // Copy assignment copies the ICC profile bytes, and later changes to the copy do not reach the
    // source.
    colourCopy = colour;
    colourCopy.SetICCProfile({3});
    EXPECT_EQ(colour.GetICCProfile(), (Bytes{1, 2}));

    IPCO properties;
    properties.AddBox(std::make_shared<ISPE>());
    // A copied container shares its child boxes, so index 0 gives the same pointer in both.
    IPCO propertiesCopy(properties);
    EXPECT_EQ(propertiesCopy.GetPropertyAtIndex(0), properties.GetPropertyAtIndex(0));
    // Moving keeps the one child in the new container.
    IPCO moved(std::move(propertiesCopy));
    EXPECT_EQ(moved.GetBoxes().size(), 1u);
}
