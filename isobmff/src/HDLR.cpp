/*
 * Reads a handler box: after the full-box header come a 32-bit pre-defined word, the handler type,
 * three reserved words and an optional name. How the name is stored depends on the parser's
 * preferred string type, which an earlier FTYP sets, and on QuickTime markers in the box itself,
 * so an ftyp read before this box changes the result.
 */
#include <ISOBMFF/HDLR.hpp>

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/Parser.hpp>

#include <array>

namespace ISOBMFF
{
    namespace
    {
        // QuickTime's markers: "mhlr" as the pre-defined word, "appl" as the first reserved one.
        constexpr uint32_t mediaHandlerMarker = 0x6D686C72;
        constexpr uint32_t appleMarker        = 0x6170706C;
    }

    class HDLR::IMPL
    {
    public:
        uint32_t                predefined = 0;
        std::string             handlerType;
        std::array<uint32_t, 3> reserved = {};
        std::string             handlerName;
    };

    HDLR::HDLR()
        : FullBox("hdlr"), impl(std::make_unique<IMPL>())
    {
    }

    HDLR::HDLR(const HDLR& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    HDLR::HDLR(HDLR&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    HDLR::~HDLR() = default;

    HDLR& HDLR::operator=(HDLR other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(HDLR& a, HDLR& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    void HDLR::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        impl->predefined  = stream.ReadBigEndianUInt32();
        impl->handlerType = stream.ReadFourCC();
        for (uint32_t& word : impl->reserved)
            word = stream.ReadBigEndianUInt32();

        // A payload with nothing left gives an empty name. Otherwise the name is a Pascal string
        // when any one of three holds: an earlier ftyp chose Pascal, the pre-defined word is the
        // "mhlr" marker, or the first reserved word is "appl"; a box with "mhlr" is thus read as
        // Pascal even with no ftyp before it.
        if (!stream.HasBytesAvailable())
            impl->handlerName.clear();
        else if (parser.GetPreferredStringType() == Parser::StringType::Pascal || impl->predefined == mediaHandlerMarker ||
                 impl->reserved[0] == appleMarker)
            impl->handlerName = stream.ReadPascalString();
        else
            impl->handlerName = stream.ReadNULLTerminatedString();
    }

    Properties HDLR::GetDisplayableProperties() const
    {
        Properties properties = FullBox::GetDisplayableProperties();
        properties.emplace_back("Handler type", impl->handlerType);
        properties.emplace_back("Handler name", impl->handlerName);
        return properties;
    }

    std::string HDLR::GetHandlerType() const { return impl->handlerType; }
    void HDLR::SetHandlerType(const std::string& type) { impl->handlerType = type; }
    std::string HDLR::GetHandlerName() const { return impl->handlerName; }
    void HDLR::SetHandlerName(const std::string& name) { impl->handlerName = name; }
}
