#pragma once

// The whole ISO base media file library.
#include <ISOBMFF/BinaryDataStream.hpp>
#include <ISOBMFF/BinaryFileStream.hpp>
#include <ISOBMFF/BinaryStream.hpp>
#include <ISOBMFF/Box.hpp>
#include <ISOBMFF/Container.hpp>
#include <ISOBMFF/ContainerBox.hpp>
#include <ISOBMFF/DisplayableObject.hpp>
#include <ISOBMFF/DisplayableObjectContainer.hpp>
#include <ISOBMFF/DREF.hpp>
#include <ISOBMFF/File.hpp>
#include <ISOBMFF/FullBox.hpp>
#include <ISOBMFF/Limits.hpp>
#include <ISOBMFF/META.hpp>
#include <ISOBMFF/Parser.hpp>
#include <ISOBMFF/URL.hpp>
#include <ISOBMFF/URN.hpp>
#include <ISOBMFF/Utils.hpp>
#include <ISOBMFF/WideString.hpp>
