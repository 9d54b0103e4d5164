/*
 * Reads an HEVC decoder configuration box into fixed fields and a list of parameter arrays.
 * ReadData walks the fixed header byte by byte, splitting packed bytes into their bit fields, then
 * builds one Array per announced array until the payload runs out; each Array reads its own header
 * and NAL units, and each NALUnit reads a 16-bit length and that many bytes. Display prints the
 * fixed fields, then the arrays, then each array's NAL units, one level deeper each time. Setters
 * store values as given; only ReadData masks them to their bit widths.
 */
#include <ISOBMFF/HVCC.hpp>

#include "BoxReading.hpp"

#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/Utils.hpp>

namespace ISOBMFF
{
    // Each packed field is kept unpacked in its own member; arrays holds the parameter arrays in
    // file order.
    class HVCC::IMPL
    {
    public:
        uint8_t                             configurationVersion             = 0;
        uint8_t                             generalProfileSpace              = 0;
        uint8_t                             generalTierFlag                  = 0;
        uint8_t                             generalProfileIDC                = 0;
        uint32_t                            generalProfileCompatibilityFlags = 0;
        uint64_t                            generalConstraintIndicatorFlags  = 0;
        uint8_t                             generalLevelIDC                  = 0;
        uint16_t                            minSpatialSegmentationIDC        = 0;
        uint8_t                             parallelismType                  = 0;
        uint8_t                             chromaFormat                     = 0;
        uint8_t                             bitDepthLumaMinus8               = 0;
        uint8_t                             bitDepthChromaMinus8             = 0;
        uint16_t                            avgFrameRate                     = 0;
        uint8_t                             constantFrameRate                = 0;
        uint8_t                             numTemporalLayers                = 0;
        uint8_t                             temporalIdNested                 = 0;
        uint8_t                             lengthSizeMinusOne               = 0;
        std::vector<std::shared_ptr<Array>> arrays;
    };

    HVCC::HVCC()
        : Box("hvcC"), impl(std::make_unique<IMPL>())
    {
    }

