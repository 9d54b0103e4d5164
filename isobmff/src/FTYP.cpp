/*
 * Reads the file type box and uses its major brand to set how the parser reads strings from then
 * on. The payload is a major brand, a 32-bit minor version and compatible brands up to the end; a
 * major brand of "qt  " selects Pascal strings and any other selects NULL-terminated ones, the
 * choice HDLR later reads back from the parser.
 */
#include <ISOBMFF/FTYP.hpp>

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/Parser.hpp>
#include <ISOBMFF/Utils.hpp>

namespace ISOBMFF
{
    namespace
    {
        // The QuickTime brand: the letters q and t followed by two blanks.
        const std::string quickTimeBrand("qt  ", 4);
    }

    class FTYP::IMPL
    {
    public:
        std::string              majorBrand;
        uint32_t                 minorVersion = 0;
        std::vector<std::string> compatibleBrands;
    };

    FTYP::FTYP()
        : Box("ftyp"), impl(std::make_unique<IMPL>())
    {
    }

    FTYP::FTYP(const FTYP& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    FTYP::FTYP(FTYP&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    FTYP::~FTYP() = default;

    FTYP& FTYP::operator=(FTYP other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(FTYP& a, FTYP& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    void FTYP::ReadData(Parser& parser, BinaryStream& stream)
    {
        impl->majorBrand   = stream.ReadFourCC();
        impl->minorVersion = stream.ReadBigEndianUInt32();
        // Brands are read four characters at a time until the payload ends and are appended to any
        // already held.
        while (stream.HasBytesAvailable())
            impl->compatibleBrands.push_back(stream.ReadFourCC());

        // Every file type box decides anew, so a later one overrides an earlier one.
        parser.SetPreferredStringType(impl->majorBrand == quickTimeBrand ? Parser::StringType::Pascal
                                                                         : Parser::StringType::NULLTerminated);
    }

    // The compatible brands show as one value made by Utils::ToString.
    Properties FTYP::GetDisplayableProperties() const
    {
        Properties properties = Box::GetDisplayableProperties();
        properties.emplace_back("Major brand", impl->majorBrand);
        properties.emplace_back("Minor version", std::to_string(impl->minorVersion));
        properties.emplace_back("Compatible brands", Utils::ToString(impl->compatibleBrands));
        return properties;
    }

    std::string FTYP::GetMajorBrand() const { return impl->majorBrand; }
    void FTYP::SetMajorBrand(const std::string& brand) { impl->majorBrand = brand; }
    uint32_t FTYP::GetMinorVersion() const { return impl->minorVersion; }
    void FTYP::SetMinorVersion(uint32_t version) { impl->minorVersion = version; }
    std::vector<std::string> FTYP::GetCompatibleBrands() const { return impl->compatibleBrands; }
    void FTYP::SetCompatibleBrands(const std::vector<std::string>& brands) { impl->compatibleBrands = brands; }
    // Appends without checking for a brand already listed, so duplicates are kept.
    void FTYP::AddCompatibleBrand(const std::string& brand) { impl->compatibleBrands.push_back(brand); }
}
