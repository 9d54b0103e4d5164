import QtQuick
import QtQuick.Controls
import Orvane as Orvane

// A clipping scroll view whose items are stacked in a column, with the library's scroll bar and
// a wheel handler that moves the content by the wheel's angle, clamped to the ends. The
// unqualified `ScrollView`, `ScrollBar`, `Flickable`, `MouseArea` and `Column` are QtQuick's.
ScrollView {
    id: view

    property var accessiblePrefix: ""
    property alias contentEnabled: content.enabled
    default property alias data: content.data
    property Flickable flickableArea: flickable
    property bool isTopMargin: true
    readonly property var scrollBar: Orvane.ScrollBar {
        parent: view
    }
    property bool scrollBarHasPadding: true
    property bool scrollBarVisibility: true

    clip: true
    contentHeight: content.height
    objectName: "scrollView"
    padding: 0

    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
    ScrollBar.vertical.policy: ScrollBar.AlwaysOff

    Accessible.name: accessiblePrefix + "_scroll_view"
    Accessible.role: Accessible.Grouping

    Component.onCompleted: {
        scrollBar.hasPadding = scrollBarHasPadding
        scrollBar.accessiblePrefix = accessiblePrefix
        ScrollBar.vertical = scrollBar
        scrollBar.visible = Qt.binding(() => content.height + 2 * view.padding > view.height && view.enabled
                                             && view.scrollBarVisibility)
    }

    Flickable {
        id: flickable

        anchors.fill: parent
        anchors.margins: view.padding
        anchors.leftMargin: view.leftPadding
        anchors.rightMargin: view.rightPadding
        anchors.bottomMargin: view.bottomPadding
        anchors.topMargin: view.isTopMargin ? view.topPadding : 0
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: content.width

        MouseArea {
            readonly property real velocity: 1

            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            enabled: view.scrollBar.visible
            onWheel: wheel => {
                const movementY = -(wheel.angleDelta.y / velocity)
                const bar = view.ScrollBar.vertical
                bar.active = true
                if (flickable.contentY + movementY + flickable.height > flickable.contentHeight)
                    flickable.contentY = flickable.contentHeight - flickable.height
                else if (flickable.contentY + movementY < 0)
                    flickable.contentY = 0
                else
                    flickable.contentY += movementY
                bar.active = false
            }
        }

        Column {
            id: content

            width: view.width - view.leftPadding - view.rightPadding
        }
    }
}
