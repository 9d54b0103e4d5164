/*
 * Keeps one descriptor that serves both the box parser's stream and the raw reads used for
 * hashing, and records the file's identity at construction. open delegates to adopt, which builds
 * the stream over that same descriptor. read uses pread, so it shares no file position with the
 * stream.
 */
#include "ExportFile.hpp"

#include <cerrno>
#include <unistd.h>

namespace OFXParser
{
    std::unique_ptr<ExportFile> ExportFile::open(const QString& path)
    {
        return adopt(FileHandle::open(path), path);
    }

    std::unique_ptr<ExportFile> ExportFile::adopt(FileHandle handle, QString watchedPath)
    {
        if (!handle.isOpen())
            return nullptr;
        auto stream = ISOBMFF::BinaryFileStream::FromDescriptor(handle.descriptor());
        if (!stream->IsOpen())
            return nullptr;
        // The constructor is private, so make_unique cannot reach it.
        return std::unique_ptr<ExportFile>(new ExportFile(std::move(handle), std::move(watchedPath), std::move(stream)));
    }

    // openedIdentity reads from file, which is declared and therefore initialized before it, so it
    // already holds the moved-in descriptor.
    ExportFile::ExportFile(FileHandle handle, QString watchedPath, std::unique_ptr<ISOBMFF::BinaryFileStream> stream)
        : file(std::move(handle)),
          watchedPath(std::move(watchedPath)),
          openedIdentity(file.identity()),
          boxStream(std::move(stream))
    {
    }

    qint64 ExportFile::read(qint64 offset, char* destination, qint64 count) const
    {
        qint64 done = 0;
        while (done < count)
        {
            // pread takes an explicit offset and leaves the descriptor's position untouched. A
            // short read loops for the rest, EINTR retries, and zero bytes means end of file.
            const ssize_t got = ::pread(file.descriptor(), destination + done, size_t(count - done), off_t(offset + done));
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
        // An empty watched path skips the path check. A path that now names nothing gives an
        // invalid identity from ofPath, which differs from a valid opened identity.
        return file.identity() == openedIdentity &&
               (watchedPath.isEmpty() || FileIdentity::ofPath(watchedPath) == openedIdentity);
    }
}
