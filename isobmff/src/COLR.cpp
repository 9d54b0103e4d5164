/*
 * Reads and holds a colour information box, whose payload starts with a four-character colour type
 * that decides the rest. For "nclx" it reads three 16-bit codes and a full-range bit; for "rICC"
 * and "prof" it keeps the remaining payload as an ICC profile; any other type is handed to
 * Box::ReadData. GetDisplayableProperties picks the fields it shows from the same colour type, so
 * reading, the accessors and display all meet in IMPL.
 */
#include <ISOBMFF/COLR.hpp>

#include "BoxReading.hpp"

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/Utils.hpp>

namespace ISOBMFF
{
    namespace
    {
        // Both types carry their ICC profile as the raw bytes after the colour type; reading and
        // display test for them through this one check.
        bool HasICCProfile(const std::string& colourType)
        {
            return colourType == "rICC" || colourType == "prof";
        }
    }

    class COLR::IMPL
    {
    public:
        std::string          colourType;
        uint16_t             colourPrimaries         = 0;
        uint16_t             transferCharacteristics = 0;
        uint16_t             matrixCoefficients      = 0;
        bool                 fullRangeFlag           = false;
        std::vector<uint8_t> iccProfile;
    };

    COLR::COLR()
        : Box("colr"), impl(std::make_unique<IMPL>())
    {
    }

    COLR::COLR(const COLR& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    COLR::COLR(COLR&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    COLR::~COLR() = default;

    COLR& COLR::operator=(COLR other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(COLR& a, COLR& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties COLR::GetDisplayableProperties() const
    {
        Properties properties = Box::GetDisplayableProperties();
        properties.emplace_back("Colour type", impl->colourType);
        if (impl->colourType == "nclx")
        {
            properties.emplace_back("Colour primaries", std::to_string(impl->colourPrimaries));
            properties.emplace_back("Transfer characteristics", std::to_string(impl->transferCharacteristics));
            properties.emplace_back("Matrix coefficients", std::to_string(impl->matrixCoefficients));
            properties.emplace_back("Full range flag", YesNo(impl->fullRangeFlag));
        }
        else if (HasICCProfile(impl->colourType))
            properties.emplace_back("ICC profile", Utils::ToHexString(impl->iccProfile));
        return properties;
    }

    void COLR::ReadData(Parser& parser, BinaryStream& stream)
    {
        impl->colourType = stream.ReadFourCC();
        if (impl->colourType == "nclx")
        {
            impl->colourPrimaries         = stream.ReadBigEndianUInt16();
            impl->transferCharacteristics = stream.ReadBigEndianUInt16();
            impl->matrixCoefficients      = stream.ReadBigEndianUInt16();
            // Only the top bit of this last byte is the flag and the other seven bits are dropped,
            // so 0x80 and 0xFF both read true and 0x7F reads false.
            impl->fullRangeFlag           = (stream.ReadUInt8() & 0x80) != 0;
        }
        else if (HasICCProfile(impl->colourType))
            impl->iccProfile = stream.ReadAllData();
        else
            Box::ReadData(parser, stream);
    }

    std::string COLR::GetColourType() const { return impl->colourType; }
    uint16_t COLR::GetColourPrimaries() const { return impl->colourPrimaries; }
    uint16_t COLR::GetTransferCharacteristics() const { return impl->transferCharacteristics; }
    uint16_t COLR::GetMatrixCoefficients() const { return impl->matrixCoefficients; }
    bool COLR::GetFullRangeFlag() const { return impl->fullRangeFlag; }
    std::vector<uint8_t> COLR::GetICCProfile() const { return impl->iccProfile; }

    // Changing the type keeps the values stored for the other kind; GetDisplayableProperties then
    // shows only the fields matching the new type, so an ICC profile set on an "nclx" box is not
    // listed.
    void COLR::SetColourType(const std::string& type) { impl->colourType = type; }
    void COLR::SetColourPrimaries(uint16_t primaries) { impl->colourPrimaries = primaries; }
    void COLR::SetTransferCharacteristics(uint16_t characteristics) { impl->transferCharacteristics = characteristics; }
    void COLR::SetMatrixCoefficients(uint16_t coefficients) { impl->matrixCoefficients = coefficients; }
    void COLR::SetFullRangeFlag(bool fullRange) { impl->fullRangeFlag = fullRange; }
    void COLR::SetICCProfile(const std::vector<uint8_t>& profile) { impl->iccProfile = profile; }
}
