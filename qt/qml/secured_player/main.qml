import QtQuick

// The player's main window until its screens exist: the window under its title and a greeting.
Window {
    width: 960
    height: 540
    visible: true
    title: qsTrId("vemo_media_player") + " - " + applicationVersion

    Text {
        anchors.centerIn: parent
        text: qsTrId("vemo_player_start")
        font.pixelSize: 24
    }
}
