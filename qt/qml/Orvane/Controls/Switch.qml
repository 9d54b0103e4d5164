import QtQuick
import QtQuick.Controls as QQC
import Orvane as Orvane

// The on/off toggle: a 51 x 30 px track with a sliding knob. Its state belongs to its owner: a
// click emits `toggled` and changes nothing, and the knob slides once the owner sets `checked`.
// While the owner is busy a spinner takes the switch's place.
OrvaneControl {
    id: switchControl

    property alias checked: control.checked
    readonly property var backgroundColor: !checked ? ui.ds4.special.hole
                                                    : status === ui.ds4.status.ATTENTION ? ui.ds4.figure.attention
                                                                                         : ui.ds4.bg.low
    readonly property var knobColor: checked && status !== ui.ds4.status.ATTENTION ? ui.ds4.figure.interactive
                                                                                   : ui.ds4.special.knob

    signal toggled

    __version__: 4.10
    width: indicatorRectangle.width
    height: indicatorRectangle.height

    Orvane.Spinner {
        id: spinnerItem

        anchors.centerIn: parent
        accessiblePrefix: switchControl.accessiblePrefix
        size: ui.ds4.spinnerSize.M
        visible: switchControl.isLoading
    }

    // Only a picture: it never reacts to mouse or keyboard and never changes `checked` itself.
    QQC.Switch {
        id: control

        anchors.fill: parent
        enabled: false
        hoverEnabled: false
        // One layer, so that the opacity applies to the composed track and knob.
        layer.enabled: true
        opacity: switchControl.isEnabled ? 1 : ui.disabledOpacity
        visible: !switchControl.isLoading

        Accessible.name: switchControl.accessiblePrefix + "_switch"
        Accessible.role: Accessible.CheckBox
        Accessible.ignored: !control.visible
        Accessible.checkable: control.visible && switchControl.isEnabled
        Accessible.onToggleAction: {
            if (Accessible.checkable && switchControl.isEnabled && !switchControl.isLoading)
                switchControl.toggled()
        }

        indicator: Rectangle {
            id: indicatorRectangle

            implicitWidth: 51
            implicitHeight: 30
            radius: implicitHeight / 2
            color: switchControl.backgroundColor

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 26
                height: 26
                radius: width / 2
                x: control.checked ? parent.width - width - 2 : 2
                color: switchControl.knobColor

                Behavior on x {
                    NumberAnimation {
                        duration: 100
                    }
                }

                Behavior on color {
                    ColorAnimation {
                        duration: 100
                    }
                }
            }
        }
    }

    Orvane.MouseArea {
        id: area

        hoverEnabled: false
        isEnabled: !switchControl.isLoading && switchControl.isEnabled

        onClicked: switchControl.toggled()
        // Handled, so that the second click of a double click is not another click.
        onDoubleClicked: {}
    }
}
