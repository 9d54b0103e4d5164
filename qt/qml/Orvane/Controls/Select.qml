import QtQuick
import Orvane as Orvane

// The selection mark of a list entry: a check when selected; an empty circle when not selected
// in a multi-selection list; nothing when not selected in a single-selection list. Clicks are
// only reported: the owner changes `isChecked`.
OrvaneControl {
    id: select

    property bool isChecked: true
    property bool isMultiSelection: false

    signal clicked

    __version__: 4.8
    width: icon.width
    height: icon.height

    Orvane.Icon {
        id: icon

        accessiblePrefix: select.accessiblePrefix + "_select"
        color: !select.isChecked ? ui.ds4.figure.nonessential
                                 : select.isMultiSelection ? ui.ds4.figure.transparent : ui.ds4.figure.interactive
        iconSize: ui.ds4.iconSize.M
        isEnabled: select.isEnabled
        source: !select.isChecked ? ui.icons.Circle.M
                                  : select.isMultiSelection ? ui.multicolorIcons.Check.M : ui.icons.Check.M
        visible: select.isChecked || select.isMultiSelection

        Accessible.checkable: visible && select.isEnabled
        Accessible.onPressAction: {
            if (Accessible.checkable)
                select.clicked()
        }

        Orvane.MouseArea {
            hoverEnabled: false
            isEnabled: select.isEnabled

            onClicked: select.clicked()
        }
    }
}
