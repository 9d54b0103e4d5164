import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A piece of information: a small secondary label above a larger value coloured by status,
// with an optional icon at the left. Passive; grows with its texts.
OrvaneComponents.OrvaneComponent {
    id: infoTitleSecondary

    property url icon
    property string subtitle: ""
    property string title: ""

    __version__: 4.17
    color: ui.ds4.bg.highest
    interactive: false
    width: parent ? parent.width : 0
    height: Math.max(44, content.columnHeight) + 24

    RowContent {
        id: content

        iconPrefix: infoTitleSecondary.accessiblePrefix
        iconSource: infoTitleSecondary.icon
        isEnabled: infoTitleSecondary.isEnabled
        subtitle: infoTitleSecondary.subtitle
        subtitleColor: {
            switch (infoTitleSecondary.status) {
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
        subtitlePrefix: infoTitleSecondary.accessiblePrefix + "_subtitle"
        subtitleStyle: ui.ds4.text.body.LRegular
        title: infoTitleSecondary.title
        titleColor: ui.ds4.figure.secondary
        titlePrefix: infoTitleSecondary.accessiblePrefix + "_title"
        titleStyle: ui.ds4.text.body.MRegular
    }
}
