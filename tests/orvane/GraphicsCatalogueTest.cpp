// The graphics that the Style catalogues name: every entry has its file, every file its entry,
// and each file has the canvas and the colours that its readers rely on.
#include "RootWindowNames.hpp"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QJSValue>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSvgRenderer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>

namespace
{
    // Every graphic lives under this resource folder.
    const QString kGraphics = QStringLiteral(":/qt/qml/Orvane/graphics/");

    // Catalogue name -> entry name -> size key -> URL string, read from the Style singleton.
    using Catalogue = std::map<QString, std::map<QString, QString>>;

    std::map<QString, Catalogue> readCatalogues()
    {
        // A fresh engine per call, so each test reads the catalogues independently.
        QQmlEngine engine;
        // Returns an empty map if the names cannot be provided, which makes the size assertion of
        // the first test fail.
        if (!OrvaneTests::provideRootWindowNames(engine))
            return {};
        QQmlComponent component(&engine);
        // A small inline QML object exposes the three Style catalogues as properties that C++ can
        // read.
        component.setData("import QtQml\nimport Orvane as Orvane\nQtObject {\n"
                          "    readonly property var icons: Orvane.Style.icons\n"
                          "    readonly property var multicolorIcons: Orvane.Style.multicolorIcons\n"
                          "    readonly property var illustrations: Orvane.Style.illustrations\n}\n",
                          QUrl());
        std::unique_ptr<QObject> holder(component.create());
        std::map<QString, Catalogue> catalogues;
        for (const char* name : {"icons", "multicolorIcons", "illustrations"})
        {
            // Each catalogue is a JavaScript object of entries, each entry an object mapping a
            // size key to a URL; both levels become variant maps here.
            const QVariantMap entries = holder->property(name).value<QJSValue>().toVariant().toMap();
            for (auto entry = entries.begin(); entry != entries.end(); ++entry)
            {
                const QVariantMap sizes = entry.value().toMap();
                for (auto size = sizes.begin(); size != sizes.end(); ++size)
                    catalogues[name][entry.key()][size.key()] = size.value().toString();
            }
        }
        // Map keys are sorted, so tests walk entries and sizes in a fixed order.
        return catalogues;
    }

    // A "qrc:" URL names the resource at its path, with a leading slash assumed where missing.
    QString resourcePath(const QString& url)
    {
        // "qrc:/qt/qml/Orvane/graphics/icons/x.svg" gives ":/qt/qml/Orvane/graphics/icons/x.svg",
        // and "qrc:x.svg" gives ":/x.svg".
        QString path = QUrl(url).path();
        if (!path.startsWith('/'))
            path.prepend('/');
        return ':' + path;
    }

    // Counts size variants rather than entries, so the icons catalogue has 87 entries but 135
    // files.
    std::size_t entryCount(const Catalogue& catalogue)
    {
        std::size_t count = 0;
        for (const auto& entry : catalogue)
            count += entry.second.size();
        return count;
    }

