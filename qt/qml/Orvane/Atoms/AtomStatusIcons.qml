import QtQuick
import Orvane as Orvane

// A wrapping line of 16-pixel status icons, each tinted by its entry's colour, followed by a
// short secondary text. `model` is an array of { source, color (optional) }.
Item {
    id: atomStatusIcons

    property var __version__: 4.9
    property var accessiblePrefix: ""
    property alias endText: endText
    property bool isEnabled: true
    property var model: []
    property string text: ""

    width: parent ? parent.width : 0
    height: visible ? flow.height + 4 : 0
    visible: (model ? model.length > 0 : false) || text !== ""

    Accessible.name: accessiblePrefix + "_atom_status_icons_area"
    Accessible.role: Accessible.Grouping

    Flow {
        id: flow

        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        spacing: 8

        Repeater {
            id: statusIcons

            model: atomStatusIcons.model

            Orvane.Icon {
                required property var modelData
                readonly property string sourceText: modelData.source ? String(modelData.source) : ""
                // The file name without its size suffix and extension: BellSound-S.svg gives
                // bellsound. Empty for an entry without a source.
                readonly property string name_of_icon: {
                    const fileName = sourceText.substring(sourceText.lastIndexOf("/") + 1)
                    return fileName.slice(0, -6).toLowerCase()
                }

                accessiblePrefix: atomStatusIcons.accessiblePrefix + "_" + name_of_icon
                color: modelData.color ? modelData.color : ui.ds4.figure.interactive
                iconSize: ui.ds4.iconSize.S
                isEnabled: atomStatusIcons.isEnabled
                source: sourceText
            }
        }

        // Not dimmed with the icons. An empty text has no width, so the flow leaves it out.
        Orvane.Text {
            id: endText

            accessiblePrefix: atomStatusIcons.accessiblePrefix + "_atom_status_icons_end"
            color: ui.ds4.figure.secondary
            height: 16
            text: atomStatusIcons.text
        }
    }
}
