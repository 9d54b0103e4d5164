import QtQuick
import QtQuick.Controls
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A settings row that picks one entry of a list: a caption, the current value under it and a
// picker icon at the right edge. A click on the row opens the entries in a drop-down right below
// it; choosing one hands its index to `selectCallback` (by default it becomes current) and
// closes the drop-down. An optional comment stands under the entries.
//
// The combo box only holds the entries, their option rows and the drop-down. It is disabled, so
// clicks go through it to the row, which opens and closes the drop-down itself.
OrvaneComponents.OrvaneComponent {
    id: settingsTitleSecondaryPicker

    property string commentText: ""
    property int currentIndex: 0
    property var initialDelegate
    property var model: []
    property var selectCallback: function (index) {
        settingsTitleSecondaryPicker.currentIndex = index
    }
    property string title: ""
    property var value: model ? model[currentIndex] : undefined
    property var valueModifierCallback: function (value) {
        return value
    }

    readonly property string _prefix: accessiblePrefix + "_settings_title_secondary_picker"
    // The current entry as the host maps it; while none is chosen, the initial delegate's value
    // or else the row's own `value`.
    readonly property string _valueText: {
        if (model && model.length > 0 && currentIndex !== -1)
            return _textOf(valueModifierCallback(model[currentIndex]))
        if (initialDelegate && currentIndex === -1)
            return _textOf(initialDelegate.value)
        return _textOf(value)
    }

    function _textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function _togglePopup() {
        if (combobox.popup.opened)
            combobox.popup.close()
        else
            combobox.popup.open()
    }

    __version__: 4.8
    width: parent ? parent.width : 0
    height: Math.max(textsItem.height + 24, 54)

    onClicked: {
        forceActiveFocus()
        _togglePopup()
    }

    ComboBox {
        id: combobox

        width: settingsTitleSecondaryPicker.width
        height: settingsTitleSecondaryPicker.height
        enabled: false
        model: settingsTitleSecondaryPicker.model
        padding: 0
        spacing: 0

        Accessible.name: settingsTitleSecondaryPicker._prefix + "_combobox"
        Accessible.role: Accessible.ComboBox
        Accessible.onPressAction: {
            if (!settingsTitleSecondaryPicker.isEnabled)
                return
            if (popup.visible)
                popup.close()
            else
                popup.open()
        }

        onActivated: index => settingsTitleSecondaryPicker.selectCallback(index)

        background: Rectangle {
            color: ui.ds4.figure.transparent
        }

        indicator: Item {}

        contentItem: Item {
            Column {
                id: textsItem

                anchors.verticalCenter: parent.verticalCenter
                x: 16
                width: iconItem.x - 16 - x
                opacity: settingsTitleSecondaryPicker.isEnabled ? 1 : ui.disabledOpacity

                Orvane.Text {
                    width: textsItem.width
                    accessiblePrefix: settingsTitleSecondaryPicker._prefix + "_title"
                    color: ui.ds4.figure.secondary
                    hasElide: true
                    text: settingsTitleSecondaryPicker.title
                    wrapMode: Text.NoWrap
                }

                Orvane.Text {
                    width: textsItem.width
                    aStyle: ui.ds4.text.body.LRegular
                    accessiblePrefix: settingsTitleSecondaryPicker._prefix + "_current_value"
                    hasElide: true
                    text: settingsTitleSecondaryPicker._valueText
                    visible: text !== ""
                    wrapMode: Text.NoWrap
                }
            }

            Orvane.Icon {
                id: iconItem

                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                accessiblePrefix: settingsTitleSecondaryPicker._prefix
                color: ui.ds4.figure.nonessential
                iconSize: Orvane.Style.ds4.iconSize.S
                source: ui.icons.Picker.S
            }
        }

        // A click on an option row counts as a click on its item delegate, which the combo box
        // turns into `activated(index)` and then closes the drop-down.
        delegate: PickerOption {
            id: option

            required property var model

            width: combobox.width
            accessiblePrefix: settingsTitleSecondaryPicker._prefix + "_option_" + model.index
            isSelected: settingsTitleSecondaryPicker.currentIndex === model.index
            label: settingsTitleSecondaryPicker.valueModifierCallback(model.modelData)

            onOptionClicked: option.clicked()
        }

        popup: PickerDropDown {
            comboBox: combobox
            containerPrefix: settingsTitleSecondaryPicker.accessiblePrefix
            listAccessibleName: settingsTitleSecondaryPicker.accessiblePrefix + "_settings_picker_popup_area"

            listFooter: Item {
                width: ListView.view ? ListView.view.width : 0
                height: settingsTitleSecondaryPicker.commentText !== "" ? comment.height + 16 : 0

                Comment {
                    id: comment

                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    width: parent.width - 32
                    accessiblePrefix: settingsTitleSecondaryPicker._prefix
                    text: settingsTitleSecondaryPicker.commentText
                    visible: settingsTitleSecondaryPicker.commentText !== ""
                }
            }
        }
    }
}
