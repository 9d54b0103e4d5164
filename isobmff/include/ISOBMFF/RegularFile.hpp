#pragma once

#include <string>

namespace ISOBMFF
{
    // Opens a (UTF-8) path read-only and close-on-exec. The open never waits: a named pipe
    // without a writer, a device or a folder is refused at once, like a file that is not there,
    // since only a regular file has a size and positioned reads. Returns a descriptor that the
    // caller owns, or -1 when refused.
    int OpenRegularFile(const std::string& path);

    // A close-on-exec duplicate, owned by the caller, of a descriptor of a regular file; -1 for a
    // descriptor of anything else.
    int DuplicateRegularFile(int descriptor);
}
