/*
 * Writes boxes and their records as indented text. Each object prints "[ name ]" and, when it has
 * properties, a braced list of label and value lines; containers follow with a braced block of
 * children one level deeper. ToString and operator<< both start at level zero.
 */
#include <ISOBMFF/Box.hpp>
#include <ISOBMFF/Container.hpp>
#include <ISOBMFF/DisplayableObjectContainer.hpp>
#include <ISOBMFF/Utils.hpp>

#include <algorithm>
#include <sstream>

// The description writer: every box and record as indented text, four blanks a level.
namespace ISOBMFF
{
    namespace
    {
        // Level 2 gives 8 blanks.
        std::string Indent(uint64_t level)
        {
            return std::string(static_cast<size_t>(level) * 4, ' ');
        }

        // An empty list writes nothing at all; otherwise each element starts on its own line one
        // level deeper, and the closing brace gets no newline after it, leaving that to the
        // caller.
        template <typename Element>
        void WriteBlock(const std::vector<std::shared_ptr<Element>>& elements, std::ostream& os, uint64_t level)
        {
            if (elements.empty())
                return;
            os << std::endl << Indent(level) << "{" << std::endl;
            for (const auto& element : elements)
            {
                element->WriteDescription(os, level + 1);
                os << std::endl;
            }
            os << Indent(level) << "}";
        }
    }

    void DisplayableObject::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        const Properties  properties = GetDisplayableProperties();
        const std::string prefix     = Indent(indent);

        os << prefix << "[ " << GetName() << " ]";
        if (properties.empty())
            return;

        // The width is the longest label plus 2 for ": ", so labels "Version" and "Flags" give 9,
        // the length of "Version: ", and Utils::Pad gets that same width for every line.
        size_t width = 0;
        for (const auto& property : properties)
            width = std::max(width, property.first.size());
        width += 2;

        os << std::endl << prefix << "{";
        for (const auto& [label, value] : properties)
            os << std::endl << prefix << "    - " << Utils::Pad(label + ": ", width) << value;
        os << std::endl << prefix << "}";
    }

    std::string DisplayableObject::ToString() const
    {
        std::ostringstream os;
        WriteDescription(os, 0);
        return os.str();
    }

    std::ostream& operator<<(std::ostream& os, const DisplayableObject& object)
    {
        object.WriteDescription(os, 0);
        return os;
    }

    void DisplayableObjectContainer::WriteDescription(std::ostream& os, uint64_t indent) const
    {
        WriteBlock(GetDisplayableObjects(), os, indent);
    }

    void Container::WriteBoxes(std::ostream& os, uint64_t indent) const
    {
        WriteBoxes(GetBoxes(), os, indent);
    }

    void Container::WriteBoxes(const std::vector<std::shared_ptr<Box>>& boxes, std::ostream& os, uint64_t indent)
    {
        WriteBlock(boxes, os, indent);
    }

    // The first child in order whose GetName equals name, or null when none does; GetBoxes(name)
    // below returns all of them, an empty vector when none match.
    std::shared_ptr<Box> Container::GetBox(const std::string& name) const
    {
        for (const auto& box : GetBoxes())
            if (box->GetName() == name)
                return box;
        return nullptr;
    }

    std::vector<std::shared_ptr<Box>> Container::GetBoxes(const std::string& name) const
    {
        std::vector<std::shared_ptr<Box>> found;
        for (const auto& box : GetBoxes())
            if (box->GetName() == name)
                found.push_back(box);
        return found;
    }
}
