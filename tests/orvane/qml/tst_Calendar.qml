import QtQuick
import QtTest
import Orvane as Orvane

// The month calendar driven by a store; `rootStore` gives its locale, as the application's
// context object would.
Item {
    id: testCase

    // The context object the calendar reads its locale from.
    property QtObject rootStore: QtObject {
        property var locale: Qt.locale("en_US")
    }

    width: 500
    height: 400

    TestCase {
        name: "Calendar"
        when: windowShown

        Component {
            id: store

            QtObject {
                property date dateTime: new Date(Date.UTC(2024, 2, 14, 12, 0))  // 14 March 2024
                property var daysWithRecords: [new Date(Date.UTC(2024, 2, 5, 23, 30)), new Date(Date.UTC(2024, 2, 14, 8))]
                property int previousCalls: 0
                property int nextCalls: 0

                function previousMonth() {
                    previousCalls += 1
                }

                function nextMonth() {
                    nextCalls += 1
                }
            }
        }

        Component {
            id: calendar

            Orvane.Calendar {}
        }

        function findAll(item, predicate, found) {
            found = found || []
            if (predicate(item))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                findAll(item.children[i], predicate, found)
            return found
        }

        function cellsOf(item) {
            return findAll(item, child => child.calendarDayState !== undefined && child.day !== undefined)
        }

        function cellOf(item, day, state) {
            return cellsOf(item).find(cell => cell.day === String(day) && (state === undefined || cell.calendarDayState === state))
        }

        function makeCalendar() {
            const model = createTemporaryObject(store, testCase)
            const item = createTemporaryObject(calendar, testCase, { store: model })
            waitForRendering(item)
            return item
        }

        function init() {
            testCase.rootStore.locale = Qt.locale("en_US")
        }

        function test_startsOnTheStoresDayWithNeighbouringDaysDimmed() {
            const item = makeCalendar()
            compare(item.height, 312)
            compare(item.width, 500)
            const states = ui.ds4.calendarDayState
            const cells = cellsOf(item)
            compare(cells.length, 42)
            compare(cells.filter(cell => cell.calendarDayState === states.SELECTED).map(cell => cell.day), ["14"])
            compare(cells.filter(cell => cell.calendarDayState === states.DEFAULT).length, 30)
            compare(cells[0].calendarDayState, states.INACTIVE, "25 February leads the grid")
            compare(cells[0].day, "25")
            compare(cells[41].calendarDayState, states.INACTIVE)
            const title = findAll(item, child => child.text === "March 2024")
            compare(title.length, 1)
        }

        function test_clickingADayOfTheNextMonthSelectsIt() {
            const item = makeCalendar()
            const states = ui.ds4.calendarDayState
            const second = cellOf(item, 2, states.INACTIVE)
            mouseClick(second)
            compare(item.selectedDate.getUTCMonth(), 3)
            compare(item.selectedDate.getUTCDate(), 2)
            compare(second.calendarDayState, states.SELECTED)
            compare(cellOf(item, 14).calendarDayState, states.DEFAULT)
            compare(item.store.nextCalls, 0, "picking a day does not change the month")
        }

        function test_eventDotsFollowTheUtcDayAndHideOnSelection() {
            const item = makeCalendar()
            const fifth = cellOf(item, 5, ui.ds4.calendarDayState.DEFAULT)
            verify(fifth.hasEvent, "a recording late on the 5th (UTC) marks the 5th")
            verify(!cellOf(item, 6, ui.ds4.calendarDayState.DEFAULT).hasEvent)
            const dot = findAll(fifth, child => child.width === 4 && child.height === 4)[0]
            verify(dot.visible)

            const fourteenth = cellOf(item, 14)
            verify(fourteenth.hasEvent)
            verify(!findAll(fourteenth, child => child.width === 4 && child.height === 4)[0].visible,
                   "the selected day shows no dot")

            item.selectedDate = new Date(Date.UTC(2024, 2, 5, 1, 0))
            compare(fifth.calendarDayState, ui.ds4.calendarDayState.SELECTED, "the time of day does not count")
        }

        function test_firstColumnFollowsTheLocale_data() {
            return [
                { tag: "en_US", locale: "en_US", firstDay: "Sun", firstCell: "25" },
                { tag: "de_DE", locale: "de_DE", firstDay: "Mo", firstCell: "26" }
            ]
        }

        function test_firstColumnFollowsTheLocale(data) {
            testCase.rootStore.locale = Qt.locale(data.locale)
            const item = makeCalendar()
            const weekdays = findAll(item, child => child.shortName !== undefined)
                .sort((a, b) => a.x - b.x)
            compare(weekdays.length, 7)
            verify(weekdays[0].text.startsWith(data.firstDay), weekdays[0].text)
            compare(cellsOf(item)[0].day, data.firstCell)
        }

        function test_chevronsAskTheStoreOnce() {
            const item = makeCalendar()
            const buttons = findAll(item, child => child.isCheckbox !== undefined).sort((a, b) => a.x - b.x)
            compare(buttons.length, 2)
            mouseClick(buttons[0])
            compare(item.store.previousCalls, 1)
            compare(item.store.nextCalls, 0)
            mouseClick(buttons[1])
            compare(item.store.nextCalls, 1)
            compare(item.selectedDate.getUTCDate(), 14, "nothing else changes")
        }

        function test_monthFollowsTheStore() {
            const item = makeCalendar()
            item.store.dateTime = new Date(Date.UTC(2024, 3, 10, 12, 0))
            verify(findAll(item, child => child.text === "April 2024").length === 1)
            compare(cellOf(item, 30, ui.ds4.calendarDayState.DEFAULT).day, "30")
            verify(!cellsOf(item).some(cell => cell.day === "31" && cell.calendarDayState === ui.ds4.calendarDayState.DEFAULT))
        }
    }
}
