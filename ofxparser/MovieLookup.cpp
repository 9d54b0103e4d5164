/*
 * Walks a parsed file down to the first track, checking the file, the ftyp box, moov and trak in
 * that order. It stops at the first one that is absent.
 */
#include "MovieLookup.hpp"

#include "BoxLookup.hpp"

#include <ISOBMFF/FTYP.hpp>
#include <ISOBMFF/File.hpp>

#include <QDebug>

namespace OFXParser
{
    std::shared_ptr<ISOBMFF::ContainerBox> firstTrack(const ISOBMFF::Parser& parser)
    {
        const auto file = parser.GetFile();
        if (!file)
        {
            qInfo() << "File does not exist.";
            return nullptr;
        }
        // ftyp is checked only for presence. The track itself is looked up inside moov, not at the
        // file's root.
        if (!childBox<ISOBMFF::FTYP>(*file, "ftyp"))
        {
            qInfo() << "Ftyp box not found.";
            return nullptr;
        }
        const auto moov = childBox<ISOBMFF::ContainerBox>(*file, "moov");
        if (!moov)
        {
            qInfo() << "Moov box not found.";
            return nullptr;
        }
        auto trak = childBox<ISOBMFF::ContainerBox>(*moov, "trak");
        if (!trak)
            qInfo() << "Trak box not found.";
        return trak;
    }
}
