/*
 * Generates test videos by assembling an ffmpeg command line from MediaOptions and running it
 * through the shell with Run; a nonzero exit status becomes an exception carrying the command.
 */
#include "MediaFiles.hpp"

#include <cstdlib>
#include <stdexcept>
#include <sys/wait.h>

namespace TestSupport
{
    int Run(const std::string& command)
    {
        int status = std::system(command.c_str());
        // std::system returns a wait status; anything that did not end with a normal exit maps to
        // -1 instead of an exit code.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string MakeVideo(const std::string& path, const MediaOptions& options)
    {
        const std::string size = std::to_string(options.width) + "x" + std::to_string(options.height);
        std::string command = "ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc2=size=" + size +
                              ":rate=25:duration=" + std::to_string(options.seconds);
        if (options.audio)
            command += " -f lavfi -i sine=frequency=440:duration=" + std::to_string(options.seconds) + " -c:a aac";
        // With -g 25 at 25 fps, a key frame falls on every second.
        command += " -c:v " + options.codec + " -g 25 -pix_fmt yuv420p";
        if (options.codec == "libx265")
            command += " -x265-params log-level=error -tag:v hvc1";
        // The extra arguments go in verbatim just before the output path, so ffmpeg applies them
        // as output options.
        command += " " + options.extraArgs + " '" + path + "'";
        if (Run(command) != 0)
            throw std::runtime_error("ffmpeg failed: " + command);
        return path;
    }
}
