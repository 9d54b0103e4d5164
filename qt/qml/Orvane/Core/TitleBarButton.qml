import QtQuick
import Orvane as Orvane

// One caption button of the title bar: a 46 x 32 rectangle with one glyph of the title bar's
// glyph font, lighter under the pointer and dimmed while pressed.
Rectangle {
    id: button

    property string label: ""
    property color mainColor: Qt.rgba(0.0, 0.0, 0.0, 1.0)
    property color secondaryColor: Qt.rgba(1.0, 1.0, 1.0, 0.1)
    property int textRenderType: Text.QtRendering
    property string accessiblePrefix: ""

    signal clicked

    color: mouseArea.containsMouse ? secondaryColor : mainColor
    width: 46
    height: 32
    opacity: mouseArea.containsPress ? 0.9 : 1.0

    Text {
        anchors.centerIn: parent
        color: "white"
        font.family: Orvane.Style.segoeFluentIconsFonts.name
        font.pixelSize: 10
        renderType: button.textRenderType
        renderTypeQuality: Text.VeryHighRenderTypeQuality
        text: button.label

        Accessible.name: button.accessiblePrefix + "_icon"
    }

    MouseArea {
        id: mouseArea

        anchors.fill: parent
        enabled: true
        hoverEnabled: true
        onClicked: button.clicked()
    }
}
