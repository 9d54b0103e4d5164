import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents

// A section caption in capitals at the left edge; it wraps and the row grows with it.
OrvaneComponents.OrvaneComponent {
    id: titleLeftAlign

    property string title: ""

    __version__: 4.8
    color: ui.ds4.figure.transparent
    interactive: false
    width: parent ? parent.width : 0
    height: content.height + 8

    Orvane.Text {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        width: titleLeftAlign.width
        aStyle: ui.ds4.text.special.SectionCaps
        accessiblePrefix: titleLeftAlign.accessiblePrefix + "_title"
        color: ui.ds4.figure.secondary
        isEnabled: titleLeftAlign.isEnabled
        text: titleLeftAlign.title
    }
}
