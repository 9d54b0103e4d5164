import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents
import Orvane.Controls as OrvaneControls

// The label and value of the secondary information row with an icon button at the right edge,
// whose clicks the row reports.
OrvaneComponents.OrvaneComponent {
    id: infoTitleSecondaryButtonIcon

    property url buttonIconSource
    property url icon
    property string subtitle: ""
    property string title: ""

    signal buttonIconClicked

    __version__: 4.9
    color: ui.ds4.bg.highest
    interactive: false
    width: parent ? parent.width : 0
    height: Math.max(44, content.columnHeight) + 24

    RowContent {
        id: content

        iconPrefix: infoTitleSecondaryButtonIcon.accessiblePrefix
        iconSource: infoTitleSecondaryButtonIcon.icon
        isEnabled: infoTitleSecondaryButtonIcon.isEnabled
        // 16 px, the button and 16 px more before the right edge.
        rightInset: 16 + buttonIcon.width + 16
        subtitle: infoTitleSecondaryButtonIcon.subtitle
        subtitleColor: {
            switch (infoTitleSecondaryButtonIcon.status) {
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
        subtitlePrefix: infoTitleSecondaryButtonIcon.accessiblePrefix + "_subtitle"
        subtitleStyle: ui.ds4.text.body.LRegular
        title: infoTitleSecondaryButtonIcon.title
        titleColor: ui.ds4.figure.secondary
        titlePrefix: infoTitleSecondaryButtonIcon.accessiblePrefix + "_title"
        titleStyle: ui.ds4.text.body.MRegular
    }

    OrvaneControls.ButtonIcon {
        id: buttonIcon

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        accessiblePrefix: infoTitleSecondaryButtonIcon.accessiblePrefix
        isEnabled: infoTitleSecondaryButtonIcon.isEnabled
        source: infoTitleSecondaryButtonIcon.buttonIconSource

        onClicked: infoTitleSecondaryButtonIcon.buttonIconClicked()
    }
}
