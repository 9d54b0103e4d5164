/*
 * Tests the box tree the parser builds from bytes made by the BoxBytes helpers. It checks the
 * exact ToString output, the offsets and sizes the container reader records, that payload reads
 * stay within each box, how malformed headers fail, skipping of media data, large payloads, the
 * nesting limit, single-box descriptions, the text helpers and copy semantics. ReadContainer hands
 * a payload straight to ContainerBox::ReadData, so that children can be tested without a file
 * around them.
 */
#include <ISOBMFF/ISOBMFF.hpp>

#include "BoxBytes.hpp"
#include "BoxTesting.hpp"

#include <gtest/gtest.h>

using namespace TestSupport;
using ISOBMFF::Parser;

namespace
{
    // A container payload read on its own, as a parent box's reader hands it over.
    std::shared_ptr<ISOBMFF::ContainerBox> ReadContainer(const Bytes& payload, Parser& parser)
    {
        auto                      box = std::make_shared<ISOBMFF::ContainerBox>("test");
        // The stream's file offset of 100 is added to each child's offset, so the first child is
        // at 100.
        ISOBMFF::BinaryDataStream stream(payload, 100);
        box->ReadData(parser, stream);
        return box;
    }
}

TEST(BoxModel, WorkedExamplePrintsExactly)
{
    // An empty free box, then dinf holding a dref full box whose payload is an entry count of 1
    // followed by a url full box with flags 1.
    const Bytes file = Concat({MakeBox("free"), MakeBox("dinf", MakeFullBox("dref", 0, 0, Concat({BigEndian32(1), MakeFullBox("url ", 0, 1)})))});

    Parser parser;
    parser.Parse(file);
    EXPECT_EQ(parser.GetFile()->ToString(),
              "[ ISOBMFF::File ]\n"
              "{\n"
              "    [ free ]\n"
              "    [ dinf ]\n"
              "    {\n"
              "        [ dref ]\n"
              "        {\n"
              "            - Version: 0\n"
              "            - Flags:   0x00000000\n"
              "        }\n"
              "        {\n"
              "            [ url  ]\n"
              "            {\n"
              "                - Version: 0\n"
              "                - Flags:   0x00000001\n"
              "            }\n"
              "        }\n"
              "    }\n"
              "}");
}

TEST(BoxModel, ContainerReaderRecordsOffsetsSizesAndPayloads)
{
    Parser parser;
    // A 64-bit size of 24 gives an 8-byte payload; offsets are those of the size fields.
    auto box = ReadContainer(Concat({MakeLargeBox("abcd", Bytes(8, 7)), MakeBox("abcd", {1, 2}), MakeBox("wxyz")}), parser);

    auto children = box->GetBoxes();
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]->GetOffset(), 100u);
    EXPECT_EQ(children[0]->GetData(), Bytes(8, 7));
    EXPECT_EQ(children[1]->GetOffset(), 124u);
    EXPECT_EQ(children[2]->GetOffset(), 134u);
    // The large box is 8 + 8 + 8 = 24 bytes at 100, the next is 8 + 2 = 10 bytes at 124, and the
    // last is 8 bytes at 134. That makes 24 + 10 + 8 = 42.
    EXPECT_EQ(box->GetBoxSize(), 42u);

    // GetBox returns the first child with exactly that name, and matching is case-sensitive;
    // GetBoxes returns every match in order.
    EXPECT_EQ(box->GetBox("abcd"), children[0]);
    EXPECT_EQ(box->GetBoxes("abcd"), (std::vector<std::shared_ptr<ISOBMFF::Box>>{children[0], children[1]}));
    EXPECT_EQ(box->GetBox("ABCD"), nullptr);

    auto empty = ReadContainer({}, parser);
    EXPECT_TRUE(empty->GetBoxes().empty());
    EXPECT_EQ(empty->GetBoxSize(), 0u);
}

TEST(BoxModel, ChildrenReadOnlyTheirOwnPayload)
{
    Parser parser;
    // "free" is read as a plain box; a full box whose payload is longer than its word leaves
    // the rest unread without shifting its sibling.
    parser.RegisterBox("full", [] { return std::make_shared<ISOBMFF::FullBox>("full"); });
    // The 4-byte version and flags word is followed by three bytes that stay unread, and the
    // sibling still starts at its own header.
    auto box = ReadContainer(Concat({MakeFullBox("full", 2, 3, {9, 9, 9}), MakeBox("next", {5})}), parser);
    ASSERT_EQ(box->GetBoxes().size(), 2u);
    EXPECT_EQ(box->GetBoxes()[1]->GetData(), Bytes{5});

    // A full box whose payload is shorter than its word fails.
    EXPECT_THROW(ReadContainer(MakeBox("full", {1, 2}), parser), std::runtime_error);
}

