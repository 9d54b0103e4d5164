// The fonts of the root module's resources: the twelve Roboto faces and the title bar's glyph font.
#include <QFile>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>

#include <gtest/gtest.h>

namespace
{
    // Each font is read from this resource folder.
    const QString kFonts = QStringLiteral(":/qt/qml/Orvane/Fonts/");

    // A resource that cannot be opened yields an invalid QRawFont, which the tests' isValid checks
    // catch; valid files are loaded at pixel size 16.
    QRawFont rawFont(const QString& file)
    {
        QFile font(kFonts + file);
        return font.open(QIODevice::ReadOnly) ? QRawFont(font.readAll(), 16) : QRawFont();
    }

    // The weight class the font file declares (usWeightClass of its OS/2 table, big-endian).
    int weightClass(const QRawFont& font)
    {
        const QByteArray os2 = font.fontTable("OS/2");
        // Returns -1 when the table is missing or shorter than six bytes, which matches no
        // expected weight; bytes 0x01 and 0x90 give 256 + 144 = 400.
        return os2.size() < 6 ? -1 : (quint8(os2[4]) << 8) | quint8(os2[5]);
    }
}

TEST(Fonts, TwelveRobotoFacesWithTheirWeights)
{
    const struct
    {
        const char* face;
        int weight;
        bool italic;
    } faces[] = {{"Thin", 250, false}, {"ThinItalic", 250, true}, {"Light", 300, false},
                 {"LightItalic", 300, true}, {"Regular", 400, false}, {"Italic", 400, true},
                 {"Medium", 500, false}, {"MediumItalic", 500, true}, {"Bold", 700, false},
                 {"BoldItalic", 700, true}, {"Black", 900, false}, {"BlackItalic", 900, true}};
    for (const auto& face : faces)
    {
        SCOPED_TRACE(face.face);
        const QRawFont font = rawFont(QStringLiteral("Roboto-%1.ttf").arg(face.face));
        ASSERT_TRUE(font.isValid());
        EXPECT_TRUE(font.familyName().startsWith("Roboto"));
        EXPECT_EQ(font.style() == QFont::StyleItalic, face.italic);
        EXPECT_EQ(weightClass(font), face.weight);
    }
    // The other faces need only start with Roboto; Regular must be named exactly that.
    EXPECT_EQ(rawFont("Roboto-Regular.ttf").familyName(), "Roboto");
}

TEST(Fonts, CaptionGlyphFontHasItsFourGlyphsUnderOurOwnFamily)
{
    const QRawFont font = rawFont("Segoe Fluent Icons.ttf");
    ASSERT_TRUE(font.isValid());
    EXPECT_EQ(font.familyName(), "Orvane Caption Icons");

    const char32_t glyphs[] = {0xE921, 0xE922, 0xE923, 0xE8BB};  // minimise, maximise, restore, close
    QList<QPainterPath> outlines;
    for (char32_t codePoint : glyphs)
    {
        SCOPED_TRACE(codePoint);
        ASSERT_TRUE(font.supportsCharacter(codePoint));
        // Each of these code points lies in the Basic Multilingual Plane, so it becomes a single
        // UTF-16 unit and maps to one glyph.
        const QString text = QString::fromUcs4(&codePoint, 1);
        const QList<quint32> indexes = font.glyphIndexesForString(text);
        ASSERT_EQ(indexes.size(), 1);
        const QPainterPath outline = font.pathForGlyph(indexes.first());
        EXPECT_FALSE(outline.isEmpty());
        // Each outline is compared with every earlier one, so any two identical glyphs fail.
        for (const QPainterPath& other : outlines)
            EXPECT_NE(outline, other) << "each glyph is drawn differently";
        outlines.append(outline);
    }
}
