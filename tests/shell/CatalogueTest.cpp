/*
 * Checks the translation catalogues built into the program's resources under ":/translations". The
 * set of files must match kCatalogues exactly, and each file must be UTF-8 without a byte-order
 * mark, one "id=" or "id=text" per line, ended by CR LF. Every catalogue must list the English ids
 * in the same order, with the expected number of non-empty texts. The localize catalogue must show
 * each id as its own text.
 */
#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

namespace
{
    // How many ids a catalogue has (entries) and how many of them carry a non-empty text (texts).
    struct Shape
    {
        int entries;
        int texts;
    };

    // The catalogues the program carries: how many ids each lists and how many of them have a text.
    const std::map<QString, Shape> kCatalogues = {
        {"values-ar.txt", {47, 47}},    {"values-az.txt", {22, 0}},        {"values-bg.txt", {47, 47}},
        {"values-ca.txt", {47, 47}},    {"values-cs.txt", {47, 47}},       {"values-da.txt", {47, 47}},
        {"values-de.txt", {47, 47}},    {"values-el.txt", {47, 47}},       {"values-en.txt", {47, 47}},
        {"values-en_CA.txt", {47, 0}},  {"values-en_US.txt", {47, 0}},     {"values-es.txt", {47, 47}},
        {"values-es_419.txt", {47, 0}}, {"values-et_EE.txt", {47, 47}},    {"values-fa.txt", {47, 26}},
        {"values-fi.txt", {47, 47}},    {"values-fr.txt", {47, 47}},       {"values-hr.txt", {47, 47}},
        {"values-hu.txt", {47, 47}},    {"values-is.txt", {47, 47}},       {"values-it.txt", {47, 47}},
        {"values-ka_GE.txt", {47, 12}}, {"values-kk.txt", {47, 32}},       {"values-localize.txt", {47, 47}},
        {"values-lt.txt", {47, 27}},    {"values-lv_LV.txt", {47, 47}},    {"values-mk_MK.txt", {47, 47}},
        {"values-nb.txt", {47, 47}},    {"values-nl.txt", {47, 47}},       {"values-pl.txt", {47, 47}},
        {"values-pt_PT.txt", {47, 47}}, {"values-ro.txt", {47, 47}},       {"values-ru.txt", {47, 47}},
        {"values-ru_UA.txt", {47, 1}},  {"values-sk.txt", {47, 47}},       {"values-sl_SI.txt", {47, 47}},
        {"values-sr.txt", {47, 47}},    {"values-sv.txt", {47, 47}},       {"values-tr.txt", {47, 47}},
        {"values-uk.txt", {47, 47}},    {"values-vi.txt", {47, 47}},
    };

    // One catalogue line split at its "=": the id and the text, which is empty when untranslated.
    struct Entry
    {
        QString id;
        QString text;
    };

    // The entries of a catalogue, checking the file's form on the way: UTF-8 without a byte-order
    // mark, every line "id=" or "id=text" with a text free of "=", and ended by CR LF.
    std::vector<Entry> readEntries(const QString& name)
    {
        QFile file(QStringLiteral(":/translations/") + name);
        // EXPECT lets a missing file fall through: it reads as no bytes, yields no entries, and
        // the caller's size check then fails.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF")) << name.toStdString();
        // A final CR LF is required, so splitting always leaves one empty piece after the last
        // line.
        EXPECT_TRUE(bytes.endsWith("\r\n")) << name.toStdString();

        std::vector<Entry> entries;
        const QString      text  = QString::fromUtf8(bytes);
        QStringList        lines = text.split(QStringLiteral("\r\n"));
        // Drops that trailing piece: "a=\r\nb=x\r\n" splits into "a=", "b=x" and "", and only the
        // first two remain.
        lines.removeLast();
        for (const QString& line : lines)
        {
            // A lone CR or LF left inside a line means line endings are mixed.
            EXPECT_FALSE(line.contains(u'\n') || line.contains(u'\r')) << name.toStdString();
            // "id=" gives two pieces with an empty text, while "id=a=b" gives three and fails;
            // value() gives an empty string rather than going out of range.
            const QStringList pieces = line.split(u'=');
            EXPECT_EQ(pieces.size(), 2) << name.toStdString() << ": " << line.toStdString();
            entries.push_back({pieces.value(0), pieces.value(1)});
        }
        return entries;
    }
}

TEST(CatalogueTest, TheProgramCarriesExactlyTheListedCatalogues)
{
    QStringList expected;
    for (const auto& [name, shape] : kCatalogues)
        expected.append(name);
    // Both lists are sorted by name, so the map's order must match the directory listing for them
    // to compare equal.
    EXPECT_EQ(QDir(QStringLiteral(":/translations")).entryList(QDir::Files, QDir::Name), expected);
}

TEST(CatalogueTest, EveryCatalogueListsTheEnglishIdsInOrderWithItsShareOfTexts)
{
    // The English catalogue is the reference for every id and its position.
    const std::vector<Entry> english = readEntries("values-en.txt");
    ASSERT_EQ(english.size(), 47u);

    for (const auto& [name, shape] : kCatalogues)
    {
        const std::vector<Entry> entries = readEntries(name);
        // ASSERT stops at the first catalogue of the wrong length. Every listed count is at most
        // 47, so english[i] below stays in range; values-az's 22 lines are compared against the
        // first 22 English ids.
        ASSERT_EQ(int(entries.size()), shape.entries) << name.toStdString();
        int texts = 0;
        for (std::size_t i = 0; i < entries.size(); ++i)
        {
            EXPECT_EQ(entries[i].id, english[i].id) << name.toStdString() << " line " << i + 1;
            // Only non-empty texts count: values-fa, for example, must have 26 of its 47 lines
            // filled.
            texts += entries[i].text.isEmpty() ? 0 : 1;
        }
        EXPECT_EQ(texts, shape.texts) << name.toStdString();
    }
}

TEST(CatalogueTest, LocalizeCatalogueShowsEveryIdAsItsText)
{
    // Each line of this catalogue must read "id=id".
    for (const Entry& entry : readEntries("values-localize.txt"))
        EXPECT_EQ(entry.text, entry.id);
}
