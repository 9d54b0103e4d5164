import QtQuick

// A translucent, always-on-top window that shows the one-based number of a monitor in large
// white digits near the bottom-left corner of its screen. Input passes through it; it hides
// itself when it moves to another screen.
Window {
    id: monitorIndexWindow

    property real monitorIndex: 0

    color: Qt.rgba(0, 0, 0, 0.8)
    flags: Qt.WindowStaysOnTopHint | Qt.NoDropShadowWindowHint | Qt.FramelessWindowHint
           | Qt.WindowTransparentForInput
    minimumWidth: 200
    minimumHeight: 200
    maximumWidth: minimumWidth
    maximumHeight: minimumHeight
    modality: Qt.NonModal
    x: Screen.virtualX + 72
    y: Screen.virtualY + Screen.height - height - 52
    Component.onCompleted: visible = true
    onScreenChanged: visible = false

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0)
        border.color: "#FFFFFF"
        border.width: 4
    }

    Text {
        anchors.centerIn: parent
        color: "#FFFFFF"
        font.family: roboto.name
        font.pixelSize: 100
        font.weight: 500
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        lineHeight: 120
        renderTypeQuality: Text.VeryHighRenderTypeQuality
        text: monitorIndexWindow.monitorIndex + 1
    }
}
