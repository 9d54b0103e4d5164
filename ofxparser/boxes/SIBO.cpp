/*
 * Keeps the signature box's payload. ReadData copies all of it into the IMPL, and GetSignature
 * returns it as a QByteArray copy for the Qt side. Copying duplicates the bytes and moving hands
 * the pointer over. Assignment and swap follow the same pattern as the other maker boxes.
 */
#include "SIBO.hpp"

#include "ByteArray.hpp"

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class SIBO::IMPL
    {
    public:
        std::vector<uint8_t> signature;
    };

    SIBO::SIBO()
        : Box("sibo"), impl(std::make_unique<IMPL>())
    {
    }

    SIBO::SIBO(const SIBO& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    SIBO::SIBO(SIBO&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    SIBO::~SIBO() = default;

    SIBO& SIBO::operator=(SIBO other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(SIBO& a, SIBO& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    void SIBO::ReadData(Parser&, BinaryStream& stream)
    {
        // Everything the stream holds becomes the signature; nothing is parsed or checked here.
        impl->signature = stream.ReadAllData();
    }

    void SIBO::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        // The header line only: the signature bytes are not shown.
        DisplayableObject::WriteDescription(os, indent);
    }

    QByteArray SIBO::GetSignature() const
    {
        return ToByteArray(impl->signature);
    }
}
