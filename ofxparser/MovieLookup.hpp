#pragma once

#include <ISOBMFF/ContainerBox.hpp>
#include <ISOBMFF/Parser.hpp>

#include <memory>

namespace OFXParser
{
    // The first track of the parsed movie (ftyp present, moov > first trak), or null after
    // logging at info level which box was missing.
    std::shared_ptr<ISOBMFF::ContainerBox> firstTrack(const ISOBMFF::Parser& parser);
}
