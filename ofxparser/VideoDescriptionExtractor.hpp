#pragma once

#include "ParseResults.hpp"

#include <QObject>

#include <memory>

namespace ISOBMFF
{
    class ContainerBox;
    class Parser;
}

namespace OFXParser
{
    // The device description (from the suep box in the top-level meta) and the first track's
    // resolution and codec.
    class VideoDescriptionExtractor : public QObject
    {
        Q_OBJECT

    public:
        explicit VideoDescriptionExtractor(std::shared_ptr<ISOBMFF::Parser> parser, QObject* parent = nullptr);

        OnvifMetaData extractOnvifMetaData() const;
        VideoData     extractVideoData() const;

    private:
        static QSize   extractResolution(const ISOBMFF::ContainerBox& track);
        static QString extractCodec(const ISOBMFF::ContainerBox& track);

        std::shared_ptr<ISOBMFF::Parser> parser;
    };
}
