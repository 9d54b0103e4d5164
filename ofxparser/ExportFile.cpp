#include "ExportFile.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace OFXParser
{
    std::unique_ptr<ExportFile> ExportFile::open(const QString& path)
    {
        const int descriptor = ::open(path.toStdString().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0)
            return nullptr;
        // The box stream refuses anything but a regular file.
        auto stream = ISOBMFF::BinaryFileStream::FromDescriptor(descriptor);
        if (!stream->IsOpen())
        {
            ::close(descriptor);
            return nullptr;
        }
        return std::unique_ptr<ExportFile>(new ExportFile(descriptor, path, std::move(stream)));
    }

    ExportFile::ExportFile(int descriptor, QString path, std::unique_ptr<ISOBMFF::BinaryFileStream> stream)
        : descriptor(descriptor),
          path(std::move(path)),
          openedIdentity(FileIdentity::ofDescriptor(descriptor)),
          boxStream(std::move(stream))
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
