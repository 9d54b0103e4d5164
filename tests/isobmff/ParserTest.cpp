/*
 * Checks the ISOBMFF Parser on small files built in memory with MakeBox and the other BoxBytes
 * helpers. It covers which first box types are accepted, what root GetFile holds after a failed
 * parse, and that a path and a buffer give the same tree. It also covers the box registry and what
 * a copy keeps of it, the option bits, the string type, the info map and the interruption hook.
 * Most tests compare the message ParseError returns, with an empty expected message where the
 * parse should succeed.
 */
#include <ISOBMFF/ISOBMFF.hpp>

#include "BoxBytes.hpp"
#include "BoxTesting.hpp"
#include "TempDir.hpp"

#include <gtest/gtest.h>

using namespace TestSupport;
using ISOBMFF::Parser;

TEST(Parser, AcceptsOnlyKnownFirstBoxes)
{
    const std::string notIso = "Data is not an ISO media file";
    struct Case
    {
        Bytes       file;
        std::string error;
    };
    // Only free, skip, wide, moov and mdat are accepted as the first box; a uuid or meta first box
    // fails as not ISO media, and so do seven bytes whose type field lacks its fourth character.
    const Case cases[] = {
        {MakeBox("free"), ""},
        {MakeBox("skip"), ""},
        {MakeBox("wide"), ""},
        {MakeBox("moov"), ""},
        {MakeBox("mdat", {1}), ""},
        {MakeBox("uuid", Bytes(16)), notIso},
        {MakeFullBox("meta", 0, 0), notIso},
        {Bytes{0, 0, 0, 8, 'f', 't', 'y'}, notIso},
        {{}, "Cannot read file"},
    };
    for (const Case& c : cases)
    {
        Parser parser;
        EXPECT_EQ(ParseError(parser, c.file), c.error);
    }
}

TEST(Parser, AFailedParseKeepsThePreviousRoot)
{
    Parser parser;
    EXPECT_EQ(parser.GetFile(), nullptr);
    parser.Parse(MakeBox("free"));
    auto first = parser.GetFile();
    ASSERT_NE(first, nullptr);

    // These two fail before any box is read, so the root from the free box above stays in place.
    ParseError(parser, {});
    ParseError(parser, MakeBox("meta"));
    EXPECT_EQ(parser.GetFile(), first);

    // A failure inside the boxes has already replaced the root with what was complete.
    EXPECT_EQ(ParseError(parser, Concat({MakeBox("free"), MakeBox("skip"), Bytes{0, 0, 0, 99}})), "Invalid read - Not enough data available");
    ASSERT_NE(parser.GetFile(), first);
    EXPECT_EQ(parser.GetFile()->GetBoxes().size(), 2u);
}

TEST(Parser, PathsAndBuffersGiveTheSameTree)
{
    TempDir     dir;
    const Bytes file = Concat({MakeBox("free", {1, 2}), MakeBox("moov", MakeBox("trak", MakeBox("tkhX", {3})))});
    WriteFile(dir.File("a.mp4"), file);

    Parser fromPath(dir.File("a.mp4"));
    Parser fromBytes(file);
    EXPECT_EQ(fromPath.GetFile()->ToString(), fromBytes.GetFile()->ToString());
    auto trak = [](Parser& p) {
        auto moov = std::dynamic_pointer_cast<ISOBMFF::ContainerBox>(p.GetFile()->GetBox("moov"));
        return moov->GetBox("trak");
    };
    // free with two payload bytes takes 10 bytes and the moov header 8 more, so trak starts at 18
    // in both parsers.
    EXPECT_EQ(trak(fromPath)->GetOffset(), 18u);
    EXPECT_EQ(trak(fromBytes)->GetOffset(), 18u);

    Parser parser;
    WriteFile(dir.File("empty.mp4"), {});
    // Each try rethrows after checking the message, so EXPECT_THROW still sees the runtime_error;
    // an empty file and a missing file fail with different messages.
    EXPECT_THROW(
        try { parser.Parse(dir.File("empty.mp4")); } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Cannot read file");
            throw;
        },
        std::runtime_error);
    EXPECT_THROW(
        try { parser.Parse(dir.File("missing.mp4")); } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Invalid file stream");
            throw;
        },
        std::runtime_error);
}

