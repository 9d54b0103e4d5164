#include "FileHandle.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace OFXParser
{
    FileHandle FileHandle::open(const QString& path)
    {
        // Without O_NONBLOCK, opening a named pipe would wait for a writer for ever.
        return adopt(::open(path.toStdString().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    }

    FileHandle FileHandle::duplicate(int descriptor)
    {
        return adopt(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0));
    }

    FileHandle FileHandle::adopt(int descriptor)
    {
        FileHandle handle;
        if (descriptor < 0)
            return handle;
        handle.fd = descriptor;
        struct stat status = {};
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
            return FileHandle();
        return handle;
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
