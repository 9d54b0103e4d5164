import QtQuick
import Orvane as Orvane
import Orvane.Atoms as OrvaneAtoms

// A 40 px strip of folder tabs, each an optional S icon, the folder's name and an optional
// counter badge. The current tab is drawn in the interactive colour over a 2 px underline that
// slides from tab to tab. The strip scrolls when the tabs do not fit. With `dragnDrop`, a press
// held for 300 ms picks a tab up; it changes place with each tab whose middle it passes, the
// strip scrolls by itself while the tab sits at an edge, and the drop reports the move.
OrvaneControl {
    id: folders

    property bool animationEnabled: true
    // Called with a tab's index when it is pressed and released, and while a tab is dragged.
    property var changeCurrentIndexCallback: function (index) {
        folders.currentIndex = index
    }
    property int currentIndex: 0
    // Reordering by press-and-hold and drag; every change drops a drag in progress.
    property bool dragnDrop: false
    // Entries with `name` and optionally `icon` and `badge`. Reordering needs a model with
    // `count` and `move(from, to, n)`, such as a ListModel, which the strip reorders itself.
    property var model: []
    // Called once at the drop of a drag that moved a tab, with its index before and after.
    property var moveCallback: function (sourceIndex, targetIndex) {}

    __version__: 4.18
    width: parent ? parent.width : 0
    height: 40

    onModelChanged: view.followCurrentIndex()

    Accessible.name: accessiblePrefix + "_area"
    Accessible.role: Accessible.Grouping
    Accessible.ignored: !visible

    Rectangle {
        anchors.fill: parent
        color: ui.ds4.bg.high
    }

    Item {
        id: viewItem

        readonly property int animationDuration: 100
        readonly property int gap: 16
        property bool isDragging: false
        property var draggingItem: null

        // Scrolls towards the left or the right end at 2 ms per pixel.
        function scroll(rightSide) {
            scrollAnimation.stop()
            const from = view.contentX
            const to = rightSide ? Math.max(view.originX, view.originX + view.contentWidth - view.width) : view.originX
            scrollAnimation.from = from
            scrollAnimation.to = to
            scrollAnimation.duration = 2 * Math.abs(to - from)
            scrollAnimation.start()
        }

        anchors.fill: parent
        clip: true

        onWidthChanged: view.positionViewAtIndex(view.currentIndex, ListView.Contain)

        // Supplies the strip's cursor outside the tabs.
        MouseArea {
            anchors.fill: parent
            cursorShape: viewItem.isDragging ? Qt.ClosedHandCursor : Qt.ArrowCursor
            hoverEnabled: true
        }

        NumberAnimation {
            id: scrollAnimation

            target: view
            property: "contentX"
            easing.type: Easing.Linear
        }

        // Keeps the line-navigation keys from the rest of the window while a tab is dragged.
        Shortcut {
            enabled: viewItem.isDragging
            sequences: [StandardKey.MoveToStartOfLine, StandardKey.MoveToEndOfLine, StandardKey.Back, StandardKey.Forward]
        }

        ListView {
            id: view

            // Set while the strip puts the dragged tab back as the current one.
            property bool restoringCurrent: false

            function followCurrentIndex() {
                currentIndex = Qt.binding(() => folders.visible ? folders.currentIndex : -1)
            }

            anchors.fill: parent
            anchors.leftMargin: viewItem.gap
            anchors.rightMargin: viewItem.gap
            boundsMovement: Flickable.StopAtBounds
            currentIndex: folders.visible ? folders.currentIndex : -1
            flickableDirection: Flickable.HorizontalFlick
            highlightMoveDuration: viewItem.animationDuration
            // Once a tab is picked up, the list may not take the pointer for flicking.
            interactive: !viewItem.isDragging
            model: folders.model
            opacity: folders.isEnabled ? 1.0 : ui.disabledOpacity
            orientation: ListView.Horizontal
            pressDelay: 100
            spacing: viewItem.gap

            Component.onCompleted: positionViewAtIndex(currentIndex, ListView.Contain)

            // The dragged tab stays the current one.
            onCurrentItemChanged: {
                if (!viewItem.isDragging || !viewItem.draggingItem || restoringCurrent)
                    return
                restoringCurrent = true
                const index = viewItem.draggingItem.index
                folders.changeCurrentIndexCallback(index)
                currentIndex = index
                followCurrentIndex()
                restoringCurrent = false
            }
            // Tabs that an auto-scroll carries under the resting dragged tab are passed.
            onContentXChanged: {
                if (scrollAnimation.running && viewItem.isDragging && viewItem.draggingItem)
                    viewItem.draggingItem.handleMove()
            }

            delegate: Item {
                id: delegate

                required property int index
                required property var model
                // Entries of a list model are the delegate's model; those of an array its modelData.
                readonly property var entry: typeof model.modelData === "object" && model.modelData !== null ? model.modelData
                                                                                                               : model
                readonly property string name: entry.name === undefined || entry.name === null ? "" : entry.name
                readonly property url icon: entry.icon ? entry.icon : ""
                readonly property string badge: entry.badge === undefined || entry.badge === null ? "" : entry.badge
                readonly property real contentX: content.x
                // The content row's x during a tab drag, else the tab's own.
                readonly property int underlineX: viewItem.isDragging ? content.x : x
                readonly property string accessiblePrefix: "_delegate_" + name
                readonly property bool isCurrent: view.currentIndex === index
                readonly property string partPrefix: folders.accessiblePrefix + accessiblePrefix + "_folder"

                function handleMove() {
                    content.handleMove()
                }

                width: content.width
                height: view.height

                Accessible.name: partPrefix + "_area"
                Accessible.role: Accessible.Grouping
                Accessible.ignored: !delegate.visible
                Accessible.checkable: folders.visible && folders.isEnabled
                // Like the mouse, an assistive tool selects tabs while the strip is loading too.
                Accessible.onPressAction: {
                    if (Accessible.checkable && folders.isEnabled)
                        folders.changeCurrentIndexCallback(delegate.index)
                }

                MouseArea {
                    id: dragArea

                    property int index: delegate.index
                    property int initialIndex: -1
                    property int destinationIndex: -1

                    // Ends a drag in progress and reports the move that it made, if any.
                    function dropTarget() {
                        scrollAnimation.stop()
                        if (!drag.target)
                            return
                        const wasDragging = content.Drag.active
                        if (wasDragging)
                            content.Drag.drop()
                        drag.target = null
                        if (wasDragging && initialIndex !== destinationIndex && initialIndex >= 0 && destinationIndex >= 0) {
                            folders.moveCallback(initialIndex, destinationIndex)
                            initialIndex = -1
                            destinationIndex = -1
                        }
                    }

                    anchors.fill: parent
                    acceptedButtons: Qt.LeftButton
                    cursorShape: !folders.isEnabled ? Qt.ArrowCursor : viewItem.isDragging ? Qt.ClosedHandCursor : Qt.PointingHandCursor
                    drag.axis: Drag.XAxis
                    drag.minimumX: 1
                    drag.maximumX: view.width - delegate.width - 1
                    enabled: folders.isEnabled
                    hoverEnabled: true
                    pressAndHoldInterval: 300

                    onPressed: folders.changeCurrentIndexCallback(index)
                    onReleased: {
                        dropTarget()
                        folders.changeCurrentIndexCallback(index)
                    }
                    onPressAndHold: mouse => {
                        if (!folders.dragnDrop || mouse.button !== Qt.LeftButton)
                            return
                        content.shouldScroll = false
                        initialIndex = index
                        destinationIndex = -1
                        drag.target = content
                        content.Drag.active = true
                    }
                    onPositionChanged: {
                        if (!viewItem.isDragging)
                            return
                        content.shouldScroll = true
                        content.handleScrolling()
                    }
                    drag.onActiveChanged: content.Drag.active = drag.active

                    Connections {
                        target: folders

                        function onDragnDropChanged() {
                            dragArea.dropTarget()
                        }
                    }

                    Row {
                        id: content

                        property var scrollRunning: scrollAnimation.running
                        property var scrollZoneWidth: 2 * viewItem.gap
                        property bool shouldScroll: false

                        // Acts only in the dragged tab, which is the list's current one.
                        function isDraggedRow() {
                            return viewItem.isDragging && view.currentItem === delegate
                        }

                        // Lays the list out at once, so that the next pointer move, which may
                        // come before the next frame, sees the tabs in their new places.
                        function moveTo(index) {
                            dragArea.destinationIndex = index
                            folders.model.move(delegate.index, index, 1)
                            view.forceLayout()
                        }

                        // Moves the dragged tab past the tab under its leading edge once it
                        // passes that tab's middle.
                        function handleMove() {
                            if (!isDraggedRow() || typeof folders.model.move !== "function")
                                return
                            const last = folders.model.count - 1
                            if (x > view.contentWidth && delegate.index !== last) {
                                moveTo(last)
                                return
                            }
                            const hotSpot = x < delegate.x - view.contentX ? 0 : width
                            Drag.hotSpot.x = hotSpot
                            const other = view.itemAt(x + view.contentX + hotSpot, y)
                            if (!other || other === delegate)
                                return
                            const leftward = other.index < delegate.index
                            const left = other.x - view.contentX
                            const right = left + other.width
                            const start = x
                            const end = start + delegate.width
                            if (leftward ? left > start : right < end)
                                return
                            const middle = left + other.width / 2
                            if (leftward ? start < middle : end > middle)
                                moveTo(other.index)
                        }

                        // Scrolls the strip while the dragged tab sits within 16 px of an
                        // edge; stops once it is more than 32 px from both.
                        function handleScrolling() {
                            if (!isDraggedRow())
                                return
                            if (x > scrollZoneWidth && x < view.width - width - scrollZoneWidth) {
                                scrollAnimation.stop()
                                return
                            }
                            if (scrollRunning)
                                return
                            if (x < viewItem.gap)
                                viewItem.scroll(false)
                            else if (x + viewItem.gap > view.width - width)
                                viewItem.scroll(true)
                        }

                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.verticalCenter: parent.verticalCenter
                        height: delegate.height
                        spacing: 4

                        Drag.dragType: Drag.None
                        Drag.source: delegate

                        onXChanged: {
                            if (!viewItem.isDragging)
                                return
                            handleMove()
                            if (shouldScroll)
                                handleScrolling()
                        }

                        states: State {
                            when: content.Drag.active

                            PropertyChanges {
                                target: viewItem
                                draggingItem: delegate
                                isDragging: true
                            }

                            ParentChange {
                                target: content
                                parent: view
                            }

                            AnchorChanges {
                                target: content
                                anchors.horizontalCenter: undefined
                                anchors.verticalCenter: undefined
                            }
                        }

                        Orvane.Icon {
                            anchors.verticalCenter: parent.verticalCenter
                            accessiblePrefix: visible ? delegate.partPrefix : ""
                            color: delegate.isCurrent ? ui.ds4.figure.interactive : ui.ds4.figure.secondary
                            iconSize: ui.ds4.iconSize.S
                            source: delegate.icon
                            visible: delegate.icon.toString() !== ""
                        }

                        Orvane.Text {
                            anchors.verticalCenter: parent.verticalCenter
                            aStyle: ui.ds4.text.button.SBold
                            accessiblePrefix: delegate.partPrefix
                            color: delegate.isCurrent ? ui.ds4.figure.interactive : ui.ds4.figure.secondary
                            text: delegate.name
                            wrapMode: Text.NoWrap
                        }

                        OrvaneAtoms.Badge {
                            anchors.verticalCenter: parent.verticalCenter
                            accessiblePrefix: delegate.partPrefix
                            text: delegate.badge
                        }
                    }
                }
            }
        }

        // In the list's viewport coordinates, so that it does not scroll with the tabs; during a
        // tab drag it follows the dragged row, which is already in those coordinates.
        Rectangle {
            id: underline

            readonly property bool isMoving: viewItem.isDragging || view.dragging || view.flicking

            parent: view
            y: view.height - height
            width: view.currentItem ? view.currentItem.width : 0
            height: 2
            x: view.currentItem ? view.currentItem.underlineX - (viewItem.isDragging ? 0 : view.contentX) : 0
            color: ui.ds4.figure.interactive
            opacity: folders.isEnabled ? 1 : ui.disabledOpacity

            // Without lag while the tabs or the list are dragged or flicked.
            onIsMovingChanged: {
                if (isMoving)
                    xAnimation.complete()
            }

            Behavior on width {
                enabled: folders.animationEnabled

                NumberAnimation {
                    duration: viewItem.animationDuration
                    easing.type: Easing.Linear
                }
            }

            Behavior on x {
                enabled: folders.animationEnabled && !underline.isMoving

                NumberAnimation {
                    id: xAnimation

                    duration: viewItem.animationDuration
                    easing.type: Easing.Linear
                }
            }
        }
    }
}
