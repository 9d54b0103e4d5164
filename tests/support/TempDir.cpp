/*
 * Implements the self-removing temporary folder and the whole-file byte helpers used by the test
 * support code.
 */
#include "TempDir.hpp"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace TestSupport
{
    TempDir::TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "secured-player-test-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in the buffer itself and creates the folder, so
        // afterwards pattern holds the real, unique path.
        if (!::mkdtemp(pattern.data()))
            throw std::runtime_error("cannot create a temporary folder");
        path = pattern;
    }

    TempDir::~TempDir()
    {
        // The error_code overload keeps the destructor from throwing; a failed removal leaves the
        // folder behind.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Checked after writing, so a failed open and a failed write both throw.
        if (!out)
            throw std::runtime_error("cannot write " + path);
    }

    std::vector<uint8_t> ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw std::runtime_error("cannot read " + path);
        // istreambuf_iterator reads every byte as it is, with no whitespace skipping.
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
}
