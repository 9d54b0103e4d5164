import QtQuick
import QtQuick.Controls
import Orvane as Orvane
import Orvane.Containers as OrvaneContainers

// Internal: the drop-down of the picker rows. A card with a soft shadow 1 px below the combo box
// that owns it and as wide, holding the combo box's option rows in a list with rounded corners
// and 1 px gaps, in a container that scrolls once the list is taller than 300 px. The option
// rows exist only while the drop-down shows; hidden, it is 0 px high.
Popup {
    id: popup

    required property ComboBox comboBox
    property alias containerPrefix: contentContainer.accessiblePrefix
    property alias listFooter: contentList.footer
    property string listAccessibleName: ""

    x: 0
    y: comboBox.height + 1
    width: comboBox.width
    height: visible ? Math.min(contentContainer.contentHeight, 300) : 0
    padding: 0

    background: Rectangle {
        id: bgRectangle

        width: popup.width
        color: ui.ds4.bg.high
        radius: ui.rounding

        Orvane.ShadowEffect {
            anchors.fill: back
            color: "black"
            radius: 32
            source: back
            verticalOffset: 1
        }

        Rectangle {
            id: back

            anchors.fill: parent
            color: ui.ds4.bg.base
            radius: 12
        }
    }

    contentItem: OrvaneContainers.Container {
        id: contentContainer

        backgroundColor: ui.ds4.figure.transparent
        containerType: ui.ds4.container.dropDown

        ListView {
            id: contentList

            width: parent ? parent.width : 0
            height: contentHeight
            clip: true
            interactive: false
            model: popup.visible ? popup.comboBox.delegateModel : null
            spacing: 1

            Accessible.name: popup.listAccessibleName
            Accessible.role: Accessible.Section

            // Rounds the list's corners.
            layer.enabled: true
            layer.effect: Orvane.MaskEffect {
                maskSource: roundedMask
            }

            Rectangle {
                id: roundedMask

                width: contentList.width
                height: contentList.height
                layer.enabled: true
                radius: ui.rounding
                visible: false
            }
        }
    }
}
