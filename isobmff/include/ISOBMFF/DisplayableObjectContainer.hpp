#pragma once

#include <ISOBMFF/DisplayableObject.hpp>

#include <memory>

namespace ISOBMFF
{
    // Mix-in for boxes and records that hold nested displayable records.
    class DisplayableObjectContainer
    {
    public:
        DisplayableObjectContainer()                                             = default;
        DisplayableObjectContainer(const DisplayableObjectContainer&)            = default;
        DisplayableObjectContainer& operator=(const DisplayableObjectContainer&) = default;
        virtual ~DisplayableObjectContainer()                                    = default;

        virtual std::vector<std::shared_ptr<DisplayableObject>> GetDisplayableObjects() const = 0;

        // Writes only the block of nested records; nothing when there are none.
        virtual void WriteDescription(std::ostream& os, uint64_t indent) const;
    };
}
