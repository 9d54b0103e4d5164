/*
 * Tests the maker-specific boxes that registerMakerBoxes adds to a Parser: the ipro branch with
 * sinf, schi, sibo and cert, and the prft, uuid and suep leaves. Each test builds a file by hand
 * from BoxBytes pieces, parses it through ParseFile and reaches the typed box with Child or
 * MetaChild. It then checks the decoded fields, the file offsets, the exception message for
 * malformed payloads, and what ToString prints. Some tests call ReadData directly on a box over a
 * BinaryDataStream to see what a second read or a copy does.
 */
#include "ByteArray.hpp"
#include "CERT.hpp"
#include "IPRO.hpp"
#include "MakerBoxes.hpp"
#include "PRFT.hpp"
#include "SIBO.hpp"
#include "SUEP.hpp"
#include "UUID.hpp"

#include "BoxBytes.hpp"
#include "BoxTesting.hpp"

#include <ISOBMFF/BinaryDataStream.hpp>
#include <ISOBMFF/ContainerBox.hpp>
#include <ISOBMFF/File.hpp>
#include <ISOBMFF/META.hpp>
#include <ISOBMFF/Parser.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

using namespace TestSupport;

namespace
{
    Bytes Ftyp(const std::string& brand = "isom")
    {
        // Major brand, minor version 0, then the same brand as the only compatible brand: 20 bytes
        // with the box header.
        return MakeBox("ftyp", Concat({Text(brand), BigEndian32(0), Text(brand)}));
    }

    // A parser set up as the player sets it up, over ftyp followed by the given boxes.
    std::shared_ptr<ISOBMFF::Parser> ParseFile(const Bytes& file,
                                               ISOBMFF::Parser::StringType strings = ISOBMFF::Parser::StringType::NULLTerminated)
    {
        // The string type is set before Parse so the boxes read with it; any parse error
        // propagates to the caller.
        auto parser = std::make_shared<ISOBMFF::Parser>();
        OFXParser::registerMakerBoxes(*parser);
        parser->SetPreferredStringType(strings);
        parser->Parse(file);
        return parser;
    }

    template <typename T>
    std::shared_ptr<T> Child(const ISOBMFF::Container& parent, const std::string& type)
    {
        // Null unless GetBox yields a box of class T.
        return std::dynamic_pointer_cast<T>(parent.GetBox(type));
    }

    template <typename T>
    std::shared_ptr<T> MetaChild(const ISOBMFF::Parser& parser, const std::string& type)
    {
        // Only a top-level meta of the META class is searched; otherwise the result is null.
        auto meta = Child<ISOBMFF::META>(*parser.GetFile(), "meta");
        return meta ? Child<T>(*meta, type) : nullptr;
    }

    // Where the header of the first box of that type starts: four bytes before its type.
    uint64_t HeaderOffsetOf(const Bytes& file, const std::string& type)
    {
        // The search matches the four characters anywhere, payloads included, so the type must not
        // appear earlier in the file and must lie at least four bytes in. For example, ftyp is 20
        // bytes and the meta full-box header 12, so an ipro right inside meta has its type at 36
        // and its header at 32.
        auto at = std::search(file.begin(), file.end(), type.begin(), type.end());
        return uint64_t(at - file.begin()) - 4;
    }

    Bytes Cstr(const std::string& text)
    {
        return Concat({Text(text), Bytes{0}});
    }

    Bytes SuepPayload(uint32_t count, const Bytes& records)
    {
        // The count is passed apart from the records so tests can make the two disagree.
        return Concat({BigEndian32(7), Cstr("CAM-0042 Vemo Dome"), Cstr("info one"), Cstr("00:11:22:33:44:55"),
                       BigEndian64(0x0102030405060708), Cstr("info two"), BigEndian32(count), records});
    }

    Bytes Channel(uint32_t number, const std::string& name)
    {
        // The second info string is empty, so its zero byte alone stands for it.
        return Concat({BigEndian32(number), Cstr(name), Cstr("a"), Cstr(""), Cstr("c")});
    }
}

