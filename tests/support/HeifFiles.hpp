#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace TestSupport
{
    struct HeifOptions
    {
        int                  width         = 640;
        int                  height        = 480;
        int                  thumbnailSize = 0;  // longest side of a thumbnail item; 0 for none
        std::vector<uint8_t> iccProfile;         // embedded in the source picture when not empty
    };

    // Makes a HEIF image with heif-enc (HEVC) from a picture ffmpeg draws and returns its path;
    // throws when a tool fails. An ICC profile given in the options reaches the file as the
    // image's "prof" colour information.
    std::string MakeHeif(const std::string& path, const HeifOptions& options = {});

    // A small ICC profile that picture readers accept: a display profile header with one
    // white-point tag.
    std::vector<uint8_t> MakeIccProfile();
}
