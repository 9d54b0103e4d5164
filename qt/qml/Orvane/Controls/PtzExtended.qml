import QtQuick
import Orvane as Orvane

// The remote control of a pan-tilt-zoom camera: eight direction buttons around a home button,
// with zoom and focus buttons beside them. Everything goes through `store`, which stands for one
// camera. While a movement button is held the pad raises its speed step by step; the camera is
// stopped whenever the hold ends, however it ends. A right press on the home button opens a
// sheet that saves the current position as the home position.
Item {
    id: ptzExtended

    property bool canFocus: store ? store.canFocus === true : false
    property bool canPantilt: store ? store.canPantilt === true : false
    // The store's zoom capability where it has one, else its focus capability.
    property bool canZoom: !store ? false : store.canZoom !== undefined ? store.canZoom === true : store.canFocus === true
    property bool haveHome: store ? store.haveHomePosition === true : false
    // The camera: flags `canPantilt`, `canFocus`, optionally `canZoom`, `haveHomePosition` and
    // `maxSpeed` (the largest speed it takes), and functions `pantilt(x, y)`, `zoom(speed)`,
    // `focus(speed)`, `stop()`, `goHome()` and `saveHome()`.
    property var store

    // Sends the first speed of a hold and starts raising it.
    function startMove(firstStep) {
        dcpTimer.activeStore = store
        firstStep()
        dcpTimer.start()
    }

    height: grid.height

    // A camera that is moving when it is replaced, or when the pad goes, is stopped.
    onStoreChanged: {
        if (dcpTimer.activeStore)
            dcpTimer.stopAll()
    }
    Component.onDestruction: {
        if (dcpTimer.activeStore)
            dcpTimer.stopAll()
    }

    Grid {
        id: grid

        // The preset sheet, created with the grid.
        property var sheetAction

        function openSheet(button) {
            if (!sheetAction)
                return
            const corner = button.mapToItem(grid, 0, 0)
            sheetAction.x = corner.x + button.width
            sheetAction.y = corner.y - button.height
            sheetAction.open()
        }

        columns: 3
        spacing: 4

        Component.onCompleted: {
            const component = Qt.createComponent("qrc:/qt/qml/Orvane/Modals/SheetAction.qml")
            if (component.status !== Component.Ready) {
                console.warn("PtzExtended: no preset sheet:", component.errorString())
                return
            }
            sheetAction = component.createObject(grid, {
                width: 300,
                title: qsTrId("preset_management"),
                options: [{ text: qsTrId("save_preset_position") }]
            })
            sheetAction.optionSelected.connect(() => {
                if (ptzExtended.store)
                    ptzExtended.store.saveHome()
            })
        }

        // Raises the speeds of a hold: the first step after `speedUpTimeout` (after the
        // default 1000 ms of a timer in the first hold), then one every `speedStepTimeout`.
        Timer {
            id: dcpTimer

            property point pantiltSpeed: Qt.point(0, 0)
            property int focusSpeed: 0
            property int zoomSpeed: 0
            readonly property int speedUpTimeout: 2000
            readonly property int speedStepTimeout: 1000
            // The store that the hold in progress drives; null while idle.
            property var activeStore: null

            // One step faster in the speed's own direction, within the store's `maxSpeed`.
            function speedUp(speed) {
                if (speed === 0)
                    return 0
                const faster = speed > 0 ? speed + 1 : speed - 1
                const limit = activeStore && typeof activeStore.maxSpeed === "number" ? Math.floor(activeStore.maxSpeed) : NaN
                if (!(limit >= 1))
                    return faster
                return Math.max(-limit, Math.min(limit, faster))
            }

            function pantilt(speed) {
                pantiltSpeed = speed
                activeStore.pantilt(pantiltSpeed.x, pantiltSpeed.y)
            }

            function focus(speed) {
                focusSpeed = speed
                activeStore.focus(focusSpeed)
            }

            function zoom(speed) {
                zoomSpeed = speed
                activeStore.zoom(zoomSpeed)
            }

            function stopAll() {
                if (activeStore)
                    activeStore.stop()
                activeStore = null
                stop()
                pantiltSpeed = Qt.point(0, 0)
                zoomSpeed = 0
                focusSpeed = 0
                interval = speedUpTimeout
            }

            repeat: true

            onTriggered: {
                pantilt(Qt.point(speedUp(pantiltSpeed.x), speedUp(pantiltSpeed.y)))
                focus(speedUp(focusSpeed))
                zoom(speedUp(zoomSpeed))
                interval = speedStepTimeout
                restart()
            }
        }

        Repeater {
            model: 9

            PtzButton {
                id: padButton

                required property int index
                // Horizontal direction: -1 left column, 0 centre, 1 right column.
                readonly property int row: index % 3 - 1
                // Vertical direction: 1 top row, 0 middle, -1 bottom row.
                readonly property int col: 1 - Math.floor(index / 3)
                readonly property bool homeButton: row === 0 && col === 0

                acceptedMouseButtons: homeButton ? Qt.LeftButton | Qt.RightButton : Qt.LeftButton
                icon: [ui.icons.ChevronUpLeft.M, ui.icons.ChevronUp.M, ui.icons.ChevronUpRight.M,
                       ui.icons.ChevronLeft.M, ui.icons.Object.M, ui.icons.ChevronRight.M,
                       ui.icons.ChevronDownLeft.M, ui.icons.ChevronDown.M, ui.icons.ChevronDownRight.M][index]
                isEnabled: homeButton ? ptzExtended.haveHome : ptzExtended.canPantilt

                onPressStarted: button => {
                    if (!homeButton)
                        ptzExtended.startMove(() => dcpTimer.pantilt(Qt.point(row, col)))
                    else if (button === Qt.LeftButton)
                        ptzExtended.store.goHome()
                    else
                        grid.openSheet(padButton)
                }
                onPressEnded: {
                    if (!homeButton)
                        dcpTimer.stopAll()
                }
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.top: parent.top
        spacing: 4

        PtzButton {
            icon: ui.icons.ZoomOut.M
            isEnabled: ptzExtended.canZoom

            onPressStarted: ptzExtended.startMove(() => dcpTimer.zoom(-1))
            onPressEnded: dcpTimer.stopAll()
        }

        PtzButton {
            icon: ui.icons.Zoom.M
            isEnabled: ptzExtended.canZoom

            onPressStarted: ptzExtended.startMove(() => dcpTimer.zoom(1))
            onPressEnded: dcpTimer.stopAll()
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        spacing: 4

        PtzButton {
            icon: ui.icons.Focus.M
            isEnabled: ptzExtended.canFocus

            onPressStarted: ptzExtended.startMove(() => dcpTimer.focus(-1))
            onPressEnded: dcpTimer.stopAll()
        }

        PtzButton {
            icon: ui.icons.FocusFilled.M
            isEnabled: ptzExtended.canFocus

            onPressStarted: ptzExtended.startMove(() => dcpTimer.focus(1))
            onPressEnded: dcpTimer.stopAll()
        }
    }
}
