/*
 * Picks translation catalogue files for the system's user-interface language and builds a
 * Translator over them. systemUiLanguage gives the language code, and chooseCatalogue maps a code
 * to a file through findCatalogue. loadTranslator chooses twice, once for that language and once
 * for English, so that English is read first and the chosen catalogue overrides it.
 */
#include "TranslatorLoading.hpp"

#include "Translator.hpp"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

namespace SecuredPlayer
{
    namespace
    {
        QString englishCode()
        {
            return QLocale::languageToCode(QLocale::English);
        }

        bool isLanguageCode(const QString& language)
        {
            // The caller lowercases first, so "DE" passes, while "de-DE" or an empty string fail
            // and fall back to English.
            static const QRegularExpression code(QStringLiteral("^[a-z]{2,3}$"));
            return code.match(language).hasMatch();
        }

        QString findCatalogue(const QDir& folder, const QString& prefix, const QString& language)
        {
            // Sorted by name, so when several regional files match, the first in name order wins:
            // with values-de_AT.txt and values-de_CH.txt, language de takes the AT one.
            const QStringList names = folder.entryList({prefix + QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
            const QString exactName = prefix + language + QStringLiteral(".txt");
            for (const QString& name : names)
            {
                if (name.compare(exactName, Qt::CaseInsensitive) == 0)
                    return folder.filePath(name);
            }

            // Prefix and language are escaped so that a "-" or "." in them matches literally; the
            // region must be one or more letters or digits after an underscore.
            const QRegularExpression regional(
                QStringLiteral("^%1_[a-z0-9]+\\.txt$").arg(QRegularExpression::escape(prefix + language)),
                QRegularExpression::CaseInsensitiveOption);
            for (const QString& name : names)
            {
                if (regional.match(name).hasMatch())
                    return folder.filePath(name);
            }
            return {};
        }
    }

    QString systemUiLanguage()
    {
        const QStringList languages = QLocale::system().uiLanguages();
        if (languages.isEmpty())
            return {};
        const QLocale locale(languages.first());
        // The C locale names no real language, so English is used for it.
        if (locale.language() == QLocale::C)
            return englishCode();
        return QLocale::languageToCode(locale.language());
    }

    QString chooseCatalogue(const QString& folder, const QString& prefix, const QString& language)
    {
        const QDir    directory(folder);
        const QString code = language.toLower();
        if (isLanguageCode(code))
        {
            const QString path = findCatalogue(directory, prefix, code);
            if (!path.isEmpty())
                return path;
        }
        // The English fallback is looked for only under its exact file name, not under regional
        // names.
        const QString english = directory.filePath(prefix + englishCode() + QStringLiteral(".txt"));
        return QFileInfo::exists(english) ? english : QString();
    }

    std::unique_ptr<Translator> loadTranslator(const QString& folder, const QString& prefix)
    {
        const QString chosen = chooseCatalogue(folder, prefix, systemUiLanguage());
        if (chosen.isEmpty())
            return nullptr;

        const QString english = chooseCatalogue(folder, prefix, englishCode());
        QStringList   catalogues{chosen};
        // When English was the chosen catalogue there is just one catalogue; when no English
        // catalogue exists, the prepended path is empty and adds nothing.
        if (english != chosen)
            catalogues.prepend(english);
        return std::make_unique<Translator>(catalogues);
    }
}
