#pragma once

#include "FileHandle.hpp"
#include "FileIdentity.hpp"

#include <ISOBMFF/BinaryFileStream.hpp>

#include <QString>

#include <memory>

namespace OFXParser
{
    // The one open file through which a task both parses and hashes an export, so that the two
    // read the same file whatever happens at its path meanwhile. Its identity is taken when it
    // is made; `unchanged` tells whether the open file still has it and, where a path is
    // watched, whether the path still names that file.
    class ExportFile
    {
    public:
        // Opens a regular file read-only, never blocking, and watches its path. Null when the
        // file cannot be opened.
        static std::unique_ptr<ExportFile> open(const QString& path);
        // Reads a file opened already. A watched path (when not empty) must go on naming that
        // file, as it must for a player that opens the file again by its path. Null when the
        // handle is not open.
        static std::unique_ptr<ExportFile> adopt(FileHandle file, QString watchedPath);
        ExportFile(const ExportFile&)            = delete;
        ExportFile& operator=(const ExportFile&) = delete;

        const FileIdentity& identity() const { return openedIdentity; }
        // The bytes of this open file, as the box parser reads them.
        ISOBMFF::BinaryStream& stream() { return *boxStream; }
        // Reads up to count bytes from offset: fewer only at the end of the file; -1 when the
        // read fails. Straight from the file, not through the box stream's cache: the hash covers
        // the bytes on disk, not those the parse read earlier.
        qint64 read(qint64 offset, char* destination, qint64 count) const;
        // Whether the open file, and the file at the watched path if there is one, both still
        // have the identity taken when this object was made.
        bool unchanged() const;

    private:
        ExportFile(FileHandle handle, QString watchedPath, std::unique_ptr<ISOBMFF::BinaryFileStream> stream);

        FileHandle                                 file;
        QString                                    watchedPath;
        FileIdentity                               openedIdentity;
        std::unique_ptr<ISOBMFF::BinaryFileStream> boxStream;
    };
}
