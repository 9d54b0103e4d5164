#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QString>

namespace SecuredPlayer
{
    // Replaces each of \ / : * ? " < > | ^ and every control character by an underscore.
    QString sanitizeFileName(const QString& text);

    // "<camera>_<time>.png", made usable as a file name; an overlong camera name is cut so that
    // the name stays within what file systems accept.
    QString screenshotFileName(const QString& cameraName, const QString& timeText);

    // The folder in which a screenshot is proposed, one that exists: `remembered` while it does,
    // else the user's pictures folder, made when missing as desktop programs do, else the home
    // folder.
    QDir existingScreenshotFolder(const QDir& remembered);

    // "JPEG" for a name ending in .jpg or .jpeg in any case, "PNG" for every other name.
    QByteArray screenshotFormat(const QString& path);

    // Encodes and writes the image in the format its name asks for, whole or not at all; logs
    // and returns false on failure. Runs on any thread.
    bool writeScreenshot(const QImage& image, const QString& path);
}
