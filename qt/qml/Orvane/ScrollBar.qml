import QtQuick
import QtQuick.Controls
import Orvane as Orvane

// A thin vertical scroll indicator: a 4-pixel pill, 8 pixels under the pointer, that shows while
// the content moves or the pointer rests on it and fades out a second after both have ended.
// `scrollTo` animates the content to a position. The unqualified `ScrollBar` is QtQuick's.
ScrollBar {
    id: scrollBar

    property var accessiblePrefix: ""
    property bool hasPadding: parent ? parent.objectName === "scrollView" : false
    property var isVisible: true
    property alias scrollAnimation: scrollAnimation

    // Animates the content so that pixel row `y` of the parent's content comes near the top.
    function scrollTo(y) {
        if (!parent)
            return
        const contentHeight = parent.contentHeight
        // Without content there is no position to go to.
        if (!(contentHeight > 0))
            return
        scrollAnimation.to = Math.min(Math.max((y - 20) / contentHeight, 0), 1 - size)
        scrollTimer.start()
    }

    minimumSize: 0.1
    padding: 0
    height: parent ? parent.availableHeight : 0
    anchors.top: parent ? parent.top : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.right: parent ? parent.right : undefined

    Accessible.name: accessiblePrefix + "_scrollbar"
    Accessible.role: Accessible.ScrollBar
    Accessible.ignored: !visible

    background: Rectangle {
        color: "transparent"
    }

    contentItem: Item {
        implicitHeight: 100
        implicitWidth: scrollBar.hasPadding ? indicator.width + 8 : 4

        Rectangle {
            id: indicator

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.topMargin: scrollBar.hasPadding ? 8 : 0
            anchors.bottomMargin: scrollBar.hasPadding ? 8 : 0
            anchors.rightMargin: scrollBar.hasPadding ? 8 : 0
            width: area.containsMouse ? 8 : 4
            radius: width / 2
            color: scrollBar.pressed ? ui.ds4.figure.nonessential : ui.ds4.figure.secondary

            Accessible.name: scrollBar.accessiblePrefix + "_scroll_indicator"
            Accessible.role: Accessible.Slider
            Accessible.ignored: !scrollBar.visible

            Behavior on width {
                NumberAnimation {
                    duration: 100
                }
            }
        }
    }

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }

    onPositionChanged: {
        if (!isVisible)
            return
        opacity = 1
        opacityTimer.restart()
    }

    Component.onCompleted: {
        if (!isVisible)
            opacity = 0
    }

    NumberAnimation {
        id: scrollAnimation

        target: scrollBar
        property: "position"
        duration: 400
    }

    // A new target while the animation runs starts it again from where the content is.
    Timer {
        id: scrollTimer

        interval: 1
        onTriggered: scrollAnimation.restart()
    }

    Timer {
        id: opacityTimer

        interval: 1000
        onTriggered: {
            if (area.containsMouse)
                restart()
            else
                scrollBar.opacity = 0
        }
    }

    // Presses pass through to the scroll bar, which drags the content itself.
    Orvane.MouseArea {
        id: area

        cursorShape: Qt.ArrowCursor
        onPressed: mouse => mouse.accepted = false
        onContainsMouseChanged: {
            if (!scrollBar.isVisible)
                return
            if (containsMouse)
                scrollBar.opacity = 1
            else
                opacityTimer.restart()
        }
    }
}
