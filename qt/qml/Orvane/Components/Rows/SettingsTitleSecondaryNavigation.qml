import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// An entry that leads somewhere: a medium icon, a small secondary title above a large subtitle
// coloured by status, and a chevron. The whole row is one click target.
OrvaneComponents.OrvaneComponent {
    id: settingsTitleSecondaryNavigation

    property string icon: ""
    property string subtitle: ""
    property string title: ""

    __version__: 4.12
    width: parent ? parent.width : 0
    height: content.columnHeight + 24

    RowContent {
        id: content

        hidesEmptyTexts: true
        iconPrefix: settingsTitleSecondaryNavigation.accessiblePrefix + "_title_secondary_navigation"
        iconShown: settingsTitleSecondaryNavigation.icon !== ""
        iconSource: settingsTitleSecondaryNavigation.icon
        isEnabled: settingsTitleSecondaryNavigation.isEnabled
        rightInset: 16 + chevronIcon.width + 16
        subtitle: settingsTitleSecondaryNavigation.subtitle
        subtitleColor: {
            switch (settingsTitleSecondaryNavigation.status) {
            case ui.ds4.status.SECONDARY:
                return ui.ds4.figure.nonessential
            case ui.ds4.status.POSITIVE:
                return ui.ds4.figure.positiveContrast
            case ui.ds4.status.WARNING:
                return ui.ds4.figure.warningContrast
            case ui.ds4.status.ATTENTION:
                return ui.ds4.figure.attention
            case ui.ds4.status.HAZARD:
                return ui.ds4.figure.hazard
            default:
                return ui.ds4.figure.base
            }
        }
        subtitlePrefix: settingsTitleSecondaryNavigation.accessiblePrefix + "_title_secondary_navigation_subtitle"
        subtitleStyle: ui.ds4.text.body.LRegular
        title: settingsTitleSecondaryNavigation.title
        titleColor: ui.ds4.figure.secondary
        titlePrefix: settingsTitleSecondaryNavigation.accessiblePrefix + "_title_secondary_navigation_title"
        titleStyle: ui.ds4.text.body.MRegular
    }

    NavigationChevron {
        id: chevronIcon

        accessiblePrefix: settingsTitleSecondaryNavigation.accessiblePrefix + "_title_secondary_navigation_action_arrow"
        isEnabled: settingsTitleSecondaryNavigation.isEnabled
    }
}
