/*
 * Answers QTranslator lookups from a hash that is filled by reading the catalogue files in turn at
 * construction; translate only looks an id up.
 */
#include "Translator.hpp"

#include <QFile>
#include <QTextStream>

namespace SecuredPlayer
{
    Translator::Translator(const QStringList& cataloguePaths)
    {
        for (const QString& path : cataloguePaths)
            readCatalogue(path);
    }

    QString Translator::translate(const char*, const char* sourceText, const char*, int) const
    {
        const QString id = QString::fromUtf8(sourceText);
        // Falls back to the id itself, so an id without a translation still shows as text.
        return catalogue.value(id, id);
    }

    void Translator::readCatalogue(const QString& path)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;

        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::Utf8);
        QString line;
        while (stream.readLineInto(&line))
        {
            // For example, "a==b" splits into a and b, while "a=b=c" gives three pieces and is
            // skipped.
            const QStringList pieces = line.split(u'=', Qt::SkipEmptyParts);
            if (pieces.size() == 2)
                catalogue.insert(pieces.at(0), pieces.at(1));
        }
    }
}
