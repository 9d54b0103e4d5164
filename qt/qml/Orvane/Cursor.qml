import QtQuick

// The text cursor of the library's inputs (their `cursorDelegate`). It blinks at half the
// platform's flash time, stays solid for one interval after every move, and hides while text is
// selected. Its parent is the text input that created it.
Rectangle {
    id: cursor

    color: ui.colors.interactive
    width: 1.5
    height: 24
    // The input creates the delegate before it becomes the delegate's parent.
    visible: parent ? parent.cursorVisible && parent.selectionStart === parent.selectionEnd : false

    onVisibleChanged: {
        if (visible) {
            opacity = 1
            timer.start()
        } else {
            timer.stop()
        }
    }

    Timer {
        id: timer

        interval: {
            const flashTime = Application.styleHints.cursorFlashTime
            return flashTime <= 1 ? 500 : Math.floor(flashTime / 2)
        }
        repeat: true
        running: true
        onTriggered: cursor.opacity = cursor.opacity === 0 ? 1 : 0
    }

    Connections {
        target: cursor.parent

        // Selecting moves the cursor too; a hidden cursor's timer stays stopped.
        function onCursorPositionChanged() {
            cursor.opacity = 1
            if (cursor.visible)
                timer.restart()
        }
    }
}
