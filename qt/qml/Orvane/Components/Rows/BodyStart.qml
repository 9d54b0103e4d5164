import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A left-aligned body text across the whole width, coloured by status, in plain or rich text,
// as tall as its lines. Passive.
OrvaneComponents.OrvaneComponent {
    id: bodyStart

    property string text: ""
    property var textFormat: Text.PlainText

    __version__: 4.9
    color: ui.ds4.figure.transparent
    interactive: false
    width: parent ? parent.width : 0
    height: textItem.height

    Orvane.Text {
        id: textItem

        width: bodyStart.width
        aStyle: ui.ds4.text.body.LRegular
        accessiblePrefix: bodyStart.accessiblePrefix
        color: {
            switch (bodyStart.status) {
            case ui.ds4.status.ATTENTION:
                return ui.ds4.figure.attention
            case ui.ds4.status.SECONDARY:
                return ui.ds4.figure.secondary
            default:
                return ui.ds4.figure.base
            }
        }
        text: bodyStart.text
        textFormat: bodyStart.textFormat
    }
}
