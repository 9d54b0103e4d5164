#include "ExportFile.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace OFXParser
{
    std::unique_ptr<ExportFile> ExportFile::open(const QString& path)
    {
        const int descriptor = ::open(path.toStdString().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return nullptr;
        struct stat status = {};
        if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        {
            ::close(descriptor);
            return nullptr;
        }
        return std::unique_ptr<ExportFile>(new ExportFile(descriptor, path, FileIdentity::ofDescriptor(descriptor)));
    }

    ExportFile::ExportFile(int descriptor, QString path, FileIdentity identity)
        : descriptor(descriptor),
          path(std::move(path)),
          openedIdentity(identity),
          boxStream(ISOBMFF::BinaryFileStream::FromDescriptor(descriptor))
    {
    }

    ExportFile::~ExportFile()
    {
        ::close(descriptor);
    }

    qint64 ExportFile::read(qint64 offset, char* destination, qint64 count) const
    {
        qint64 done = 0;
        while (done < count)
        {
            const ssize_t got = ::pread(descriptor, destination + done, size_t(count - done), off_t(offset + done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return -1;
            if (got == 0)
                break;
            done += got;
        }
        return done;
    }

    bool ExportFile::unchanged() const
    {
        return FileIdentity::ofDescriptor(descriptor) == openedIdentity && FileIdentity::ofPath(path) == openedIdentity;
    }
}
