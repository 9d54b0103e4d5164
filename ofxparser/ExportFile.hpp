#pragma once

#include "FileIdentity.hpp"

#include <ISOBMFF/BinaryFileStream.hpp>

#include <QString>

#include <memory>

namespace OFXParser
{
    // The one open file through which a task both parses and hashes an export, so that the two
    // read the same file whatever happens at its path meanwhile. Its identity is taken when it
    // is opened; `unchanged` tells whether the open file and the file at the path still have it.
    class ExportFile
    {
    public:
        // Opens a regular file read-only. The open never blocks: a named pipe, a device or a
        // folder is refused at once. Null when the file cannot be opened.
        static std::unique_ptr<ExportFile> open(const QString& path);
        ~ExportFile();
        ExportFile(const ExportFile&)            = delete;
        ExportFile& operator=(const ExportFile&) = delete;

        const FileIdentity& identity() const { return openedIdentity; }
        // The bytes of this open file, as the box parser reads them.
        ISOBMFF::BinaryStream& stream() { return *boxStream; }
        // Reads up to count bytes from offset: fewer only at the end of the file; -1 when the
        // read fails. Straight from the file, not through the box stream's cache: the hash covers
        // the bytes on disk, not those the parse read earlier.
        qint64 read(qint64 offset, char* destination, qint64 count) const;
        // Whether the open file and the file at its path both still have the identity taken when
        // it was opened.
        bool unchanged() const;

    private:
        ExportFile(int descriptor, QString path, std::unique_ptr<ISOBMFF::BinaryFileStream> stream);

        int                                        descriptor;
        QString                                    path;
        FileIdentity                               openedIdentity;
        std::unique_ptr<ISOBMFF::BinaryFileStream> boxStream;
    };
}
