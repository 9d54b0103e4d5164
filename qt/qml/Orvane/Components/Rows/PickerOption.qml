import QtQuick
import QtQuick.Controls

// Internal: one entry of a picker row's drop-down, a compact option row on a bare item delegate
// of the combo box and exactly as high as the option row. A click on the option row is reported
// as `optionClicked`; the picker decides what it means.
ItemDelegate {
    id: pickerOption

    property alias accessiblePrefix: pickerDelegate.accessiblePrefix
    property alias isSelected: pickerDelegate.isSelected
    // What the host's mapping made of the entry; shown as text, nothing for null or undefined.
    property var label
    readonly property string optionText: label === undefined || label === null ? "" : String(label)

    signal optionClicked

    height: pickerDelegate.height
    padding: 0
    background: null
    contentItem: null

    SettingsSingleSelectionSmall {
        id: pickerDelegate

        text: pickerOption.optionText

        onClicked: pickerOption.optionClicked()
    }
}
