#pragma once

#include <ISOBMFF/Box.hpp>

#include <QByteArray>

namespace ISOBMFF
{
    // The signature box: its whole payload is the signature over the export. The signature bytes lie
    // in the file from GetOffset() + 8 on, which the verifier blanks when it rebuilds the signed bytes.
    class SIBO : public Box
    {
    public:
        SIBO();
        SIBO(const SIBO& other);
        SIBO(SIBO&& other) noexcept;
        ~SIBO() override;

        SIBO& operator=(SIBO other);

        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        QByteArray GetSignature() const;

        friend void swap(SIBO& a, SIBO& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(SIBO& a, SIBO& b) noexcept;
}
