/*
 * Builds one shared set of test recordings for each digest of the code that makes them, and hands
 * tests their paths. media() looks for root.pem in the folder named by mediaFolder(). If root.pem
 * is missing, makeAll builds every file in a per-process working folder and renames it into place,
 * and dropOtherSets then clears other sets. Both functions cache their results in function-local
 * statics, so the digest and the check run once per process. The remaining helpers let tests
 * replace a file by rename, grow a file in place, and ask whether this process holds a file open.
 */
#include "TestMedia.hpp"

#include "MediaFiles.hpp"
#include "SecuredExport.hpp"
#include "TempDir.hpp"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace PlayerTest
{
    namespace
    {
        using namespace SecuredExport;

        // Returns a std::string because the export and video makers take paths in that form.
        std::string file(const QString& folder, const char* name)
        {
            return QDir(folder).filePath(QString::fromLatin1(name)).toStdString();
        }

        // Writes every file into a fresh folder that replaces the final one in a single rename,
        // so that test processes running side by side never see half a set.
        void makeAll(const QString& target)
        {
            // The process id keeps concurrent makers apart, and the ".making-" marker is what
            // dropOtherSets skips.
            const QString work = target + QStringLiteral(".making-%1").arg(QCoreApplication::applicationPid());
            // Clears a leftover from an earlier run that had the same process id.
            QDir(work).removeRecursively();
            QDir().mkpath(work);

            const CertificateAuthority root(2048);
            root.WriteCertificatePem(file(work, "root.pem"));
            // This single device certificate signs both exports below.
            const DeviceCredentials device = root.Issue({std::string(kDeviceId)});

            const std::string movie = TestSupport::MakeVideo(file(work, "source-h264.mp4"), {"libx264", 320, 240, 4, true});
            ExportOptions     two;
            two.description     = DeviceDescription::ForDevice(kDeviceId, "Yard/Gate");
            const uint64_t t    = kRecordingStart;
            // Each pair is wall-clock ms and media ms: media 0 to 2000 runs over t to t + 2 s,
            // media holds at 2000 while the clock moves 58 s, then media 2000 to 4000 runs over t
            // + 60 s to t + 62 s.
            two.referencePoints = {{t, 0}, {t + 1000, 1000}, {t + 2000, 2000}, {t + 60000, 2000}, {t + 61000, 3000}, {t + 62000, 4000}};
            two.zoneChanges     = {{t, kZoneOffsetSec}};
            const ExportResult written = WriteSecuredExport(movie, file(work, "two-stretches.mp4"), device, two);

            std::filesystem::copy_file(file(work, "two-stretches.mp4"), file(work, "tampered.mp4"));
            // The copy is taken after signing, so its signature covers the unchanged bytes and the
            // flipped media byte no longer matches it.
            FlipByte(file(work, "tampered.mp4"), TamperOffset(written, TamperSpot::MediaData));

            const std::string hevc = TestSupport::MakeVideo(file(work, "source-h265.mp4"), {"libx265", 320, 240, 2, false});
            ExportOptions     one;
            one.description     = DeviceDescription::ForDevice(kDeviceId, "Porch");
            const uint64_t h    = kRecordingStart + 3600000;
            one.referencePoints = {{h, 0}, {h + 1000, 1000}, {h + 2000, 2000}};
            // The zone change starts at t, an hour before this recording's first reference point
            // h.
            one.zoneChanges     = {{t, kZoneOffsetSec}};
            WriteSecuredExport(hevc, file(work, "hevc-silent.mp4"), device, one);

            TestSupport::MakeVideo(file(work, "plain.mp4"), {"libx264", 320, 240, 2, false});
            TestSupport::MakeVideo(file(work, "thumbnails.mp4"), {"libx264", 640, 480, 10, false});
            TestSupport::WriteFile(file(work, "not-media.mp4"), {'n', 'o', 't', ' ', 'a', ' ', 'v', 'i', 'd', 'e', 'o'});

            // The rename is the one step that makes the set visible, so root.pem, which media()
            // checks for, never shows in a partly written folder.
            if (!QDir().rename(work, target))
                QDir(work).removeRecursively();  // another process was quicker
        }

        QByteArray readAll(const QString& path)
        {
            QFile in(path);
            if (!in.open(QIODevice::ReadOnly))
                throw std::runtime_error("cannot read " + path.toStdString());
            return in.readAll();
        }

        // A digest of the code that makes the media (the signing tool, the video maker and the
        // recipe above, as built): a set made by other code is never reused.
        QString makersDigest()
        {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            // The macro holds colon-separated paths, and each file's bytes feed the hash in turn,
            // so changing any maker gives a new folder name.
            for (const QString& path : QStringLiteral(PLAYER_TEST_MEDIA_MAKERS).split(QLatin1Char(':')))
            {
                QFile maker(path);
                if (!maker.open(QIODevice::ReadOnly) || !hash.addData(&maker))
                    throw std::runtime_error("cannot read " + path.toStdString());
            }
            // The folder is named by the first 16 hex characters of the digest, which is 64 bits.
            return QString::fromLatin1(hash.result().toHex().left(16));
        }

        // Removes the sets made by earlier builds of the makers, and what the folder held
        // before the sets were kept apart; sets still being made are left alone.
        void dropOtherSets(const QString& current)
        {
            const QFileInfo kept(current);
            const QDir      parent = kept.dir();
            for (const QFileInfo& entry : parent.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot))
            {
                // Keeps the current set and any set another process is still writing.
                if (entry.fileName() == kept.fileName() || entry.fileName().contains(QLatin1String(".making-")))
                    continue;
                if (entry.isDir())
                    QDir(entry.filePath()).removeRecursively();
                else
                    QFile::remove(entry.filePath());
            }
        }
    }

    QString mediaFolder()
    {
        // The digest is read once per process, and a maker that cannot be read throws on the first
        // call.
        static const QString folder = QStringLiteral(PLAYER_TEST_MEDIA_DIR "/") + makersDigest();
        return folder;
    }

    const Media& media()
    {
        // The lambda runs once, and every later call returns the same Media.
        static const Media made = [] {
            const QString folder = mediaFolder();
            if (!QFile::exists(QDir(folder).filePath(QStringLiteral("root.pem"))))
            {
                makeAll(folder);
                // Only the process that found the set missing clears the others.
                dropOtherSets(folder);
            }
            const QDir dir(folder);
            Media      m;
            m.rootPem      = readAll(dir.filePath(QStringLiteral("root.pem")));
            m.twoStretches = dir.filePath(QStringLiteral("two-stretches.mp4"));
            m.hevcSilent   = dir.filePath(QStringLiteral("hevc-silent.mp4"));
            m.tampered     = dir.filePath(QStringLiteral("tampered.mp4"));
            m.plain        = dir.filePath(QStringLiteral("plain.mp4"));
            m.notMedia     = dir.filePath(QStringLiteral("not-media.mp4"));
            m.thumbnails   = dir.filePath(QStringLiteral("thumbnails.mp4"));
            return m;
        }();
        return made;
    }

    void replaceWithACopy(const QString& path, const QString& source)
    {
        const std::filesystem::path target = path.toStdString();
        // Writing the copy beside the target keeps the rename on one filesystem. A descriptor
        // still open on the old file keeps reading the old contents.
        const std::filesystem::path copy   = target.string() + ".copy";
        std::filesystem::copy_file(source.toStdString(), copy, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(copy, target);
    }

    void appendAByte(const QString& path)
    {
        QFile file(path);
        // ASSERT_ macros return from this void function on failure, so no byte is written to a
        // file that failed to open.
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_EQ(file.write("x", 1), 1);
    }

    bool processHolds(const QString& path)
    {
        // Each /proc/self/fd entry links to a file this process has open. This is Linux only.
        const QDir descriptors(QStringLiteral("/proc/self/fd"));
        const auto names = descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        return std::any_of(names.begin(), names.end(), [&](const QString& name) {
            std::error_code error;
            // The file identities are compared through the link. With the error_code overload, an
            // entry that cannot be resolved counts as no match instead of throwing.
            return std::filesystem::equivalent(descriptors.filePath(name).toStdString(), path.toStdString(), error);
        });
    }
}
