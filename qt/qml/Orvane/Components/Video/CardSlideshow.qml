import QtQuick
import QtQuick.Layouts
import Orvane as Orvane
import Orvane.Components as OrvaneComponents
import Orvane.Controls as OrvaneControls

// A 310 x 176 card for one slideshow: an icon at the top left, a title and a subtitle at the
// bottom, and a settings button at the top right that shows while the pointer is over the card.
// The card reports clicks by `clicked`, its settings button by `clickSettingButton`.
OrvaneComponents.OrvaneComponent {
    id: cardSlideshow

    property url icon: ""
    property string subtitle: ""
    property string title: ""

    signal clickSettingButton

    __version__: 4.19
    hasHover: true
    width: 310
    height: 176
    radius: 12

    Item {
        anchors.fill: parent
        anchors.margins: 16

        Orvane.Icon {
            id: iconItem

            anchors.left: parent.left
            anchors.top: parent.top
            accessiblePrefix: cardSlideshow.accessiblePrefix + "_icon"
            color: ui.ds4.figure.secondary
            iconSize: ui.ds4.iconSize.M
            source: cardSlideshow.icon
        }

        // The button does not track hover, so pointing at it keeps the card hovered and the
        // button shown.
        OrvaneControls.ButtonIcon {
            id: settingsIcon

            anchors.right: parent.right
            anchors.top: parent.top
            accessiblePrefix: cardSlideshow.accessiblePrefix + "_settings_icon"
            color: ui.ds3.figure.interactive
            source: ui.icons.Settings.M
            visible: cardSlideshow.isHovered
            onClicked: cardSlideshow.clickSettingButton()
        }

        // Grows upward from 8 px above the subtitle, one or two lines.
        Orvane.Text {
            id: titleText

            anchors.bottom: subtitleText.top
            anchors.bottomMargin: 8
            anchors.left: parent.left
            anchors.right: parent.right
            aStyle: ui.ds4.text.body.LBold
            accessiblePrefix: cardSlideshow.accessiblePrefix + "_title"
            hasElide: true
            maximumLineCount: 2
            text: cardSlideshow.title
        }

        Orvane.Text {
            id: subtitleText

            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            aStyle: ui.ds4.text.body.SRegular
            accessiblePrefix: cardSlideshow.accessiblePrefix + "_subtitle"
            color: ui.ds3.figure.secondary
            hasElide: true
            text: cardSlideshow.subtitle
            wrapMode: Text.NoWrap
        }
    }
}
