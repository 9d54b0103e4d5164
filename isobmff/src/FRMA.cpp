/*
 * Holds the original format box: its payload is a single four-character code, read into dataFormat
 * and shown as "Data format".
 */
#include <ISOBMFF/FRMA.hpp>

#include <ISOBMFF/BinaryStream.hpp>

namespace ISOBMFF
{
    class FRMA::IMPL
    {
    public:
        std::string dataFormat;
    };

    FRMA::FRMA()
        : Box("frma"), impl(std::make_unique<IMPL>())
    {
    }

    FRMA::FRMA(const FRMA& other)
        : Box(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    FRMA::FRMA(FRMA&& other) noexcept
        : Box(std::move(other)), impl(std::move(other.impl))
    {
    }

    FRMA::~FRMA() = default;

    FRMA& FRMA::operator=(FRMA other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(FRMA& a, FRMA& b) noexcept
    {
        swap(static_cast<Box&>(a), static_cast<Box&>(b));
        std::swap(a.impl, b.impl);
    }

    Properties FRMA::GetDisplayableProperties() const
    {
        Properties properties = Box::GetDisplayableProperties();
        properties.emplace_back("Data format", impl->dataFormat);
        return properties;
    }

    // Only four characters are read; any bytes after them in the payload are left unread here.
    void FRMA::ReadData(Parser&, BinaryStream& stream)
    {
        impl->dataFormat = stream.ReadFourCC();
    }

    std::string FRMA::GetDataFormat() const { return impl->dataFormat; }
    // The format is stored as given, with no check on its length.
    void FRMA::SetDataFormat(const std::string& format) { impl->dataFormat = format; }
}
