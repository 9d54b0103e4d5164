import QtQuick
import QtQuick.Controls
import Orvane as Orvane

// A 48 px bar with a rounded field at its top that shows `title` and the current entry followed
// by a chevron. A click on the field opens the entries in a drop-down below the field, which fades
// in while the chevron turns over and the field darkens; choosing an entry hands its index to
// `selectCallback` (by default it becomes current) and closes the drop-down.
//
// The combo box only holds the entries, their option rows and the drop-down. It is disabled, so
// clicks go through it to the field's mouse area, which opens and closes the drop-down itself.
Rectangle {
    id: settingsNavBarPicker

    property string accessiblePrefix: "navbar_picker"
    property int currentIndex: 0
    property bool isEnabled: true
    property var model: []
    property var selectCallback: function (index) {
        settingsNavBarPicker.currentIndex = index
    }
    property string title: ""
    property var valueModifierCallback: function (value) {
        return value
    }

    function closePicker() {
        combobox.popup.close()
    }

    color: ui.ds4.bg.high
    width: parent ? parent.width : 0
    height: 48

    Accessible.name: accessiblePrefix
    Accessible.role: Accessible.Grouping

    Rectangle {
        id: inputField

        readonly property var value: settingsNavBarPicker.model ? settingsNavBarPicker.model[settingsNavBarPicker.currentIndex]
                                                                : undefined

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        width: parent.width - 32
        height: 40
        color: settingsNavBarPicker.color
        radius: 8

        Orvane.MouseArea {
            isEnabled: settingsNavBarPicker.isEnabled

            onClicked: {
                if (combobox.popup.opened)
                    combobox.popup.close()
                else
                    combobox.popup.open()
            }
        }

        ComboBox {
            id: combobox

            property string accessiblePrefix: settingsNavBarPicker.accessiblePrefix + "_combo_box"

            width: inputField.width
            height: inputField.height
            enabled: false
            model: settingsNavBarPicker.model
            padding: 0
            spacing: 0

            Accessible.name: accessiblePrefix
            Accessible.role: Accessible.Grouping

            background: Rectangle {
                color: ui.ds4.figure.transparent
                radius: 8
            }

            indicator: Item {}

            contentItem: Rectangle {
                id: content

                color: ui.ds4.bg.highest
                radius: 8

                // The entry itself, not its mapped text, follows the title directly.
                Orvane.Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 12
                    width: iconItem.x - 12 - x
                    aStyle: ui.ds4.text.body.SBold
                    accessiblePrefix: combobox.accessiblePrefix
                    color: ui.ds4.figure.secondary
                    hasElide: true
                    isEnabled: settingsNavBarPicker.isEnabled
                    text: inputField.value === undefined || inputField.value === null ? settingsNavBarPicker.title
                                                                                      : settingsNavBarPicker.title + inputField.value
                    wrapMode: Text.NoWrap
                }

                Orvane.Icon {
                    id: iconItem

                    anchors.right: parent.right
                    anchors.rightMargin: 13
                    anchors.verticalCenter: parent.verticalCenter
                    accessiblePrefix: combobox.accessiblePrefix
                    color: ui.ds4.figure.secondary
                    iconSize: Orvane.Style.ds4.iconSize.S
                    isEnabled: settingsNavBarPicker.isEnabled
                    source: ui.icons.ChevronDown.S
                }
            }

            // Chooses without the combo box: its own current entry stays untouched.
            delegate: PickerOption {
                required property var model

                width: combobox.width
                accessiblePrefix: settingsNavBarPicker.accessiblePrefix + optionText
                isSelected: settingsNavBarPicker.currentIndex === model.index
                label: settingsNavBarPicker.valueModifierCallback(model.modelData)

                onOptionClicked: {
                    settingsNavBarPicker.selectCallback(model.index)
                    combobox.popup.close()
                }
            }

            popup: PickerDropDown {
                readonly property int duration: Orvane.Style.animationDurations.sheetAction

                comboBox: combobox

                enter: Transition {
                    NumberAnimation {
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: combobox.popup.duration
                    }
                    NumberAnimation {
                        target: iconItem
                        property: "rotation"
                        to: 180
                        duration: combobox.popup.duration
                        easing.type: Easing.InOutQuad
                    }
                    ColorAnimation {
                        target: content
                        property: "color"
                        to: ui.ds4.bg.base
                        duration: combobox.popup.duration
                    }
                }

                exit: Transition {
                    NumberAnimation {
                        property: "opacity"
                        from: 1
                        to: 0
                        duration: combobox.popup.duration
                    }
                    NumberAnimation {
                        target: iconItem
                        property: "rotation"
                        to: 0
                        duration: combobox.popup.duration
                        easing.type: Easing.InOutQuad
                    }
                    ColorAnimation {
                        target: content
                        property: "color"
                        to: ui.ds4.bg.highest
                        duration: combobox.popup.duration
                    }
                }
            }
        }
    }
}
