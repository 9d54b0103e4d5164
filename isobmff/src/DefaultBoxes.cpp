#include "DefaultBoxes.hpp"

#include <ISOBMFF/ContainerBox.hpp>
#include <ISOBMFF/DREF.hpp>
#include <ISOBMFF/FTYP.hpp>
#include <ISOBMFF/HDLR.hpp>
#include <ISOBMFF/MDHD.hpp>
#include <ISOBMFF/MVHD.hpp>
#include <ISOBMFF/STSD.hpp>
#include <ISOBMFF/STSS.hpp>
#include <ISOBMFF/STTS.hpp>
#include <ISOBMFF/TKHD.hpp>
#include <ISOBMFF/META.hpp>
#include <ISOBMFF/URL.hpp>
#include <ISOBMFF/URN.hpp>

namespace ISOBMFF
{
    namespace
    {
        template <typename T>
        Parser::BoxFactory Make()
        {
            return []() -> std::shared_ptr<Box> { return std::make_shared<T>(); };
        }
    }

    Parser::BoxFactory ContainerFactory(const std::string& type)
    {
        return [type]() -> std::shared_ptr<Box> { return std::make_shared<ContainerBox>(type); };
    }

    void RegisterDefaultBoxes(std::map<std::string, Parser::BoxFactory>& factories)
    {
        static const char* const containers[] = {"moov", "trak", "edts", "mdia", "minf", "stbl", "mvex",
                                                 "moof", "traf", "mfra", "meco", "mere", "dinf", "sinf",
                                                 "iprp", "fiin", "paen", "strk", "tapt", "schi"};
        for (const char* type : containers)
            factories[type] = ContainerFactory(type);

        factories["ftyp"] = Make<FTYP>();
        factories["mvhd"] = Make<MVHD>();
        factories["tkhd"] = Make<TKHD>();
        factories["meta"] = Make<META>();
        factories["hdlr"] = Make<HDLR>();
        factories["mdhd"] = Make<MDHD>();
        factories["dref"] = Make<DREF>();
        factories["url "] = Make<URL>();
        factories["urn "] = Make<URN>();
        factories["stsd"] = Make<STSD>();
        factories["stss"] = Make<STSS>();
        factories["stts"] = Make<STTS>();
    }
}
