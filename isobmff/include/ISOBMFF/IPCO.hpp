#pragma once

#include <ISOBMFF/ContainerBox.hpp>
#include <ISOBMFF/IPMA.hpp>

namespace ISOBMFF
{
    // The item property container "ipco": its children are the item properties, numbered from
    // 1 in file order by the associations of "ipma". A child of an unregistered type still
    // takes its number.
    class IPCO : public ContainerBox
    {
    public:
        IPCO();
        explicit IPCO(const std::string& type);
        IPCO(const IPCO& other);
        IPCO(IPCO&& other) noexcept;
        ~IPCO() override;

        IPCO& operator=(const IPCO& other);
        IPCO& operator=(IPCO&& other) noexcept;

        // The property the association names; empty for index 0 or an index past the last.
        std::shared_ptr<Box> GetProperty(const IPMA::Entry::Association& association) const;
        // The entry's properties in its order, leaving out associations that name none.
        std::vector<std::shared_ptr<Box>> GetProperties(const IPMA::Entry& entry) const;
        // The child at a 0-based position; empty past the last.
        std::shared_ptr<Box> GetPropertyAtIndex(uint64_t index) const;
    };
}
