#include "ScreenshotFiles.hpp"

#include <QBuffer>
#include <QDebug>
#include <QImageWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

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
    }

    bool writeScreenshot(const QImage& image, const QString& path)
    {
        // Encoded first, then written to a temporary file beside the target and moved over it
        // once complete: a write that fails leaves the file that was there as it was, or no file,
        // and nothing else. A file that is replaced keeps its permissions.
        QByteArray encoded;
        QBuffer    buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter encoder(&buffer, screenshotFormat(path));
        QSaveFile    file(path);
        QString      failure;
        if (!encoder.write(image))
            failure = encoder.errorString();
        else if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !writeAll(file, encoded) || !file.commit())
            failure = file.errorString();
        if (failure.isEmpty())
            return true;
        qWarning() << "Failed to save screenshot" << path << "-" << failure;
        return false;
    }
}
