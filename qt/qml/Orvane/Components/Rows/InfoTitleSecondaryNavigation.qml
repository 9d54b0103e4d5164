import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A 68 px information entry that leads somewhere: a medium icon, a secondary title above a
// large subtitle coloured by status, both kept to one line, and a chevron. Its background
// follows hover only, never selection.
OrvaneComponents.OrvaneComponent {
    id: infoTitleSecondaryNavigation

    property url icon
    property string subtitle: ""
    property string title: ""

    __version__: 4.9
    color: isHovered ? ui.ds4.bg.high : ui.ds4.bg.highest
    width: parent ? parent.width : 0
    height: 68

    RowContent {
        id: content

        elidesTexts: true
        iconPrefix: infoTitleSecondaryNavigation.accessiblePrefix
        iconSource: infoTitleSecondaryNavigation.icon
        isEnabled: infoTitleSecondaryNavigation.isEnabled
        rightInset: 16 + chevronIcon.width + 16
        subtitle: infoTitleSecondaryNavigation.subtitle
        subtitleColor: {
            switch (infoTitleSecondaryNavigation.status) {
            case ui.ds4.status.POSITIVE:
                return ui.ds4.figure.positiveContrast
            case ui.ds4.status.WARNING:
                return ui.ds4.figure.warningContrast
            case ui.ds4.status.ATTENTION:
                return ui.ds4.figure.attention
            case ui.ds4.status.HAZARD:
                return ui.ds4.figure.hazard
            case ui.ds4.status.NOT_IMPORTANT:
                return ui.ds4.figure.nonessential
            default:
                return ui.ds4.figure.base
            }
        }
        subtitlePrefix: infoTitleSecondaryNavigation.accessiblePrefix + "_subtitle"
        subtitleStyle: ui.ds4.text.body.LRegular
        title: infoTitleSecondaryNavigation.title
        titleColor: ui.ds4.figure.secondary
        titlePrefix: infoTitleSecondaryNavigation.accessiblePrefix + "_title"
        titleStyle: ui.ds4.text.body.MRegular
    }

    NavigationChevron {
        id: chevronIcon

        accessiblePrefix: infoTitleSecondaryNavigation.accessiblePrefix + "_action_arrow"
        isEnabled: infoTitleSecondaryNavigation.isEnabled
    }
}
