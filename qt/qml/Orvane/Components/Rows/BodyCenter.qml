import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A centred body text across the whole width, coloured by status, as tall as its lines. Passive.
OrvaneComponents.OrvaneComponent {
    id: bodyCenter

    property string text: ""

    __version__: 4.9
    color: ui.ds4.figure.transparent
    interactive: false
    width: parent ? parent.width : 0
    height: textItem.height

    Orvane.Text {
        id: textItem

        width: bodyCenter.width
        aStyle: ui.ds4.text.body.LRegular
        accessiblePrefix: bodyCenter.accessiblePrefix
        color: {
            switch (bodyCenter.status) {
            case ui.ds4.status.SECONDARY:
                return ui.ds4.figure.secondary
            case ui.ds4.status.ATTENTION:
                return ui.ds4.figure.attention
            case ui.ds4.status.WARNING:
                return ui.ds4.figure.warningContrast
            case ui.ds4.status.POSITIVE:
                return ui.ds4.figure.positiveContrast
            case ui.ds4.status.HAZARD:
                return ui.ds4.figure.hazard
            case ui.ds4.status.NOT_IMPORTANT:
                return ui.ds4.figure.nonessential
            default:
                return ui.ds4.figure.base
            }
        }
        horizontalAlignment: Text.AlignHCenter
        text: bodyCenter.text
    }
}
