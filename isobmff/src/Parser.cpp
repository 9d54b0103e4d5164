/*
 * Parses ISO base media data into a File and holds the settings boxes consult while they are read.
 * Parse accepts only data whose first box type is in a fixed list, builds a new File and hands it
 * the parser and stream; boxes then call back into CreateBox, which looks up a per-type factory,
 * and into the option, string-type, info, item-reference-version and interruption accessors. All
 * state lives in one IMPL behind a unique pointer; copies duplicate it, while moves and swaps
 * exchange the pointer, so a moved-from Parser holds no IMPL and only assignment or destruction
 * may follow.
 */
#include <ISOBMFF/Parser.hpp>

#include "DefaultBoxes.hpp"

#include <ISOBMFF/BinaryDataStream.hpp>
#include <ISOBMFF/BinaryFileStream.hpp>
#include <ISOBMFF/ContainerBox.hpp>
#include <ISOBMFF/File.hpp>

#include <array>
#include <map>
#include <stdexcept>

namespace ISOBMFF
{
    namespace
    {
        // The types a file may start with.
        bool IsAcceptedFirstType(const std::string& type)
        {
            // Matching is exact and case-sensitive, so an empty string, as left when the header
            // could not be read, never matches.
            static const std::array<const char*, 8> accepted = {"ftyp", "wide", "free", "skip", "mdat", "moov", "pnot", "sinf"};
            for (const char* candidate : accepted)
                if (type == candidate)
                    return true;
            return false;
        }
    }

    class Parser::IMPL
    {
    public:
        IMPL() { RegisterDefaultBoxes(factories); }

        // Copies every setting, including the shared File pointer, so both parsers refer to one
        // File; the default factories are then registered again over the copied map.
        IMPL(const IMPL& other)
            : file(other.file),
              factories(other.factories),
              preferredStringType(other.preferredStringType),
              options(other.options),
              info(other.info),
              itemReferenceVersion(other.itemReferenceVersion),
              interruptionCheck(other.interruptionCheck)
        {
            RegisterDefaultBoxes(factories);
        }

        std::shared_ptr<File>                 file;
        // Keyed by four-character box type; an entry with an empty function is treated as
        // unregistered by CreateBox.
        std::map<std::string, BoxFactory>     factories;
        StringType                            preferredStringType = StringType::NULLTerminated;
        uint64_t                              options             = 0;
        // Pointers are only stored, never freed or dereferenced, so the caller keeps ownership.
        std::map<std::string, void*>          info;
        // Empty until set; item-reference boxes read with no version fall back to the plain Box
        // reading.
        std::optional<uint8_t>                itemReferenceVersion;
        std::function<void()>                 interruptionCheck;
    };

    Parser::Parser()
        : impl(std::make_unique<IMPL>())
    {
    }

    Parser::Parser(BinaryStream& stream)
        : Parser()
    {
        Parse(stream);
    }

    Parser::Parser(const std::string& path)
        : Parser()
    {
        Parse(path);
    }

    Parser::Parser(const std::vector<uint8_t>& data)
        : Parser()
    {
        Parse(data);
    }

    Parser::Parser(const Parser& other)
        : impl(std::make_unique<IMPL>(*other.impl))
    {
    }

    Parser::Parser(Parser&& other) noexcept
        : impl(std::move(other.impl))
    {
    }

    Parser::~Parser() = default;

    // Taking the argument by value makes this one operator serve both copy and move assignment
    // through the swap.
    Parser& Parser::operator=(Parser other)
    {
        swap(*this, other);
        return *this;
    }

    void swap(Parser& a, Parser& b) noexcept
    {
        std::swap(a.impl, b.impl);
    }

