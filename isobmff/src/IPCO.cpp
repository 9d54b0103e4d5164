/*
 * Maps item property associations to property boxes held as this container's children. An
 * association's property index is 1-based: GetProperty maps index n to child n-1 through
 * GetPropertyAtIndex, and index 0 means no property. GetProperties does this for each association
 * of one entry and keeps only the boxes it finds, so an index of 0 or one past the last child is
 * dropped without notice.
 */
#include <ISOBMFF/IPCO.hpp>

namespace ISOBMFF
{
    IPCO::IPCO()
        : ContainerBox("ipco")
    {
    }

    IPCO::IPCO(const std::string& type)
        : ContainerBox(type)
    {
    }

    IPCO::IPCO(const IPCO& other) = default;

    IPCO::IPCO(IPCO&& other) noexcept = default;

    IPCO::~IPCO() = default;

    IPCO& IPCO::operator=(const IPCO& other)
    {
        ContainerBox::operator=(other);
        return *this;
    }

    IPCO& IPCO::operator=(IPCO&& other) noexcept
    {
        ContainerBox::operator=(std::move(other));
        return *this;
    }

    std::shared_ptr<Box> IPCO::GetProperty(const IPMA::Entry::Association& association) const
    {
        const uint16_t index = association.GetPropertyIndex();
        return index == 0 ? nullptr : GetPropertyAtIndex(index - 1u);
    }

    std::vector<std::shared_ptr<Box>> IPCO::GetProperties(const IPMA::Entry& entry) const
    {
        std::vector<std::shared_ptr<Box>> properties;
        for (const auto& association : entry.GetAssociations())
            if (auto property = GetProperty(*association))
                properties.push_back(std::move(property));
        return properties;
    }

    std::shared_ptr<Box> IPCO::GetPropertyAtIndex(uint64_t index) const
    {
        // GetBoxes is fetched again on every lookup, so GetProperties fetches the child list once
        // per association; an index at or past the child count gives nullptr.
        const std::vector<std::shared_ptr<Box>> properties = GetBoxes();
        return index < properties.size() ? properties[index] : nullptr;
    }
}
