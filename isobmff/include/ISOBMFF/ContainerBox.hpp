#pragma once

#include <ISOBMFF/Box.hpp>
#include <ISOBMFF/Container.hpp>

namespace ISOBMFF
{
    // A box whose payload is a sequence of child boxes. Copies share their children.
    class ContainerBox : public Box, public Container
    {
    public:
        explicit ContainerBox(const std::string& type);
        ContainerBox(const ContainerBox& other);
        ContainerBox(ContainerBox&& other) noexcept;
        ~ContainerBox() override;

        ContainerBox& operator=(ContainerBox other);

        // The generic container reader: every child is created through the parser's factory
        // and reads from a view over its own payload.
        void ReadData(Parser& parser, BinaryStream& stream) override;
        void WriteDescription(std::ostream& os, uint64_t indent) const override;

        void                              AddBox(std::shared_ptr<Box> box) override;
        std::vector<std::shared_ptr<Box>> GetBoxes() const override;
        using Container::GetBoxes;

        // Payload bytes consumed by the last ReadData (the header not counted).
        uint64_t GetBoxSize() const;

        friend void swap(ContainerBox& a, ContainerBox& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(ContainerBox& a, ContainerBox& b) noexcept;

    // The boxes from the stream's position to its end, each made through the parser's factory
    // and read from its own payload, in file order: the children of every box that holds boxes
    // after fields of its own.
    std::vector<std::shared_ptr<Box>> ReadChildBoxes(Parser& parser, BinaryStream& stream);
}
