import QtQuick
import QtQuick.Controls
import Orvane as Orvane
import Orvane.Atoms as OrvaneAtoms
import Orvane.Controls as OrvaneControls
import Orvane.Components as OrvaneComponents

// One row of a multi-selection list of devices: the device's picture, a title and a subtitle,
// its status icons, and a check circle at the right. The row does not toggle itself: its owner
// handles `clicked` and sets `isChecked`.
OrvaneComponents.OrvaneComponent {
    id: deviceSelectionMulti

    property int buttonIconStateBehavior: ui.ds4.stateBehavior.INHERITED
    property url defaultImage: ""
    // Kept for the owner; nothing shows it.
    property string description: ""
    property int deviceState: ui.ds4.deviceState.DEFAULT
    property alias image: image
    property bool isChecked: false
    property var statusIcons: []
    property string subtitle: ""
    property string title: ""

    __version__: 4.18
    color: isHovered ? ui.ds4.bg.high : ui.ds4.bg.highest
    width: parent ? parent.width : 0
    height: Math.max(content.height, image.height) + 24

    Orvane.Image {
        id: image

        x: 16
        y: 12
        accessiblePrefix: deviceSelectionMulti.accessiblePrefix
        defaultSource: deviceSelectionMulti.defaultImage
        imageSize: ui.ds4.imageSize.SM
        isEnabled: deviceSelectionMulti.isEnabled
    }

    Column {
        id: content

        anchors.left: image.right
        anchors.leftMargin: 16
        anchors.right: buttonIcon.left
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Column {
            width: parent.width

            Orvane.Text {
                id: titleText

                accessiblePrefix: deviceSelectionMulti.accessiblePrefix + "_name"
                hasElide: true
                isEnabled: deviceSelectionMulti.isEnabled
                text: deviceSelectionMulti.title
                visible: text !== ""
                width: parent.width
                wrapMode: Text.NoWrap
            }

            Orvane.Text {
                id: subtitleText

                accessiblePrefix: deviceSelectionMulti.accessiblePrefix + "_subtitle"
                color: deviceSelectionMulti.status === ui.ds4.status.WARNING ? ui.ds4.figure.warningContrast
                                                                             : ui.ds4.figure.secondary
                isEnabled: deviceSelectionMulti.isEnabled
                text: deviceSelectionMulti.subtitle
                visible: text !== ""
                width: parent.width
            }
        }

        Column {
            width: parent.width

            // Only a device in its default state shows its status icons; an empty list is
            // still shown, as an empty strip.
            OrvaneAtoms.AtomStatusIcons {
                id: statusStrip

                accessiblePrefix: deviceSelectionMulti.accessiblePrefix
                isEnabled: deviceSelectionMulti.isEnabled
                model: deviceSelectionMulti.statusIcons
                visible: deviceSelectionMulti.deviceState === ui.ds4.deviceState.DEFAULT
                         && deviceSelectionMulti.statusIcons !== null && deviceSelectionMulti.statusIcons !== undefined
            }

            // Reserved for a line about the device's state; nothing fills it yet.
            Orvane.Text {
                id: stateText

                readonly property var textConfig: ({ text: "", color: ui.ds4.figure.secondary })

                accessiblePrefix: deviceSelectionMulti.accessiblePrefix + "_state"
                color: textConfig.color
                text: textConfig.text
                visible: text !== ""
                width: parent.width
            }
        }
    }

    Orvane.Icon {
        id: buttonIcon

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        accessiblePrefix: deviceSelectionMulti.accessiblePrefix + "_checkbox"
        color: deviceSelectionMulti.isChecked ? ui.ds4.figure.interactive : ui.ds4.figure.nonessential
        iconSize: ui.ds4.iconSize.M
        isEnabled: ui.ds4.stateBehavior.checkIsEnabled(deviceSelectionMulti.isEnabled,
                                                        deviceSelectionMulti.buttonIconStateBehavior)
        source: deviceSelectionMulti.isChecked ? ui.multicolorIcons.Check.M : ui.icons.Circle.M
    }
}
