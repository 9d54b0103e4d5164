// Readable GoogleTest messages for the Qt values the player's tests compare.
#pragma once

#include <QSize>
#include <QSizeF>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <ostream>

// Quotes mark where the text starts and ends, so an empty or space-padded string stays visible in
// a failure message.
inline void PrintTo(const QString& value, std::ostream* out) { *out << '"' << value.toStdString() << '"'; }
inline void PrintTo(const QUrl& value, std::ostream* out) { *out << value.toString().toStdString(); }
inline void PrintTo(const QSize& value, std::ostream* out) { *out << value.width() << "x" << value.height(); }
// Each side is cast to qint64, which drops the fraction: a size of 12.9 by 7.2 prints as (12, 7).
inline void PrintTo(const QSizeF& value, std::ostream* out) { *out << "(" << qint64(value.width()) << ", " << qint64(value.height()) << ")"; }
// A variant is shown through its string conversion.
inline void PrintTo(const QVariant& value, std::ostream* out) { *out << value.toString().toStdString(); }
