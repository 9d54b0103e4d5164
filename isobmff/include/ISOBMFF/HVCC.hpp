#pragma once

#include <ISOBMFF/Box.hpp>
#include <ISOBMFF/DisplayableObjectContainer.hpp>

namespace ISOBMFF
{
    // The HEVC decoder configuration box "hvcC": profile, tier and level of the stream, its
    // chroma format and bit depths, frame-rate hints, the size of the length field in front of
    // each NAL unit, and arrays of parameter-set NAL units, one NAL unit type per array.
    class HVCC : public Box, public DisplayableObjectContainer
    {
    public:
        class Array;

        HVCC();
        HVCC(const HVCC& other);
        HVCC(HVCC&& other) noexcept;
        ~HVCC() override;

        HVCC& operator=(HVCC other);

        Properties GetDisplayableProperties() const override;
        void       WriteDescription(std::ostream& os, uint64_t indent) const override;
        void       ReadData(Parser& parser, BinaryStream& stream) override;

        std::vector<std::shared_ptr<DisplayableObject>> GetDisplayableObjects() const override;

        uint8_t  GetConfigurationVersion() const;
        uint8_t  GetGeneralProfileSpace() const;
        uint8_t  GetGeneralTierFlag() const;
        uint8_t  GetGeneralProfileIDC() const;
        uint32_t GetGeneralProfileCompatibilityFlags() const;
        uint64_t GetGeneralConstraintIndicatorFlags() const;
        uint8_t  GetGeneralLevelIDC() const;
        uint16_t GetMinSpatialSegmentationIDC() const;
        uint8_t  GetParallelismType() const;
        uint8_t  GetChromaFormat() const;
        uint8_t  GetBitDepthLumaMinus8() const;
        uint8_t  GetBitDepthChromaMinus8() const;
        uint16_t GetAvgFrameRate() const;
        uint8_t  GetConstantFrameRate() const;
        uint8_t  GetNumTemporalLayers() const;
        uint8_t  GetTemporalIdNested() const;
        uint8_t  GetLengthSizeMinusOne() const;

        // Setters store their argument unchanged; only reading masks the bit fields.
        void SetConfigurationVersion(uint8_t value);
        void SetGeneralProfileSpace(uint8_t value);
        void SetGeneralTierFlag(uint8_t value);
        void SetGeneralProfileIDC(uint8_t value);
        void SetGeneralProfileCompatibilityFlags(uint32_t value);
        void SetGeneralConstraintIndicatorFlags(uint64_t value);
        void SetGeneralLevelIDC(uint8_t value);
        void SetMinSpatialSegmentationIDC(uint16_t value);
        void SetParallelismType(uint8_t value);
        void SetChromaFormat(uint8_t value);
        void SetBitDepthLumaMinus8(uint8_t value);
        void SetBitDepthChromaMinus8(uint8_t value);
        void SetAvgFrameRate(uint16_t value);
        void SetConstantFrameRate(uint8_t value);
        void SetNumTemporalLayers(uint8_t value);
        void SetTemporalIdNested(uint8_t value);
        void SetLengthSizeMinusOne(uint8_t value);

        std::vector<std::shared_ptr<Array>> GetArrays() const;
        // An empty pointer is ignored.
        void AddArray(std::shared_ptr<Array> array);

        friend void swap(HVCC& a, HVCC& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    // The NAL units of one type.
    class HVCC::Array : public DisplayableObject, public DisplayableObjectContainer
    {
    public:
        class NALUnit;

        Array();
        // Reads one array at the stream's position.
        explicit Array(BinaryStream& stream);
        Array(const Array& other);
        Array(Array&& other) noexcept;
        ~Array() override;

        Array& operator=(Array other);

        Properties  GetDisplayableProperties() const override;
        std::string GetName() const override;
        void        WriteDescription(std::ostream& os, uint64_t indent) const override;

        std::vector<std::shared_ptr<DisplayableObject>> GetDisplayableObjects() const override;

        bool    GetArrayCompleteness() const;
        void    SetArrayCompleteness(bool complete);
        uint8_t GetNALUnitType() const;
        void    SetNALUnitType(uint8_t type);

        std::vector<std::shared_ptr<NALUnit>> GetNALUnits() const;
        // An empty pointer is ignored.
        void AddNALUnit(std::shared_ptr<NALUnit> unit);

        friend void swap(Array& a, Array& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    // One NAL unit: its bytes.
    class HVCC::Array::NALUnit : public DisplayableObject
    {
    public:
        NALUnit();
        // Reads a 16-bit length and that many bytes.
        explicit NALUnit(BinaryStream& stream);
        NALUnit(const NALUnit& other);
        NALUnit(NALUnit&& other) noexcept;
        ~NALUnit() override;

        NALUnit& operator=(NALUnit other);

        Properties  GetDisplayableProperties() const override;
        std::string GetName() const override;

        std::vector<uint8_t> GetData() const;
        void                 SetData(const std::vector<uint8_t>& data);

        friend void swap(NALUnit& a, NALUnit& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(HVCC& a, HVCC& b) noexcept;
    void swap(HVCC::Array& a, HVCC::Array& b) noexcept;
    void swap(HVCC::Array::NALUnit& a, HVCC::Array::NALUnit& b) noexcept;
}
