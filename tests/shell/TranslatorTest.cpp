/*
 * Tests the catalogue translator and how the program picks its catalogue. Catalogues are text
 * files of id=text lines. Translator is built from an ordered list of paths, chooseCatalogue maps
 * a language to a file with the given prefix, systemUiLanguage derives the language from the
 * locale variables, and loadTranslator joins these for the catalogues in resources. A lookup that
 * finds no text returns the id itself.
 */
#include "Translator.hpp"
#include "TranslatorLoading.hpp"

#include "TempDir.hpp"

#include <QFileInfo>

#include <gtest/gtest.h>

using SecuredPlayer::Translator;

namespace
{
    const QString kCatalogues = QStringLiteral(":/translations");
    const QString kPrefix     = QStringLiteral("values-");

    // Writes the text as raw bytes, so the CRLF line ends reach the translator unchanged, and
    // returns the file's full path.
    std::string writeCatalogue(const TestSupport::TempDir& folder, const std::string& name, const std::string& text)
    {
        const std::string path = folder.File(name);
        TestSupport::WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
        return path;
    }

    // Puts the arguments in the order translate takes them, context first, with a null context by
    // default.
    QString lookUp(const Translator& translator, const char* id, const char* context = nullptr)
    {
        return translator.translate(context, id);
    }

    // The program's translator for a system whose locale is `lang` (such as "de_DE.UTF-8").
    std::unique_ptr<Translator> programTranslatorFor(const char* lang)
    {
        // These variables are removed so that LANG alone decides the language; the changes stay in
        // the process after the call.
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            qunsetenv(name);
        qputenv("LANG", lang);
        return SecuredPlayer::loadTranslator(kCatalogues, kPrefix);
    }
}

TEST(TranslatorTest, ReadsOnlyLinesThatSplitIntoAnIdAndAText)
{
    const TestSupport::TempDir folder;
    const std::string          path = writeCatalogue(folder, "values-xx.txt",
                                                     "help=Help\r\n"
                                                     "empty=\r\n"
                                                     "three=b=c\r\n"
                                                     "doubled==b\r\n"
                                                     "trailing=b=\r\n"
                                                     "\r\n"
                                                     "no equals sign\r\n"
                                                     "twice=first\r\n"
                                                     "twice=second\r\n"
                                                     "blank= kept \r\n"
                                                     "unicode=Проверка...\r\n");
    const Translator translator({QString::fromStdString(path)});

    // Worked cases: "empty=" has no text and "three=b=c" has three parts, so both give their ids.
    // "doubled==b" and "trailing=b=" both give b. The later "twice" line wins, the spaces around "
    // kept " survive, and a line without '=' adds nothing.
    const std::vector<std::pair<const char*, QString>> expected = {
        {"help", "Help"},       {"empty", "empty"},       {"three", "three"},   {"doubled", "b"},
        {"trailing", "b"},      {"twice", "second"},      {"blank", " kept "},  {"unicode", QStringLiteral("Проверка...")},
        {"unknown_id", "unknown_id"},
    };
    for (const auto& [id, text] : expected)
        EXPECT_EQ(lookUp(translator, id), text) << id;
    // A context does not narrow the lookup: the id alone finds the text.
    EXPECT_EQ(lookUp(translator, "help", "SomeContext"), "Help");
}

TEST(TranslatorTest, LaterCataloguesReplaceTextsAndEarlierOnesFillTheGaps)
{
    const TestSupport::TempDir folder;
    const std::string english = writeCatalogue(folder, "values-en.txt", "help=Help\r\ninformation=Information\r\n");
    const std::string german  = writeCatalogue(folder, "values-de.txt", "help=Hilfe\r\ninformation=\r\n");
    // Paths are listed in rising priority. The missing file is included to show that an unreadable
    // path still lets the translator work from the others.
    const Translator  translator({QString::fromStdString(english), QString::fromStdString(german),
                                  QString::fromStdString(folder.File("missing.txt"))});

    // German replaces help. Its empty information line supplies no text, so the English text of
    // the earlier catalogue remains.
    EXPECT_EQ(lookUp(translator, "help"), "Hilfe");
    EXPECT_EQ(lookUp(translator, "information"), "Information");
}