TEST(BoxModel, MalformedChildHeadersFail)
{
    const std::string notEnough = "Invalid read - Not enough data available";
    struct Case
    {
        const char* what;
        Bytes       payload;
        std::string error;
    };
    // Headers below 8 bytes, or below 16 with a 64-bit size, fail, as do sizes past the data and
    // headers cut short. When skipped, an mdat is passed over by seeking, so its two failures show
    // seek and cast messages instead.
    const Case cases[] = {
        {"size 0", Concat({BigEndian32(0), Text("abcd")}), notEnough},
        {"size 7", Concat({BigEndian32(7), Text("abcd")}), notEnough},
        {"64-bit size 15", Concat({BigEndian32(1), Text("abcd"), BigEndian64(15)}), notEnough},
        {"size past the data", Concat({BigEndian32(100), Text("abcd")}), notEnough},
        {"three stray bytes", Concat({MakeBox("free"), Bytes{1, 2, 3}}), notEnough},
        {"no 64-bit size", Concat({BigEndian32(1), Text("abcd"), Bytes{0, 0}}), notEnough},
        {"skipped mdat below its header", Concat({BigEndian32(4), Text("mdat")}), "Bad numeric cast"},
        {"skipped mdat past the data", Concat({BigEndian32(100), Text("mdat")}), "Invalid seek offset"},
    };
    for (const Case& c : cases)
    {
        Parser parser;
        parser.AddOption(Parser::Options::SkipMediaDataPayload);
        auto box = std::make_shared<ISOBMFF::ContainerBox>("test");
        // A child added by hand is present before the read, yet GetBoxSize is 0 after every failed
        // read.
        box->AddBox(std::make_shared<ISOBMFF::Box>("keep"));
        ISOBMFF::BinaryDataStream stream(c.payload);
        try
        {
            box->ReadData(parser, stream);
            // Reached only if ReadData returned without throwing.
            ADD_FAILURE() << c.what << ": no error";
        }
        catch (const std::runtime_error& e)
        {
            EXPECT_EQ(e.what(), c.error) << c.what;
        }
        EXPECT_EQ(box->GetBoxSize(), 0u) << c.what;
    }
}

TEST(BoxModel, MediaDataIsSkippedOnlyWhenAsked)
{
    const Bytes file = Concat({MakeBox("free"), MakeBox("mdat", {1, 2, 3}), MakeBox("MDAT", {4}), MakeBox("skip", {5})});

    Parser skipping;
    skipping.AddOption(Parser::Options::SkipMediaDataPayload);
    skipping.Parse(file);
    auto boxes = skipping.GetFile()->GetBoxes();
    ASSERT_EQ(boxes.size(), 4u);
    // The skipped mdat keeps its offset, 8 bytes after the empty free box, but holds no data.
    // "MDAT" and "skip" are read normally, since names are matched case-sensitively.
    EXPECT_EQ(boxes[1]->GetOffset(), 8u);
    EXPECT_TRUE(boxes[1]->GetData().empty());
    EXPECT_EQ(boxes[2]->GetData(), Bytes{4});
    EXPECT_EQ(boxes[3]->GetData(), Bytes{5});

    Parser reading;
    reading.Parse(file);
    EXPECT_EQ(reading.GetFile()->GetBoxes()[1]->GetData(), (Bytes{1, 2, 3}));
}

TEST(BoxModel, LargePayloadsStayInTheSourceUntilAsked)
{
    Bytes big(ISOBMFF::Limits::maxInMemoryPayloadBytes + 10);
    // The first and last bytes are marked, so a shifted or cut copy fails the comparison; GetData
    // still returns the whole payload.
    big.front() = 0xAB;
    big.back()  = 0xCD;
    Parser parser;
    parser.Parse(Concat({MakeBox("free"), MakeBox("blob", big)}));
    EXPECT_EQ(parser.GetFile()->GetBox("blob")->GetData(), big);
}

