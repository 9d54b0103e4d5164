/*
 * Declares the interface for any object that holds child boxes, such as ContainerBox and DREF. The
 * class keeps no data of its own, so its non-virtual name lookups and WriteBoxes can only reach
 * the children through the virtual GetBoxes, and each derived class supplies that storage.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ISOBMFF
{
    class Box;

    // Interface of an object that holds child boxes.
    class Container
    {
    public:
        Container()                            = default;
        Container(const Container&)            = default;
        Container& operator=(const Container&) = default;
        virtual ~Container()                   = default;

        // Derived classes decide where children are stored, and the name lookups see whatever
        // GetBoxes returns.
        virtual void                              AddBox(std::shared_ptr<Box> box) = 0;
        virtual std::vector<std::shared_ptr<Box>> GetBoxes() const                 = 0;

        // Direct children only, compared by exact name.
        std::shared_ptr<Box>              GetBox(const std::string& name) const;
        std::vector<std::shared_ptr<Box>> GetBoxes(const std::string& name) const;

        void        WriteBoxes(std::ostream& os, uint64_t indent) const;
        // The static overload takes any list of boxes, not only a container's own.
        static void WriteBoxes(const std::vector<std::shared_ptr<Box>>& boxes, std::ostream& os, uint64_t indent);
    };
}