    QImage render(const QString& file, QSize* canvas)
    {
        // The SVG's default size becomes the canvas, which the tests compare with the size each
        // reader expects.
        QSvgRenderer renderer(file);
        *canvas = renderer.defaultSize();
        QImage image(*canvas, QImage::Format_ARGB32);
        // The image starts transparent, so only drawn pixels count as ink.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }

    // Alpha is ignored and each channel may differ by up to 4, so a pixel of 0x616161 still counts
    // as 0x5E5E5E.
    bool near(const QColor& pixel, QRgb colour)
    {
        const QColor wanted(colour);
        return std::abs(pixel.red() - wanted.red()) <= 4 && std::abs(pixel.green() - wanted.green()) <= 4 &&
               std::abs(pixel.blue() - wanted.blue()) <= 4;
    }

    // The expected colours that the image's ink (pixels at least half opaque) shows, and whether
    // every ink pixel is one of them; antialiased edges keep their colour and vary in alpha.
    std::set<QRgb> inkColours(const QImage& image, const std::set<QRgb>& expected, bool* onlyExpected)
    {
        // A pixel near two expected colours adds both, so the result reports every expected colour
        // that appears at least once.
        std::set<QRgb> seen;
        *onlyExpected = true;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
            {
                const QColor pixel = image.pixelColor(x, y);
                // Faint antialiased pixels below half opacity are skipped, both for the result and
                // for the onlyExpected check.
                if (pixel.alpha() < 128)
                    continue;
                bool known = false;
                for (QRgb colour : expected)
                    if (near(pixel, colour))
                    {
                        seen.insert(colour);
                        known = true;
                    }
                *onlyExpected = *onlyExpected && known;
            }
        return seen;
    }
}

TEST(GraphicsCatalogue, EveryEntryNamesAResourceAndNoFileIsLeftOver)
{
    const std::map<QString, Catalogue> catalogues = readCatalogues();
    // Exactly the three catalogues read above, each present only if it has at least one entry.
    ASSERT_EQ(catalogues.size(), 3u);
    EXPECT_EQ(catalogues.at("icons").size(), 87u);
    EXPECT_EQ(entryCount(catalogues.at("icons")), 135u);
    EXPECT_EQ(entryCount(catalogues.at("multicolorIcons")), 6u);
    EXPECT_EQ(entryCount(catalogues.at("illustrations")), 9u);

    std::set<QString> named;
    for (const auto& catalogue : catalogues)
        for (const auto& entry : catalogue.second)
            for (const auto& size : entry.second)
            {
                const QString path = resourcePath(size.second);
                EXPECT_TRUE(QFile::exists(path)) << size.second.toStdString();
                // A second entry naming a file already named fails here, so each file belongs to
                // one entry and one size.
                EXPECT_TRUE(named.insert(path).second) << "named twice: " << size.second.toStdString();
            }

    std::set<QString> present;
    // The folder for multicolour icons is spelled differently from its catalogue name.
    for (const char* folder : {"icons", "multicolor_icons", "illustrations"})
        for (QDirIterator files(kGraphics + folder, QDir::Files); files.hasNext();)
            present.insert(files.next());
    // Both sets hold full resource paths under the same prefix, so a file with no entry or an
    // entry with no file shows as a difference.
    EXPECT_EQ(present, named);
}

TEST(GraphicsCatalogue, IconsHaveTheirCanvasAndColour)
{
    const std::map<QString, QSize> specialCanvases = {
        {"VideoOff-S", {16, 14}}, {"Stat-S", {12, 12}}, {"leftArrow-S", {4, 8}},
        {"rightArrow-S", {4, 8}}, {"TimelineCursor-M", {5, 60}}};
    // Shown untinted: the event kinds on the timeline's bars and the range handles. The cursor,
    // white over a translucent strip, has a test of its own.
    const std::map<QString, std::set<QRgb>> specialColours = {
        {"VideoOff-S", {0x000000}}, {"VideoA-S", {0x000000}}, {"MotionVideo-S", {0x000000}},
        {"Vehicle-S", {0x000000}}, {"Pet-S", {0x333333}}, {"User-S", {0x000000}},
        {"ScenarioVideo-S", {0x000000}}, {"BellSound-S", {0x000000}}, {"leftArrow-S", {0x5E5E5E}},
        {"rightArrow-S", {0x5E5E5E}}};

    const std::map<QString, Catalogue> catalogues = readCatalogues();
    for (const auto& entry : catalogues.at("icons"))
        for (const auto& size : entry.second)
        {
            // An entry "Pet" with size key "S" gives the stem "Pet-S", the key of both tables
            // above.
            const QString stem = entry.first + '-' + size.first;
            SCOPED_TRACE(stem.toStdString());
            QSize canvas;
            const QImage image = render(resourcePath(size.second), &canvas);
            // Small icons default to 16 by 16 and every other size to 24 by 24 unless listed as
            // special.
            const QSize standard = size.first == "S" ? QSize(16, 16) : QSize(24, 24);
            EXPECT_EQ(canvas, specialCanvases.count(stem) ? specialCanvases.at(stem) : standard);
            if (stem == "TimelineCursor-M")
                continue;
            // Icons not listed are expected in white only.
            const std::set<QRgb> expected = specialColours.count(stem) ? specialColours.at(stem) : std::set<QRgb>{0xFFFFFF};
            bool onlyExpected = false;
            EXPECT_EQ(inkColours(image, expected, &onlyExpected), expected);
            EXPECT_TRUE(onlyExpected);
        }
}

// The play-position cursor: a translucent dark strip through which the timeline's bars still show,
// a white marker 5 px wide over the first 6 px, and a 1 px white line 2 px from the left edge.
TEST(GraphicsCatalogue, TheTimelineCursorIsATranslucentStripWithAWhiteMarker)
{
    QSize        canvas;
    const QImage alone = render(kGraphics + "icons/TimelineCursor-M.svg", &canvas);
    ASSERT_EQ(canvas, QSize(5, 60));
    // An exact match, so the marker must be fully opaque white with no blending.
    const auto white = [&](int x, int y) { return alone.pixelColor(x, y) == QColor(Qt::white); };
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_TRUE(white(x, y)) << x << "," << y;
    // Rows 6 and 7, between the marker and the line, are not checked.
    for (int y = 8; y < 60; ++y)
    {
        EXPECT_TRUE(white(2, y)) << y;
        for (int x : {0, 1, 3, 4})
        {
            const QColor strip = alone.pixelColor(x, y);
            // The strip must be dark and partly transparent, neither invisible nor opaque.
            EXPECT_TRUE(strip.alpha() > 40 && strip.alpha() < 200 && strip.value() < 40) << x << "," << y;
        }
    }

    // Over a recorded stretch's bar the bar still shows beside the line, darkened.
    const QColor bar(0xAD, 0xAD, 0xAD);
    QImage       over(canvas, QImage::Format_ARGB32);
    over.fill(bar);
    QPainter painter(&over);
    painter.drawImage(0, 0, alone);
    painter.end();
    const QColor beside = over.pixelColor(1, 30);
    // With the bar's red at 173 the composited pixel must lie above 43 and below 173, so the strip
    // darkens the bar without hiding it.
    EXPECT_GT(beside.red(), bar.red() / 4);
    EXPECT_LT(beside.red(), bar.red());
}

TEST(GraphicsCatalogue, MulticolourIconsAreDiscsInTheirColourWithBlackMarks)
{
    const std::map<QString, std::pair<int, QRgb>> expected = {
        {"Check-Multicolor-S", {16, 0x5AE4AA}}, {"Check-Multicolor-M", {24, 0x5AE4AA}},
        {"Checkbox-Multicolor-M", {24, 0x5AE4AA}},
        {"Ok-Multicolor-L", {40, 0xADF75E}}, {"Error-Multicolor-L", {40, 0xFF725C}},
        {"Warning-Multicolor-L", {40, 0xF8DF52}}};
    for (const auto& icon : expected)
    {
        SCOPED_TRACE(icon.first.toStdString());
        QSize canvas;
        const QImage image = render(kGraphics + "multicolor_icons/" + icon.first + ".svg", &canvas);
        EXPECT_EQ(canvas, QSize(icon.second.first, icon.second.first));
        bool onlyExpected = false;
        const std::set<QRgb> both = {icon.second.second, 0x000000};
        // Both the disc colour and black must appear; onlyExpected is not asserted here, so other
        // ink colours are allowed.
        EXPECT_EQ(inkColours(image, both, &onlyExpected), both);
        // The top-left corner must be fully transparent, as a disc drawn to the canvas edges
        // leaves it.
        EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "a disc leaves its corners free";
    }
}

TEST(GraphicsCatalogue, IllustrationsAreDrawnFor88Pixels)
{
    // Every file in the folder is checked, including any with no catalogue entry.
    for (QDirIterator files(kGraphics + "illustrations", QDir::Files); files.hasNext();)
    {
        const QString file = files.next();
        SCOPED_TRACE(file.toStdString());
        QSize canvas;
        const QImage image = render(file, &canvas);
        EXPECT_EQ(canvas, QSize(88, 88));
        bool onlyExpected = false;
        EXPECT_EQ(inkColours(image, {0xFFFFFF}, &onlyExpected), std::set<QRgb>{0xFFFFFF});
        EXPECT_TRUE(onlyExpected);
    }
}
