import QtQuick
import Orvane as Orvane

// A clickable text at the right edge, in the interactive colour.
Orvane.Text {
    id: buttonSelect

    property var __version__: 4.17

    signal clicked

    color: ui.ds4.figure.interactive
    horizontalAlignment: Text.AlignRight

    Orvane.MouseArea {
        isEnabled: buttonSelect.isEnabled
        onClicked: buttonSelect.clicked()
    }
}
