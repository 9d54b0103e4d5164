#pragma once

namespace ISOBMFF
{
    class Parser;
}

namespace OFXParser
{
    // Teaches the parser the boxes of the maker's signed exports: "ipro", "sibo", "cert",
    // "prft", "uuid" and "suep", and the sample table as a plain container.
    void registerMakerBoxes(ISOBMFF::Parser& parser);
}
