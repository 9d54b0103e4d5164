import QtQuick
import QtQuick.Layouts
import Orvane as Orvane
import Orvane.Components as OrvaneComponents
import Orvane.Controls as OrvaneControls

// One row of a device list whose order the user edits: a remove button, the device's icon, a
// title with an optional subtitle, and a drag handle. Pressing the handle only raises
// `isDragging` and lets the press go on to the hosting list beneath, which drags the row and
// lowers the flag when the drag ends.
OrvaneComponents.OrvaneComponent {
    id: deviceSort

    property url icon: ""
    property bool isDeviceIcon: true
    property bool isDragging: false
    property bool isRemoveButton: true
    property string subtitle: ""
    property string title: ""

    signal remove

    __version__: 4.18
    backgroundColor: isDragging ? ui.ds4.special.selection : ui.ds4.bg.highest
    height: 68
    width: 452
    // The row takes no press of its own: those its handle passes on reach the list beneath.
    isEnabled: false
    isSelected: isDragging

    RowLayout {
        anchors.fill: parent
        anchors.bottomMargin: 12
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        spacing: 16

        OrvaneControls.ButtonIcon {
            id: removeButtonIcon

            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: false
            Layout.preferredHeight: 24
            Layout.preferredWidth: 24
            accessiblePrefix: deviceSort.accessiblePrefix + "_remove_button_icon"
            color: Orvane.Style.colors.attention
            source: ui.icons.Minus.M
            visible: deviceSort.isRemoveButton
            onClicked: deviceSort.remove()
        }

        Orvane.Icon {
            id: deviceIcon

            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: false
            Layout.preferredHeight: 24
            Layout.preferredWidth: 24
            accessiblePrefix: deviceSort.accessiblePrefix + "_device_icon"
            iconSize: ui.ds4.iconSize.M
            source: deviceSort.icon
            visible: deviceSort.isDeviceIcon
        }

        // Centred on the row also when taller than the layout's 44 px (a two-line subtitle).
        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true

            Column {
                id: content

                anchors.verticalCenter: parent.verticalCenter
                width: parent.width

                Orvane.Text {
                    id: title

                    accessiblePrefix: deviceSort.accessiblePrefix + "_title"
                    hasElide: true
                    text: deviceSort.title
                    width: parent.width
                    wrapMode: Text.NoWrap
                }

                Orvane.Text {
                    id: subtitle

                    accessiblePrefix: deviceSort.accessiblePrefix + "_subtitle"
                    color: ui.colors.secondary
                    maximumLineCount: 2
                    text: deviceSort.subtitle
                    visible: text !== ""
                    width: parent.width
                }
            }
        }

        OrvaneControls.ButtonIcon {
            id: burgerButtonIcon

            Layout.alignment: Qt.AlignVCenter
            Layout.fillWidth: false
            Layout.preferredHeight: 24
            Layout.preferredWidth: 24
            accessiblePrefix: deviceSort.accessiblePrefix + "_burger_button_icon"
            color: ui.ds3.figure.nonessential
            hasEvents: true
            source: ui.icons.Burger.M
            onPressed: deviceSort.isDragging = true
        }
    }
}
