import QtQuick
import QtQuick.Controls
import Orvane.Bars as OrvaneBars
import Orvane.Screens as OrvaneScreens

// A short message in the window's bottom-right corner: once open it slides up from below the
// window's edge, stays five seconds or until its cross is clicked, slides down again, then
// closes and destroys itself. It takes neither the keyboard focus nor the rest of the window's
// input, and Escape leaves it alone.
OrvaneScreens.ScreenItemPopupSmall {
    id: snackBarPopup

    property color color: ui.ds4.bg.lowest
    property color crossIconColor: ui.ds4.figure.contrast
    property var status: ui.ds4.status.DEFAULT
    property var subtitle: ""
    property color subtitleColor: ui.ds4.figure.contrast
    property var title: ""

    // Slides the card out of sight, then closes. Later calls change nothing.
    function hide() {
        hideTimer.stop()
        y = parent.height
        closeTimer.start()
    }

    anchors.centerIn: undefined
    closePolicy: Popup.NoAutoClose
    focus: false
    modal: false
    width: 340
    height: snackbarLoader.item ? snackbarLoader.item.height : 0
    x: parent ? parent.width - 340 - 24 : 0
    // In place once the opening fade has ended, just below the window's bottom edge before.
    y: parent ? (opened ? parent.height - height - 24 : parent.height) : 0

    // The message counts from the moment it is shown, however late the owner opens it.
    onOpened: hideTimer.start()

    // Only while shown: the popup's place before it opens is not animated.
    Behavior on y {
        enabled: snackBarPopup.visible

        NumberAnimation {
            duration: 100
        }
    }

    background: Item {}
    header: Item {
        height: 0
    }
    footer: Item {
        height: 0
    }

    Component {
        id: snackbarComponent

        OrvaneBars.SnackbarImportant {
            accessiblePrefix: snackBarPopup.accessiblePrefix
            color: snackBarPopup.color
            crossIconColor: snackBarPopup.crossIconColor
            status: snackBarPopup.status
            subtitle: snackBarPopup.subtitle
            subtitleColor: snackBarPopup.subtitleColor
            title: snackBarPopup.title
            width: snackBarPopup.width
        }
    }

    Loader {
        id: snackbarLoader

        sourceComponent: snackbarComponent

        onLoaded: {
            if (item instanceof OrvaneBars.Snackbar)
                return
            sourceComponent = undefined
            console.error("qrc :: ERROR :: snackbarComponent must be a Snackbar instance.")
            closeTimer.start()
        }
    }

    Connections {
        ignoreUnknownSignals: true
        target: snackbarLoader.item

        function onCrossButtonClicked() {
            snackBarPopup.hide()
        }
    }

    Timer {
        id: hideTimer

        interval: 5000
        onTriggered: snackBarPopup.hide()
    }

    Timer {
        id: closeTimer

        interval: 100
        onTriggered: snackBarPopup.close()
    }
}
