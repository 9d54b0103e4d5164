import QtQuick
import QtTest
import OrvaneTests
import Orvane.Controls as OrvaneControls
import "../Controls/Find.js" as Find

// The folder tabs: tab layout and colours, selection, the underline, the disabled and hidden
// strip, and reordering by press-and-hold and drag against a ListModel.
Item {
    id: testCase

    width: 640
    height: 200

    TestCase {
        name: "Folders"
        when: windowShown

        Component {
            id: host

            Item {
                property alias strip: strip
                property alias tabs: tabs
                property alias keyTaker: keyTaker
                property var selections: []
                property var moves: []
                property int rightPresses: 0

                width: 600
                height: 100

                // Beneath the strip: counts the right presses that the strip leaves alone.
                MouseArea {
                    anchors.fill: parent
                    acceptedButtons: Qt.RightButton
                    onPressed: rightPresses += 1
                }

                ListModel {
                    id: tabs

                    ListElement { name: "Alpha" }
                    ListElement { name: "Beta"; badge: "3" }
                    ListElement { name: "Gamma"; icon: "qrc:/qt/qml/Orvane/graphics/icons/Video-S.svg" }
                    ListElement { name: "Delta" }
                }

                // Holds the keyboard focus; records the keys that reach it, modifiers aside.
                Item {
                    id: keyTaker

                    property var keys: []

                    Keys.onPressed: event => {
                        if (event.key !== Qt.Key_Alt)
                            keys.push(event.key)
                    }
                }

                OrvaneControls.Folders {
                    id: strip

                    accessiblePrefix: "folders"
                    model: tabs
                    changeCurrentIndexCallback: index => {
                        selections.push(index)
                        strip.currentIndex = index
                    }
                    moveCallback: (from, to) => moves.push([from, to])
                }
            }
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        function cleanup() {
            TestClock.release()
        }

        function make(properties) {
            mouseMove(testCase, 630, 190)
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.strip[name] = properties[name]
            waitForItemPolished(view(item.strip))
            return item
        }

        function view(strip) {
            return strip.children[2].children[1]
        }

        function underline(strip) {
            return view(strip).children[view(strip).children.length - 1]
        }

        function tab(strip, name) {
            return Find.byName(strip, "folders_delegate_" + name + "_folder_area")
        }

        function names(model) {
            const result = []
            for (let i = 0; i < model.count; ++i)
                result.push(model.get(i).name)
            return result
        }

        // Presses a tab and holds it until its mouse area reports the press held (after the
        // list's press delay and the hold), which picks the tab up where reordering is on.
        function pickUp(strip, name) {
            const t = tab(strip, name)
            const held = createTemporaryObject(spyOf, testCase, { target: t.children[0], signalName: "pressAndHold" })
            mousePress(t, t.width / 2, 20)
            tryCompare(held, "count", 1)
            return t
        }

        // Moves the pointer, held down, in small steps to (x, 20) of the list.
        function dragTo(strip, fromX, toX) {
            const step = toX > fromX ? 4 : -4
            for (let x = fromX; step > 0 ? x < toX : x > toX; x += step)
                mouseMove(view(strip), x, 20, -1, Qt.LeftButton)
            mouseMove(view(strip), toX, 20, -1, Qt.LeftButton)
        }

        function centreX(strip, t) {
            return t.mapToItem(view(strip), t.width / 2, 0).x
        }

        function test_tabLayoutAndColours() {
            const item = make({})
            const alpha = tab(item.strip, "Alpha")
            const beta = tab(item.strip, "Beta")
            const alphaText = Find.byName(item.strip, "folders_delegate_Alpha_folder_text")
            const betaText = Find.byName(item.strip, "folders_delegate_Beta_folder_text")
            const badge = Find.byName(item.strip, "folders_delegate_Beta_folder_badge_area")
            compare(alpha.width, alphaText.width, "a tab of its name only")
            compare(beta.width, betaText.width + 4 + badge.width)
            compare(beta.x, alpha.x + alpha.width + 16)
            compare(alpha.mapToItem(item.strip, 0, 0).x, 16)
            verify(Qt.colorEqual(alphaText.color, ui.ds4.figure.interactive))
            verify(Qt.colorEqual(betaText.color, ui.ds4.figure.secondary))
            compare(item.strip.height, 40)
            compare([underline(item.strip).x, underline(item.strip).width, underline(item.strip).height], [0, alpha.width, 2])
            compare(Find.byName(item.strip, "folders_delegate_Alpha_folder_badge_area").visible, false)
        }

        function test_iconBeforeTheName() {
            const item = make({})
            const gamma = tab(item.strip, "Gamma")
            const icon = Find.byName(item.strip, "folders_delegate_Gamma_folder_icon")
            verify(icon.visible)
            compare(gamma.width, 16 + 4 + Find.byName(item.strip, "folders_delegate_Gamma_folder_text").width)
        }

        function test_emptyModel() {
            const item = make({ model: [] })
            compare(view(item.strip).count, 0)
            tryCompare(underline(item.strip), "width", 0)
        }

        function test_pressSelectsOnPressAndRelease() {
            const item = make({})
            const beta = tab(item.strip, "Beta")
            mouseClick(beta, 10, 20)
            compare(item.selections, [1, 1])
            compare(item.strip.currentIndex, 1)
            // A whole number: the fraction of the tab's x is cut off.
            tryCompare(underline(item.strip), "x", Math.trunc(beta.x))
            compare(underline(item.strip).width, beta.width)
        }

        function test_rightPressDoesNothing() {
            const item = make({ dragnDrop: true })
            const beta = tab(item.strip, "Beta")
            mousePress(beta, 10, 20, Qt.RightButton)
            // The list holds every press for its press delay; no tab takes this one then.
            tryCompare(item, "rightPresses", 1)
            mouseRelease(beta, 10, 20, Qt.RightButton)
            compare(item.selections, [])
            compare(names(item.tabs), ["Alpha", "Beta", "Gamma", "Delta"])
        }

        function test_arrayModelShowsAndSelects() {
            const item = make({ model: [{ name: "Inbox", badge: "12" }, { name: "Sent" }] })
            const sent = tab(item.strip, "Sent")
            verify(Find.byName(item.strip, "folders_delegate_Inbox_folder_badge_area").visible)
            mouseClick(sent, 10, 20)
            compare(item.strip.currentIndex, 1)
            item.strip.dragnDrop = true
            const inbox = pickUp(item.strip, "Inbox")
            dragTo(item.strip, centreX(item.strip, inbox), 400)
            mouseRelease(view(item.strip), 400, 20)
            compare(item.moves, [], "an array cannot be reordered")
        }

        function test_hiddenStripHasNoCurrentTab() {
            const item = make({ currentIndex: 2 })
            item.strip.visible = false
            compare(view(item.strip).currentIndex, -1)
            tryCompare(underline(item.strip), "width", 0)
            item.strip.visible = true
            compare(view(item.strip).currentIndex, 2)
        }

        function test_disabledStrip() {
            const item = make({ isEnabled: false, dragnDrop: true })
            const beta = tab(item.strip, "Beta")
            compare(view(item.strip).opacity, ui.disabledOpacity)
            compare(underline(item.strip).opacity, ui.disabledOpacity, "on top of the list's")
            compare(beta.Accessible.checkable, false)
            compare(beta.children[0].cursorShape, Qt.ArrowCursor)
            // After its press delay the list hands the press on: past the disabled tab, which so
            // starts no hold, to the strip beneath.
            mousePress(beta, beta.width / 2, 20)
            tryCompare(item.strip.children[2].children[0], "pressed", true)
            compare(beta.children[0].pressed, false)
            mouseRelease(beta, beta.width / 2, 20)
            beta.Accessible.pressAction()
            compare(item.selections, [])
        }

        function test_accessiblePressSelects() {
            const item = make({})
            const gamma = tab(item.strip, "Gamma")
            compare(item.strip.Accessible.name, "folders_area")
            verify(gamma.Accessible.checkable)
            gamma.Accessible.pressAction()
            compare(item.selections, [2])
        }

        function test_holdWithoutDragnDropOnlySelects() {
            const item = make({})
            const beta = pickUp(item.strip, "Beta")
            compare(beta.children[0].drag.target, null)
            compare(beta.children[0].cursorShape, Qt.PointingHandCursor)
            mouseRelease(beta, beta.width / 2, 20)
            compare(item.moves, [])
            compare(item.selections, [1, 1])
        }

        function test_holdAndReleaseWithoutMoving() {
            const item = make({ dragnDrop: true })
            const beta = pickUp(item.strip, "Beta")
            compare(beta.children[0].cursorShape, Qt.ClosedHandCursor, "the tab is picked up")
            mouseRelease(beta, beta.width / 2, 20)
            compare(beta.children[0].cursorShape, Qt.PointingHandCursor)
            compare(item.moves, [])
            compare(item.selections, [1, 1])
        }

        // Each middle passed moves the tab in the model; the drop reports the whole move once.
        function test_dragTwoPlacesRight() {
            const item = make({ dragnDrop: true })
            const alpha = tab(item.strip, "Alpha")
            const gamma = tab(item.strip, "Gamma")
            const start = centreX(item.strip, alpha)
            // The dragged row starts to follow once the pointer has moved the drag distance.
            const target = start + (gamma.x + gamma.width / 2 + 3) - (alpha.x + alpha.width) + Qt.styleHints.startDragDistance
            const orders = []
            item.tabs.rowsMoved.connect(() => orders.push(names(item.tabs).join(",")))
            const row = alpha.children[0].children[0]
            pickUp(item.strip, "Alpha")
            dragTo(item.strip, start, target)
            compare(orders, ["Beta,Alpha,Gamma,Delta", "Beta,Gamma,Alpha,Delta"])
            compare(item.moves, [], "nothing is reported before the drop")
            compare(row.parent, view(item.strip), "the row is carried in the list's own coordinates")
            compare(underline(item.strip).x, Math.trunc(row.x), "the underline travels with the dragged tab")
            mouseRelease(view(item.strip), target, 20)
            compare(item.moves, [[0, 2]])
            compare(item.selections[item.selections.length - 1], 2)
            compare(item.strip.currentIndex, 2)
        }

        function test_dragThereAndBack() {
            const item = make({ dragnDrop: true })
            const alpha = tab(item.strip, "Alpha")
            const beta = tab(item.strip, "Beta")
            const start = centreX(item.strip, alpha)
            pickUp(item.strip, "Alpha")
            dragTo(item.strip, start, start + beta.width + 16)
            compare(names(item.tabs), ["Beta", "Alpha", "Gamma", "Delta"])
            dragTo(item.strip, start + beta.width + 16, start - 10)
            compare(names(item.tabs), ["Alpha", "Beta", "Gamma", "Delta"])
            mouseRelease(view(item.strip), start - 10, 20)
            compare(item.moves, [])
        }

        function test_dragPastTheEndGoesLast() {
            const item = make({ dragnDrop: true })
            const beta = tab(item.strip, "Beta")
            const start = centreX(item.strip, beta)
            pickUp(item.strip, "Beta")
            dragTo(item.strip, start, view(item.strip).width - 10)
            compare(names(item.tabs), ["Alpha", "Gamma", "Delta", "Beta"])
            mouseRelease(view(item.strip), view(item.strip).width - 10, 20)
            compare(item.moves, [[1, 3]])
        }

        function test_changingDragnDropDropsTheDrag() {
            const item = make({ dragnDrop: true })
            const alpha = tab(item.strip, "Alpha")
            const beta = tab(item.strip, "Beta")
            const start = centreX(item.strip, alpha)
            pickUp(item.strip, "Alpha")
            dragTo(item.strip, start, start + beta.width + 16)
            item.strip.dragnDrop = false
            compare(item.moves, [[0, 1]])
            compare(alpha.children[0].cursorShape, Qt.PointingHandCursor)
            mouseRelease(view(item.strip), start + beta.width + 16, 20)
            compare(item.moves, [[0, 1]])
        }

        // The standard line-navigation keys of this platform (Home, End, Alt+Left, Alt+Right).
        function test_keysAreSwallowedDuringADrag() {
            const item = make({ dragnDrop: true })
            item.keyTaker.forceActiveFocus()
            const keys = [[Qt.Key_Home, Qt.NoModifier], [Qt.Key_End, Qt.NoModifier],
                          [Qt.Key_Left, Qt.AltModifier], [Qt.Key_Right, Qt.AltModifier]]
            const alpha = pickUp(item.strip, "Alpha")
            keys.forEach(key => keyClick(key[0], key[1]))
            compare(item.keyTaker.keys, [])
            mouseRelease(alpha, alpha.width / 2, 20)
            keys.forEach(key => keyClick(key[0], key[1]))
            compare(item.keyTaker.keys, keys.map(key => key[0]))
        }

        function test_autoScrollAtTheEdge() {
            const item = make({ dragnDrop: true })
            for (const name of ["Epsilon", "Zeta", "Eta", "Theta", "Iota", "Kappa", "Lambda"])
                item.tabs.append({ name: name })
            item.strip.width = 300
            waitForItemPolished(view(item.strip))
            const list = view(item.strip)
            verify(list.contentWidth > list.width)
            const beta = tab(item.strip, "Beta")
            const start = centreX(item.strip, beta)
            pickUp(item.strip, "Beta")
            verify(TestClock.take())
            dragTo(item.strip, start, list.width - 5)
            const before = list.contentX
            TestClock.advance(100)
            // Tabs that the dragged one passes may shift the list's origin by a fraction of a pixel.
            fuzzyCompare(list.contentX, before + 50, 1, "the strip scrolls by itself, 2 ms a pixel")
            mouseRelease(list, list.width - 5, 20)
            const stoppedAt = list.contentX
            TestClock.advance(100)
            compare(list.contentX, stoppedAt, "the drop stops the scroll")
            verify(item.moves.length === 1 && item.moves[0][0] === 1 && item.moves[0][1] > 2, JSON.stringify(item.moves))
        }

        function test_underlineFollowsAFlickWithoutLag() {
            const item = make({})
            for (const name of ["Epsilon", "Zeta", "Eta", "Theta", "Iota", "Kappa", "Lambda"])
                item.tabs.append({ name: name })
            item.strip.width = 300
            waitForItemPolished(view(item.strip))
            const list = view(item.strip)
            const alpha = tab(item.strip, "Alpha")
            mousePress(list, 200, 20)
            for (let x = 196; x >= 100; x -= 8) {
                mouseMove(list, x, 20, -1, Qt.LeftButton)
                if (list.dragging)
                    compare(underline(item.strip).x, alpha.x - list.contentX)
            }
            verify(list.contentX > 0)
            mouseRelease(list, 100, 20)
        }
    }
}
