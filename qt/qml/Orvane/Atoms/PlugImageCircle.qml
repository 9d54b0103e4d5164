import QtQuick
import QtQuick.Controls
import Orvane as Orvane

// The large round picture that heads a page or an empty state: a 128-pixel circle with `image`,
// or while there is none the `icon` illustration tinted by `illustrationKind`, marked at its
// lower right corner with the icon of `status` or, while `isLoading`, a small spinner.
Item {
    id: plugImageCircle

    property var __version__: 4.13
    property var accessiblePrefix: ""
    readonly property bool enabled: true
    property url icon: ""
    property int illustrationKind: ui.ds4.illustrationKind.ILLUSTRATION
    property url image: ""
    property bool isEnabled: true
    property bool isLoading: false
    property int status: ui.ds4.status.DEFAULT
    readonly property url statusIcon: {
        switch (status) {
        case ui.ds4.status.POSITIVE:
            return ui.multicolorIcons.Ok.L
        case ui.ds4.status.WARNING:
            return ui.multicolorIcons.Warning.L
        case ui.ds4.status.ATTENTION:
            return ui.multicolorIcons.Error.L
        default:
            return ""
        }
    }

    height: 136
    width: parent ? parent.width : 0

    Accessible.name: accessiblePrefix + "_plug_area"
    Accessible.role: Accessible.Grouping

    Orvane.Image {
        id: circleImage

        anchors.centerIn: parent
        accessiblePrefix: plugImageCircle.accessiblePrefix + "_plug"
        imageSize: ui.ds4.imageSize.L
        isEnabled: plugImageCircle.isEnabled
        placeholder: plugImageCircle.icon
        // A kind outside the three takes the plain illustration's tint.
        placeholderColor: {
            switch (plugImageCircle.illustrationKind) {
            case ui.ds4.illustrationKind.PLACEHOLDER:
                return ui.ds4.figure.nonessential
            case ui.ds4.illustrationKind.ATTENTION:
                return ui.ds4.figure.attention
            default:
                return ui.ds4.figure.base
            }
        }
        radius: Math.floor(width / 2)
        source: plugImageCircle.image
    }

    Item {
        id: iconBlock

        anchors.bottom: circleImage.bottom
        anchors.bottomMargin: -4
        anchors.right: circleImage.right
        anchors.rightMargin: -4
        width: 40
        height: 40

        // The status pictures carry their own colours.
        Orvane.Icon {
            anchors.fill: parent
            accessiblePrefix: plugImageCircle.accessiblePrefix + "_status"
            color: ui.ds4.figure.transparent
            iconSize: ui.ds4.iconSize.L
            source: plugImageCircle.statusIcon
        }

        Rectangle {
            anchors.fill: parent
            color: ui.ds4.bg.high
            radius: width / 2
            visible: plugImageCircle.isLoading

            Orvane.Spinner {
                anchors.centerIn: parent
                accessiblePrefix: plugImageCircle.accessiblePrefix
                size: ui.ds4.spinnerSize.M
            }
        }
    }
}
