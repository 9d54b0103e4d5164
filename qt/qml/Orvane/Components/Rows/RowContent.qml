import QtQuick
import Orvane as Orvane

// Internal: the leading icon and the column of two texts that the information, navigation and
// selection rows share, laid out across the row that holds it. The icon sits 16 px from the
// left edge; the column starts 16 px after the icon (or at 16 px without it) and ends
// `rightInset` before the right edge. The row sizes itself from `columnHeight` and
// `shownIconHeight` and places its own trailing item.
Item {
    id: rowContent

    property bool elidesTexts: false
    property bool hidesEmptyTexts: false
    property color iconColor: ui.ds4.figure.base
    property bool iconOnTop: false
    property string iconPrefix: ""
    property bool iconShown: iconSource.toString() !== ""
    property var iconSize: ui.ds4.iconSize.M
    property url iconSource
    property bool isEnabled: true
    property real rightInset: 16
    property string subtitle: ""
    property color subtitleColor: ui.ds4.figure.base
    property string subtitlePrefix: ""
    property var subtitleStyle: ui.ds4.text.body.LRegular
    property string title: ""
    property color titleColor: ui.ds4.figure.base
    property string titlePrefix: ""
    property var titleStyle: ui.ds4.text.body.MRegular
    readonly property real columnHeight: content.height
    readonly property real shownIconHeight: iconShown ? iconItem.height : 0
    readonly property alias icon: iconItem

    anchors.fill: parent

    Orvane.Icon {
        id: iconItem

        anchors.top: rowContent.iconOnTop ? parent.top : undefined
        anchors.topMargin: 12
        anchors.verticalCenter: rowContent.iconOnTop ? undefined : parent.verticalCenter
        x: 16
        accessiblePrefix: rowContent.iconPrefix
        color: rowContent.iconColor
        iconSize: rowContent.iconSize
        isEnabled: rowContent.isEnabled
        source: rowContent.iconSource
        visible: rowContent.iconShown
    }

    Column {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        x: rowContent.iconShown ? iconItem.x + iconItem.width + 16 : 16
        width: parent.width - x - rowContent.rightInset

        Orvane.Text {
            width: parent.width
            aStyle: rowContent.titleStyle
            accessiblePrefix: rowContent.titlePrefix
            color: rowContent.titleColor
            hasElide: rowContent.elidesTexts
            isEnabled: rowContent.isEnabled
            text: rowContent.title
            visible: !rowContent.hidesEmptyTexts || text !== ""
            wrapMode: rowContent.elidesTexts ? Text.NoWrap : Text.Wrap
        }

        Orvane.Text {
            width: parent.width
            aStyle: rowContent.subtitleStyle
            accessiblePrefix: rowContent.subtitlePrefix
            color: rowContent.subtitleColor
            hasElide: rowContent.elidesTexts
            isEnabled: rowContent.isEnabled
            text: rowContent.subtitle
            visible: !rowContent.hidesEmptyTexts || text !== ""
            wrapMode: rowContent.elidesTexts ? Text.NoWrap : Text.Wrap
        }
    }
}
