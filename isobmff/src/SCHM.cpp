/*
 * Holds the scheme type, scheme version and optional scheme URI of an "schm" full box. ReadData
 * reads the FullBox header, then a four-character type and a 32-bit big-endian version, and reads
 * the URI only when bit 0 of the flags is set. Copies duplicate the IMPL while moves and swaps
 * hand it over.
 */
#include <ISOBMFF/SCHM.hpp>

#include "BoxReading.hpp"

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class SCHM::IMPL
    {
    public:
        std::string  schemeType;
        unsigned int schemeVersion = 0;
        std::string  schemeURI;
    };

    SCHM::SCHM()
        : FullBox("schm"), impl(std::make_unique<IMPL>())
    {
    }

    // Deep-copies the IMPL so the copy's setters do not affect the original.
    SCHM::SCHM(const SCHM& other)
        : FullBox(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    // Leaves the source with no IMPL, so only assignment or destruction is valid on it afterwards.
    SCHM::SCHM(SCHM&& other) noexcept
        : FullBox(std::move(other)), impl(std::move(other.impl))
    {
    }

    SCHM::~SCHM() = default;

    SCHM& SCHM::operator=(SCHM other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(SCHM& a, SCHM& b) noexcept
    {
        swap(static_cast<FullBox&>(a), static_cast<FullBox&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties SCHM::GetDisplayableProperties() const
    {
        Properties properties = FullBox::GetDisplayableProperties();
        properties.emplace_back("Scheme type", impl->schemeType);
        properties.emplace_back("Scheme version", std::to_string(impl->schemeVersion));
        properties.emplace_back("Scheme URI", impl->schemeURI);
        return properties;
    }

    void SCHM::ReadData(Parser& parser, BinaryStream& stream)
    {
        FullBox::ReadData(parser, stream);
        impl->schemeType    = stream.ReadFourCC();
        impl->schemeVersion = stream.ReadBigEndianUInt32();
        // With the flag clear the URI is not read and keeps its previous value, empty on a new
        // box.
        if (GetFlags() & 1)
            impl->schemeURI = ReadPreferredString(parser, stream);
    }

    std::string SCHM::GetSchemeType() const { return impl->schemeType; }
    unsigned int SCHM::GetSchemeVersion() const { return impl->schemeVersion; }
    std::string SCHM::GetSchemeURI() const { return impl->schemeURI; }
    void SCHM::SetSchemeType(const std::string& type) { impl->schemeType = type; }
    void SCHM::SetSchemeVersion(unsigned int version) { impl->schemeVersion = version; }
    void SCHM::SetSchemeURI(const std::string& uri) { impl->schemeURI = uri; }
}
