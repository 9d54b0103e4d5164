#pragma once

#include <ISOBMFF/Container.hpp>
#include <ISOBMFF/FullBox.hpp>

namespace ISOBMFF
{
    // The sample description box: an entry count (not trusted) and the sample entries
    // ("avc1", "hvc1", "mp4a", ...) as child boxes up to its end. Copies share the entries.
    class STSD : public FullBox, public Container
    {
    public:
        STSD();
        STSD(const STSD& other);
        STSD(STSD&& other) noexcept;
        ~STSD() override;

        STSD& operator=(STSD other);

        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        void                              AddBox(std::shared_ptr<Box> box) override;
        std::vector<std::shared_ptr<Box>> GetBoxes() const override;
        using Container::GetBoxes;

        friend void swap(STSD& a, STSD& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(STSD& a, STSD& b) noexcept;
}
