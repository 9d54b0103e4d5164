/*
 * Reads the device description and the first track's video properties from the tree held by the
 * shared parser. extractOnvifMetaData follows meta and then suep at the top level and returns what
 * the suep box yields. extractVideoData finds the first track through firstTrack and asks the two
 * static helpers for its size, taken from tkhd, and its codec, taken from the sample description
 * under mdia, minf, stbl and stsd. Each missing box is logged and gives a default value rather
 * than an error, so a partial file still yields an empty or partial description.
 */
#include "VideoDescriptionExtractor.hpp"

#include "BoxLookup.hpp"
#include "MovieLookup.hpp"

#include <ISOBMFF/File.hpp>
#include <ISOBMFF/META.hpp>
#include <ISOBMFF/STSD.hpp>
#include <ISOBMFF/TKHD.hpp>
#include <SUEP.hpp>

#include <ISOBMFF/Parser.hpp>

#include <QDebug>

namespace OFXParser
{
    VideoDescriptionExtractor::VideoDescriptionExtractor(std::shared_ptr<ISOBMFF::Parser> parser, QObject* parent)
        : QObject(parent), parser(std::move(parser))
    {
    }

    OnvifMetaData VideoDescriptionExtractor::extractOnvifMetaData() const
    {
        const auto file = parser->GetFile();
        if (!file)
        {
            qDebug() << "File does not exist.";
            // Every missing box yields a default OnvifMetaData; its empty device string later
            // gives an empty device identifier.
            return {};
        }
        const auto meta = childBox<ISOBMFF::META>(*file, "meta");
        if (!meta)
        {
            qDebug() << "Meta box not found.";
            return {};
        }
        const auto suep = childBox<ISOBMFF::SUEP>(*meta, "suep");
        if (!suep)
        {
            qDebug() << "Suep box not found.";
            return {};
        }
        return suep->GetOnvifMetaData();
    }

    VideoData VideoDescriptionExtractor::extractVideoData() const
    {
        VideoData  data;
        const auto trak = firstTrack(*parser);
        // Without a track, the resolution stays a default-constructed QSize, which is also -1 x
        // -1, and the codec stays empty.
        if (!trak)
            return data;
        data.resolution = extractResolution(*trak);
        data.codec      = extractCodec(*trak);
        return data;
    }

    QSize VideoDescriptionExtractor::extractResolution(const ISOBMFF::ContainerBox& track)
    {
        const auto tkhd = childBox<ISOBMFF::TKHD>(track, "tkhd");
        if (!tkhd)
        {
            qDebug() << "tkhd box not found.";
            return QSize(-1, -1);
        }
        return QSize(static_cast<int>(tkhd->GetWidth()), static_cast<int>(tkhd->GetHeight()));
    }

    QString VideoDescriptionExtractor::extractCodec(const ISOBMFF::ContainerBox& track)
    {
        const auto mdia = childBox<ISOBMFF::ContainerBox>(track, "mdia");
        if (!mdia)
        {
            qDebug() << "Mdia box not found.";
            return {};
        }
        const auto minf = childBox<ISOBMFF::ContainerBox>(*mdia, "minf");
        if (!minf)
        {
            qDebug() << "minf box not found.";
            return {};
        }
        const auto stbl = childBox<ISOBMFF::ContainerBox>(*minf, "stbl");
        if (!stbl)
        {
            qDebug() << "stbl box not found.";
            return {};
        }
        const auto stsd = childBox<ISOBMFF::STSD>(*stbl, "stsd");
        if (!stsd)
        {
            qDebug() << "stsd box not found.";
            return {};
        }
        // The first avc1 or hvc1 sample entry decides the codec; entries with any other name are
        // passed over, and when none matches the codec stays empty.
        for (const auto& entry : stsd->GetBoxes())
        {
            if (entry->GetName() == "avc1")
                return QStringLiteral("H.264");
            if (entry->GetName() == "hvc1")
                return QStringLiteral("H.265");
        }
        qDebug() << "stsd box does not contain required information.";
        return {};
    }
}
