// Verification speed and memory on large signed exports, against `openssl dgst -sha256` on the
// same files, through the player's own parse-and-verify task body. Goals: at most 1.10x openssl's
// time on a file of 1 GiB or more, and a peak memory under 64 MiB that does not grow with the
// file's size.
//
// Usage: bench_verify_large_export            (makes 256 MiB and 1 GiB exports under /tmp)
//        bench_verify_large_export verify FILE ROOT_PEM   (the measured step, run as a child)

#include "MediaFiles.hpp"
#include "ParseAndVerify.hpp"
#include "SecuredExport.hpp"
#include "TempDir.hpp"

#include <QCoreApplication>
#include <QFile>
#include <QFuture>
#include <QPromise>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>

namespace
{
    using Clock = std::chrono::steady_clock;

    // Parses and verifies as the player's task does; returns the verdict.
    OFXParser::VerificationStatus Verify(const QString& path, const QByteArray& rootPem)
    {
        QPromise<OFXParser::VerificationStatus> promise;
        promise.start();
        OFXParser::parseAndVerify(path, rootPem, promise);
        promise.finish();
        const QList<OFXParser::VerificationStatus> reported = promise.future().results();
        return reported.isEmpty() ? OFXParser::kIdle : reported.last();
    }

    struct Measure
    {
        double seconds   = 0;
        long   maxRssKiB = 0;
        int    status    = -1;
    };

    // The peak resident memory of this process since it started, from the kernel's own count
    // (rusage would also count what the parent held before the child's exec).
    long PeakMemoryKiB()
    {
        std::ifstream status("/proc/self/status");
        std::string   line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0)
                return std::stol(line.substr(6));
        return 0;
    }

    // Runs a command and measures its wall time; a child that prints a number reports its peak
    // memory with it.
    Measure RunChild(const std::vector<std::string>& args)
    {
        std::string command;
        for (const auto& arg : args)
            command += "'" + arg + "' ";
        const auto start = Clock::now();
        FILE*      pipe  = popen(command.c_str(), "r");
        if (!pipe)
            return {};
        Measure measure;
        if (std::fscanf(pipe, "%ld", &measure.maxRssKiB) != 1)
            measure.maxRssKiB = 0;
        const int status = pclose(pipe);
        measure.seconds  = std::chrono::duration<double>(Clock::now() - start).count();
        measure.status   = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return measure;
    }

    Measure Best(const std::vector<std::string>& args, int repeats = 3)
    {
        Measure best;
        best.seconds = 1e9;
        for (int i = 0; i < repeats; ++i)
        {
            Measure run = RunChild(args);
            if (run.seconds < best.seconds)
                best = run;
        }
        return best;
    }

    // A signed export of about `mebibytes`: a real movie followed by a large free box, all of
    // it covered by the signature.
    std::string MakeExport(const TestSupport::TempDir& dir, const SecuredExport::CertificateAuthority& root, uint64_t mebibytes)
    {
        const std::string movie = TestSupport::MakeVideo(dir.File("movie.mp4"), {"libx264", 640, 360, 10});
        const std::string padded = dir.File("padded.mp4");
        {
            std::ifstream in(movie, std::ios::binary);
            std::ofstream out(padded, std::ios::binary | std::ios::trunc);
            out << in.rdbuf();
            const uint64_t size = mebibytes << 20;
            const char     header[16] = {0, 0, 0, 1, 'f', 'r', 'e', 'e', char(size >> 56), char(size >> 48), char(size >> 40),
                                         char(size >> 32), char(size >> 24), char(size >> 16), char(size >> 8), char(size)};
            out.write(header, 16);
            std::vector<char> block(1 << 20, 'x');
            for (uint64_t written = 16; written < size; written += block.size())
                out.write(block.data(), std::streamsize(std::min<uint64_t>(block.size(), size - written)));
        }
        SecuredExport::ExportOptions options;
        options.description     = SecuredExport::DeviceDescription::ForDevice("BENCH01");
        options.referencePoints = {{1704067200000, 0}};
        const std::string path  = dir.File("export-" + std::to_string(mebibytes) + ".mp4");
        SecuredExport::WriteSecuredExport(padded, path, root.Issue({"BENCH01"}), options);
        return path;
    }
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "verify")
    {
        QCoreApplication app(argc, argv);
        QFile            rootFile(argv[3]);
        rootFile.open(QIODevice::ReadOnly);
        const bool verified = Verify(QString::fromLocal8Bit(argv[2]), rootFile.readAll()) == OFXParser::kVerified;
        std::printf("%ld\n", PeakMemoryKiB());
        return verified ? 0 : 1;
    }

    TestSupport::TempDir                 dir;
    const SecuredExport::CertificateAuthority root(2048);
    const std::string                    rootPem = dir.File("root.pem");
    root.WriteCertificatePem(rootPem);

    bool met = true;
    long smallRss = 0;
    for (uint64_t mebibytes : {256, 1024})
    {
        const std::string path    = MakeExport(dir, root, mebibytes);
        const Measure     openssl = Best({"openssl", "dgst", "-sha256", "-out", "/dev/null", path});
        const Measure     verify  = Best({std::filesystem::read_symlink("/proc/self/exe").string(), "verify", path, rootPem});
        const double      ratio   = verify.seconds / openssl.seconds;
        std::printf("%5llu MiB: verify %.3f s (%s), openssl dgst %.3f s, ratio %.2f; verifier peak memory %.1f MiB\n",
                    static_cast<unsigned long long>(mebibytes), verify.seconds, verify.status == 0 ? "verified" : "NOT VERIFIED",
                    openssl.seconds, ratio, verify.maxRssKiB / 1024.0);
        met = met && verify.status == 0 && verify.maxRssKiB < 64 * 1024;
        if (mebibytes == 1024)
            met = met && ratio <= 1.10;
        else
            smallRss = verify.maxRssKiB;
        if (mebibytes == 1024)
            std::printf("peak memory 1 GiB / 256 MiB: %.2f (must not grow with the file)\n", double(verify.maxRssKiB) / double(smallRss));
    }
    std::printf("goals %s\n", met ? "met" : "NOT met");
    return met ? 0 : 1;
}
