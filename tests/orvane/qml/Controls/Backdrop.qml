import QtQuick

// What lies behind a control under test: counts the presses and wheel turns that reach it.
MouseArea {
    property int leftPresses: 0
    property int rightPresses: 0
    property int wheels: 0

    width: 400
    height: 200
    acceptedButtons: Qt.LeftButton | Qt.RightButton
    onPressed: mouse => {
        if (mouse.button === Qt.LeftButton)
            leftPresses += 1
        else
            rightPresses += 1
    }
    onWheel: wheels += 1
}
