import QtQuick
import Orvane as Orvane

// A group of rows inside a container: the rows stacked with the spacing of a section-type preset
// (`sectionType`), between a header and a footer that are drawn above them. A preset with
// `isRound` draws the block of rows through a mask with rounded outer corners.
Item {
    id: section

    default property alias data: content.data
    property Component footer: defaultFooterComponent
    readonly property alias footerItem: footerLoader.item
    property Component header: defaultHeaderComponent
    readonly property alias headerItem: headerLoader.item
    property bool isEnabled: true
    property var sectionType: ui.ds4.section.master

    height: headerLoader.height + box.height + footerLoader.height
    width: parent ? parent.width : 0

    Component {
        id: defaultHeaderComponent

        Item {}
    }

    Component {
        id: defaultFooterComponent

        Item {}
    }

    Loader {
        id: headerLoader

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        sourceComponent: section.header
        z: 2
    }

    Item {
        id: box

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: headerLoader.bottom
        height: content.height

        Column {
            id: content

            // Rows built on the component base follow this.
            property bool isEnabled: section.isEnabled

            spacing: section.sectionType.spacing
            width: box.width
            layer.enabled: section.sectionType.isRound === true
            layer.effect: Orvane.MaskEffect {
                maskSource: roundedMask
            }

            Rectangle {
                id: roundedMask

                width: content.width
                height: content.height
                radius: ui.rounding
                layer.enabled: true
                visible: false
            }
        }
    }

    Loader {
        id: footerLoader

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        sourceComponent: section.footer
        z: 2
    }
}
