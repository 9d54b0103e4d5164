/*
 * Checks that a meta box is read both as a full box with a version and flags word and in the
 * QuickTime form that has no such word. It also checks that short payloads fail with the stream's
 * error messages and that copies share their child boxes. Every test places the meta bytes after
 * an empty free box, parses the result and takes the first meta box from the file's children.
 */
#include <ISOBMFF/ISOBMFF.hpp>

#include "BoxBytes.hpp"

#include <gtest/gtest.h>

using namespace TestSupport;

namespace
{
    std::shared_ptr<ISOBMFF::META> ParseMeta(const Bytes& meta)
    {
        ISOBMFF::Parser parser;
        // The empty free box is 8 bytes, so the meta box starts at file offset 8, which the offset
        // checks below rely on.
        parser.Parse(Concat({MakeBox("free"), meta}));
        return std::dynamic_pointer_cast<ISOBMFF::META>(parser.GetFile()->GetBox("meta"));
    }
}

TEST(Meta, ReadsTheFullBoxForm)
{
    const Bytes children = Concat({MakeBox("xml ", Bytes(20)), MakeBox("abcd", {1})});
    auto        meta     = ParseMeta(MakeFullBox("meta", 1, 0x20, children));
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetVersion(), 1);
    EXPECT_EQ(meta->GetFlags(), 0x20u);
    EXPECT_EQ(meta->GetOffset(), 8u);
    // The box size counts the 4-byte version and flags word plus the children, and leaves out the
    // 8-byte meta header.
    EXPECT_EQ(meta->GetBoxSize(), 4 + children.size());
    ASSERT_EQ(meta->GetBoxes().size(), 2u);
    // The second child sits at the meta offset 8, plus its 8-byte header and 4-byte version word
    // (12), plus the 28-byte xml box (8-byte header and 20 payload bytes).
    EXPECT_EQ(meta->GetBoxes()[1]->GetOffset(), 8u + 12 + 28);
    EXPECT_EQ(meta->ToString(),
              "[ meta ]\n{\n    - Version: 1\n    - Flags:   0x00000020\n}\n{\n    [ xml  ]\n    [ abcd ]\n}");
}

TEST(Meta, ReadsTheQuickTimeFormWithoutAVersionWord)
{
    // A QuickTime handler: version word, pre-defined, type, three reserved words, empty name.
    const Bytes handler  = Concat({Bytes(8), Text("mdta"), Bytes(12), Bytes{0}});
    const Bytes children = Concat({MakeBox("hdlr", handler), MakeBox("keys")});
    // Without a version word, version and flags stay zero and the size is just the children.
    auto        meta     = ParseMeta(MakeBox("meta", children));
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->GetVersion(), 0);
    EXPECT_EQ(meta->GetFlags(), 0u);
    EXPECT_EQ(meta->GetBoxSize(), children.size());
    ASSERT_EQ(meta->GetBoxes().size(), 2u);
    EXPECT_EQ(meta->GetBoxes()[0]->GetName(), "hdlr");
}

TEST(Meta, ShortPayloadsFail)
{
    auto errorOf = [](const Bytes& meta) {
        try
        {
            ParseMeta(meta);
        }
        catch (const std::runtime_error& e)
        {
            return std::string(e.what());
        }
        // An empty string means the parse finished without a runtime_error.
        return std::string();
    };
    // A 2-byte payload fails on a seek, while four zero bytes fail on a short read.
    EXPECT_EQ(errorOf(MakeBox("meta", {0, 0})), "Invalid seek offset");
    EXPECT_EQ(errorOf(MakeBox("meta", {0, 0, 0, 0})), "Invalid read - Not enough data available");
}

TEST(Meta, CopiesShareChildren)
{
    auto meta = ParseMeta(MakeFullBox("meta", 0, 0, MakeBox("xml ", Bytes(20))));
    // Copying keeps the same child pointers, so the two child lists compare equal pointer by
    // pointer.
    ISOBMFF::META copy(*meta);
    EXPECT_EQ(copy.GetBoxes(), meta->GetBoxes());
    EXPECT_EQ(copy.GetBoxSize(), meta->GetBoxSize());

    ISOBMFF::META fresh;
    EXPECT_TRUE(fresh.GetBoxes().empty());
    EXPECT_EQ(fresh.GetBoxSize(), 0u);
    // A null child is dropped, so the list stays empty.
    fresh.AddBox(nullptr);
    EXPECT_TRUE(fresh.GetBoxes().empty());
}
