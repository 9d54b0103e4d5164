import QtQuick
import Orvane as Orvane

// An icon that acts as a button, exactly as large as its icon (24 x 24). As a check box it
// toggles `isChecked` on every click and shows the check-box icons.
Item {
    id: buttonIcon

    property string accessiblePrefix: ''
    property url source
    property color color: ui.ds4.figure.interactive
    property bool isCheckbox: false
    property bool isChecked: false
    property bool isEnabled: true

    signal clicked
    signal pressed

    width: icon.width
    height: icon.height

    Orvane.Icon {
        id: icon

        accessiblePrefix: buttonIcon.accessiblePrefix + "_button"
        iconSize: ui.ds4.iconSize.M
        // The checked box is the multicolour check, shown in its own colours.
        source: !buttonIcon.isCheckbox ? buttonIcon.source
                                       : buttonIcon.isChecked ? ui.multicolorIcons.Check.M : ui.icons.Checkbox.M
        color: buttonIcon.isCheckbox && buttonIcon.isChecked ? ui.ds4.figure.transparent : buttonIcon.color
        opacity: area.pressed ? ui.hoveredOpacity : buttonIcon.isEnabled ? 1 : ui.disabledOpacity

        Orvane.MouseArea {
            id: area

            isEnabled: buttonIcon.isEnabled
            onPressed: buttonIcon.pressed()
            onClicked: {
                if (buttonIcon.isCheckbox)
                    buttonIcon.isChecked = !buttonIcon.isChecked
                buttonIcon.clicked()
            }
        }
    }
}
