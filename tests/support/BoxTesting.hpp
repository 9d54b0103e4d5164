#pragma once

#include "BoxBytes.hpp"

#include <ISOBMFF/BinaryDataStream.hpp>
#include <ISOBMFF/Parser.hpp>

#include <memory>
#include <stdexcept>
#include <string>

// Helpers for tests of single boxes read from literal bytes.
namespace TestSupport
{
    inline const std::string notEnoughData = "Invalid read - Not enough data available";
    inline const std::string invalidSeek   = "Invalid seek offset";

    // Runs the call and returns the message it threw, or "" when it did not throw.
    template <typename F>
    std::string ErrorOf(F&& call)
    {
        try
        {
            call();
        }
        catch (const std::runtime_error& e)
        {
            return e.what();
        }
        return "";
    }

    // Parses the bytes as a file and returns the message the parse threw, or "".
    inline std::string ParseError(ISOBMFF::Parser& parser, const Bytes& file)
    {
        return ErrorOf([&] { parser.Parse(file); });
    }

    // Reads a box of class T from its payload, as a parent's container reader hands it over.
    template <typename T>
    std::shared_ptr<T> ReadPayload(const Bytes& payload, ISOBMFF::Parser& parser)
    {
        auto                      box = std::make_shared<T>();
        ISOBMFF::BinaryDataStream stream(payload);
        box->ReadData(parser, stream);
        return box;
    }

    template <typename T>
    std::shared_ptr<T> ReadPayload(const Bytes& payload)
    {
        ISOBMFF::Parser parser;
        return ReadPayload<T>(payload, parser);
    }

    template <typename T>
    std::string ReadError(const Bytes& payload)
    {
        return ErrorOf([&] { ReadPayload<T>(payload); });
    }
}
