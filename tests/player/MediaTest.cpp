#include "TestMedia.hpp"

#include <QFile>

#include <gtest/gtest.h>

// Makes the shared recordings; the other tests' fixture.
TEST(Media, Make)
{
    const PlayerTest::Media& m = PlayerTest::media();
    for (const QString& path : {m.twoStretches, m.hevcSilent, m.tampered, m.plain, m.notMedia, m.thumbnails})
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}