    // Copying IMPL copies the vector of shared pointers, so a copied box shares its Array objects
    // with the original.
    HVCC::HVCC(const HVCC& other)
        : Box(other), DisplayableObjectContainer(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    HVCC::HVCC(HVCC&& other) noexcept
        : Box(std::move(other)), DisplayableObjectContainer(other), impl(std::move(other.impl))
    {
    }

    HVCC::~HVCC() = default;

    HVCC& HVCC::operator=(HVCC other)
    {
        swap(*this, other);
        return *this;
    }

    // Swaps the Box part and the IMPL pointer, which carries every HVCC field including the
    // arrays.
    void swap(HVCC& a, HVCC& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    // Arrays show only as a count here; their contents follow in WriteDescription.
    Properties HVCC::GetDisplayableProperties() const
    {
        Properties properties = Box::GetDisplayableProperties();
        properties.emplace_back("Configuration version", std::to_string(impl->configurationVersion));
        properties.emplace_back("General profile space", std::to_string(impl->generalProfileSpace));
        properties.emplace_back("General tier flag", Utils::ToHexString(impl->generalTierFlag));
        properties.emplace_back("General profile IDC", std::to_string(impl->generalProfileIDC));
        properties.emplace_back("General profile compatibility flags", Utils::ToHexString(impl->generalProfileCompatibilityFlags));
        properties.emplace_back("General constraint indicator flags", Utils::ToHexString(impl->generalConstraintIndicatorFlags));
        properties.emplace_back("General level IDC", std::to_string(impl->generalLevelIDC));
        properties.emplace_back("Min spacial segmentation IDC", std::to_string(impl->minSpatialSegmentationIDC));
        properties.emplace_back("Parallelism type", std::to_string(impl->parallelismType));
        properties.emplace_back("Chroma format", std::to_string(impl->chromaFormat));
        properties.emplace_back("Bit depth luma minus 8", std::to_string(impl->bitDepthLumaMinus8));
        properties.emplace_back("Bit depth chroma minus 8", std::to_string(impl->bitDepthChromaMinus8));
        properties.emplace_back("Avg frame rate", std::to_string(impl->avgFrameRate));
        properties.emplace_back("Constant frame rate", std::to_string(impl->constantFrameRate));
        properties.emplace_back("Num temporal layers", std::to_string(impl->numTemporalLayers));
        properties.emplace_back("Temporal id nested", std::to_string(impl->temporalIdNested));
        properties.emplace_back("Length size minus one", std::to_string(impl->lengthSizeMinusOne));
        properties.emplace_back("Arrays", std::to_string(impl->arrays.size()));
        return properties;
    }

    // Properties first, then the braced block of arrays taken from GetDisplayableObjects.
    void HVCC::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        DisplayableObjectContainer::WriteDescription(os, indent);
    }

    void HVCC::ReadData(Parser&, BinaryStream& stream)
    {
        // Fields follow in one fixed order whatever configurationVersion holds.
        impl->configurationVersion = stream.ReadUInt8();

        // The top two bits are the profile space, bit 5 the tier flag and the low five bits the
        // profile IDC: 0x61 gives space 1, tier 1 and IDC 1.
        const uint8_t profile                  = stream.ReadUInt8();
        impl->generalProfileSpace              = profile >> 6;
        impl->generalTierFlag                  = (profile >> 5) & 0x01;
        impl->generalProfileIDC                = profile & 0x1F;
        impl->generalProfileCompatibilityFlags = stream.ReadBigEndianUInt32();

        // The 48 flag bits come as 16 high and 32 low; holding both in 64-bit values lets the
        // shift by 32 keep the high part, so 0x9000 and 0 give 0x900000000000.
        const uint64_t constraintHigh         = stream.ReadBigEndianUInt16();
        const uint64_t constraintLow          = stream.ReadBigEndianUInt32();
        impl->generalConstraintIndicatorFlags = (constraintHigh << 32) | constraintLow;

        impl->generalLevelIDC           = stream.ReadUInt8();
        // Only the low 12 bits of the word are kept, so 0xF001 reads as 1.
        impl->minSpatialSegmentationIDC = stream.ReadBigEndianUInt16() & 0x0FFF;
        // Each of these bytes keeps only its low two or three bits: a chroma byte of 0xFD gives 1,
        // a luma depth byte of 0xF8 gives 0.
        impl->parallelismType           = stream.ReadUInt8() & 0x03;
        impl->chromaFormat              = stream.ReadUInt8() & 0x03;
        impl->bitDepthLumaMinus8        = stream.ReadUInt8() & 0x07;
        impl->bitDepthChromaMinus8      = stream.ReadUInt8() & 0x07;
        impl->avgFrameRate              = stream.ReadBigEndianUInt16();

        // The top two bits are the constant frame rate, bits 5 to 3 the temporal layer count, bit
        // 2 the nesting flag and the low two bits the length size minus one, so 0x0F gives 0, 1, 1
        // and 3.
        const uint8_t timing     = stream.ReadUInt8();
        impl->constantFrameRate  = timing >> 6;
        impl->numTemporalLayers  = (timing >> 3) & 0x07;
        impl->temporalIdNested   = (timing >> 2) & 0x01;
        impl->lengthSizeMinusOne = timing & 0x03;

        // An array count beyond the arrays present is tolerated: reading stops at the end.
        const uint8_t arrayCount = stream.ReadUInt8();
        // Each Array is built straight from the stream and reads as far as its own counts say; new
        // arrays are appended after any already held.
        for (uint8_t i = 0; i < arrayCount && stream.HasBytesAvailable(); ++i)
            AddArray(std::make_shared<Array>(stream));
    }

    // The arrays are handed out as plain displayable objects for the shared block writer.
    std::vector<std::shared_ptr<DisplayableObject>> HVCC::GetDisplayableObjects() const
    {
        return {impl->arrays.begin(), impl->arrays.end()};
    }

    uint8_t HVCC::GetConfigurationVersion() const { return impl->configurationVersion; }
    uint8_t HVCC::GetGeneralProfileSpace() const { return impl->generalProfileSpace; }
    uint8_t HVCC::GetGeneralTierFlag() const { return impl->generalTierFlag; }
    uint8_t HVCC::GetGeneralProfileIDC() const { return impl->generalProfileIDC; }
    uint32_t HVCC::GetGeneralProfileCompatibilityFlags() const { return impl->generalProfileCompatibilityFlags; }
    uint64_t HVCC::GetGeneralConstraintIndicatorFlags() const { return impl->generalConstraintIndicatorFlags; }
    uint8_t HVCC::GetGeneralLevelIDC() const { return impl->generalLevelIDC; }
    uint16_t HVCC::GetMinSpatialSegmentationIDC() const { return impl->minSpatialSegmentationIDC; }
    uint8_t HVCC::GetParallelismType() const { return impl->parallelismType; }
    uint8_t HVCC::GetChromaFormat() const { return impl->chromaFormat; }
    uint8_t HVCC::GetBitDepthLumaMinus8() const { return impl->bitDepthLumaMinus8; }
    uint8_t HVCC::GetBitDepthChromaMinus8() const { return impl->bitDepthChromaMinus8; }
    uint16_t HVCC::GetAvgFrameRate() const { return impl->avgFrameRate; }
    uint8_t HVCC::GetConstantFrameRate() const { return impl->constantFrameRate; }
    uint8_t HVCC::GetNumTemporalLayers() const { return impl->numTemporalLayers; }
    uint8_t HVCC::GetTemporalIdNested() const { return impl->temporalIdNested; }
    uint8_t HVCC::GetLengthSizeMinusOne() const { return impl->lengthSizeMinusOne; }

    // The value is stored unmasked here and in the setters below, so SetChromaFormat(7) keeps 7
    // although a read gives at most 3.
    void HVCC::SetConfigurationVersion(uint8_t value) { impl->configurationVersion = value; }
    void HVCC::SetGeneralProfileSpace(uint8_t value) { impl->generalProfileSpace = value; }
    void HVCC::SetGeneralTierFlag(uint8_t value) { impl->generalTierFlag = value; }
    void HVCC::SetGeneralProfileIDC(uint8_t value) { impl->generalProfileIDC = value; }
    void HVCC::SetGeneralProfileCompatibilityFlags(uint32_t value) { impl->generalProfileCompatibilityFlags = value; }
    void HVCC::SetGeneralConstraintIndicatorFlags(uint64_t value) { impl->generalConstraintIndicatorFlags = value; }
    void HVCC::SetGeneralLevelIDC(uint8_t value) { impl->generalLevelIDC = value; }
    void HVCC::SetMinSpatialSegmentationIDC(uint16_t value) { impl->minSpatialSegmentationIDC = value; }
    void HVCC::SetParallelismType(uint8_t value) { impl->parallelismType = value; }
    void HVCC::SetChromaFormat(uint8_t value) { impl->chromaFormat = value; }
    void HVCC::SetBitDepthLumaMinus8(uint8_t value) { impl->bitDepthLumaMinus8 = value; }
    void HVCC::SetBitDepthChromaMinus8(uint8_t value) { impl->bitDepthChromaMinus8 = value; }
    void HVCC::SetAvgFrameRate(uint16_t value) { impl->avgFrameRate = value; }
    void HVCC::SetConstantFrameRate(uint8_t value) { impl->constantFrameRate = value; }
    void HVCC::SetNumTemporalLayers(uint8_t value) { impl->numTemporalLayers = value; }
    void HVCC::SetTemporalIdNested(uint8_t value) { impl->temporalIdNested = value; }
    void HVCC::SetLengthSizeMinusOne(uint8_t value) { impl->lengthSizeMinusOne = value; }

    // The returned vector is a copy, but its pointers reach the box's own arrays, so changes made
    // through them show in the box.
    std::vector<std::shared_ptr<HVCC::Array>> HVCC::GetArrays() const
    {
        return impl->arrays;
    }

    void HVCC::AddArray(std::shared_ptr<Array> array)
    {
        // A null array is ignored, so the list never holds null.
        if (array)
            impl->arrays.push_back(std::move(array));
    }

    class HVCC::Array::IMPL
    {
    public:
        bool                                  arrayCompleteness = false;
        uint8_t                               nalUnitType       = 0;
        std::vector<std::shared_ptr<NALUnit>> nalUnits;
    };

    HVCC::Array::Array()
        : impl(std::make_unique<IMPL>())
    {
    }

    // Bit 7 of the header is the completeness flag and the low six bits are the NAL unit type; bit
    // 6 is dropped, so 0xA0 gives complete and type 32.
    HVCC::Array::Array(BinaryStream& stream)
        : Array()
    {
        const uint8_t header    = stream.ReadUInt8();
        impl->arrayCompleteness = (header & 0x80) != 0;
        impl->nalUnitType       = header & 0x3F;

        // Every NAL unit takes at least its 16-bit length.
        const uint16_t count = stream.ReadBigEndianUInt16();
        // count is a 16-bit value, so the reserve below asks for at most 65535 pointers; the check
        // before it counts two bytes per unit, the least one can take.
        RequireRecords(stream, count, 2);
        impl->nalUnits.reserve(count);
        for (uint16_t i = 0; i < count; ++i)
            AddNALUnit(std::make_shared<NALUnit>(stream));
    }

    // As with the box, a copied array shares its NALUnit objects with the original.
    HVCC::Array::Array(const Array& other)
        : DisplayableObject(other), DisplayableObjectContainer(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    HVCC::Array::Array(Array&& other) noexcept
        : DisplayableObject(other), DisplayableObjectContainer(other), impl(std::move(other.impl))
    {
    }

    HVCC::Array::~Array() = default;

    HVCC::Array& HVCC::Array::operator=(Array other)
    {
        swap(*this, other);
        return *this;
    }

    // Exchanging the IMPL pointers moves every array field, NAL units included, in one step.
    void swap(HVCC::Array& a, HVCC::Array& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    // The units themselves are written by WriteDescription, below this count.
    Properties HVCC::Array::GetDisplayableProperties() const
    {
        return {{"Array completeness", YesNo(impl->arrayCompleteness)},
                {"NAL unit type", std::to_string(impl->nalUnitType)},
                {"NAL units", std::to_string(impl->nalUnits.size())}};
    }

    // These fixed names are what the description writer prints in the "[ Array ]" and "[ NALUnit
    // ]" headers.
    std::string HVCC::Array::GetName() const
    {
        return "Array";
    }

    void HVCC::Array::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        DisplayableObject::WriteDescription(os, indent);
        DisplayableObjectContainer::WriteDescription(os, indent);
    }

    std::vector<std::shared_ptr<DisplayableObject>> HVCC::Array::GetDisplayableObjects() const
    {
        return {impl->nalUnits.begin(), impl->nalUnits.end()};
    }

    bool HVCC::Array::GetArrayCompleteness() const { return impl->arrayCompleteness; }
    void HVCC::Array::SetArrayCompleteness(bool complete) { impl->arrayCompleteness = complete; }
    uint8_t HVCC::Array::GetNALUnitType() const { return impl->nalUnitType; }
    void HVCC::Array::SetNALUnitType(uint8_t type) { impl->nalUnitType = type; }

    // A copy of the list whose pointers still reach the array's own units.
    std::vector<std::shared_ptr<HVCC::Array::NALUnit>> HVCC::Array::GetNALUnits() const
    {
        return impl->nalUnits;
    }

    void HVCC::Array::AddNALUnit(std::shared_ptr<NALUnit> unit)
    {
        // A null unit is ignored, so the list never holds null.
        if (unit)
            impl->nalUnits.push_back(std::move(unit));
    }

    class HVCC::Array::NALUnit::IMPL
    {
    public:
        std::vector<uint8_t> data;
    };

    HVCC::Array::NALUnit::NALUnit()
        : impl(std::make_unique<IMPL>())
    {
    }

    // A 16-bit length, then exactly that many bytes: a length of 0 gives empty data, and the most
    // is 65535.
    HVCC::Array::NALUnit::NALUnit(BinaryStream& stream)
        : NALUnit()
    {
        const uint16_t length = stream.ReadBigEndianUInt16();
        impl->data            = stream.Read(length);
    }

    HVCC::Array::NALUnit::NALUnit(const NALUnit& other)
        : DisplayableObject(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    HVCC::Array::NALUnit::NALUnit(NALUnit&& other) noexcept
        : DisplayableObject(other), impl(std::move(other.impl))
    {
    }

    HVCC::Array::NALUnit::~NALUnit() = default;

    HVCC::Array::NALUnit& HVCC::Array::NALUnit::operator=(NALUnit other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(HVCC::Array::NALUnit& a, HVCC::Array::NALUnit& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    Properties HVCC::Array::NALUnit::GetDisplayableProperties() const
    {
        // Data shows as hex, followed by its byte count.
        return {{"Data", Utils::ToHexString(impl->data)}, {"Size", std::to_string(impl->data.size())}};
    }

    std::string HVCC::Array::NALUnit::GetName() const
    {
        return "NALUnit";
    }

    // GetData returns a copy of the bytes; SetData replaces them with no length limit, though a
    // read can give at most 65535.
    std::vector<uint8_t> HVCC::Array::NALUnit::GetData() const { return impl->data; }
    void HVCC::Array::NALUnit::SetData(const std::vector<uint8_t>& data) { impl->data = data; }
}
