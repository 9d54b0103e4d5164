/*
 * Drives TimelineExtractor and VideoDescriptionExtractor over files built from ExportBoxes, parsed
 * with the maker boxes registered and media payloads skipped. The timeline cases check how prft
 * reference points turn into segments, that a movie timescale is needed, and how the time-zone
 * uuid table reads. The description cases check the suep device data and the first track's
 * resolution and codec, also on files generated by MakeVideo.
 */
#include "ExportBoxes.hpp"
#include "MediaFiles.hpp"
#include "TempDir.hpp"
#include "TimelineExtractor.hpp"
#include "VideoDescriptionExtractor.hpp"

#include <ISOBMFF/Parser.hpp>
#include <MakerBoxes.hpp>

#include <gtest/gtest.h>

using namespace ExportBoxes;
using TestSupport::Concat;

// Found by argument-dependent lookup from QList's comparison.
static bool operator==(const TimelineSegment& a, const TimelineSegment& b)
{
    return a.utcStart == b.utcStart && a.mediaStart == b.mediaStart && a.mediaEnd == b.mediaEnd && a.utcEnd == b.utcEnd;
}

// Lets gtest print a segment in failure output, with the fields in the same order operator==
// compares them.
static void PrintTo(const TimelineSegment& s, std::ostream* os)
{
    *os << "{" << s.utcStart << ", " << s.mediaStart << ", " << s.mediaEnd << ", " << s.utcEnd << "}";
}

namespace
{
    std::shared_ptr<ISOBMFF::Parser> Parse(const Bytes& file)
    {
        auto parser = std::make_shared<ISOBMFF::Parser>();
        OFXParser::registerMakerBoxes(*parser);
        parser->AddOption(ISOBMFF::Parser::Options::SkipMediaDataPayload);
        parser->Parse(file);
        return parser;
    }

    QList<TimelineSegment> Segments(const Bytes& file)
    {
        return OFXParser::TimelineExtractor(Parse(file)).extractSegments();
    }

    const uint64_t u = 1704067200000;  // 2024-01-01 00:00 UTC
}

TEST(TimelineExtraction, NtpAndMediaTimesInMilliseconds)
{
    // A fraction of 2^31 is half a second, 500 ms; a fraction of 1, far below a millisecond, still
    // counts as 1 ms.
    EXPECT_EQ(OFXParser::ntpToUtcMs(3913056000u, 1u << 31), 1704067200500u);
    EXPECT_EQ(OFXParser::ntpToUtcMs(3913056000u, 1), 1704067200001u);
    EXPECT_EQ(OFXParser::ntpToUtcMs(3913056000u, 0), u);
    EXPECT_EQ(OFXParser::mediaTimeToMs(90000, 90000), 1000u);
    // mediaTime x 1000 would wrap in 64 bits.
    EXPECT_EQ(OFXParser::mediaTimeToMs(uint64_t(1) << 62, 1u << 20), (uint64_t(1) << 42) * 1000);
    // UINT64_MAX ticks at timescale 1 is expected to come back as UINT64_MAX rather than a wrapped
    // product.
    EXPECT_EQ(OFXParser::mediaTimeToMs(UINT64_MAX, 1), UINT64_MAX);
}