TEST(BoxModel, NestingDepthIsBounded)
{
    // depth "moov" headers, each holding the next; written at once, not box by box.
    auto nested = [](uint32_t depth) {
        Bytes file = MakeBox("free");
        for (uint32_t level = 0; level < depth; ++level)
        {
            // For depth 3 the sizes are 24, 16 and 8, each header enclosing the next, with the
            // innermost box empty.
            const Bytes header = Concat({BigEndian32(8 * (depth - level)), Text("moov")});
            file.insert(file.end(), header.begin(), header.end());
        }
        return file;
    };

    Parser parser;
    // Exactly the maximum depth parses, and one level more fails with the depth error.
    EXPECT_NO_THROW(parser.Parse(nested(ISOBMFF::Limits::maxNestingDepth)));
    EXPECT_EQ(ParseError(parser, nested(ISOBMFF::Limits::maxNestingDepth + 1)), "Boxes are nested too deeply");
    // Far deeper than any stack would survive unbounded.
    EXPECT_EQ(ParseError(parser, nested(100000)), "Boxes are nested too deeply");
}

TEST(BoxModel, DescriptionsOfSingleBoxes)
{
    EXPECT_EQ(ISOBMFF::Box("abcd").ToString(), "[ abcd ]");
    // A plain box prints only its bracketed name, and an empty File prints no braces.
    EXPECT_EQ(ISOBMFF::File().ToString(), "[ ISOBMFF::File ]");

    ISOBMFF::FullBox full("full");
    full.SetVersion(1);
    // Flags are printed as eight hex digits, so 0xABCDEF becomes 0x00ABCDEF.
    full.SetFlags(0xABCDEF);
    std::ostringstream os;
    os << full;
    EXPECT_EQ(os.str(), "[ full ]\n{\n    - Version: 1\n    - Flags:   0x00ABCDEF\n}");
}

TEST(BoxModel, TextHelpers)
{
    using namespace ISOBMFF::Utils;
    EXPECT_EQ(Pad("ab", 1), "ab");
    // Pad fills with spaces up to the width and never cuts a longer string.
    EXPECT_EQ(Pad("ab", 5), "ab   ");
    EXPECT_EQ(ToHexString(uint8_t(10)), "0x0A");
    EXPECT_EQ(ToHexString(uint8_t(255)), "0xFF");
    EXPECT_EQ(ToHexString(uint16_t(0xBEEF)), "0xBEEF");
    EXPECT_EQ(ToHexString(uint32_t(1)), "0x00000001");
    // Each integer type prints its full width in uppercase hex: 2, 4, 8 or 16 digits after "0x".
    EXPECT_EQ(ToHexString(uint64_t(0x123456789ABCDEF0)), "0x123456789ABCDEF0");
    // Byte vectors print as space-separated pairs without the prefix.
    EXPECT_EQ(ToHexString(Bytes{0x0A, 0xFF, 0x00}), "0A FF 00");
    EXPECT_EQ(ToString({}), "");
    EXPECT_EQ(ToString({"one"}), "one");
    EXPECT_EQ(ToString({"one", "two"}), "one, two");
}

TEST(BoxModel, CopiesShareChildrenButNotTheirLists)
{
    ISOBMFF::ContainerBox original("moov");
    auto                  child = std::make_shared<ISOBMFF::FullBox>("full");
    original.AddBox(child);
    // A null child is ignored, so the list keeps one entry.
    original.AddBox(nullptr);
    ASSERT_EQ(original.GetBoxes().size(), 1u);

    ISOBMFF::ContainerBox copy(original);
    child->SetVersion(7);
    // The copy shares the child objects, so a change made through child shows in the copy.
    EXPECT_EQ(std::dynamic_pointer_cast<ISOBMFF::FullBox>(copy.GetBoxes()[0])->GetVersion(), 7);
    copy.AddBox(std::make_shared<ISOBMFF::Box>("more"));
    // Each copy has its own list: adding to the copy leaves the original at one child.
    EXPECT_EQ(original.GetBoxes().size(), 1u);

    ISOBMFF::ContainerBox other("trak");
    // swap exchanges both the names and the child lists.
    ISOBMFF::swap(copy, other);
    EXPECT_EQ(other.GetName(), "moov");
    EXPECT_EQ(other.GetBoxes().size(), 2u);
    EXPECT_EQ(copy.GetName(), "trak");
}
