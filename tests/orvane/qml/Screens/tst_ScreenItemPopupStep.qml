import QtQuick
import QtTest
import OrvaneTests
import Orvane.Screens as OrvaneScreens

// Multi-step popups: pushing and going back through the chain of steps with their slides, the
// step heights, and the changes checker.
Item {
    id: testCase

    property real maxPopupHeight: 900

    width: 1000
    height: 1000

    QtObject {
        id: window

        property int flags: Qt.Window

        function startSystemMove() {}
    }

    Component {
        id: steppedPopup

        OrvaneScreens.ScreenItemPopupSmall {
            destructOnClose: false
            firstStep: Qt.resolvedUrl("steps/PageStep.qml")
        }
    }

    Component {
        id: checker

        OrvaneScreens.ChangesChecker {
            property int first: 1
            property string second: "a"

            listeningValues: [first, second]
        }
    }

    TestCase {
        name: "ScreenItemPopupStep"
        when: windowShown

        readonly property url page: Qt.resolvedUrl("steps/PageStep.qml")

        function init() {
            testCase.maxPopupHeight = 900
            consoleLog.clear()
            verify(TestClock.take())
        }

        function cleanup() {
            TestClock.release()
        }

        // Opens a popup and lets its 200 ms fade end.
        function openPopup(properties) {
            const item = createTemporaryObject(steppedPopup, testCase, properties || {})
            item.open()
            TestClock.advance(200)
            verify(item.opened)
            return item
        }

        // Pushes a page titled `title` and lets its 200 ms slide end.
        function push(item, title) {
            const before = item.currentStepIndex
            item.setChild(page, { title: title })
            TestClock.advance(200)
            compare(item.currentStepIndex, before + 1)
        }

        function test_oneStep() {
            const item = openPopup()
            compare(item.child.stepCounter, 0)
            compare(item.child.headerTitle, "page")
            compare(item.title, "page")
            compare(item.currentStepIndex, 0)
            verify(item.currentChild === item.child)
        }

        function test_pushSlidesTheNextStepIn() {
            const item = openPopup()
            const first = item.child
            verify(first.setChild(page, { title: "second" }))
            const second = first.child
            verify(second !== null)
            verify(second.activeFocus)
            compare(item.title, "second", "the title follows from the moment of loading")
            verify(!first.hasChild)
            verify(!first.setChild(page, { title: "refused" }), "a push during a slide is refused")
            compare(first.child, second)
            TestClock.advance(100)
            compare(first.children[0].x, -250, "half way")
            verify(!first.hasChild)
            TestClock.advance(100)
            verify(first.hasChild)
            compare(item.currentStepIndex, 1)
            verify(item.currentChild === second)
            compare(first.children[0].x, -500, "the first page has slid out to the left")
        }

        function test_pushOnTheFirstStepGoesOnTopOfTheChain() {
            const item = openPopup()
            push(item, "second")
            const second = item.child.child
            verify(item.child.setChild(page, { title: "third" }))
            verify(second.child !== null)
            compare(second.child.title, "third")
            TestClock.advance(200)
            compare(item.currentStepIndex, 2)
            compare(item.title, "third")
        }

        function test_goBackTwoStepsFromThree() {
            const item = openPopup()
            push(item, "second")
            push(item, "third")
            const first = item.child
            const second = first.child
            item.goBack(2)
            compare(second.child, null, "the third step goes at once")
            verify(first.child !== null, "the second step still slides out")
            TestClock.advance(199)
            verify(first.child !== null)
            TestClock.advance(1)
            compare(first.child, null)
            compare(item.currentStepIndex, 0)
            compare(item.title, "page")
        }

        // Going back further than the chain reaches stops at the first step without a slide.
        function test_goBackBeyondTheFirstStep() {
            const item = openPopup()
            push(item, "second")
            const first = item.child
            const second = first.child
            second.goBack(5)
            TestClock.advance(0)
            compare(first.child, null, "at once")
            compare(first.children[0].x, 0)
            first.setChild(page, { title: "again" })
            TestClock.advance(199)
            verify(!first.hasChild, "later slides take their 200 ms again")
            TestClock.advance(1)
            verify(first.hasChild)
        }

        function test_stepHeight_data() {
            return [
                { tag: "at least the minimum", pageHeight: 300, minimum: 700, room: 900, height: 700 },
                { tag: "no minimum", pageHeight: 300, minimum: 0, room: 900, height: 300 },
                { tag: "at most the room", pageHeight: 300, minimum: 700, room: 600, height: 600 },
                { tag: "a page without a height takes the room", pageHeight: 0, minimum: 0, room: 800, height: 800 }
            ]
        }

        function test_stepHeight(data) {
            testCase.maxPopupHeight = data.room
            const item = openPopup({ minStepHeight: data.minimum })
            item.child.pageHeight = data.pageHeight
            compare(item.child.height, data.height)
            compare(item.height, data.height)
        }

        function test_chainTakesTheHeightOfTheLastStep() {
            const item = openPopup({ minStepHeight: 0 })
            item.setChild(page, { title: "second", pageHeight: 500 })
            compare(item.height, 500, "from the start of the forward slide")
            TestClock.advance(200)
            compare(item.currentStepIndex, 1)
            item.goBack()
            compare(item.height, 500, "until the back slide ends")
            TestClock.advance(199)
            compare(item.height, 500)
            TestClock.advance(1)
            compare(item.height, 300)
        }

        function test_nextStepOfAnotherTypeIsReportedAndKept() {
            const item = openPopup()
            item.child.setChild(Qt.resolvedUrl("steps/PlainPage.qml"))
            compare(consoleLog.errorCount("qrc :: ERROR :: Child of ScreenItemPopupStep must have a ScreenItemPopupStep type."), 1)
            verify(item.child.child !== null)
            verify(!item.child.child.activeFocus)
        }

        function test_changesChecker() {
            const item = createTemporaryObject(checker, testCase)
            verify(!item.hasChanges)
            item.first = 2
            verify(item.hasChanges)
            item.first = 1
            verify(!item.hasChanges)
            item.second = "b"
            item.changeInitialValues()
            verify(!item.hasChanges)
            compare(item.initialValues, [1, "b"])
        }

        function test_changesCheckerComparesJsonTexts_data() {
            return [
                { tag: "same members in another order", initial: { a: 1, b: 2 }, live: { b: 2, a: 1 }, changed: true },
                { tag: "undefined member left out", initial: { a: 1 }, live: { a: 1, b: undefined }, changed: false },
                { tag: "function in an array is null", initial: [null], live: [function () {}], changed: false }
            ]
        }

        function test_changesCheckerComparesJsonTexts(data) {
            const item = createTemporaryObject(checker, testCase)
            item.initialValues = data.initial
            item.listeningValues = data.live
            compare(item.hasChanges, data.changed)
        }

        function test_changesCheckerMissesChangesInPlace() {
            const item = createTemporaryObject(checker, testCase)
            const values = [1]
            item.listeningValues = values
            item.changeInitialValues()
            values[0] = 2
            verify(!item.hasChanges)
        }
    }
}
