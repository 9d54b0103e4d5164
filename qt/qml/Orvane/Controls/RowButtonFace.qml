import QtQuick
import Orvane as Orvane

// Internal: the background and label of the full-row buttons. A dark band, black while
// `isPressed`, holding one bold line of label in the colour of `status`. The label takes its
// natural width as far as the band less `sideMargins` on each side allows, elided at the right
// beyond it, centred or at the left.
Rectangle {
    id: rowButtonFace

    property bool isLeftAligned: false
    property bool isPressed: false
    property real sideMargins: 16
    // The control's status, which picks the label's colour.
    property var status: ui.ds4.status.DEFAULT
    readonly property color statusColor: status === ui.ds4.status.ATTENTION ? ui.ds4.figure.attention
                                                                            : ui.ds4.figure.interactive
    property string text: ""
    // The control's prefix followed by "_button"; the label adds "_text".
    property string textPrefix: ""
    readonly property real naturalTextWidth: fakeText.width

    color: isPressed ? ui.ds4.bg.lowest : ui.ds4.bg.highest

    Item {
        id: textBlock

        anchors.horizontalCenter: rowButtonFace.isLeftAligned ? undefined : parent.horizontalCenter
        anchors.left: rowButtonFace.isLeftAligned ? parent.left : undefined
        anchors.leftMargin: rowButtonFace.sideMargins
        height: parent.height
        width: Math.max(0, Math.min(fakeText.width, rowButtonFace.width - 2 * rowButtonFace.sideMargins))

        Orvane.Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            aStyle: ui.ds4.text.button.MBold
            accessiblePrefix: rowButtonFace.textPrefix
            color: rowButtonFace.statusColor
            hasElide: true
            horizontalAlignment: rowButtonFace.isLeftAligned ? Text.AlignLeft : Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: rowButtonFace.text
            wrapMode: Text.NoWrap
        }

        // Measures the label's natural one-line width; never drawn.
        Orvane.Text {
            id: fakeText

            aStyle: ui.ds4.text.button.MBold
            text: rowButtonFace.text
            visible: false
            wrapMode: Text.NoWrap
        }
    }
}
