import QtQuick
import Orvane.Atoms as OrvaneAtoms
import Orvane.Components as OrvaneComponents
import Orvane.Controls as OrvaneControls

// An information row with a title, a subtitle and a small pill-shaped icon button at the right
// edge, whose left clicks the row announces as `clickedButton`. The row's `isEnabled` reaches
// neither the texts nor the button.
OrvaneComponents.OrvaneComponent {
    id: infoDownloading

    property var styleButton: ui.ds4.buttonMini.search
    property alias subtitle: text.subtitle
    property alias subtitleColor: text.subtitleColor
    property alias title: text.title

    signal clickedButton

    __version__: 4.19
    interactive: false
    width: parent ? parent.width : 0
    height: text.implicitHeight + 24

    OrvaneAtoms.AtomTitle {
        id: text

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: button.left
        anchors.rightMargin: 16
        anchors.top: parent.top
        anchors.topMargin: 12
        accessiblePrefix: infoDownloading.accessiblePrefix + "_text"
    }

    OrvaneControls.ButtonMini {
        id: button

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        accessiblePrefix: infoDownloading.accessiblePrefix + "_button"
        style: infoDownloading.styleButton

        onClicked: infoDownloading.clickedButton()
    }
}