TEST(TimelineExtraction, ReferencePointsBecomeStretches)
{
    const uint32_t s = NtpSeconds(u);
    struct Case
    {
        const char*            what;
        Bytes                  points;
        QList<TimelineSegment> expected;
    };
    // At timescale 90000, a media time of 90000 is 1000 ms. A point stays in the open stretch when
    // its UTC is 0 or 1 ms ahead of the start plus elapsed media time: fraction 4294967 reads as
    // u+1001 at media 1000 and stays. Being 2 ms ahead, 8 s ahead or 6 s behind opens a new
    // stretch. A closed stretch ends at the next one's media start, and its utcEnd is its start
    // plus the media time its own points cover, so u+1000 rather than u+1001.
    const Case cases[] = {
        {"one point", Prft(s, 0, 90000), {{u, 1000, 1000, u}}},
        {"a gap opens a stretch", Concat({Prft(s, 0, 0), Prft(s + 1, 0, 90000), Prft(s + 10, 0, 180000)}),
         {{u, 0, 2000, u + 1000}, {u + 10000, 2000, 2000, u + 10000}}},
        {"1 ms lead stays", Concat({Prft(s, 0, 0), Prft(s + 1, 4294967, 90000)}), {{u, 0, 1000, u + 1000}}},
        {"2 ms lead opens", Concat({Prft(s, 0, 0), Prft(s + 1, 4294967 * 2, 90000)}), {{u, 0, 1000, u}, {u + 1002, 1000, 1000, u + 1002}}},
        {"time going back opens", Concat({Prft(s + 5, 0, 0), Prft(s, 0, 90000)}), {{u + 5000, 0, 1000, u + 5000}, {u, 1000, 1000, u}}},
        {"no points", Bytes{}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Segments(Concat({Ftyp(), Moov(90000), c.points})), c.expected) << c.what;
}

TEST(TimelineExtraction, NeedsTheMovieTimescale)
{
    const uint32_t s = NtpSeconds(u);
    // Without ftyp, without moov, or with timescale 0 there are no segments even though a
    // reference point is present.
    EXPECT_TRUE(Segments(Concat({Ftyp(), Prft(s, 0, 0)})).isEmpty());
    EXPECT_TRUE(Segments(Concat({Moov(90000), Prft(s, 0, 0)})).isEmpty());
    EXPECT_TRUE(Segments(Concat({Ftyp(), Moov(0), Prft(s, 0, 0)})).isEmpty());
    // Reference points inside other boxes are not the file's.
    EXPECT_TRUE(Segments(Concat({Ftyp(), Moov(90000), TestSupport::MakeBox("moof", Prft(s, 0, 0))})).isEmpty());
}

TEST(TimelineExtraction, TimeZoneTable)
{
    const auto offsets = [](const Bytes& file) { return OFXParser::TimelineExtractor(Parse(file)).extractUtcOffsets(); };

    QMap<uint64_t, int> expected{{u, 7200}, {u + 1000, -18000}};
    // Offsets go from milliseconds to whole seconds, 7200000 to 7200 and -18000000 to -18000; for
    // a repeated instant the later entry wins.
    EXPECT_EQ(offsets(Concat({Ftyp(), TimeZones({{u, 7200000}, {u + 1000, -18000000}})})), expected);
    EXPECT_EQ(offsets(Concat({Ftyp(), TimeZones({{u, 7200000}, {u, 3600000}})})), (QMap<uint64_t, int>{{u, 3600}}));

    // Another user type first is skipped; a second table is ignored.
    Bytes other = TestSupport::MakeBox("uuid", Concat({Bytes(16, 1), Bytes(16, 0)}));
    // The other uuid has a different 16-byte user type; only the first time-zone table counts, so
    // u maps to 7200, not 0.
    EXPECT_EQ(offsets(Concat({Ftyp(), other, TimeZones({{u, 7200000}}), TimeZones({{u, 0}})})), (QMap<uint64_t, int>{{u, 7200}}));
    EXPECT_TRUE(offsets(Concat({Ftyp(), other})).isEmpty());

    // A table cut short cannot be read.
    Bytes cut = TimeZones({{u, 7200000}});
    // The size field is raised by 4 and four zero bytes are appended, so the 40-byte box becomes
    // 44. That leaves 20 bytes of entries: one whole 16-byte entry and four stray bytes.
    cut       = Concat({TestSupport::BigEndian32(uint32_t(cut.size() + 4)), Bytes(cut.begin() + 4, cut.end()), Bytes(4, 0)});
    EXPECT_THROW(offsets(Concat({Ftyp(), cut})), std::runtime_error);
}

TEST(DescriptionExtraction, DeviceDescriptionFromSuep)
{
    auto parser = Parse(Concat({Ftyp(), Meta(Suep("ABC123 Front door", "00:11:22:33:44:55", {"Porch", "Garage"})), Moov(90000)}));
    OFXParser::VideoDescriptionExtractor extractor(parser);
    const auto                           description = extractor.extractOnvifMetaData();
    EXPECT_EQ(description.device, "ABC123 Front door");
    EXPECT_EQ(description.unitMac, "00:11:22:33:44:55");
    EXPECT_EQ(description.value, 42u);
    ASSERT_EQ(description.channels.size(), 2);
    EXPECT_EQ(description.channels[0].name, "Porch");

    // A meta without suep gives an empty device; a file without meta gives no channels.
    EXPECT_TRUE(OFXParser::VideoDescriptionExtractor(Parse(Concat({Ftyp(), Meta({})}))).extractOnvifMetaData().device.isEmpty());
    EXPECT_TRUE(OFXParser::VideoDescriptionExtractor(Parse(Ftyp())).extractOnvifMetaData().channels.isEmpty());
}

TEST(DescriptionExtraction, ResolutionAndCodecOfTheFirstTrack)
{
    struct Case
    {
        Bytes       file;
        QSize       resolution;
        QString     codec;
    };
    // Resolution comes from tkhd and keeps only the whole part of 1279.75. The codec name is set
    // only for avc1 and hvc1; mp4a, avc3 and hev1 leave it empty. A file with no ftyp gives -1 by
    // -1, a default-constructed QSize.
    const Case cases[] = {
        {Concat({Ftyp(), Moov(90000, 1920, 1080, "avc1")}), {1920, 1080}, "H.264"},
        {Concat({Ftyp(), Moov(90000, 1279.75, 720, "hvc1")}), {1279, 720}, "H.265"},
        {Concat({Ftyp(), Moov(90000, 0, 0, "mp4a")}), {0, 0}, ""},
        {Concat({Ftyp(), Moov(90000, 640, 480, "avc3")}), {640, 480}, ""},
        {Concat({Ftyp(), Moov(90000, 640, 480, "hev1")}), {640, 480}, ""},
        {Moov(90000), {-1, -1}, ""},
    };
    for (const Case& c : cases)
    {
        const auto video = OFXParser::VideoDescriptionExtractor(Parse(c.file)).extractVideoData();
        EXPECT_EQ(video.resolution, c.resolution);
        EXPECT_EQ(video.codec, c.codec);
    }
}

TEST(DescriptionExtraction, RealFilesFromFfmpeg)
{
    TestSupport::TempDir dir;
    for (const auto& [codec, name] : {std::pair{"libx264", "H.264"}, std::pair{"libx265", "H.265"}})
    {
        const std::string path = TestSupport::MakeVideo(dir.File(std::string(codec) + ".mp4"), {codec, 640, 360, 1, true});
        // Unlike the Parse helper, this parser keeps media payloads.
        auto              parser = std::make_shared<ISOBMFF::Parser>();
        OFXParser::registerMakerBoxes(*parser);
        parser->Parse(path);
        const auto video = OFXParser::VideoDescriptionExtractor(parser).extractVideoData();
        EXPECT_EQ(video.resolution, QSize(640, 360)) << codec;
        EXPECT_EQ(video.codec, name) << codec;
        EXPECT_EQ(OFXParser::TimelineExtractor(parser).getTimescale(), 12800u) << codec;
    }
}
