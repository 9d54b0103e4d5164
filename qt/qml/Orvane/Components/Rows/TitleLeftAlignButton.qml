import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents
import Orvane.Objects as OrvaneObjects

// A one-line caption at the left with a text button at the right whose clicks the row reports.
// The button always shows its whole text; the caption takes what remains and is elided.
OrvaneComponents.OrvaneComponent {
    id: titleLeftAlignButton

    property string buttonText: ""
    property bool hasBackground: true
    property string text: ""

    signal buttonClicked

    __version__: 4.17
    color: hasBackground ? ui.ds4.bg.high : ui.ds4.figure.transparent
    interactive: false
    width: parent ? parent.width : 0
    height: Math.max(content.height, textButton.height) + 8

    Orvane.Text {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: Math.max(0, textButton.x - 16 - x)
        accessiblePrefix: titleLeftAlignButton.accessiblePrefix + "_title"
        color: ui.ds4.figure.secondary
        hasElide: true
        isEnabled: titleLeftAlignButton.isEnabled
        text: titleLeftAlignButton.text
        wrapMode: Text.NoWrap
    }

    OrvaneObjects.ButtonSelect {
        id: textButton

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        accessiblePrefix: titleLeftAlignButton.accessiblePrefix + "_button"
        isEnabled: titleLeftAlignButton.isEnabled
        text: titleLeftAlignButton.buttonText
        wrapMode: Text.NoWrap

        onClicked: titleLeftAlignButton.buttonClicked()
    }
}
