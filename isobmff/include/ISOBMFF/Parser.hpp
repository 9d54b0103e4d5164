#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ISOBMFF
{
    class Box;
    class File;
    class BinaryStream;

    // Turns a file, a byte vector or a stream into a tree of boxes under one File. Owns the
    // box factory (four-character type -> function making an object of the right class),
    // filled with the library's standard boxes and open to further registrations.
    class Parser
    {
    public:
        enum class Options : uint64_t
        {
            SkipMediaDataPayload = 1
        };

        enum class StringType
        {
            NULLTerminated = 0,
            Pascal         = 1
        };

        using BoxFactory = std::function<std::shared_ptr<Box>()>;

        Parser();
        explicit Parser(BinaryStream& stream);
        explicit Parser(const std::string& path);
        explicit Parser(const std::vector<uint8_t>& data);
        Parser(const Parser& other);
        Parser(Parser&& other) noexcept;
        virtual ~Parser();

        Parser& operator=(Parser other);

        void Parse(BinaryStream& stream);
        void Parse(const std::string& path);
        void Parse(const std::vector<uint8_t>& data);

        std::shared_ptr<File> GetFile() const;

        void                 RegisterBox(const std::string& type, const BoxFactory& factory);
        void                 RegisterContainerBox(const std::string& type);
        std::shared_ptr<Box> CreateBox(const std::string& type, uint64_t offset) const;

        uint64_t GetOptions() const;
        void     SetOptions(uint64_t options);
        void     AddOption(Options option);
        void     RemoveOption(Options option);
        bool     HasOption(Options option) const;

        StringType GetPreferredStringType() const;
        void       SetPreferredStringType(StringType type);

        void        SetInfo(const std::string& key, void* value);
        const void* GetInfo(const std::string& key) const;

        // The version of the item reference box whose children are being read: its reference
        // boxes take the width of their item IDs from it. Empty outside such a box.
        std::optional<uint8_t> GetItemReferenceVersion() const;
        void                   SetItemReferenceVersion(std::optional<uint8_t> version);

        // Called before each box is read. A check that throws ends the parse with its
        // exception, so a long parse can be abandoned between boxes.
        void SetInterruptionCheck(std::function<void()> check);
        void CheckInterruption() const;

        friend void swap(Parser& a, Parser& b) noexcept;

        class IMPL;

    private:
        std::unique_ptr<IMPL> impl;
    };

    void swap(Parser& a, Parser& b) noexcept;
}
