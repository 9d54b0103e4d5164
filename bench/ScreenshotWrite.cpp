// How long the background task takes to write a screenshot of a 1080p frame, as PNG and as JPEG,
// replacing the same file each time as a user saving again under one name does. The task runs
// off the GUI thread; this is the time until the file on disk is the new picture.
//
// Usage: bench_screenshot_write [FOLDER]   (a folder on the disk to measure; a temporary one by default)

#include "ScreenshotFiles.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
    constexpr int kWrites = 21;

    // Colour bars with a gradient and a little noise: about what a camera's frame gives the
    // encoder.
    QImage frameLikePicture()
    {
        QImage   picture(1920, 1080, QImage::Format_RGB32);
        QPainter painter(&picture);
        const QColor bars[] = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue};
        for (int i = 0; i < 7; ++i)
            painter.fillRect(i * 1920 / 7, 0, 1920 / 7 + 1, 720, bars[i]);
        QLinearGradient ramp(0, 0, 1920, 0);
        ramp.setColorAt(0, Qt::black);
        ramp.setColorAt(1, Qt::white);
        painter.fillRect(0, 720, 1920, 360, ramp);
        painter.end();
        quint32 state = 1;
        for (int y = 0; y < picture.height(); ++y)
        {
            auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < picture.width(); ++x)
            {
                state         = state * 1664525u + 1013904223u;
                const int lsb = int(state >> 30);  // 0 to 3 in each channel
                line[x]       = qRgb(qRed(line[x]) ^ lsb, qGreen(line[x]) ^ lsb, qBlue(line[x]) ^ lsb);
            }
        }
        return picture;
    }

    double medianMs(const QImage& picture, const QString& path)
    {
        std::vector<double> times;
        for (int i = 0; i < kWrites; ++i)
        {
            QElapsedTimer timer;
            timer.start();
            if (!SecuredPlayer::writeScreenshot(picture, path))
                return -1;
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    }
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir    temporary;
    const QString    folder  = argc > 1 ? QString::fromLocal8Bit(argv[1]) : temporary.path();
    const QImage     picture = frameLikePicture();
    const double     png     = medianMs(picture, folder + QStringLiteral("/bench-shot.png"));
    const double     jpeg    = medianMs(picture, folder + QStringLiteral("/bench-shot.jpg"));
    std::printf("1920 x 1080 screenshot, replacing the same file (median of %d writes)\n", kWrites);
    std::printf("PNG:  %7.1f ms\n", png);
    std::printf("JPEG: %7.1f ms\n", jpeg);
    QFile::remove(folder + QStringLiteral("/bench-shot.png"));
    QFile::remove(folder + QStringLiteral("/bench-shot.jpg"));
    return png < 0 || jpeg < 0 ? 1 : 0;
}
