import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// An entry that leads somewhere: a large interactive icon at the top left, a title above a
// subtitle coloured by status, and a chevron. The whole row is one click target.
OrvaneComponents.OrvaneComponent {
    id: settingsTitlePrimaryNavigation

    property string icon: ""
    property string subtitle: ""
    property string title: ""

    __version__: 4.19
    width: parent ? parent.width : 0
    height: Math.max(content.columnHeight, content.shownIconHeight) + 24

    RowContent {
        id: content

        hidesEmptyTexts: true
        iconColor: ui.ds4.figure.interactive
        iconOnTop: true
        iconPrefix: settingsTitlePrimaryNavigation.accessiblePrefix + "_primary_navigation"
        iconShown: settingsTitlePrimaryNavigation.icon !== ""
        iconSize: ui.ds4.iconSize.L
        iconSource: settingsTitlePrimaryNavigation.icon
        isEnabled: settingsTitlePrimaryNavigation.isEnabled
        rightInset: 16 + chevronIcon.width + 16
        subtitle: settingsTitlePrimaryNavigation.subtitle
        subtitleColor: {
            switch (settingsTitlePrimaryNavigation.status) {
            case ui.ds4.status.POSITIVE:
                return ui.ds4.figure.positiveContrast
            case ui.ds4.status.WARNING:
                return ui.ds4.figure.warningContrast
            case ui.ds4.status.ATTENTION:
                return ui.ds4.figure.attention
            default:
                return ui.ds4.figure.secondary
            }
        }
        subtitlePrefix: settingsTitlePrimaryNavigation.accessiblePrefix + "_primary_navigation_subtitle"
        subtitleStyle: ui.ds4.text.body.MRegular
        title: settingsTitlePrimaryNavigation.title
        titlePrefix: settingsTitlePrimaryNavigation.accessiblePrefix + "_primary_navigation_title"
        titleStyle: ui.ds4.text.body.LRegular
    }

    NavigationChevron {
        id: chevronIcon

        accessiblePrefix: settingsTitlePrimaryNavigation.accessiblePrefix + "_action_arrow"
        isEnabled: settingsTitlePrimaryNavigation.isEnabled
    }
}
