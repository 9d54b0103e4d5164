#pragma once

#include <string>

namespace TestSupport
{
    struct MediaOptions
    {
        std::string codec         = "libx264";  // or "libx265"
        int         width         = 320;
        int         height        = 240;
        double      seconds       = 2;
        bool        audio         = false;
        std::string extraArgs;                  // further ffmpeg output options
    };

    // Makes a test video with ffmpeg (25 fps, a key frame every second) and returns its path;
    // throws when ffmpeg fails. The container follows the path's suffix (.mp4, .mov).
    std::string MakeVideo(const std::string& path, const MediaOptions& options = {});

    // Runs a shell command, returning its exit status.
    int Run(const std::string& command);
}
