import QtQuick
import Orvane as Orvane
import Orvane.Objects as OrvaneObjects

// Covers its parent with a dimmed layer and a spinner card while work runs, and keeps the mouse
// from everything beneath. `startit()` shows it; `stopit()` ends the loading, but once shown the
// overlay stays at least `minTime` milliseconds, so that short work does not make it flash.
// Starts and stops are not counted: one stop ends any number of starts.
Loader {
    id: blockingLoading

    property var __version__: 4.16
    property var accessiblePrefix: ""
    property bool hasBackgroundRadius: false
    property bool isLoading: false
    property int minTime: 500
    property bool startOnCompleted: false
    property var startOnCompletedCallback: function () {
        startit()
    }
    property var startSignals: []
    property var stopSignals: []

    function startit() {
        // A signal may still arrive while the object is being destroyed.
        if (!blockingLoading)
            return
        isLoading = true
        // A running timer keeps its earlier start.
        if (minTime !== 0)
            minTimeTimer.start()
        active = true
    }

    function stopit() {
        if (!minTimeTimer)
            return
        isLoading = false
        if (minTimeTimer.running)
            return
        active = false
    }

    active: false
    anchors.fill: parent
    asynchronous: true
    z: 1000

    sourceComponent: Item {
        Rectangle {
            anchors.fill: parent
            color: ui.ds4.bg.overlay
            radius: blockingLoading.hasBackgroundRadius ? 8 : 0
        }

        Rectangle {
            anchors.centerIn: parent
            width: 64
            height: 64
            color: ui.ds4.bg.base
            radius: 8

            Accessible.ignored: !visible
            Accessible.name: blockingLoading.accessiblePrefix + "_loading_area"
            Accessible.role: Accessible.Graphic

            OrvaneObjects.SpinnerMedium {
                anchors.centerIn: parent
                accessiblePrefix: blockingLoading.accessiblePrefix + "_loading"
            }
        }

        // Takes presses, clicks and hover from what lies beneath; wheel events pass through.
        Orvane.MouseArea {
            cursorShape: Qt.ArrowCursor
        }
    }

    Timer {
        id: minTimeTimer

        interval: blockingLoading.minTime
        repeat: false
        onTriggered: {
            if (!blockingLoading.isLoading)
                blockingLoading.active = false
        }
    }

    Component.onCompleted: {
        for (const signal of startSignals)
            signal.connect(blockingLoading, startit)
        for (const signal of stopSignals)
            signal.connect(blockingLoading, stopit)
        if (startOnCompleted)
            startOnCompletedCallback()
    }
}
