#pragma once

#include <ISOBMFF/DisplayableObject.hpp>

#include <memory>

namespace ISOBMFF
{
    // The 3x3 transformation matrix of the movie and track headers. The nine words are kept
    // raw, as stored: a, b, c, d, x, y are 16.16 and u, v, w are 2.30 fixed-point numbers.
    // A default matrix holds nine zeros, not the identity.
    class Matrix : public DisplayableObject
    {
    public:
        Matrix();
        Matrix(uint32_t a, uint32_t b, uint32_t u, uint32_t c, uint32_t d, uint32_t v, uint32_t x, uint32_t y, uint32_t w);
        Matrix(const Matrix& other);
        Matrix(Matrix&& other) noexcept;
        ~Matrix() override;

        Matrix& operator=(Matrix other);

        Properties  GetDisplayableProperties() const override;
        std::string GetName() const override;

        // The one-line form "{ a = ..., b = ..., ..., w = ... }", without a line break.
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        uint32_t GetA() const;
        uint32_t GetB() const;
        uint32_t GetU() const;
        uint32_t GetC() const;
        uint32_t GetD() const;
        uint32_t GetV() const;
        uint32_t GetX() const;
        uint32_t GetY() const;
        uint32_t GetW() const;

        void SetA(uint32_t value);
        void SetB(uint32_t value);
        void SetU(uint32_t value);
        void SetC(uint32_t value);
        void SetD(uint32_t value);
        void SetV(uint32_t value);
        void SetX(uint32_t value);
        void SetY(uint32_t value);
        void SetW(uint32_t value);

        friend void swap(Matrix& a, Matrix& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(Matrix& a, Matrix& b) noexcept;
}