TEST(MakerBoxes, ProtectionBranchKeepsSignatureCertificateAndTheirFileOffsets)
{
    Bytes signature(256);
    for (size_t i = 0; i < signature.size(); ++i)
        signature[i] = uint8_t(i % 251);
    const Bytes certificate = Text("0\x82 DER certificate bytes");

    const Bytes schi = MakeBox("schi", Concat({MakeBox("sibo", signature), MakeBox("cert", certificate)}));
    // Version 1, flags 0x000203, then the 16-bit child count 1 and one sinf.
    const Bytes ipro = MakeFullBox("ipro", 1, 0x000203, Concat({Bytes{0, 1}, MakeBox("sinf", schi)}));
    const Bytes file = Concat({Ftyp(), MakeFullBox("meta", 0, 0, ipro), MakeBox("free")});

    auto parser = ParseFile(file);
    auto iproBox = MetaChild<ISOBMFF::IPRO>(*parser, "ipro");
    ASSERT_TRUE(iproBox);
    EXPECT_EQ(iproBox->GetVersion(), 1);
    EXPECT_EQ(iproBox->GetFlags(), 0x000203u);
    EXPECT_EQ(iproBox->GetOffset(), HeaderOffsetOf(file, "ipro"));

    auto sinf = Child<ISOBMFF::ContainerBox>(*iproBox, "sinf");
    ASSERT_TRUE(sinf);
    auto schiBox = Child<ISOBMFF::ContainerBox>(*sinf, "schi");
    ASSERT_TRUE(schiBox);
    auto sibo = Child<ISOBMFF::SIBO>(*schiBox, "sibo");
    auto cert = Child<ISOBMFF::CERT>(*schiBox, "cert");
    ASSERT_TRUE(sibo && cert);

    EXPECT_EQ(sibo->GetSignature(), ISOBMFF::ToByteArray(signature));
    EXPECT_EQ(cert->GetCertificate(), ISOBMFF::ToByteArray(certificate));

    // The verifier finds the signature in the file from the box's offset alone.
    const uint64_t siboOffset = HeaderOffsetOf(file, "sibo");
    EXPECT_EQ(sibo->GetOffset(), siboOffset);
    EXPECT_EQ(cert->GetOffset(), HeaderOffsetOf(file, "cert"));
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin() + long(siboOffset) + 8));

    // The bytes live in the boxes' own state, not in the generic payload.
    EXPECT_TRUE(iproBox->GetData().empty());
    EXPECT_TRUE(sibo->GetData().empty());
    EXPECT_TRUE(cert->GetData().empty());
}

TEST(MakerBoxes, IproReadsItsHeaderFormAndItsBareForm)
{
    struct Case
    {
        const char*              name;
        Bytes                    payload;
        uint8_t                  version;
        uint32_t                 flags;
        std::vector<std::string> children;
        uint64_t                 firstChildAt;  // from the ipro payload's first byte
    };
    const Bytes sinfA = MakeBox("sinf", MakeBox("frma", Text("avc1")));
    const Bytes sinfB = MakeBox("sinf", MakeBox("schi"));
    // The first case starts straight with a sinf box and reads as version and flags 0. The other
    // two start with the version-and-flags word and a 16-bit count, so the first child is at
    // payload byte 6. 0x02000005 splits into version 2 and flags 5.
    const Case  cases[] = {
        {"bare form: no header or count consumed", Concat({sinfA, MakeBox("free")}), 0, 0, {"sinf", "free"}, 0},
        {"count 0 does not bound the children", Concat({BigEndian32(0x02000005), Bytes{0, 0}, sinfA, sinfB}), 2, 5, {"sinf", "sinf"}, 6},
        {"count 9 with a single child", Concat({BigEndian32(0), Bytes{0, 9}, sinfB}), 0, 0, {"sinf"}, 6},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // head ends where the ipro box begins, so the ipro payload starts at head.size() + 8,
        // which is 40.
        const Bytes head = Concat({Ftyp(), MakeFullBox("meta", 0, 0, {})});
        const Bytes file = Concat({Ftyp(), MakeFullBox("meta", 0, 0, MakeBox("ipro", c.payload))});
        auto        ipro = MetaChild<ISOBMFF::IPRO>(*ParseFile(file), "ipro");
        ASSERT_TRUE(ipro);
        EXPECT_EQ(ipro->GetVersion(), c.version);
        EXPECT_EQ(ipro->GetFlags(), c.flags);

        std::vector<std::string> names;
        for (const auto& child : ipro->GetBoxes())
            names.push_back(child->GetName());
        EXPECT_EQ(names, c.children);
        // With two sinf children, GetBox returns the first one listed.
        EXPECT_EQ(ipro->GetBoxes().front(), ipro->GetBox("sinf"));
        EXPECT_EQ(ipro->GetBoxes().front()->GetOffset(), head.size() + 8 + c.firstChildAt);
    }
}

