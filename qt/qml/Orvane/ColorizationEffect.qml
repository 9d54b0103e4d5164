import QtQuick
import Qt5Compat.GraphicalEffects

// Draws `source` entirely in `color`, keeping its alpha. The one place that names the effect
// module, so that Icon moves to a newer effect API here alone.
ColorOverlay {
    cached: false
}
