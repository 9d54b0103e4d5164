import QtQuick
import QtQuick.Controls
import Orvane as Orvane
import Orvane.Containers as OrvaneContainers
import Orvane.Components.Rows as OrvaneRows

// A 300-pixel action sheet: its options as selectable rows under an optional caption. A click
// on an enabled option reports its index a turn of the event loop later and, unless told
// otherwise, closes the sheet. The selection marks come from the options alone; callers move
// them by assigning a new list.
Popup {
    id: sheetAction

    property var accessiblePrefix: ""
    property real animationDuration: Orvane.Style.animationDurations.sheetAction
    property bool closeOnOptionSelect: true
    property var options: []
    property string title: ""

    signal optionSelected(int index)

    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    padding: 0
    width: 300
    height: section.height
    topMargin: 24
    bottomMargin: 24
    y: parent ? parent.height : 0

    // Nothing behind the sheet is dimmed, but a press outside it still closes it.
    Overlay.modal: Item {}

    background: Rectangle {
        color: ui.ds4.bg.base
        radius: ui.rounding

        // Beneath the second rectangle, so that only the shadow around the sheet's edge shows.
        Orvane.ShadowEffect {
            anchors.fill: shadowSource
            color: "black"
            radius: 32
            source: shadowSource
            verticalOffset: 1
        }

        Rectangle {
            id: shadowSource

            anchors.fill: parent
            color: ui.ds4.bg.base
            radius: ui.rounding
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            duration: sheetAction.animationDuration
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            duration: sheetAction.animationDuration
        }
    }

    OrvaneContainers.SectionRounded {
        id: section

        OrvaneRows.TitleCenterAlign {
            accessiblePrefix: sheetAction.accessiblePrefix + "_sheet_action"
            title: sheetAction.title
            visible: sheetAction.title !== ""
        }

        Repeater {
            model: sheetAction.options

            OrvaneRows.SettingsSingleSelectionSmall {
                required property var model

                readonly property var option: model.modelData

                accessiblePrefix: sheetAction.accessiblePrefix + "_sheet_action_option_" + model.index
                isEnabled: option.isEnabled ?? true
                isSelected: !!option.isSelected
                status: option.status || ui.ds4.status.DEFAULT
                text: option.text ?? ""
                visible: option.isVisible ?? true

                onClicked: {
                    Qt.callLater(sheetAction.optionSelected, model.index)
                    if (sheetAction.closeOnOptionSelect)
                        sheetAction.close()
                }
            }
        }
    }
}
