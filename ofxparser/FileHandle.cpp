/*
 * Owns a file descriptor in a move-only handle. The value -1 means no descriptor, a move leaves
 * its source at -1, and the destructor or a move assignment closes the descriptor it held.
 */
#include "FileHandle.hpp"

#include <ISOBMFF/RegularFile.hpp>

#include <unistd.h>

#include <utility>

namespace OFXParser
{
    FileHandle FileHandle::open(const QString& path)
    {
        return FileHandle(ISOBMFF::OpenRegularFile(path.toStdString()));
    }

    FileHandle FileHandle::duplicate(int descriptor)
    {
        return FileHandle(ISOBMFF::DuplicateRegularFile(descriptor));
    }

    FileHandle::FileHandle(int descriptor)
        : fd(descriptor)
    {
    }

    FileHandle::FileHandle(FileHandle&& other) noexcept
        : fd(std::exchange(other.fd, -1))
    {
    }

    FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
    {
        if (this != &other)
        {
            if (fd >= 0)
                ::close(fd);
            // The old descriptor is closed before the new one is taken over, so it is not leaked.
            // The self-check keeps a self-move from closing its own descriptor.
            fd = std::exchange(other.fd, -1);
        }
        return *this;
    }

    FileHandle::~FileHandle()
    {
        if (fd >= 0)
            ::close(fd);
    }
}