    void Parser::Parse(BinaryStream& stream)
    {
        // A stream with nothing in it fails here, before the type test, with a different message.
        if (!stream.HasBytesAvailable())
            throw std::runtime_error("Cannot read file");

        std::string firstType;
        try
        {
            uint8_t type[4] = {};
            // Reads the type field after the 4-byte size of the first box header; a throw on short
            // data is caught below and leaves firstType empty.
            stream.Get(type, 4, 4);
            firstType.assign(reinterpret_cast<const char*>(type), 4);
        }
        catch (const std::exception&)
        {
            // Fewer than 8 bytes: no box header to recognise.
        }
        // On failure nothing is assigned, so a File from an earlier successful Parse stays in
        // place.
        if (!IsAcceptedFirstType(firstType))
            throw std::runtime_error("Data is not an ISO media file");

        // Every successful Parse replaces the previous File; a stream with no bytes left gets an
        // empty File.
        impl->file = std::make_shared<File>();
        if (stream.HasBytesAvailable())
            impl->file->ReadData(*this, stream);
    }

    void Parser::Parse(const std::string& path)
    {
        BinaryFileStream stream(path);
        Parse(stream);
    }

    void Parser::Parse(const std::vector<uint8_t>& data)
    {
        BinaryDataStream stream(data, 0);
        Parse(stream);
    }

    std::shared_ptr<File> Parser::GetFile() const
    {
        return impl->file;
    }

    // Registering a type again replaces its factory, including any default one.
    void Parser::RegisterBox(const std::string& type, const BoxFactory& factory)
    {
        if (type.size() != 4)
            throw std::runtime_error("Box name should be 4 characters long");
        impl->factories[type] = factory;
    }

    void Parser::RegisterContainerBox(const std::string& type)
    {
        RegisterBox(type, ContainerFactory(type));
    }

    // A factory that returns null makes this return null with no offset set; a type with no
    // factory, or an empty one, becomes a generic Box of that type.
    std::shared_ptr<Box> Parser::CreateBox(const std::string& type, uint64_t offset) const
    {
        std::shared_ptr<Box> box;
        auto                 found = impl->factories.find(type);
        if (found != impl->factories.end() && found->second)
        {
            box = found->second();
            if (!box)
                return box;
        }
        else
            box = std::make_shared<Box>(type);
        box->SetOffset(offset);
        return box;
    }

    uint64_t Parser::GetOptions() const
    {
        return impl->options;
    }

    void Parser::SetOptions(uint64_t options)
    {
        impl->options = options;
    }

    void Parser::AddOption(Options option)
    {
        impl->options |= static_cast<uint64_t>(option);
    }

    void Parser::RemoveOption(Options option)
    {
        impl->options &= ~static_cast<uint64_t>(option);
    }

    bool Parser::HasOption(Options option) const
    {
        return (impl->options & static_cast<uint64_t>(option)) != 0;
    }

    Parser::StringType Parser::GetPreferredStringType() const
    {
        return impl->preferredStringType;
    }

    void Parser::SetPreferredStringType(StringType type)
    {
        impl->preferredStringType = type;
    }

    // A null value erases the key, so GetInfo's nullptr means both absent and cleared.
    void Parser::SetInfo(const std::string& key, void* value)
    {
        if (value)
            impl->info[key] = value;
        else
            impl->info.erase(key);
    }

    const void* Parser::GetInfo(const std::string& key) const
    {
        auto found = impl->info.find(key);
        return found == impl->info.end() ? nullptr : found->second;
    }

    std::optional<uint8_t> Parser::GetItemReferenceVersion() const
    {
        return impl->itemReferenceVersion;
    }

    void Parser::SetItemReferenceVersion(std::optional<uint8_t> version)
    {
        impl->itemReferenceVersion = version;
    }

    void Parser::SetInterruptionCheck(std::function<void()> check)
    {
        impl->interruptionCheck = std::move(check);
    }

    // A no-op until a check is set; whatever the check throws propagates out of the reading that
    // called here.
    void Parser::CheckInterruption() const
    {
        if (impl->interruptionCheck)
            impl->interruptionCheck();
    }
}
