import QtQuick
import Orvane as Orvane

// The base of the library's controls: the properties they share and a full-size mouse area
// beneath everything a control declares. Controls are disabled through `isEnabled`; the item's
// own `enabled` is hidden behind a read-only true, so a control's items always stay enabled.
Item {
    id: orvaneControl

    // Design version of the control; every control sets its own.
    property var __version__: 4.9
    property string accessiblePrefix: ""
    readonly property bool enabled: true
    // False: the base area takes the left presses that reach the control's background. True:
    // they go on to the items behind the control.
    property bool hasEvents: false
    property bool isEnabled: true
    property bool isLoading: false
    // Read by the control's owner, which derives `isEnabled` from its own state and this value.
    property var stateBehavior: ui.ds4.stateBehavior.INHERITED
    property var status: ui.ds4.status.DEFAULT

    // Keeps presses from the items behind the control while the control's own area ignores them
    // (a disabled control). Left button only; never hover, wheel or other buttons.
    Orvane.MouseArea {
        cursorShape: Qt.ArrowCursor
        enabled: !orvaneControl.hasEvents
        hoverEnabled: false
    }
}
