#include "ScreenshotFiles.hpp"

#include <QDebug>
#include <QImageWriter>
#include <QRegularExpression>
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

    bool writeScreenshot(const QImage& image, const QString& path)
    {
        QImageWriter writer(path, screenshotFormat(path));
        if (writer.write(image))
            return true;
        qWarning() << "Failed to save screenshot" << path << "-" << writer.errorString();
        return false;
    }
}