TEST(MakerBoxes, MalformedIproFailsTheParse)
{
    struct Case
    {
        const char* name;
        Bytes       payload;
        std::string error;
    };
    const Case cases[] = {
        {"too short to peek past the version word", Bytes{0, 0, 0}, invalidSeek},
        {"only the six header bytes", Bytes{0, 0, 0, 0, 0, 1}, notEnoughData},
        {"stray bytes too few for a child header", Concat({BigEndian32(0), Bytes{0, 1}, Bytes(5, 0xAA)}), notEnoughData},
        {"bare sinf running past the payload", Concat({BigEndian32(100), Text("sinf")}), notEnoughData},
        {"child of header form running past the payload", Concat({BigEndian32(0), Bytes{0, 1}, BigEndian32(9), Text("sinf")}), notEnoughData},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes file = Concat({Ftyp(), MakeFullBox("meta", 0, 0, MakeBox("ipro", c.payload))});
        EXPECT_EQ(ErrorOf([&] { ParseFile(file); }), c.error);
    }
}

TEST(MakerBoxes, EmptySignatureAndCertificateReadAndTheBranchDescribesItself)
{
    const Bytes schi = MakeBox("schi", Concat({MakeBox("sibo"), MakeBox("cert")}));
    // sibo and cert boxes with no payload, under ipro version 0, flags 1 and count 1.
    const Bytes file = Concat({Ftyp(), MakeFullBox("meta", 0, 0, MakeFullBox("ipro", 0, 1, Concat({Bytes{0, 1}, MakeBox("sinf", schi)})))});

    auto parser = ParseFile(file);
    auto ipro   = MetaChild<ISOBMFF::IPRO>(*parser, "ipro");
    ASSERT_TRUE(ipro);
    auto schiBox = Child<ISOBMFF::ContainerBox>(*Child<ISOBMFF::ContainerBox>(*ipro, "sinf"), "schi");
    EXPECT_TRUE(Child<ISOBMFF::SIBO>(*schiBox, "sibo")->GetSignature().isEmpty());
    EXPECT_TRUE(Child<ISOBMFF::CERT>(*schiBox, "cert")->GetCertificate().isEmpty());

    // Version and flags come in a first brace block, with flags as eight hex digits, and the
    // children in a second, each level indented four spaces; leaf boxes print only their header
    // line.
    EXPECT_EQ(ipro->ToString(),
              "[ ipro ]\n"
              "{\n"
              "    - Version: 0\n"
              "    - Flags:   0x00000001\n"
              "}\n"
              "{\n"
              "    [ sinf ]\n"
              "    {\n"
              "        [ schi ]\n"
              "        {\n"
              "            [ sibo ]\n"
              "            [ cert ]\n"
              "        }\n"
              "    }\n"
              "}");
}

TEST(MakerBoxes, IproReadReplacesAddedChildrenAndCopiesShareThem)
{
    ISOBMFF::IPRO ipro;
    ipro.AddBox(std::make_shared<ISOBMFF::Box>("free"));
    // A null child is not added, so one box remains.
    ipro.AddBox(nullptr);
    ASSERT_EQ(ipro.GetBoxes().size(), 1u);

    ISOBMFF::Parser parser;
    // The stream's second argument is the file offset of its first byte, which the sinf child
    // reports as 500. Reading replaces the free box added before.
    ISOBMFF::BinaryDataStream payload(MakeBox("sinf"), 500);
    ipro.ReadData(parser, payload);
    ASSERT_EQ(ipro.GetBoxes().size(), 1u);
    EXPECT_EQ(ipro.GetBoxes()[0]->GetName(), "sinf");
    EXPECT_EQ(ipro.GetBoxes()[0]->GetOffset(), 500u);

    // The copy shares the child objects but has its own list, so adding to it leaves the original
    // at one child.
    ISOBMFF::IPRO copy(ipro);
    EXPECT_EQ(copy.GetBoxes()[0], ipro.GetBoxes()[0]);
    copy.AddBox(std::make_shared<ISOBMFF::Box>("skip"));
    EXPECT_EQ(ipro.GetBoxes().size(), 1u);
}

