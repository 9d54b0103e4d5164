#pragma once

#include <ISOBMFF/Container.hpp>
#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The "meta" box, in its full-box form (version and flags, then children) and in the
    // QuickTime form whose payload starts directly with an "hdlr" child.
    class META : public FullBox, public Container
    {
    public:
        META();
        META(const META& other);
        META(META&& other) noexcept;
        ~META() override;

        META& operator=(META other);

        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        void                              AddBox(std::shared_ptr<Box> box) override;
        std::vector<std::shared_ptr<Box>> GetBoxes() const override;
        using Container::GetBoxes;

        // Payload bytes consumed by the last ReadData, the version word included when present.
        uint64_t GetBoxSize() const;

        friend void swap(META& a, META& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(META& a, META& b) noexcept;
}
