#pragma once

#include <ISOBMFF/Container.hpp>

#include <memory>
#include <string>

namespace OFXParser
{
    // The first direct child of `parent` with that type, as the class T; null when it is missing
    // or of another class.
    template <typename T>
    std::shared_ptr<T> childBox(const ISOBMFF::Container& parent, const std::string& type)
    {
        return std::dynamic_pointer_cast<T>(parent.GetBox(type));
    }

    template <typename T, typename P>
    std::shared_ptr<T> childBox(const std::shared_ptr<P>& parent, const std::string& type)
    {
        return parent ? childBox<T>(*parent, type) : nullptr;
    }
}
