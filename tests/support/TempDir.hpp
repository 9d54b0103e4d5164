/*
 * Declares a temporary folder that lives as long as its object, plus helpers that read and write
 * whole files as bytes.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace TestSupport
{
    // A fresh folder under the system's temporary folder, removed with its contents.
    class TempDir
    {
    public:
        TempDir();
        ~TempDir();
        // Copying is deleted because each copy's destructor would remove the same folder.
        TempDir(const TempDir&)            = delete;
        TempDir& operator=(const TempDir&) = delete;

        const std::filesystem::path& Path() const { return path; }
        // Only joins the name onto the folder path; no file is created.
        std::string                  File(const std::string& name) const { return (path / name).string(); }

    private:
        std::filesystem::path path;
    };

    void                 WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> ReadFile(const std::string& path);
}
