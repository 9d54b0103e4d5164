#include "ScreenshotFiles.hpp"

#include <QBuffer>
#include <QDebug>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace SecuredPlayer
{
    namespace
    {
        // In UTF-16 code units: even in a three-byte script the name, with the time text and
        // suffix, stays well below the 255 bytes a file name may have.
        constexpr int kMaxCameraNameLength = 64;

        const QRegularExpression& unsafeCharacters()
        {
            static const QRegularExpression pattern = [] {
                const QString set = QStringLiteral("\\/:*?\"<>|^");
                QString       characterClass;
                for (const QChar c : set)
                    characterClass += QRegularExpression::escape(QString(c));
                return QRegularExpression(QLatin1Char('[') + characterClass + QStringLiteral("\\p{Cc}]"));
            }();
            return pattern;
        }

        QString cutToLength(const QString& text, int length)
        {
            if (text.size() <= length)
                return text;
            // Never split a surrogate pair.
            return text.left(text.at(length - 1).isHighSurrogate() ? length - 1 : length);
        }
    }

    QString sanitizeFileName(const QString& text)
    {
        QString result = text;
        return result.replace(unsafeCharacters(), QStringLiteral("_"));
    }

    QString screenshotFileName(const QString& cameraName, const QString& timeText)
    {
        return sanitizeFileName(cutToLength(cameraName, kMaxCameraNameLength) + QLatin1Char('_') + timeText) +
               QStringLiteral(".png");
    }

    QDir existingScreenshotFolder(const QDir& remembered)
    {
        if (remembered.exists())
            return remembered;
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        const QDir    folder   = !pictures.isEmpty() && QDir().mkpath(pictures) ? QDir(pictures) : QDir::home();
        qInfo() << "The screenshot folder" << remembered.path() << "does not exist; proposing" << folder.path();
        return folder;
    }

    QByteArray screenshotFormat(const QString& path)
    {
        const bool jpeg = path.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive) ||
                          path.endsWith(QStringLiteral(".jpeg"), Qt::CaseInsensitive);
        return jpeg ? QByteArrayLiteral("JPEG") : QByteArrayLiteral("PNG");
    }

    namespace
    {
        // Writes every byte, or ends at the first write that the system refuses, with its reason
        // in the file's error: a disk that fills up takes part of a write first, and refuses only
        // the next one.
        bool writeAll(QSaveFile& file, const QByteArray& bytes)
        {
            for (qint64 done = 0; done < bytes.size();)
            {
                const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
                if (written <= 0)
                    return false;
                done += written;
            }
            return true;
        }

        // Gives the new file the owner and group of the file it replaces (a link is followed, as
        // the save file follows it), so that the colleagues of a shared folder can still read it.
        // Only root may give a file away; an ordinary user keeps the group where it is one of
        // theirs. Where neither can be kept, the file is the user's own, as any new file is.
        void keepOwnerAndGroup(int descriptor, const QString& path)
        {
            struct stat replaced;
            struct stat written;
            if (::stat(QFile::encodeName(path).constData(), &replaced) != 0 || ::fstat(descriptor, &written) != 0)
                return;
            if (replaced.st_uid == written.st_uid && replaced.st_gid == written.st_gid)
                return;
            if (::fchown(descriptor, replaced.st_uid, replaced.st_gid) == 0)
                return;
            const QString reason    = qt_error_string(errno);
            const bool    groupKept = replaced.st_gid == written.st_gid || ::fchown(descriptor, uid_t(-1), replaced.st_gid) == 0;
            qInfo() << "Screenshot" << path << (groupKept ? "keeps the group but not the owner" : "keeps neither the owner nor the group")
                    << "of the file it replaces -" << reason;
        }

        // Makes the written data durable and gives the system's reason when it is not. A network
        // share over its quota takes every write and refuses only when the data is synced or the
        // file is closed. The save file syncs but ignores the result, and closes only after the
        // move, so both are done here first: closing a second descriptor of the file makes the
        // file system flush it and report, as the last close would. A file system that cannot
        // sync at all is no failure.
        QString durabilityFailure(int descriptor)
        {
            int synced;
            do
                synced = ::fdatasync(descriptor);
            while (synced != 0 && errno == EINTR);
            if (synced != 0 && errno != EINVAL && errno != ENOTSUP)
                return qt_error_string(errno);
            const int second = ::dup(descriptor);
            if (second < 0 || ::close(second) != 0)
                return qt_error_string(errno);
            return {};
        }

        // Writes the bytes to a temporary file beside the target and moves it over the target
        // once it is on disk: a write that fails leaves the file that was there as it was, or no
        // file, and nothing else. Returns the system's reason for a failure.
        QString saveWhole(const QString& path, const QByteArray& bytes)
        {
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return file.errorString();
            keepOwnerAndGroup(file.handle(), path);
            if (!writeAll(file, bytes))
                return file.errorString();
            if (const QString refused = durabilityFailure(file.handle()); !refused.isEmpty())
            {
                file.cancelWriting();
                return refused;
            }
            return file.commit() ? QString() : file.errorString();
        }
    }

    bool writeScreenshot(const QImage& image, const QString& path)
    {
        // Encoded first, so that nothing is written of a picture that does not encode. A file
        // that is replaced keeps its permissions, owner and group.
        QByteArray encoded;
        QBuffer    buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter  encoder(&buffer, screenshotFormat(path));
        const QString failure = encoder.write(image) ? saveWhole(path, encoded) : encoder.errorString();
        if (failure.isEmpty())
            return true;
        qWarning() << "Failed to save screenshot" << path << "-" << failure;
        return false;
    }
}
