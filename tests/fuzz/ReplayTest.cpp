// Replays every committed fuzzing input, seeds and past findings alike, through the same path
// as the fuzz target. The seeds also check that the path reaches a verdict: their names say
// what the player must conclude.
#include "FuzzInput.hpp"

#include <QFile>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

namespace
{
    namespace fs = std::filesystem;

    // What one input may take at most; the fuzzer's per-input time limit.
    constexpr std::chrono::seconds timeLimit{10};

    // Gathers every regular file from the seed corpus folder and the regressions folder, skipping
    // names that begin with a dot, and sorts them so test order and names stay the same from run
    // to run. A folder that cannot be opened makes directory_iterator throw.
    std::vector<fs::path> inputs()
    {
        std::vector<fs::path> files;
        for (const char* folder : {FUZZ_CORPUS_DIR, FUZZ_REGRESSIONS_DIR})
            for (const auto& entry : fs::directory_iterator(folder))
                if (entry.is_regular_file() && entry.path().filename().string().front() != '.')  // not .gitkeep
                    files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        return files;
    }

    // A filename prefix names the verdict that a seed must reach, so "verified-x" expects
    // kVerified. rfind(prefix, 0) == 0 is a starts-with test. A file with none of the three
    // prefixes, such as a past finding, gives nullopt.
    std::optional<OFXParser::VerificationStatus> expectedVerdict(const fs::path& file)
    {
        const std::string name = file.filename().string();
        const std::pair<const char*, OFXParser::VerificationStatus> prefixes[] = {
            {"verified-", OFXParser::kVerified}, {"tampered-", OFXParser::kTampered}, {"unsigned-", OFXParser::kNotSigned}};
        for (const auto& [prefix, verdict] : prefixes)
            if (name.rfind(prefix, 0) == 0)
                return verdict;
        return std::nullopt;
    }

    // gtest names allow only letters, digits and underscores, so every other character becomes
    // '_'. For example, "corpus/verified-a.mp4" becomes "corpus_verified_a_mp4". The unsigned char
    // parameter keeps isalnum defined for bytes above 127.
    std::string testName(const testing::TestParamInfo<fs::path>& info)
    {
        std::string name = info.param.parent_path().filename().string() + "_" + info.param.filename().string();
        std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
        return name;
    }

    class ReplayEnvironment : public testing::Environment
    {
    public:
        // Runs once before any test. An ASSERT failure here stops the suite before any input is
        // run, and initialise throws if the file is not a PEM certificate.
        void SetUp() override
        {
            QFile root(QStringLiteral(FUZZ_ROOT_CERTIFICATE));
            ASSERT_TRUE(root.open(QIODevice::ReadOnly)) << FUZZ_ROOT_CERTIFICATE;
            FuzzInput::initialise(root.readAll());
        }
    };

    // Registration happens during static initialisation, and gtest takes ownership of the
    // environment object.
    const auto* environment = testing::AddGlobalTestEnvironment(new ReplayEnvironment);
}

class FuzzReplay : public testing::TestWithParam<fs::path>
{
};

TEST_P(FuzzReplay, EndsWithAVerdictInTime)
{
    std::ifstream                in(GetParam(), std::ios::binary);
    // Reads the whole file in binary mode, so bytes such as CR and 0x1A reach the path unchanged.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    const auto                          started = std::chrono::steady_clock::now();
    const OFXParser::VerificationStatus verdict = FuzzInput::run(bytes.data(), bytes.size());
    EXPECT_LT(std::chrono::steady_clock::now() - started, timeLimit);

    // An input without a verdict prefix must still end in one of the three statuses and nothing
    // else.
    if (const auto expected = expectedVerdict(GetParam()))
        EXPECT_EQ(verdict, *expected);
    else
        EXPECT_TRUE(verdict == OFXParser::kNotSigned || verdict == OFXParser::kTampered || verdict == OFXParser::kVerified)
            << "status " << verdict;
}

INSTANTIATE_TEST_SUITE_P(Committed, FuzzReplay, testing::ValuesIn(inputs()), testName);