TEST(MakerBoxes, PrftReadsTheReferenceTimeAfterEightUnexaminedBytes)
{
    struct Case
    {
        const char* name;
        Bytes       payload;
        std::string error;
    };
    const Bytes times = Concat({BigEndian32(3913056000u), BigEndian32(0x80000000u), BigEndian64(90000)});
    // The payload is 8 skipped bytes, 32-bit seconds, 32-bit fraction and a 64-bit media time, 24
    // bytes in all. Fewer than 8 bytes fail the skip as an invalid seek. The version-0 layout
    // leaves only 4 bytes for the 64-bit media time and fails as a read.
    const Case  cases[] = {
        {"24 bytes", Concat({Bytes(8, 0xEE), times}), ""},
        {"trailing bytes ignored", Concat({Bytes(8, 0), times, BigEndian64(~0ull)}), ""},
        {"too short to skip the header", Bytes(7, 0), invalidSeek},
        {"standard version 0 with a 32-bit media time", Concat({Bytes(8, 0), BigEndian32(1), BigEndian32(2), BigEndian32(3)}), notEnoughData},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes file = Concat({Ftyp(), MakeBox("prft", c.payload)});
        std::shared_ptr<ISOBMFF::Parser> parser;
        ASSERT_EQ(ErrorOf([&] { parser = ParseFile(file); }), c.error);
        if (!c.error.empty())
            continue;
        auto prft = Child<ISOBMFF::PRFT>(*parser->GetFile(), "prft");
        ASSERT_TRUE(prft);
        EXPECT_EQ(prft->GetNTPSeconds(), 3913056000u);
        EXPECT_EQ(prft->GetNTPFraction(), 0x80000000u);
        EXPECT_EQ(prft->GetMediaTime(), 90000u);
    }
}