TEST(TranslatorTest, ChoosesTheCatalogueOfTheLanguageByWholeName)
{
    // Each language maps to the file chosen. Exact codes match, and a language also finds a
    // region-suffixed file, as "pt" finds values-pt_PT.txt. Matching ignores case, as "RU" shows.
    // Anything else, including an empty name, a region code or a path, falls back to English.
    const std::vector<std::pair<QString, QString>> cases = {
        {"de", "values-de.txt"},       {"ru", "values-ru.txt"},   {"en", "values-en.txt"},
        {"es", "values-es.txt"},       {"pt", "values-pt_PT.txt"}, {"ka", "values-ka_GE.txt"},
        {"sl", "values-sl_SI.txt"},    {"ca", "values-ca.txt"},   {"RU", "values-ru.txt"},
        // Neither a prefix of a name nor a name of another kind picks a catalogue.
        {"c", "values-en.txt"},        {"lo", "values-en.txt"},   {"localize", "values-en.txt"},
        {"e", "values-en.txt"},        {"ja", "values-en.txt"},   {"", "values-en.txt"},
        {"en_US", "values-en.txt"},    {"../en", "values-en.txt"},
    };
    for (const auto& [language, name] : cases)
        EXPECT_EQ(QFileInfo(SecuredPlayer::chooseCatalogue(kCatalogues, kPrefix, language)).fileName(), name)
            << language.toStdString();
}

TEST(TranslatorTest, ChoosesNothingWithoutAMatchOrAnEnglishCatalogue)
{
    // This folder has no values-en.txt, so there is no fallback, and values-en_US.txt is not
    // treated as the English catalogue.
    const TestSupport::TempDir folder;
    writeCatalogue(folder, "values-de.txt", "help=Hilfe\r\n");
    writeCatalogue(folder, "values-en_US.txt", "help=Help\r\n");
    const QString path = QString::fromStdString(folder.Path().string());

    EXPECT_EQ(QFileInfo(SecuredPlayer::chooseCatalogue(path, kPrefix, "de")).fileName(), "values-de.txt");
    // An unmatched language gives an empty path here.
    EXPECT_EQ(SecuredPlayer::chooseCatalogue(path, kPrefix, "ja"), QString());
}

TEST(TranslatorTest, UserInterfaceLanguageComesFromTheSystemLocale)
{
    // C, POSIX and C.UTF-8 count as English. Otherwise the part before the underscore is kept, so
    // pt_BR.UTF-8 gives pt.
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"C", "en"}, {"POSIX", "en"}, {"C.UTF-8", "en"}, {"de_DE.UTF-8", "de"}, {"pt_BR.UTF-8", "pt"}, {"ka_GE.UTF-8", "ka"},
    };
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    for (const auto& [lang, language] : cases)
    {
        qputenv("LANG", lang);
        EXPECT_EQ(SecuredPlayer::systemUiLanguage(), language) << lang.toStdString();
    }
}

TEST(TranslatorTest, GeorgianInterfaceShowsEnglishWhereItsCatalogueHasNoText)
{
    // Georgian texts come from its own catalogue. Ids it lacks return the English text, not the
    // id.
    const std::unique_ptr<Translator> translator = programTranslatorFor("ka_GE.UTF-8");
    ASSERT_TRUE(translator);
    EXPECT_EQ(lookUp(*translator, "camera_resolution_title"), QStringLiteral("გარჩევადობა"));
    EXPECT_EQ(lookUp(*translator, "help"), "Help");
    EXPECT_EQ(lookUp(*translator, "video_playback_speed"), "Playback speed");
}

// A catalogue without the texts of the question before a file is replaced (Azerbaijani lists
// none of them) gives them in English, not their ids.
TEST(TranslatorTest, AzerbaijaniInterfaceAsksBeforeReplacingInEnglish)
{
    const std::unique_ptr<Translator> translator = programTranslatorFor("az_AZ.UTF-8");
    ASSERT_TRUE(translator);
    EXPECT_EQ(lookUp(*translator, "file_already_exists_title"), "File already exists");
    EXPECT_EQ(lookUp(*translator, "file_already_exists_descr"), "%1 already exists. Do you want to replace it?");
    EXPECT_EQ(lookUp(*translator, "replace_button"), "Replace");
    EXPECT_EQ(lookUp(*translator, "cancel_button"), "Cancel");
}
