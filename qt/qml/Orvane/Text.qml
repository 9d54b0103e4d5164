import QtQuick
import Orvane as Orvane

// The library's text: typography from one token (`aStyle`), the library's colour and font,
// web and mail links opened in the system's browser or mail program, and an optional click
// action. An unqualified `Text` or `MouseArea` here is QtQuick's own type.
Text {
    id: textItem

    property var aStyle: ui.ds4.text.body.MRegular
    property var accessiblePrefix: ""
    property var action: function () {}
    readonly property bool enabled: true
    property bool hasElide: false
    property bool isClickable: false
    property bool isEnabled: true

    color: ui.ds4.figure.base
    elide: hasElide ? Text.ElideRight : Text.ElideNone
    font.capitalization: aStyle.uppercase ? Font.AllUppercase : Font.MixedCase
    font.family: roboto.name
    font.pixelSize: aStyle.size
    font.weight: aStyle.weight
    // The height follows the content by itself (n lines of the token's height). Not bound to
    // contentHeight: an explicit height makes a wrapping, eliding text elide to a single line.
    horizontalAlignment: Text.AlignLeft
    lineHeight: aStyle.height
    lineHeightMode: Text.FixedHeight
    opacity: isEnabled ? 1 : ui.disabledOpacity
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap

    Accessible.description: text
    Accessible.ignored: text === "" || !visible
    Accessible.name: accessiblePrefix + "_text"
    Accessible.role: Accessible.Paragraph
    Accessible.onPressAction: {
        if (isClickable)
            clickableArea.clicked(null)
    }

    onHoveredLinkChanged: infoArea.visible = hoveredLink !== ""

    // Links beginning with "#" are the instance's own business. Of the others only web and mail
    // addresses go to the platform: a link may come from text the user did not write, and other
    // schemes (file:, custom handlers) could start programs.
    onLinkActivated: link => {
        if (link.startsWith("#"))
            return
        const scheme = /^([a-z][a-z0-9+.-]*):/i.exec(link)
        if (scheme && ["http", "https", "mailto"].includes(scheme[1].toLowerCase()))
            Qt.openUrlExternally(link)
        else
            console.warn("Text: link not opened, only http, https and mailto links are:", link)
    }

    // Shows the pointing hand over links; accepts no button, so clicks still reach the links.
    Orvane.MouseArea {
        id: infoArea

        acceptedButtons: Qt.NoButton
        visible: false
    }

    Orvane.MouseArea {
        id: clickableArea

        visible: textItem.isClickable
        onClicked: textItem.action()
    }
}
