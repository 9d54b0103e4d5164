import QtQuick
import Orvane as Orvane
import Orvane.Atoms as OrvaneAtoms
import Orvane.Components as OrvaneComponents

// The compact option row of the library's lists: an optional small image square, one line of
// text, and a check mark while selected. A click is only reported; the host sets `isSelected`.
OrvaneComponents.OrvaneComponent {
    id: settingsSingleSelectionSmall

    property url image
    property alias imageSize: imageItem.imageSize
    property url placeholder
    property string text: ""

    readonly property bool _hasImage: image.toString() !== "" || placeholder.toString() !== ""

    __version__: 4.17
    width: parent ? parent.width : 0
    // A larger square stays centred and reaches beyond the row.
    height: _hasImage ? 48 : 32

    OrvaneAtoms.ImageSquareSmall {
        id: imageItem

        anchors.verticalCenter: parent.verticalCenter
        x: 16
        accessiblePrefix: settingsSingleSelectionSmall.accessiblePrefix + "_settings_single_selection_option"
        isEnabled: settingsSingleSelectionSmall.isEnabled
        placeholder: settingsSingleSelectionSmall.placeholder
        source: settingsSingleSelectionSmall.image
        visible: settingsSingleSelectionSmall._hasImage
    }

    Orvane.Text {
        anchors.verticalCenter: parent.verticalCenter
        x: settingsSingleSelectionSmall._hasImage ? imageItem.x + imageItem.width + 16 : 16
        width: Math.max(0, (settingsSingleSelectionSmall.isSelected ? iconItem.x : settingsSingleSelectionSmall.width) - 16 - x)
        aStyle: ui.ds4.text.body.LRegular
        accessiblePrefix: settingsSingleSelectionSmall.accessiblePrefix + "_settings_single_selection_option"
        color: settingsSingleSelectionSmall.status === ui.ds4.status.ATTENTION ? ui.ds4.figure.attention
                                                                               : ui.ds4.figure.base
        hasElide: true
        isEnabled: settingsSingleSelectionSmall.isEnabled
        text: settingsSingleSelectionSmall.text
        wrapMode: Text.NoWrap
    }

    SelectionCheckMark {
        id: iconItem

        accessiblePrefix: settingsSingleSelectionSmall.accessiblePrefix + "_settings_single_selection_checkbox"
        isEnabled: settingsSingleSelectionSmall.isEnabled
        visible: settingsSingleSelectionSmall.isSelected
    }
}
