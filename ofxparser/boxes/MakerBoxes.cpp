#include "MakerBoxes.hpp"

#include "CERT.hpp"
#include "IPRO.hpp"
#include "PRFT.hpp"
#include "SIBO.hpp"
#include "SUEP.hpp"
#include "UUID.hpp"

#include <ISOBMFF/Parser.hpp>

namespace OFXParser
{
    namespace
    {
        template <typename T>
        ISOBMFF::Parser::BoxFactory make()
        {
            return []() -> std::shared_ptr<ISOBMFF::Box> { return std::make_shared<T>(); };
        }
    }

    void registerMakerBoxes(ISOBMFF::Parser& parser)
    {
        parser.RegisterBox("ipro", make<ISOBMFF::IPRO>());
        parser.RegisterBox("sibo", make<ISOBMFF::SIBO>());
        parser.RegisterBox("cert", make<ISOBMFF::CERT>());
        parser.RegisterBox("prft", make<ISOBMFF::PRFT>());
        parser.RegisterBox("uuid", make<ISOBMFF::UUID>());
        parser.RegisterBox("suep", make<ISOBMFF::SUEP>());

        // The timeline and description extraction walk into the sample table, so it must be
        // read as a container; registering it here keeps that true whatever the defaults hold.
        parser.RegisterContainerBox("stbl");
    }
}
