import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A one-line caption centred over a list, 28 px high, on a raised background or, as an overlay,
// on none.
OrvaneComponents.OrvaneComponent {
    id: titleCenterAlign

    property bool isOverlay: false
    property string title: ""

    __version__: 4.14
    color: isOverlay ? ui.ds4.figure.transparent : ui.ds4.bg.high
    interactive: false
    width: parent ? parent.width : 0
    height: 28

    Orvane.Text {
        anchors.centerIn: parent
        width: titleCenterAlign.width - 32
        accessiblePrefix: titleCenterAlign.accessiblePrefix + "_title"
        color: ui.ds4.figure.secondary
        hasElide: true
        horizontalAlignment: Text.AlignHCenter
        isEnabled: titleCenterAlign.isEnabled
        text: titleCenterAlign.title
        wrapMode: Text.NoWrap
    }
}
