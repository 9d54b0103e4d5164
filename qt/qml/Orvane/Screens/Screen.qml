import QtQuick
import QtQuick.Layouts

// The top level of a window's layout: fills its parent and lays its screen items side by side,
// 4 pixels apart and 8 pixels in from the sides and the bottom, under an optional header and
// above an optional footer.
Rectangle {
    id: screen

    property var accessiblePrefix: ""
    default property alias data: screenItems.data
    property Component footer: null
    property Component header: null

    anchors.fill: parent
    color: ui.ds4.bg.lowest

    Accessible.name: accessiblePrefix + "_screen"
    Accessible.role: Accessible.Section

    Loader {
        id: headerLoader

        anchors.top: parent.top
        width: screen.width
        sourceComponent: screen.header
    }

    Item {
        anchors.bottom: footerLoader.top
        anchors.bottomMargin: 8
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.top: headerLoader.bottom

        RowLayout {
            id: screenItems

            anchors.fill: parent
            spacing: 4
        }
    }

    Loader {
        id: footerLoader

        anchors.bottom: parent.bottom
        width: screen.width
        sourceComponent: screen.footer
    }
}