TEST(Parser, RegistryMakesBoxesByType)
{
    Parser parser;
    // A type with no registration gives a plain Box that carries the given name and offset and no
    // data.
    auto   plain = parser.CreateBox("abcd", 42);
    EXPECT_EQ(typeid(*plain), typeid(ISOBMFF::Box));
    EXPECT_EQ(plain->GetName(), "abcd");
    EXPECT_EQ(plain->GetOffset(), 42u);
    EXPECT_TRUE(plain->GetData().empty());
    EXPECT_NE(std::dynamic_pointer_cast<ISOBMFF::ContainerBox>(parser.CreateBox("moov", 0)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ISOBMFF::META>(parser.CreateBox("meta", 0)), nullptr);

    // Box type names must be exactly four characters; three, five and none are rejected by both
    // registration calls.
    for (const std::string bad : {"abc", "abcde", ""})
    {
        EXPECT_THROW(parser.RegisterBox(bad, [] { return std::make_shared<ISOBMFF::Box>("x"); }), std::runtime_error);
        EXPECT_THROW(parser.RegisterContainerBox(bad), std::runtime_error);
    }

    // A container registration replaces a default class; a factory returning nothing drops
    // the box from the tree; an empty factory falls back to a plain box.
    parser.RegisterContainerBox("meta");
    EXPECT_EQ(std::dynamic_pointer_cast<ISOBMFF::META>(parser.CreateBox("meta", 0)), nullptr);
    parser.RegisterBox("drop", [] { return nullptr; });
    parser.RegisterBox("none", nullptr);
    EXPECT_EQ(typeid(*parser.CreateBox("none", 0)), typeid(ISOBMFF::Box));
    parser.Parse(Concat({MakeBox("free"), MakeBox("drop"), MakeBox("none")}));
    EXPECT_EQ(parser.GetFile()->GetBoxes().size(), 2u);
}

TEST(Parser, CopiesGetTheDefaultsBackAndKeepOtherRegistrations)
{
    Parser original;
    original.RegisterContainerBox("meta");
    original.RegisterContainerBox("ownx");
    original.SetOptions(5);
    original.Parse(MakeBox("free"));

    // A copy keeps the ownx registration and the options, but meta again makes a META box rather
    // than the original's container, and the copy starts out sharing the same root object.
    Parser copy(original);
    EXPECT_NE(std::dynamic_pointer_cast<ISOBMFF::META>(copy.CreateBox("meta", 0)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ISOBMFF::ContainerBox>(copy.CreateBox("ownx", 0)), nullptr);
    EXPECT_EQ(copy.GetOptions(), 5u);
    EXPECT_EQ(copy.GetFile(), original.GetFile());

    // Parsing through the copy replaces only the copy's root; the original's stays.
    copy.Parse(MakeBox("skip"));
    EXPECT_NE(copy.GetFile(), original.GetFile());
}

TEST(Parser, OptionsStringTypeAndInfo)
{
    Parser parser;
    EXPECT_FALSE(parser.HasOption(Parser::Options::SkipMediaDataPayload));
    // SkipMediaDataPayload is the bit with value 1: 6 plus that bit gives 7, and removing it gives
    // 6 back.
    parser.SetOptions(1);
    EXPECT_TRUE(parser.HasOption(Parser::Options::SkipMediaDataPayload));
    parser.SetOptions(6);
    parser.AddOption(Parser::Options::SkipMediaDataPayload);
    EXPECT_EQ(parser.GetOptions(), 7u);
    parser.RemoveOption(Parser::Options::SkipMediaDataPayload);
    EXPECT_EQ(parser.GetOptions(), 6u);

    EXPECT_EQ(parser.GetPreferredStringType(), Parser::StringType::NULLTerminated);
    parser.SetPreferredStringType(Parser::StringType::Pascal);
    // A parse does not reset the preferred string type.
    parser.Parse(MakeBox("free"));
    EXPECT_EQ(parser.GetPreferredStringType(), Parser::StringType::Pascal);

    int value = 3;
    EXPECT_EQ(parser.GetInfo("key"), nullptr);
    // The info map holds the pointer as given; setting null makes the key read back as null.
    parser.SetInfo("key", &value);
    EXPECT_EQ(parser.GetInfo("key"), &value);
    parser.SetInfo("key", nullptr);
    EXPECT_EQ(parser.GetInfo("key"), nullptr);
}

TEST(Parser, InterruptionCheckStopsAParseBetweenBoxes)
{
    Parser parser;
    int    boxes = 0;
    // The third call to the check throws; two boxes were complete by then, so the root keeps those
    // two and the parse fails with the check's own message.
    parser.SetInterruptionCheck([&] {
        if (++boxes == 3)
            throw std::runtime_error("stopped");
    });
    EXPECT_EQ(ParseError(parser, Concat({MakeBox("free"), MakeBox("skip"), MakeBox("free"), MakeBox("skip")})), "stopped");
    EXPECT_EQ(parser.GetFile()->GetBoxes().size(), 2u);
}
