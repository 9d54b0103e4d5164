import QtQuick
import Orvane as Orvane
import Orvane.Components as OrvaneComponents
import Orvane.Controls as OrvaneControls

// A settings row with a title, an optional subtitle and an on/off switch at the right edge. The
// switch shows `isChecked`; a toggle calls `onSwitchCallback`, which by default flips it. A host
// that owns the state puts its own callback there and binds `isChecked` to its model.
OrvaneComponents.OrvaneComponent {
    id: settingsSwitch

    property bool dropBinding: false
    property bool isChecked: false
    property var onSwitchCallback: function () {
        settingsSwitch.isChecked = !settingsSwitch.isChecked
    }
    property string subtitle: ""
    property var switchStatus: ui.ds4.status.DEFAULT
    property string title: ""

    __version__: 4.8
    interactive: false
    width: parent ? parent.width : 0
    height: content.height + (subtitleSettingsSwitch.visible ? 24 : 30)

    // Freezes a binding that the host put on `isChecked` at its value of this moment.
    Component.onCompleted: {
        if (dropBinding)
            isChecked = isChecked
    }

    Column {
        id: content

        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: switchIconControl.x - 16 - x

        Orvane.Text {
            id: titleSettingsSwitch

            width: content.width
            aStyle: ui.ds4.text.body.LRegular
            accessiblePrefix: settingsSwitch.accessiblePrefix + "_settings_switch_title"
            isEnabled: settingsSwitch.isEnabled
            text: settingsSwitch.title
        }

        Orvane.Text {
            id: subtitleSettingsSwitch

            width: content.width
            accessiblePrefix: settingsSwitch.accessiblePrefix + "_settings_switch_subtitle"
            color: ui.ds4.figure.secondary
            isEnabled: settingsSwitch.isEnabled
            text: settingsSwitch.subtitle
            visible: settingsSwitch.subtitle !== ""
        }
    }

    OrvaneControls.Switch {
        id: switchIconControl

        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        accessiblePrefix: settingsSwitch.accessiblePrefix + "_settings_toggle"
        checked: settingsSwitch.isChecked
        isEnabled: settingsSwitch.isEnabled
        status: settingsSwitch.switchStatus

        onToggled: settingsSwitch.onSwitchCallback()
    }
}
