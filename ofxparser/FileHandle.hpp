#pragma once

#include "FileIdentity.hpp"

#include <QString>

namespace OFXParser
{
    // One read-only, close-on-exec descriptor of a regular file, closed with the handle. What it
    // reads is that very file, whatever happens at the path it was opened by afterwards.
    class FileHandle
    {
    public:
        FileHandle() = default;
        // Opens a (UTF-8) path as the box parser's files are opened (ISOBMFF::OpenRegularFile):
        // never waiting, and only a regular file. Not open when refused.
        static FileHandle open(const QString& path);
        // Another descriptor of an open regular file; not open when that fails.
        static FileHandle duplicate(int descriptor);

        FileHandle(FileHandle&& other) noexcept;
        FileHandle& operator=(FileHandle&& other) noexcept;
        FileHandle(const FileHandle&)            = delete;
        FileHandle& operator=(const FileHandle&) = delete;
        ~FileHandle();

        bool isOpen() const { return fd >= 0; }
        int  descriptor() const { return fd; }
        // The open file as it is now.
        FileIdentity identity() const { return FileIdentity::ofDescriptor(fd); }

    private:
        explicit FileHandle(int descriptor);

        int fd = -1;
    };
}
