import QtQuick
import Qt5Compat.GraphicalEffects

// Draws `source` only where `maskSource` is opaque. The one place that names the effect module,
// so that Image moves to a newer effect API here alone.
OpacityMask {
    cached: false
}
