// The timeline view as a person sees it, on a real X server (Xvfb): ticks, labels and bars.
#include "ViewFixture.hpp"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

using namespace PlayerTest;

namespace
{
    bool isBackground(QRgb pixel) { return qAbs(qGray(pixel) - 0x14) <= 4; }

    // Pixels of the rectangle that differ from the window's dark background.
    int marked(const QImage& image, const QRect& area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += isBackground(image.pixel(x, y)) ? 0 : 1;
        return count;
    }
}

class ViewPixels : public ViewTest
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            GTEST_SKIP() << "needs an X server (run under tests/support/run-on-own-x-server.sh with QT_QPA_PLATFORM=xcb)";
    }
};

TEST_F(ViewPixels, ShowsTicksLabelsAndBars)
{
    // 09:52:30 to 10:52:30: the 10:00 tick and its label lie well inside the view.
    view->setTimelineController(&controller);
    view->setZoom(1);
    view->setResolution(4500);
    view->setRange(QSizeF(kTenOClock - 450000, kTenOClock + 3150000));
    settle();
    const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    image.save(QDir::current().filePath(QStringLiteral("timeline-view.png")));
    ASSERT_EQ(image.size(), QSize(800, 72));

    // The view lies at y 8: bars from 12 to 36, ticks from 40, labels from 52 to 62.
    const int tenOClock = 100;  // 450000 ms / 4500 ms per pixel
    EXPECT_EQ(QColor(image.pixel(tenOClock + 130, 24)), QColor("#adadad"));  // the first stretch
    EXPECT_TRUE(isBackground(image.pixel(tenOClock + 400, 24)));              // the gap
    EXPECT_GT(marked(image, QRect(tenOClock - 1, 40, 2, 8)), 0);              // the labelled tick, 8 px
    EXPECT_EQ(marked(image, QRect(tenOClock - 1, 48, 2, 4)), 0);              // ... and no longer
    EXPECT_GT(marked(image, QRect(tenOClock + 199, 40, 2, 4)), 0);            // a minor tick at 10:15
    EXPECT_GT(marked(image, QRect(tenOClock - 8, 52, 16, 10)), 10);           // the label "10"
    EXPECT_EQ(marked(image, QRect(tenOClock + 192, 52, 16, 10)), 0);          // no label at 10:15
}