TEST(MakerBoxes, UuidShowsItsUserTypeAsLowercaseHexAndKeepsThePayload)
{
    struct Case
    {
        const char* name;
        Bytes       payload;
        std::string error;
        std::string userType;
        Bytes       rest;
    };
    const Bytes zoneTable = {0xA5, 0x55, 0x3E, 0x8C, 0xAC, 0xAA, 0x4C, 0x89, 0xB4, 0xCE, 0xF2, 0xC6, 0x78, 0x44, 0xE5, 0xFE};
    const Bytes padded    = {0x00, 0x0A, 0xFF, 0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01};
    // Each of the 16 user-type bytes prints as two lowercase hex digits with leading zeros kept,
    // so 0x0A shows as 0a. The bytes after them are the payload. Fifteen bytes cannot hold the
    // user type.
    const Case  cases[] = {
        {"time-zone table", Concat({zoneTable, Bytes{1, 2, 3}}), "", "a5553e8cacaa4c89b4cef2c67844e5fe", {1, 2, 3}},
        {"user type only, digits padded", padded, "", "000aff10000000000000000000000001", {}},
        {"user type cut short", Bytes(15, 0), notEnoughData, "", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes file = Concat({Ftyp(), MakeBox("uuid", c.payload)});
        std::shared_ptr<ISOBMFF::Parser> parser;
        ASSERT_EQ(ErrorOf([&] { parser = ParseFile(file); }), c.error);
        if (!c.error.empty())
            continue;
        auto uuid = Child<ISOBMFF::UUID>(*parser->GetFile(), "uuid");
        ASSERT_TRUE(uuid);
        EXPECT_EQ(uuid->GetUserType(), c.userType);
        EXPECT_EQ(uuid->GetPayload(), c.rest);
    }
}

TEST(MakerBoxes, SuepReadsTheDeviceDescriptionAsUtf8WhateverStringStyleTheFilePrefers)
{
    // Count 2 stops the reading after two channels, so the trailing text is ignored; the first
    // name has non-ASCII characters to check the UTF-8 decoding.
    const Bytes payload = SuepPayload(2, Concat({Channel(1, "Entrée Nord – Kamera 1"), Channel(2, "Yard"), Text("trailing")}));
    // A QuickTime brand makes the parser prefer length-prefixed strings; the description
    // still reads NUL-terminated ones.
    auto parser = ParseFile(Concat({Ftyp("qt  "), MakeFullBox("meta", 0, 0, MakeBox("suep", payload))}),
                            ISOBMFF::Parser::StringType::Pascal);
    auto suep = MetaChild<ISOBMFF::SUEP>(*parser, "suep");
    ASSERT_TRUE(suep);

    const OFXParser::OnvifMetaData data = suep->GetOnvifMetaData();
    EXPECT_EQ(data.device, "CAM-0042 Vemo Dome");
    EXPECT_EQ(data.info1, "info one");
    EXPECT_EQ(data.unitMac, "00:11:22:33:44:55");
    EXPECT_EQ(data.value, 0x0102030405060708u);
    EXPECT_EQ(data.info2, "info two");
    ASSERT_EQ(data.channels.size(), 2);
    EXPECT_EQ(data.channels[0].number, 1u);
    EXPECT_EQ(data.channels[0].name, QString::fromUtf8(u8"Entr\u00e9e Nord \u2013 Kamera 1"));
    EXPECT_EQ(data.channels[0].info1, "a");
    EXPECT_TRUE(data.channels[0].info2.isEmpty());
    EXPECT_EQ(data.channels[0].info3, "c");
    EXPECT_EQ(data.channels[1].number, 2u);
    EXPECT_EQ(data.channels[1].name, "Yard");

    // Count 0 yields no channels, and the junk after it is ignored.
    auto empty = ParseFile(Concat({Ftyp(), MakeFullBox("meta", 0, 0, MakeBox("suep", SuepPayload(0, Text("junk"))))}));
    EXPECT_TRUE(MetaChild<ISOBMFF::SUEP>(*empty, "suep")->GetOnvifMetaData().channels.isEmpty());
}

TEST(MakerBoxes, CutShortSuepFailsAndLeavesTheDescriptionAsItWas)
{
    struct Case
    {
        const char* name;
        Bytes       payload;
    };
    // Every case runs out of data: a count above the records present, even one near 2^32 with
    // none, a string with no closing zero byte, or a 64-bit value with only three bytes.
    const Case cases[] = {
        {"count 3, two records", SuepPayload(3, Concat({Channel(1, "A"), Channel(2, "B")}))},
        {"count near 2^32, no records", SuepPayload(0xFFFFFFFFu, {})},
        {"device string without its zero byte", Concat({BigEndian32(0), Text("CAM-0042")})},
        {"channel name without its zero byte", SuepPayload(1, Concat({BigEndian32(1), Text("A")}))},
        {"value cut off", Concat({BigEndian32(0), Cstr("d"), Cstr("i"), Cstr("m"), Bytes{1, 2, 3}})},
    };
    const Bytes good = SuepPayload(1, Channel(5, "Lobby"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes file = Concat({Ftyp(), MakeFullBox("meta", 0, 0, MakeBox("suep", c.payload))});
        EXPECT_EQ(ErrorOf([&] { ParseFile(file); }), notEnoughData);

        // A SUEP read first from a good payload must keep that description whole when a second,
        // cut-short read fails.
        ISOBMFF::Parser           parser;
        ISOBMFF::SUEP             suep;
        ISOBMFF::BinaryDataStream first(good);
        suep.ReadData(parser, first);
        ISOBMFF::BinaryDataStream second(c.payload);
        EXPECT_EQ(ErrorOf([&] { suep.ReadData(parser, second); }), notEnoughData);
        const OFXParser::OnvifMetaData kept = suep.GetOnvifMetaData();
        EXPECT_EQ(kept.device, "CAM-0042 Vemo Dome");
        ASSERT_EQ(kept.channels.size(), 1);
        EXPECT_EQ(kept.channels[0].name, "Lobby");
    }
}

TEST(MakerBoxes, LeafBoxesDescribeThemselvesByTheirHeaderLineOnly)
{
    const Bytes prft = Concat({Bytes(8, 0), BigEndian32(1), BigEndian32(2), BigEndian64(3)});
    // The UUID payload is 20 bytes: a 16-byte user type and four payload bytes.
    const std::vector<std::pair<std::shared_ptr<ISOBMFF::Box>, Bytes>> boxes = {
        {std::make_shared<ISOBMFF::CERT>(), Text("certificate")},
        {std::make_shared<ISOBMFF::SIBO>(), Text("signature")},
        {std::make_shared<ISOBMFF::PRFT>(), prft},
        {std::make_shared<ISOBMFF::UUID>(), Bytes(20, 0x11)},
        {std::make_shared<ISOBMFF::SUEP>(), SuepPayload(1, Channel(1, "Cam"))},
    };
    ISOBMFF::Parser parser;
    for (const auto& [box, payload] : boxes)
    {
        SCOPED_TRACE(box->GetName());
        ISOBMFF::BinaryDataStream stream(payload);
        box->ReadData(parser, stream);
        // The fields each box reads go to its own state; none of it shows in ToString or GetData.
        EXPECT_EQ(box->ToString(), "[ " + box->GetName() + " ]");
        EXPECT_TRUE(box->GetData().empty());
    }
}
