#pragma once

#include <ISOBMFF/Container.hpp>
#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The item-protection box of the export's meta box. Its payload is either a version word
    // and a protection count (not trusted) followed by the "sinf" boxes, or the "sinf" boxes
    // directly; the children carry absolute file offsets, which the verifier relies on.
    class IPRO : public FullBox, public Container
    {
    public:
        IPRO();
        IPRO(const IPRO& other);
        IPRO(IPRO&& other) noexcept;
        ~IPRO() override;

        IPRO& operator=(IPRO other);

        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        void                              AddBox(std::shared_ptr<Box> box) override;
        std::vector<std::shared_ptr<Box>> GetBoxes() const override;
        using Container::GetBoxes;

        friend void swap(IPRO& a, IPRO& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(IPRO& a, IPRO& b) noexcept;
}
