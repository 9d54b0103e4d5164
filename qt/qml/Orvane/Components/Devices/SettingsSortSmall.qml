import QtQuick
import QtQml.Models
import Orvane as Orvane

// A list whose rows the user reorders by dragging, inside a page that an outer `flickable`
// scrolls; the list itself is always as tall as its rows. A drag starts only from a row item's
// own handle (the item raises its `isDragging` and lets the press through). The lifted row
// floats on the flickable under the pointer, the model is reordered each time the row's centre
// enters another row, the page scrolls by itself near the visible area's edges, and the end of
// the drag reports the net move once by `moveTo(from, to)`.
//
// `model` must offer `move(from, to, count)` as a ListModel does; each row item gets the row's
// model object as its `model`. `positionY` is the list's top in the flickable's content.
Item {
    id: root

    property var delegateComponent
    property var flickable
    required property var model
    property int positionY: 0
    readonly property int scrollShift: 30
    property string accessiblePrefix: ""

    readonly property real flickableContentY: flickable ? flickable.contentY : 0
    readonly property real flickableHeight: flickable ? flickable.height : 0

    signal moveTo(int from, int to)

    // One automatic scroll run at 0.5 px per ms, towards the point where the list's bottom (or
    // top) edge lies 30 px inside the visible area, never past the flickable's content.
    function scroll(down) {
        scrollAnimation.stop()
        const from = flickable.contentY
        const wanted = down ? positionY + height - flickable.height + scrollShift : positionY - scrollShift
        const lowest = flickable.originY
        const highest = Math.max(lowest, flickable.originY + flickable.contentHeight - flickable.height)
        const to = Math.min(Math.max(wanted, lowest), highest)
        scrollAnimation.from = from
        scrollAnimation.to = to
        scrollAnimation.duration = Math.abs(to - from) * 2
        scrollAnimation.start()
    }

    width: parent ? parent.width : 0
    height: listView.contentHeight

    Accessible.name: accessiblePrefix + "_settings_sort_small_area"
    Accessible.role: Accessible.Grouping

    NumberAnimation {
        id: scrollAnimation

        property: "contentY"
        target: root.flickable
    }

    ListView {
        id: listView

        anchors.fill: parent
        interactive: false
        model: root.model
        spacing: 1

        delegate: MouseArea {
            id: mouseArea

            required property var model
            required property int index
            property int destinationIndex: 0
            property int initialIndex: 0
            readonly property bool isDragActive: drag.active
            // The row is lifted: pressed on its item's own handle.
            readonly property bool isDragging: drag.target !== null && drag.target !== undefined
                                               && deviceSort.item !== null && deviceSort.item.isDragging && pressed
            readonly property int maxOverdrag: 1

            function stopDragging() {
                scrollAnimation.stop()
                if (!drag.target)
                    return
                drag.target = null
                if (initialIndex !== destinationIndex && initialIndex >= 0 && destinationIndex >= 0) {
                    root.moveTo(initialIndex, destinationIndex)
                    initialIndex = -1
                    destinationIndex = -1
                }
            }

            width: root.width
            height: content.height
            hoverEnabled: true
            drag.axis: Drag.YAxis
            drag.smoothed: false
            // Lifted, the row stays over the visible part of the list, passing its edges by at
            // most `maxOverdrag`.
            drag.minimumY: isDragging ? Math.max(root.positionY - root.flickableContentY, 0) - maxOverdrag
                                      : -maxOverdrag
            drag.maximumY: isDragging ? Math.min(root.positionY + root.height - root.flickableContentY, root.flickableHeight)
                                        - content.height + maxOverdrag
                                      : root.flickableHeight + maxOverdrag

            onPressed: {
                listView.currentIndex = index
                initialIndex = index
                destinationIndex = -1
                drag.target = content
            }
            onPositionChanged: {
                if (isDragging)
                    content.handleScroll()
            }
            onReleased: stopDragging()
            onIsDragActiveChanged: {
                if (!isDragActive)
                    stopDragging()
            }
            onIsDraggingChanged: {
                if (!isDragging && deviceSort.item)
                    deviceSort.item.isDragging = false
            }

            Item {
                id: content

                // Scrolls the page while the lifted row lies in the edge zone of the visible area.
                function handleScroll() {
                    if (y < root.scrollShift)
                        root.scroll(false)
                    else if (y > root.flickableHeight - height - root.scrollShift)
                        root.scroll(true)
                    else
                        scrollAnimation.stop()
                }

                // Moves the dragged row to the row under the lifted row's centre, once the list's
                // layout agrees with the direction of the move.
                function handleMove() {
                    if (!mouseArea.isDragging || mouseArea.index !== listView.currentIndex)
                        return
                    const yInList = y + root.flickableContentY - root.positionY
                    const under = listView.itemAt(x, yInList + height / 2)
                    if (!under || under === mouseArea)
                        return
                    const upward = under.index < mouseArea.index
                    const underBottom = under.y + under.height
                    const ownBottom = mouseArea.y + mouseArea.height
                    if ((upward && underBottom > ownBottom) || (!upward && underBottom < ownBottom))
                        return
                    moveTo(under.index)
                }

                function moveTo(index) {
                    mouseArea.destinationIndex = index
                    root.model.move(mouseArea.index, index, 1)
                }

                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: deviceSort.width
                height: deviceSort.height

                onYChanged: handleMove()

                Connections {
                    target: root.flickable

                    function onContentYChanged() {
                        content.handleMove()
                    }
                }

                Loader {
                    id: deviceSort

                    active: root.delegateComponent !== null && root.delegateComponent !== undefined
                    sourceComponent: root.delegateComponent

                    onLoaded: {
                        item.model = Qt.binding(() => mouseArea.model)
                        width = Qt.binding(() => item.width)
                        height = Qt.binding(() => item.height)
                    }
                }

                // Lifted, the row floats on the flickable (not its content), so it stays put on
                // screen while the page scrolls beneath it; its slot in the list stays open.
                states: State {
                    when: mouseArea.isDragging

                    ParentChange {
                        target: content
                        parent: root.flickable
                    }
                    AnchorChanges {
                        target: content
                        anchors.verticalCenter: undefined
                    }
                }
            }
        }
    }
}
