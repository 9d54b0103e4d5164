import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// An option with an optional leading icon coloured by status, a title, a subtitle and a check
// mark while selected. A click is only reported; the host sets `isSelected`.
OrvaneComponents.OrvaneComponent {
    id: settingsSingleSelection

    property url icon
    readonly property var statusMapper: {
        switch (status) {
        case ui.ds4.status.POSITIVE:
            return ui.ds4.figure.positiveContrast
        case ui.ds4.status.WARNING:
            return ui.ds4.figure.warningContrast
        case ui.ds4.status.ATTENTION:
            return ui.ds4.figure.attention
        default:
            return ui.ds4.figure.base
        }
    }
    property string subtitle: ""
    property string title: ""

    __version__: 4.17
    width: parent ? parent.width : 0
    height: content.columnHeight + 24

    RowContent {
        id: content

        hidesEmptyTexts: true
        iconColor: settingsSingleSelection.statusMapper
        iconPrefix: settingsSingleSelection.accessiblePrefix + "_settings_single_selection_icon"
        iconSource: settingsSingleSelection.icon
        isEnabled: settingsSingleSelection.isEnabled
        // The texts end before the check mark's place, also while it is hidden.
        rightInset: 16 + selectItem.width + 16
        subtitle: settingsSingleSelection.subtitle
        subtitleColor: ui.ds4.figure.secondary
        subtitlePrefix: settingsSingleSelection.accessiblePrefix + "_settings_single_selection_subtitle"
        subtitleStyle: ui.ds4.text.body.MRegular
        title: settingsSingleSelection.title
        titlePrefix: settingsSingleSelection.accessiblePrefix + "_settings_single_selection_title"
        titleStyle: ui.ds4.text.body.LRegular
    }

    SelectionCheckMark {
        id: selectItem

        accessiblePrefix: settingsSingleSelection.accessiblePrefix + "_settings_single_selection_checkbox"
        isEnabled: settingsSingleSelection.isEnabled
        visible: settingsSingleSelection.isSelected
    }
}
