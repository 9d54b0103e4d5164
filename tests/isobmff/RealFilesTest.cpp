/*
 * Generates media files with MakeVideo for four option sets and parses each twice, the second time
 * with SkipMediaDataPayload. Each parse must show the top-level boxes tiling the file: every
 * offset matches a running sum of the size fields read back from the raw bytes, and the root's box
 * size equals the file size.
 */
#include <ISOBMFF/ISOBMFF.hpp>

#include "MediaFiles.hpp"
#include "BoxBytes.hpp"
#include "TempDir.hpp"

#include <gtest/gtest.h>

#include <filesystem>

using namespace TestSupport;

// Files made by ffmpeg parse without error, and their top-level boxes cover the whole file.
class RealFiles : public testing::TestWithParam<std::pair<const char*, MediaOptions>>
{
};

TEST_P(RealFiles, TopLevelBoxesAddUpToTheFileSize)
{
    TempDir           dir;
    const std::string path = MakeVideo(dir.File(GetParam().first), GetParam().second);

    for (bool skipMedia : {false, true})
    {
        ISOBMFF::Parser parser;
        if (skipMedia)
            parser.AddOption(ISOBMFF::Parser::Options::SkipMediaDataPayload);
        ASSERT_NO_THROW(parser.Parse(path));

        const auto file = parser.GetFile();
        EXPECT_EQ(file->GetBoxSize(), std::filesystem::file_size(path));

        // Each box starts where the one before it ends, as its own size field says.
        const Bytes bytes = ReadFile(path);
        uint64_t    next  = 0;
        for (const auto& box : file->GetBoxes())
        {
            ASSERT_EQ(box->GetOffset(), next) << box->GetName();
            // A box header is at most 16 bytes: a 32-bit size, the type, and a 64-bit size when
            // the 32-bit size is 1.
            ISOBMFF::BinaryDataStream header(Bytes(bytes.begin() + long(next), bytes.begin() + long(next) + 16));
            uint64_t                  size = header.ReadBigEndianUInt32();
            header.ReadFourCC();
            // For example, an mdat with size field 1 and a 64-bit size of 5000 moves next on by
            // 5000.
            next += size == 1 ? header.ReadBigEndianUInt64() : size;
        }
        EXPECT_EQ(next, bytes.size());
        EXPECT_NE(file->GetBox("moov"), nullptr);
        EXPECT_NE(file->ToString().find("[ trak ]"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ffmpeg, RealFiles,
    testing::Values(std::make_pair("h264.mp4", MediaOptions{}),
                    std::make_pair("h265.mp4", MediaOptions{"libx265"}),
                    std::make_pair("with-audio.mov", MediaOptions{"libx264", 320, 240, 2, true}),
                    std::make_pair("fragmented.mp4", MediaOptions{"libx264", 320, 240, 2, true, "-movflags frag_keyframe+empty_moov"})),
    [](const auto& info) {
        // The test name drops the first dot and turns dashes into underscores: with-audio.mov
        // becomes with_audiomov.
        std::string name = info.param.first;
        name.erase(name.find('.'), 1);
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });
