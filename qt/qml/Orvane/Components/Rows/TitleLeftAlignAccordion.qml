import QtQuick
import Orvane as Orvane

// The clickable caption of a collapsible section: a chevron and a caption in capitals on a
// 28 px strip. A click is only reported; the owner toggles `collapsed`. Hover brightens caption
// and chevron with a short colour animation. Its enabled state is its own, not its parent's.
Item {
    id: titleLeftAlignAccordion

    property string accessiblePrefix: ""
    property bool collapsed: true
    property bool isEnabled: true
    property string text: ""

    signal collapseButtonClicked

    width: parent ? parent.width : 0
    height: clickableArea.height + 4

    Accessible.name: accessiblePrefix
    Accessible.role: Accessible.Grouping

    Rectangle {
        id: clickableArea

        readonly property bool isHovered: area.containsMouse

        anchors.top: parent.top
        width: parent.width
        height: 28
        color: ui.ds4.figure.transparent

        Orvane.MouseArea {
            id: area

            isEnabled: titleLeftAlignAccordion.isEnabled
            onClicked: titleLeftAlignAccordion.collapseButtonClicked()
        }

        Orvane.Icon {
            id: iconItem

            anchors.verticalCenter: parent.verticalCenter
            x: 0
            accessiblePrefix: titleLeftAlignAccordion.accessiblePrefix + "_icon"
            color: clickableArea.isHovered ? ui.ds4.figure.secondary : ui.ds4.figure.nonessential
            iconSize: Orvane.Style.ds4.iconSize.S
            isEnabled: titleLeftAlignAccordion.isEnabled
            source: titleLeftAlignAccordion.collapsed ? ui.icons.ChevronDown.S : ui.icons.ChevronRight.S

            Behavior on color {
                ColorAnimation { duration: Orvane.Style.animationDurations.sheetAction }
            }
        }

        Orvane.Text {
            id: title

            anchors.left: iconItem.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            aStyle: ui.ds4.text.special.SectionCaps
            accessiblePrefix: titleLeftAlignAccordion.accessiblePrefix + "_title"
            color: clickableArea.isHovered ? ui.ds4.figure.base : ui.ds4.figure.secondary
            hasElide: true
            isEnabled: titleLeftAlignAccordion.isEnabled
            text: titleLeftAlignAccordion.text
            wrapMode: Text.NoWrap

            Behavior on color {
                ColorAnimation { duration: Orvane.Style.animationDurations.sheetAction }
            }
        }
    }
}
