#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace SecuredPlayer
{
    // Answers the user interface's text ids from catalogue files: UTF-8 text, one entry a line,
    // "id=text". A line counts only when splitting it at every "=" leaves exactly two non-empty
    // pieces, so "id=" and "a=b=c" are skipped while "a==b" and "a=b=" give the id a the text b.
    // The text is kept as it stands, blanks at either end included.
    class Translator : public QTranslator
    {
        Q_OBJECT

    public:
        // Reads the catalogues in order; a text read later replaces an earlier one for the same
        // id, so the first catalogue serves as the fallback of the others. A catalogue that
        // cannot be read adds nothing.
        explicit Translator(const QStringList& cataloguePaths);

        // The text of the id `sourceText`, or the id itself when no catalogue has a text for it.
        // Context, disambiguation and count play no part.
        QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                          int n = -1) const override;

    private:
        void readCatalogue(const QString& path);

        QHash<QString, QString> catalogue;
    };
}
