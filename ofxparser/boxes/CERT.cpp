/*
 * Holds the device certificate box. ReadData copies all the bytes the stream holds into the IMPL,
 * and GetCertificate returns them as a new QByteArray. Copying a CERT duplicates its IMPL and
 * moving one takes the pointer over. Assignment takes its argument by value, by copy or by move,
 * and swaps with it.
 */
#include "CERT.hpp"

#include "ByteArray.hpp"

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class CERT::IMPL
    {
    public:
        std::vector<uint8_t> certificate;
    };

    CERT::CERT()
        : Box("cert"), impl(std::make_unique<IMPL>())
    {
    }

    CERT::CERT(const CERT& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    CERT::CERT(CERT&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    CERT::~CERT() = default;

    CERT& CERT::operator=(CERT other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(CERT& a, CERT& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    void CERT::ReadData(Parser&, BinaryStream& stream)
    {
        // Nothing is parsed or checked here, and an empty payload gives an empty certificate.
        impl->certificate = stream.ReadAllData();
    }

    void CERT::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        // The header line only: the certificate bytes are not shown.
        DisplayableObject::WriteDescription(os, indent);
    }

    QByteArray CERT::GetCertificate() const
    {
        return ToByteArray(impl->certificate);
    }
}
