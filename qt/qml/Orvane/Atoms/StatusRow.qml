import QtQuick
import Orvane as Orvane

// A full-width strip coloured by `status` with one centred line of black text, cut with an
// ellipsis when it does not fit. Optionally clickable; hidden while the text is empty.
Rectangle {
    id: statusRow

    property var __version__: 4.9
    property var accessiblePrefix: ""
    // Accepted; the row draws no icon.
    property url icon: ""
    property bool interactive: false
    property bool isEnabled: true
    // Leaves room for the row's item spacing beside the text.
    property bool isIconVisible: false
    property int status: ui.ds4.status.DEFAULT
    property string text: ""

    signal clicked

    width: parent ? parent.width : 0
    height: statusRowText.height
    color: {
        switch (status) {
        case ui.ds4.status.ATTENTION:
            return ui.ds4.figure.attention
        case ui.ds4.status.WARNING:
            return ui.ds4.figure.warningContrast
        case ui.ds4.status.INFO:
            return ui.ds4.special.human
        default:
            return ui.ds4.figure.contrast
        }
    }
    opacity: isEnabled ? 1 : ui.disabledOpacity
    visible: text !== ""

    Accessible.name: accessiblePrefix + "_status_row_area"
    Accessible.role: Accessible.Grouping
    // An assistive tool clicks only what the pointer could click.
    Accessible.onPressAction: {
        if (interactive && isEnabled)
            clicked()
    }

    Item {
        id: content

        anchors.fill: parent
        anchors.margins: 16

        Row {
            anchors.centerIn: parent
            spacing: 4

            Orvane.Text {
                id: statusRowText

                anchors.verticalCenter: parent.verticalCenter
                accessiblePrefix: statusRow.accessiblePrefix + "_status_row"
                color: ui.ds4.figure.inverted
                hasElide: true
                horizontalAlignment: Text.AlignHCenter
                text: statusRow.text
                width: Math.min(fakeText.implicitWidth, statusRow.width - 32 - (statusRow.isIconVisible ? 4 : 0))
                wrapMode: Text.NoWrap
            }
        }
    }

    // Measures the message's natural one-line width.
    Orvane.Text {
        id: fakeText

        text: statusRow.text
        visible: false
        wrapMode: Text.NoWrap
    }

    Orvane.MouseArea {
        isEnabled: statusRow.interactive && statusRow.isEnabled
        onClicked: statusRow.clicked()
    }
}
