import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A quiet note on a transparent background: an optional small icon, an optional bold title, the
// comment text and an optional link. Icon and texts take their colours from `status`. The link
// is the row's only reaction to the mouse: the library's text opens web and mail addresses in
// the system, then the row hands every activated href to `linkClickedCallback`.
OrvaneComponents.OrvaneComponent {
    id: comment

    property url icon
    property var linkClickedCallback: function (href) {}
    property string linkHref: ""
    property string linkText: ""
    readonly property var statusColor: status === ui.ds4.status.ATTENTION ? ui.ds4.figure.attention
                                                                          : ui.ds4.figure.secondary
    readonly property var statusColorTitle: status === ui.ds4.status.ATTENTION ? ui.ds4.figure.attention
                                                                               : ui.ds4.figure.base
    property string text: ""
    property var textFormat: Text.PlainText
    property string title: ""

    readonly property bool _hasIcon: icon.toString() !== ""

    // The link is rich text built from the host's strings: both are escaped, so that neither can
    // close the attribute or the element and add markup or links of its own.
    function _escaped(value) {
        return value.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                    .replace(/"/g, "&quot;").replace(/'/g, "&#39;")
    }

    __version__: 4.17
    backgroundColor: ui.ds4.figure.transparent
    interactive: false
    width: parent && parent.width > 0 ? parent.width : 300
    height: visible ? texts.height + 8 : 0

    // Keeps its 16 px width also while hidden: the texts leave room for it either way.
    Orvane.Icon {
        id: iconItem

        y: 6
        accessiblePrefix: comment.accessiblePrefix + "_comment"
        color: comment.statusColor
        iconSize: ui.ds4.iconSize.S
        source: comment.icon
        visible: comment._hasIcon
    }

    Column {
        id: texts

        anchors.verticalCenter: parent.verticalCenter
        x: comment._hasIcon ? iconItem.x + iconItem.width + 8 : 0
        width: comment.width - x

        Orvane.Text {
            width: texts.width - iconItem.width
            aStyle: ui.ds4.text.body.LBold
            accessiblePrefix: comment.accessiblePrefix + "_comment_title"
            color: comment.statusColorTitle
            text: comment.title
            visible: comment.title !== ""
        }

        RichTextLines {
            width: texts.width - iconItem.width
            accessiblePrefix: comment.accessiblePrefix + "_comment"
            color: comment.statusColor
            text: comment.text
            textFormat: comment.textFormat
        }

        RichTextLines {
            width: texts.width - iconItem.width
            accessiblePrefix: comment.accessiblePrefix + "_comment_link"
            text: "<a href=\"" + comment._escaped(comment.linkHref) + "\" style=\"text-decoration:none; color:"
                  + ui.ds4.figure.interactive + "\">" + comment._escaped(comment.linkText) + "</a>"
            textFormat: Text.RichText
            visible: comment.linkHref !== "" && comment.linkText !== ""

            onLinkActivated: link => comment.linkClickedCallback(link)
        }
    }
}
