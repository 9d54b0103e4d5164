import QtQuick
import Orvane as Orvane

// Internal: a button of the pan-tilt-zoom pad, a medium rectangular button that shows only its
// icon. Its presses are taken by an area of its own, so that every press reports its end exactly
// once: on release, on a cancelled press, and when the button is disabled or hidden while held.
ButtonContainedRectMedium {
    id: ptzButton

    signal pressStarted(int button)
    signal pressEnded

    onIsEnabledChanged: pressArea.endPress()
    onVisibleChanged: pressArea.endPress()

    // Above the button's own area, which keeps its hover look; accepts the same buttons.
    Orvane.MouseArea {
        id: pressArea

        property bool isHeld: false

        function endPress() {
            if (!isHeld)
                return
            isHeld = false
            ptzButton.pressEnded()
        }

        acceptedButtons: ptzButton.acceptedMouseButtons
        hoverEnabled: false
        isEnabled: ptzButton.isEnabled

        onPressed: mouse => {
            isHeld = true
            ptzButton.pressStarted(mouse.button)
        }
        onReleased: endPress()
        onCanceled: endPress()
    }
}
