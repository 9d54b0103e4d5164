#pragma once

#include <ISOBMFF/Parser.hpp>

#include <map>

namespace ISOBMFF
{
    // Puts the library's standard boxes into a factory map, replacing what is there for
    // those types and leaving every other type alone.
    // A factory of plain containers of the given type.
    Parser::BoxFactory ContainerFactory(const std::string& type);

    void RegisterDefaultBoxes(std::map<std::string, Parser::BoxFactory>& factories);
}
