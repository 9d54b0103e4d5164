/*
 * Stores a nine-word matrix of 32-bit values in the order they appear in the file, and reads one
 * from a stream. The label table and the Word enum give each position a name: accessors index the
 * word array by the enum, while the property list and description walk the label table, so both
 * must keep the same order. ReadMatrix is a BinaryStream member defined here so it can build the
 * matrix from the words it reads.
 */
#include <ISOBMFF/Matrix.hpp>

#include <ISOBMFF/BinaryStream.hpp>

#include <array>

namespace ISOBMFF
{
    namespace
    {
        // The words in file order, with the labels the description shows.
        constexpr std::array<const char*, 9> labels = {"a", "b", "u", "c", "d", "v", "x", "y", "w"};
        // Enumerator values 0 to 8 match the label positions; reordering one without the other
        // mislabels the words.
        enum Word { A, B, U, C, D, V, X, Y, W };
    }

    class Matrix::IMPL
    {
    public:
        std::array<uint32_t, 9> words = {};
    };

    Matrix::Matrix()
        : impl(std::make_unique<IMPL>())
    {
    }

    Matrix::Matrix(uint32_t a, uint32_t b, uint32_t u, uint32_t c, uint32_t d, uint32_t v, uint32_t x, uint32_t y, uint32_t w)
        : impl(std::make_unique<IMPL>())
    {
        // Constructor arguments are stored in parameter order, which is file order.
        impl->words = {a, b, u, c, d, v, x, y, w};
    }

    Matrix::Matrix(const Matrix& other)
        : DisplayableObject(other), impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    // The moved-from matrix keeps a null impl and must not be read afterwards.
    Matrix::Matrix(Matrix&& other) noexcept
        : DisplayableObject(other), impl(std::move(other.impl))
    {
    }

    Matrix::~Matrix() = default;

    Matrix& Matrix::operator=(Matrix other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(Matrix& a, Matrix& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    Properties Matrix::GetDisplayableProperties() const
    {
        Properties properties;
        for (size_t i = 0; i < labels.size(); ++i)
            properties.emplace_back(labels[i], std::to_string(impl->words[i]));
        return properties;
    }

    std::string Matrix::GetName() const
    {
        return "Matrix";
    }

    void Matrix::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        // Indent is four spaces per level and the output ends without a newline; for indent 1 and
        // all words 0 it writes four spaces, then { a = 0, b = 0, and so on through w = 0 }.
        os << std::string(static_cast<size_t>(indent) * 4, ' ') << "{ ";
        for (size_t i = 0; i < labels.size(); ++i)
            os << (i > 0 ? ", " : "") << labels[i] << " = " << impl->words[i];
        os << " }";
    }

    uint32_t Matrix::GetA() const { return impl->words[A]; }
    uint32_t Matrix::GetB() const { return impl->words[B]; }
    uint32_t Matrix::GetU() const { return impl->words[U]; }
    uint32_t Matrix::GetC() const { return impl->words[C]; }
    uint32_t Matrix::GetD() const { return impl->words[D]; }
    uint32_t Matrix::GetV() const { return impl->words[V]; }
    uint32_t Matrix::GetX() const { return impl->words[X]; }
    uint32_t Matrix::GetY() const { return impl->words[Y]; }
    uint32_t Matrix::GetW() const { return impl->words[W]; }

    void Matrix::SetA(uint32_t value) { impl->words[A] = value; }
    void Matrix::SetB(uint32_t value) { impl->words[B] = value; }
    void Matrix::SetU(uint32_t value) { impl->words[U] = value; }
    void Matrix::SetC(uint32_t value) { impl->words[C] = value; }
    void Matrix::SetD(uint32_t value) { impl->words[D] = value; }
    void Matrix::SetV(uint32_t value) { impl->words[V] = value; }
    void Matrix::SetX(uint32_t value) { impl->words[X] = value; }
    void Matrix::SetY(uint32_t value) { impl->words[Y] = value; }
    void Matrix::SetW(uint32_t value) { impl->words[W] = value; }

    Matrix BinaryStream::ReadMatrix()
    {
        // Nine separate reads: a short stream fails before any matrix exists.
        std::array<uint32_t, 9> words = {};
        for (uint32_t& word : words)
            word = ReadBigEndianUInt32();
        // Words are passed by enum position, which equals read order, so the matrix keeps file
        // order.
        return Matrix(words[A], words[B], words[U], words[C], words[D], words[V], words[X], words[Y], words[W]);
    }
}
