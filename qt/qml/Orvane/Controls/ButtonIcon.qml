import QtQuick
import Orvane as Orvane

// An icon that acts as a button, exactly as large as its M icon (24 x 24). As a check box it
// shows a ticked box or an empty square and flips `isChecked` on every mouse click, before
// `clicked` is emitted. With `hasEvents` a press is reported and then left to the items beneath.
OrvaneControl {
    id: buttonIcon

    property color color: ui.ds4.figure.interactive
    property bool isCheckbox: false
    property bool isChecked: false
    property url source

    signal clicked
    signal pressed

    __version__: 4.12
    width: icon.width
    height: icon.height

    Orvane.Icon {
        id: icon

        accessiblePrefix: buttonIcon.accessiblePrefix + "_button"
        // Transparent: the check-box images are drawn in their own colours.
        color: buttonIcon.isCheckbox ? ui.ds4.figure.transparent : buttonIcon.color
        iconSize: ui.ds4.iconSize.M
        opacity: mouseArea.pressed ? ui.hoveredOpacity : !buttonIcon.isEnabled ? ui.disabledOpacity : 1.0
        source: !buttonIcon.isCheckbox ? buttonIcon.source
                                       : buttonIcon.isChecked ? ui.multicolorIcons.Checkbox.M : ui.icons.Square.M

        Accessible.checkable: visible
        // An assistive tool clicks what the mouse could click: a loading button too, a disabled one not.
        Accessible.onPressAction: {
            if (Accessible.checkable && buttonIcon.isEnabled)
                buttonIcon.clicked()
        }

        Orvane.MouseArea {
            id: mouseArea

            hoverEnabled: false
            isEnabled: buttonIcon.isEnabled
            propagateComposedEvents: buttonIcon.hasEvents

            onPressed: mouse => {
                if (buttonIcon.hasEvents)
                    mouse.accepted = false
                buttonIcon.pressed()
            }
            onClicked: {
                if (buttonIcon.isCheckbox)
                    buttonIcon.isChecked = !buttonIcon.isChecked
                buttonIcon.clicked()
            }
        }
    }
}
