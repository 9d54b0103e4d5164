// Parse time of a 2 GiB MP4 whose bulk is media data, against ffprobe on the same file.
// The parse skips media data, so its time must not grow with the mdat size.
//
// Usage: bench_parse_large_file   (needs ffmpeg and ffprobe; writes sparse files under /tmp)

#include <ISOBMFF/ISOBMFF.hpp>

#include "BoxBytes.hpp"
#include "MediaFiles.hpp"
#include "TempDir.hpp"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace TestSupport;

namespace
{
    using Clock = std::chrono::steady_clock;

    // A real ftyp and moov from ffmpeg (moov first), then one media data box of mdatBytes,
    // written sparsely so that the file takes no disk space.
    std::string MakeLargeFile(const TempDir& dir, uint64_t mdatBytes)
    {
        const std::string small = MakeVideo(dir.File("small.mp4"), {"libx264", 320, 240, 10, true, "-movflags +faststart"});
        ISOBMFF::Parser   parser(small);
        const Bytes       bytes = ReadFile(small);
        const uint64_t    mdatOffset = parser.GetFile()->GetBox("mdat")->GetOffset();

        const std::string path = dir.File("large-" + std::to_string(mdatBytes >> 20) + ".mp4");
        Bytes             head(bytes.begin(), bytes.begin() + long(mdatOffset));
        Bytes             header = Concat({BigEndian32(1), Text("mdat"), BigEndian64(16 + mdatBytes)});
        head.insert(head.end(), header.begin(), header.end());
        WriteFile(path, head);
        std::filesystem::resize_file(path, head.size() + mdatBytes);
        return path;
    }

    template <typename F>
    double BestSeconds(F&& run, int repeats = 5)
    {
        double best = 1e9;
        for (int i = 0; i < repeats; ++i)
        {
            auto start = Clock::now();
            run();
            best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
        }
        return best;
    }

    double ParseSeconds(const std::string& path)
    {
        return BestSeconds([&] {
            ISOBMFF::Parser parser;
            parser.AddOption(ISOBMFF::Parser::Options::SkipMediaDataPayload);
            parser.Parse(path);
        });
    }
}

int main()
{
    TempDir           dir;
    const std::string small = MakeLargeFile(dir, uint64_t(256) << 20);
    const std::string large = MakeLargeFile(dir, uint64_t(2) << 30);

    const double parseSmall = ParseSeconds(small);
    const double parseLarge = ParseSeconds(large);
    const double ffprobe    = BestSeconds([&] { Run("ffprobe -v error -show_format '" + large + "' > /dev/null 2>&1"); });

    std::printf("parse, 256 MiB media data: %8.3f ms\n", parseSmall * 1e3);
    std::printf("parse, 2 GiB media data:   %8.3f ms (%.2fx the smaller file)\n", parseLarge * 1e3, parseLarge / parseSmall);
    std::printf("ffprobe -show_format:      %8.3f ms\n", ffprobe * 1e3);
    std::printf("parse / ffprobe:           %8.3f (must stay below 1)\n", parseLarge / ffprobe);
    return parseLarge < ffprobe ? 0 : 1;
}
