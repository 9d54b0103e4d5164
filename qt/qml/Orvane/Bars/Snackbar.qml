import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents
import Orvane.Controls as OrvaneControls

// A message card: a title coloured by `status` and a second text at the left, an optional
// 40-pixel image and a close cross at the right. The card reports the cross by
// `crossButtonClicked`; closing is the owner's business.
OrvaneComponents.OrvaneComponent {
    id: snackbar

    // Behind the image's placeholder; the card's own fill is `color`.
    property color backgroundColor: ui.ds4.bg.high
    property color crossIconColor: ui.ds4.figure.interactive
    property url defaultImage: ""
    property url image: ""
    property bool isCrossIconHidden: false
    property url placeholder: ""
    property color placeholderColor: ui.ds4.figure.disabled
    property string subtitle: ""
    property color subtitleColor: ui.ds4.figure.contrast
    property string title: ""
    property color titleColor: {
        switch (status) {
        case ui.ds4.status.POSITIVE:
            return ui.ds4.figure.positiveContrast
        case ui.ds4.status.WARNING:
            return ui.ds4.figure.warningContrast
        case ui.ds4.status.ATTENTION:
            return ui.ds4.figure.attention
        default:
            return ui.ds4.figure.contrast
        }
    }

    signal crossButtonClicked

    __version__: 4.16
    color: ui.ds4.figure.inverted
    radius: 8
    width: parent ? parent.width : 0
    height: Math.max(imageItem.height, texts.height) + 24

    // The texts end 12 pixels before the image once it shows something, else before the cross,
    // else 16 pixels inside the card.
    Column {
        id: texts

        readonly property real rightEdge: {
            if (imageItem.isReady)
                return imageItem.x - 12
            if (crossButton.visible)
                return crossButton.x - 12
            return snackbar.width - 16
        }

        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: rightEdge - x

        Orvane.Text {
            accessiblePrefix: snackbar.accessiblePrefix + "_title"
            aStyle: ui.ds4.text.body.MBold
            color: snackbar.titleColor
            hasElide: true
            maximumLineCount: 3
            text: snackbar.title
            visible: text !== ""
            width: parent.width
        }

        Orvane.Text {
            accessiblePrefix: snackbar.accessiblePrefix + "_subtitle"
            color: snackbar.subtitleColor
            hasElide: true
            maximumLineCount: 3
            text: snackbar.subtitle
            visible: text !== ""
            width: parent.width
        }
    }

    // Keeps its 40 x 40 place also when nothing loads.
    Orvane.Image {
        id: imageItem

        anchors.right: crossButton.visible ? crossButton.left : parent.right
        anchors.rightMargin: crossButton.visible ? 12 : 16
        anchors.verticalCenter: parent.verticalCenter
        accessiblePrefix: snackbar.accessiblePrefix
        backgroundColor: snackbar.backgroundColor
        defaultSource: snackbar.defaultImage
        imageSize: ui.ds4.imageSize.S
        placeholder: snackbar.placeholder
        placeholderColor: snackbar.placeholderColor
        radius: 4
        source: snackbar.image
    }

    OrvaneControls.ButtonIcon {
        id: crossButton

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        accessiblePrefix: snackbar.accessiblePrefix + "_close"
        color: snackbar.crossIconColor
        source: "qrc:/qt/qml/Orvane/graphics/icons/Cross-S.svg"
        visible: !snackbar.isCrossIconHidden
        onClicked: snackbar.crossButtonClicked()
    }
}
