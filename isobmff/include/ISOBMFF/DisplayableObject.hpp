/*
 * Declares the interface through which boxes and records describe themselves. A subclass supplies
 * a name and a list of label and value pairs, and WriteDescription and ToString are virtual, so a
 * subclass may replace the standard rendering.
 */
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace ISOBMFF
{
    using Properties = std::vector<std::pair<std::string, std::string>>;

    // Anything that describes itself as indented text: a header line "[ <name> ]" and its
    // labelled values between braces.
    class DisplayableObject
    {
    public:
        DisplayableObject()                                    = default;
        DisplayableObject(const DisplayableObject&)            = default;
        DisplayableObject& operator=(const DisplayableObject&) = default;
        virtual ~DisplayableObject()                           = default;

        virtual Properties  GetDisplayableProperties() const = 0;
        virtual std::string GetName() const                  = 0;
        virtual void        WriteDescription(std::ostream& os, uint64_t indent) const;
        virtual std::string ToString() const;
    };

    std::ostream& operator<<(std::ostream& os, const DisplayableObject& object);
}
