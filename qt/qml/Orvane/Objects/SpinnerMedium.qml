import QtQuick
import Orvane as Orvane

// The library's spinner at the medium size: 24 x 24 with a 2-pixel arc.
Orvane.Spinner {
    property var __version__: 4.14

    size: ui.ds4.spinnerSize.M
}
