/*
 * Fills the parser's factory map with the box types the library knows: twenty types read as plain
 * containers and one class for each other type. Each factory makes a fresh box per call, so boxes
 * from separate reads never share state.
 */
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
#include <ISOBMFF/CDSC.hpp>
#include <ISOBMFF/COLR.hpp>
#include <ISOBMFF/DIMG.hpp>
#include <ISOBMFF/FRMA.hpp>
#include <ISOBMFF/HVCC.hpp>
#include <ISOBMFF/IINF.hpp>
#include <ISOBMFF/ILOC.hpp>
#include <ISOBMFF/INFE.hpp>
#include <ISOBMFF/IPCO.hpp>
#include <ISOBMFF/IPMA.hpp>
#include <ISOBMFF/IREF.hpp>
#include <ISOBMFF/IROT.hpp>
#include <ISOBMFF/ISPE.hpp>
#include <ISOBMFF/PITM.hpp>
#include <ISOBMFF/PIXI.hpp>
#include <ISOBMFF/SCHM.hpp>
#include <ISOBMFF/THMB.hpp>

namespace ISOBMFF
{
    namespace
    {
        // Turns a box class into a factory that default-constructs a new T on each call and hands
        // it back as a Box.
        template <typename T>
        Parser::BoxFactory Make()
        {
            return []() -> std::shared_ptr<Box> { return std::make_shared<T>(); };
        }
    }

    // The type is captured by value, so the factory stays valid after the caller's string is gone;
    // each call makes an empty ContainerBox of that type.
    Parser::BoxFactory ContainerFactory(const std::string& type)
    {
        return [type]() -> std::shared_ptr<Box> { return std::make_shared<ContainerBox>(type); };
    }

    // Map assignment overwrites a factory already stored under one of these types and leaves every
    // other key untouched.
    void RegisterDefaultBoxes(std::map<std::string, Parser::BoxFactory>& factories)
    {
        // These types are read by ContainerBox, which takes their whole payload as child boxes.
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
        // Types are four characters, so "url " and "urn " keep their trailing blank to match the
        // type read from the header.
        factories["url "] = Make<URL>();
        factories["urn "] = Make<URN>();
        factories["pitm"] = Make<PITM>();
        factories["iinf"] = Make<IINF>();
        factories["iloc"] = Make<ILOC>();
        factories["iref"] = Make<IREF>();
        factories["infe"] = Make<INFE>();
        factories["irot"] = Make<IROT>();
        factories["hvcC"] = Make<HVCC>();
        factories["dimg"] = Make<DIMG>();
        factories["thmb"] = Make<THMB>();
        factories["cdsc"] = Make<CDSC>();
        factories["colr"] = Make<COLR>();
        factories["ispe"] = Make<ISPE>();
        factories["ipma"] = Make<IPMA>();
        factories["pixi"] = Make<PIXI>();
        factories["ipco"] = Make<IPCO>();
        factories["frma"] = Make<FRMA>();
        factories["schm"] = Make<SCHM>();
        factories["stsd"] = Make<STSD>();
        factories["stss"] = Make<STSS>();
        factories["stts"] = Make<STTS>();
    }
}
