import QtQuick
import Orvane as Orvane

// Internal: the content row of the pill buttons. An S icon, a spinner in its place while loading,
// and one bold line of label that takes its natural width as far as `availableWidth` allows
// and is elided at the right beyond it. `naturalWidth` is what the row needs without eliding.
Row {
    id: pillContent

    property string accessiblePrefix: ""
    // Room for the icon, its spacing and the label; the spinner is not counted.
    property real availableWidth: naturalWidth
    property url icon
    property color iconColor
    property bool isLoading: false
    property string partPrefix: ""
    property string text: ""
    property color textColor
    readonly property bool iconShown: icon.toString() !== "" && !isLoading
    readonly property real naturalWidth: iconRoom + fakeText.width
    readonly property real iconRoom: iconShown ? iconItem.width + spacing : 0

    spacing: 8

    Orvane.Icon {
        id: iconItem

        anchors.verticalCenter: parent.verticalCenter
        accessiblePrefix: pillContent.accessiblePrefix + pillContent.partPrefix
        color: pillContent.iconColor
        iconSize: ui.ds4.iconSize.S
        source: pillContent.icon
        visible: pillContent.iconShown
    }

    Orvane.Spinner {
        anchors.verticalCenter: parent.verticalCenter
        accessiblePrefix: pillContent.accessiblePrefix
        size: ui.ds4.spinnerSize.M
        visible: pillContent.isLoading
    }

    // Not laid out (nor spaced) while its width is 0.
    Item {
        height: parent.height
        width: Math.max(0, Math.min(fakeText.width, pillContent.availableWidth - pillContent.iconRoom))

        Orvane.Text {
            id: buttonText

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            aStyle: ui.ds4.text.button.MBold
            accessiblePrefix: pillContent.accessiblePrefix + pillContent.partPrefix
            color: pillContent.textColor
            hasElide: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: pillContent.text
            wrapMode: Text.NoWrap
        }

        // Measures the label's natural one-line width; never drawn.
        Orvane.Text {
            id: fakeText

            aStyle: buttonText.aStyle
            text: buttonText.text
            visible: false
            wrapMode: Text.NoWrap
        }
    }
}
