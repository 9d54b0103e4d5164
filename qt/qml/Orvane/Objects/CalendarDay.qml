import QtQuick
import Orvane as Orvane

// One day cell of a month calendar: the day of the month in a circle that fills when the day is
// picked, dimmed for days of the neighbouring months, with a dot below for days with events.
Item {
    id: calendarDay

    property var __version__: 4.14
    property int calendarDayState: ui.ds4.calendarDayState.DEFAULT
    property string day: ""
    property bool hasEvent: false
    property var accessiblePrefix: ""

    readonly property bool isSelected: calendarDayState === ui.ds4.calendarDayState.SELECTED

    width: 60
    height: 40

    Rectangle {
        width: 32
        height: 32
        radius: 16
        anchors.centerIn: parent
        color: calendarDay.isSelected ? ui.ds4.figure.interactive : "transparent"

        Accessible.name: calendarDay.accessiblePrefix + "_day_area"
        Accessible.role: Accessible.Grouping

        Orvane.Text {
            anchors.centerIn: parent
            aStyle: ui.ds4.text.body.LRegular
            accessiblePrefix: calendarDay.accessiblePrefix + "_day"
            horizontalAlignment: Text.AlignHCenter
            text: calendarDay.day
            color: {
                switch (calendarDay.calendarDayState) {
                case ui.ds4.calendarDayState.SELECTED:
                    return ui.ds4.figure.inverted
                case ui.ds4.calendarDayState.INACTIVE:
                    return ui.ds4.figure.disabled
                default:
                    return ui.ds4.figure.base
                }
            }
        }
    }

    Rectangle {
        width: 4
        height: 4
        radius: 2
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        color: ui.ds4.figure.interactive
        visible: calendarDay.hasEvent && !calendarDay.isSelected

        Accessible.name: calendarDay.accessiblePrefix + "_event_dot"
        Accessible.role: Accessible.Grouping
    }
}
