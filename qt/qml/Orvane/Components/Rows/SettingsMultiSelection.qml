import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents
import Orvane.Controls as OrvaneControls

// An option of a multiple choice: an optional leading icon, a title, a subtitle and a check box
// at the right edge. Clicks on the row or on the check box are only reported; the host sets
// `isChecked`.
OrvaneComponents.OrvaneComponent {
    id: settingsMultiSelection

    property url icon
    property bool isChecked: false
    property string subtitle: ""
    property string title: ""

    __version__: 4.21
    width: parent ? parent.width : 0
    height: Math.max(30, content.columnHeight) + 24

    RowContent {
        id: content

        hidesEmptyTexts: true
        iconPrefix: settingsMultiSelection.accessiblePrefix + "_settings_multi_selection"
        iconSource: settingsMultiSelection.icon
        isEnabled: settingsMultiSelection.isEnabled
        rightInset: 16 + checkBox.width + 16
        subtitle: settingsMultiSelection.subtitle
        subtitleColor: ui.ds4.figure.secondary
        subtitlePrefix: settingsMultiSelection.accessiblePrefix + "_settings_multi_selection_subtitle"
        subtitleStyle: ui.ds4.text.body.MRegular
        title: settingsMultiSelection.title
        titleColor: ui.ds4.figure.base
        titlePrefix: settingsMultiSelection.accessiblePrefix + "_settings_multi_selection_title"
        titleStyle: ui.ds4.text.body.LRegular
    }

    // Shows the row's state through its image; its own check-box mode stays off.
    OrvaneControls.ButtonIcon {
        id: checkBox

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        accessiblePrefix: settingsMultiSelection.accessiblePrefix + "_settings_multi_selection_checkbox"
        color: settingsMultiSelection.isChecked ? ui.ds4.figure.interactive : ui.ds4.figure.nonessential
        isEnabled: ui.ds4.stateBehavior.checkIsEnabled(settingsMultiSelection.isEnabled, stateBehavior)
        source: settingsMultiSelection.isChecked ? Orvane.Style.icons.Checkbox.M : Orvane.Style.icons.Square.M

        onClicked: settingsMultiSelection.clicked()
    }
}
