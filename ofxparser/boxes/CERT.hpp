#pragma once

#include <ISOBMFF/Box.hpp>

#include <QByteArray>

namespace ISOBMFF
{
    // The device certificate box: its whole payload is the device's X.509 certificate in DER form.
    class CERT : public Box
    {
    public:
        CERT();
        CERT(const CERT& other);
        CERT(CERT&& other) noexcept;
        ~CERT() override;

        CERT& operator=(CERT other);

        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        QByteArray GetCertificate() const;

        friend void swap(CERT& a, CERT& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(CERT& a, CERT& b) noexcept;
}
