#pragma once

#include <ISOBMFF/Box.hpp>

namespace ISOBMFF
{
    // A user-type box: a 16-byte user type, shown as 32 lowercase hexadecimal digits, and the
    // payload after it. The export's time-zone table travels in one of these.
    class UUID : public Box
    {
    public:
        UUID();
        UUID(const UUID& other);
        UUID(UUID&& other) noexcept;
        ~UUID() override;

        UUID& operator=(UUID other);

        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        std::string          GetUserType() const;
        std::vector<uint8_t> GetPayload() const;

        friend void swap(UUID& a, UUID& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(UUID& a, UUID& b) noexcept;
}
