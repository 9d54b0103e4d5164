import QtQuick
import Orvane as Orvane

// Internal: the content row of the rectangular contained and text buttons. An optional S icon
// and one bold line of label, 8 px apart, the label taking its natural width as far as
// `availableWidth` allows and elided at the right beyond it. The icon hides while loading.
Row {
    id: rectButtonContent

    // The control's prefix followed by "_button"; the icon and the text add their own suffix.
    property string accessiblePrefix: ""
    // Room for the icon, its spacing and the label.
    property real availableWidth: 0
    property url icon
    property bool isLoading: false
    property string text: ""
    property color textColor
    readonly property bool iconShown: icon.toString() !== "" && !isLoading
    readonly property real iconWidth: iconShown ? iconItem.width : 0
    // The label's width on one line at its natural size.
    readonly property real naturalTextWidth: fakeText.width

    spacing: 8

    Orvane.Icon {
        id: iconItem

        anchors.verticalCenter: parent.verticalCenter
        accessiblePrefix: rectButtonContent.accessiblePrefix
        color: rectButtonContent.textColor
        iconSize: ui.ds4.iconSize.S
        source: rectButtonContent.icon
        visible: rectButtonContent.iconShown
    }

    // A Row neither lays out nor spaces an item of width 0, so an empty label takes no room.
    Item {
        height: parent.height
        width: Math.max(0, Math.min(fakeText.width, rectButtonContent.availableWidth
                                    - (rectButtonContent.iconShown ? iconItem.width + rectButtonContent.spacing : 0)))

        Orvane.Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            aStyle: ui.ds4.text.button.SBold
            accessiblePrefix: rectButtonContent.accessiblePrefix
            color: rectButtonContent.textColor
            hasElide: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: rectButtonContent.text
            wrapMode: Text.NoWrap
        }

        // Measures the label's natural one-line width; never drawn.
        Orvane.Text {
            id: fakeText

            aStyle: ui.ds4.text.button.SBold
            text: rectButtonContent.text
            visible: false
            wrapMode: Text.NoWrap
        }
    }
}
