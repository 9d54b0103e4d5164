#pragma once

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace ISOBMFF
{
    // A copy of a box's bytes as Qt holds them, for the parts of the player that work in Qt.
    inline QByteArray ToByteArray(const std::vector<uint8_t>& bytes)
    {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    }
}
