#pragma once

#include "ParseResults.hpp"

#include <ISOBMFF/Box.hpp>

namespace ISOBMFF
{
    // The device description of an export: device string, MAC address and the channel
    // records, whose first name is the camera name. Strings are NUL-terminated UTF-8 whatever
    // string style the parser prefers.
    class SUEP : public Box
    {
    public:
        SUEP();
        SUEP(const SUEP& other);
        SUEP(SUEP&& other) noexcept;
        ~SUEP() override;

        SUEP& operator=(SUEP other);

        // Fills the description only when the whole of it reads; a failure leaves it as it was.
        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        OFXParser::OnvifMetaData GetOnvifMetaData() const;

        friend void swap(SUEP& a, SUEP& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(SUEP& a, SUEP& b) noexcept;
}
