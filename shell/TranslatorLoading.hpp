#pragma once

#include <QString>

#include <memory>

namespace SecuredPlayer
{
    class Translator;

    // The ISO 639 code of the user-interface language (the first of the system's user-interface
    // languages): "de" for de-DE, "en" for the C and POSIX locales, empty when there is none.
    QString systemUiLanguage();

    // The catalogue of `language` in `folder`: "<prefix><language>.txt" when it exists, else the
    // first by name of "<prefix><language>_<region>.txt", else "<prefix>en.txt"; names are matched
    // whole and without regard to case. Anything that is not a language code (two or three
    // letters) counts as no language. Empty when not even the English catalogue exists.
    QString chooseCatalogue(const QString& folder, const QString& prefix, const QString& language);

    // The translator of the catalogue chosen for the user-interface language, backed by the
    // English catalogue for ids that the chosen one leaves without a text; none when no catalogue
    // can be chosen.
    std::unique_ptr<Translator> loadTranslator(const QString& folder, const QString& prefix);
}
