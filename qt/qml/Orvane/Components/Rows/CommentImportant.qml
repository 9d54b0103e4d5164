import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A highlighted note card on the raised background: an icon tinted by `status`, a bold title and
// a secondary line. Nothing in it reacts to the mouse; disabling dims the icon and texts only.
OrvaneComponents.OrvaneComponent {
    id: commentImportant

    property url icon
    property string subtitle: ""
    property string title: ""

    readonly property var _iconColor: {
        switch (status) {
        case ui.ds4.status.ATTENTION:
            return ui.ds4.figure.attention
        case ui.ds4.status.WARNING:
            return ui.ds4.figure.warningContrast
        default:
            return ui.ds4.figure.secondary
        }
    }

    __version__: 4.8
    color: ui.ds4.bg.high
    interactive: false
    width: parent ? parent.width : 0
    height: Math.max(54, 24 + Math.max(iconItem.height, texts.height))

    // No icon size: the icon shows at its picture's own size, and takes none without one.
    Orvane.Icon {
        id: iconItem

        x: 16
        y: 16
        accessiblePrefix: commentImportant.accessiblePrefix + "_comment_important"
        color: commentImportant._iconColor
        isEnabled: commentImportant.isEnabled
        source: commentImportant.icon
    }

    Column {
        id: texts

        anchors.verticalCenter: parent.verticalCenter
        x: commentImportant.icon.toString() !== "" ? iconItem.x + iconItem.width + 16 : 16
        width: commentImportant.width - 16 - x

        Orvane.Text {
            width: texts.width
            aStyle: ui.ds4.text.body.LBold
            accessiblePrefix: commentImportant.accessiblePrefix + "_comment_important_title"
            isEnabled: commentImportant.isEnabled
            text: commentImportant.title
            visible: commentImportant.title !== ""
        }

        Orvane.Text {
            width: texts.width
            accessiblePrefix: commentImportant.accessiblePrefix + "_comment_important_subtitle"
            color: ui.ds4.figure.secondary
            isEnabled: commentImportant.isEnabled
            text: commentImportant.subtitle
            visible: commentImportant.subtitle !== ""
        }
    }
}
