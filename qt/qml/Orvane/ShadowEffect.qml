import QtQuick
import Qt5Compat.GraphicalEffects

// Draws the soft shadow of `source`, offset by `verticalOffset`, in `color`, reaching `radius`
// pixels beyond its edges. The one place that names the effect module for shadows.
DropShadow {
    cached: false
    samples: 2 * radius + 1
    transparentBorder: true
}
