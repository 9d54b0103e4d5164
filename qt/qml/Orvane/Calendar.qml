import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane as Orvane
import Orvane.Controls as OrvaneControls
import Orvane.Objects as OrvaneObjects

// A month calendar for picking one day. The month on show, the navigation and the days with
// recordings belong to `store`; the locale comes from the context object `rootStore`. The
// calendar itself keeps only the picked day, `selectedDate`.
Item {
    id: calendar

    property var accessiblePrefix: ""
    property var selectedDate
    property var store

    height: 312
    width: parent ? parent.width : 0

    Component.onCompleted: selectedDate = store.dateTime

    Item {
        id: header

        anchors.horizontalCenter: parent.horizontalCenter
        width: calendar.width - 32
        height: 40

        OrvaneControls.ButtonIcon {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            accessiblePrefix: calendar.accessiblePrefix + "_previous_month"
            source: ui.icons.ChevronLeft.M
            onClicked: calendar.store.previousMonth()
        }

        Orvane.Text {
            anchors.centerIn: parent
            aStyle: ui.ds4.text.body.LBold
            accessiblePrefix: calendar.accessiblePrefix + "_month"
            color: ui.ds4.figure.base
            font.capitalization: Font.Capitalize
            text: rootStore.locale.standaloneMonthName(calendar.store.dateTime.getMonth()) + " "
                  + calendar.store.dateTime.getFullYear()
        }

        OrvaneControls.ButtonIcon {
            anchors.right: parent.right
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            accessiblePrefix: calendar.accessiblePrefix + "_next_month"
            source: ui.icons.ChevronRight.M
            onClicked: calendar.store.nextMonth()
        }
    }

    ColumnLayout {
        anchors.bottom: parent.bottom
        width: calendar.width
        height: calendar.height - header.height

        DayOfWeekRow {
            Layout.fillWidth: true
            locale: rootStore.locale

            delegate: Orvane.Text {
                required property string shortName

                aStyle: ui.ds4.text.body.SRegular
                accessiblePrefix: calendar.accessiblePrefix + "_day_of_the_week"
                color: ui.ds4.figure.secondary
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: shortName
            }
        }

        MonthGrid {
            id: grid

            // Same UTC calendar day; the time of day does not count.
            function equal(d1, d2) {
                return d1.getUTCDate() === d2.getUTCDate() && d1.getUTCMonth() === d2.getUTCMonth()
                        && d1.getUTCFullYear() === d2.getUTCFullYear()
            }

            Layout.fillWidth: true
            Layout.fillHeight: true
            locale: rootStore.locale
            month: calendar.store.dateTime.getUTCMonth()
            year: calendar.store.dateTime.getUTCFullYear()

            onClicked: date => calendar.selectedDate = date

            delegate: OrvaneObjects.CalendarDay {
                required property var model

                calendarDayState: {
                    if (grid.equal(model.date, calendar.selectedDate))
                        return ui.ds4.calendarDayState.SELECTED
                    if (model.month === grid.month)
                        return ui.ds4.calendarDayState.DEFAULT
                    return ui.ds4.calendarDayState.INACTIVE
                }
                day: model.day
                hasEvent: calendar.store.daysWithRecords.some(recorded => grid.equal(recorded, model.date))
                width: (calendar.width - 32) / 7
            }
        }
    }
}
