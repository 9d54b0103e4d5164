import QtQuick
import QtTest
import Orvane as Orvane
import Orvane.Controls as OrvaneControls
import "Find.js" as Find

// The compact contained button: size from its cells, colours by status, hover that darkens only
// the default background and dims only the content, and no busy state.
Item {
    id: testCase

    width: 400
    height: 200

    TestCase {
        name: "ButtonContainedSmall"
        when: windowShown

        Component {
            id: host

            Backdrop {
                property alias button: button

                OrvaneControls.ButtonContainedSmall {
                    id: button

                    x: 50
                    y: 50
                }
            }
        }

        Component {
            id: reference

            Orvane.Text {
                aStyle: ui.ds4.text.button.SBold
                wrapMode: Text.NoWrap
            }
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        function make(properties) {
            mouseMove(testCase, 5, 5)
            const item = createTemporaryObject(host, testCase)
            for (const name in properties)
                item.button[name] = properties[name]
            waitForItemPolished(parts(item.button).content)
            return item
        }

        function parts(button) {
            const prefix = button.accessiblePrefix + "_button_contained_small"
            const background = Find.byName(button, prefix + "_area")
            return {
                background: background,
                content: background.children[0],
                icon: Find.byName(button, prefix + "_icon"),
                label: Find.byName(button, prefix + "_text")
            }
        }

        function test_sizeFollowsTheCells_data() {
            return [
                { tag: "icon and label", icon: ui.icons.Photo.M, text: "Snapshot", width: t => Math.max(t, 24) + 64 },
                { tag: "icon only", icon: ui.icons.Photo.M, text: "", width: t => 56 },
                { tag: "label only", icon: "", text: "Snapshot", width: t => Math.max(t, 24) + 32 },
                { tag: "one letter", icon: "", text: "A", width: t => 24 + 32 },
                { tag: "neither", icon: "", text: "", width: t => 0 }
            ]
        }

        function test_sizeFollowsTheCells(data) {
            const item = make({ icon: data.icon, text: data.text })
            const label = createTemporaryObject(reference, testCase, { text: data.text }).width
            compare(item.button.width, data.width(label))
            compare(item.button.height, 56)
            const p = parts(item.button)
            compare(p.background.radius, 16)
            if (data.icon !== "") {
                const icon = p.icon.mapToItem(item.button, 0, 0)
                compare(icon.x, 16)
                compare(icon.y, 16)
            }
            // The label is centred in its cell, which ends 16 px before the right edge.
            if (data.text !== "")
                compare(p.label.mapToItem(item.button, p.label.width / 2, 0).x, item.button.width - 16 - Math.max(label, 24) / 2)
        }

        function test_coloursByStatus_data() {
            return [
                { tag: "default", status: ui.ds4.status.DEFAULT, bg: ui.ds4.bg.highest, fg: ui.ds4.figure.contrast },
                { tag: "attention", status: ui.ds4.status.ATTENTION, bg: ui.ds4.figure.attention, fg: ui.ds4.figure.inverted },
                { tag: "secondary", status: ui.ds4.status.SECONDARY, bg: ui.ds4.bg.black, fg: ui.ds4.special.white },
                { tag: "translucent", status: ui.ds4.status.TRANSLUCENT, bg: ui.ds4.figure.overlay, fg: ui.ds4.special.white },
                { tag: "active", status: ui.ds4.status.ACTIVE, bg: ui.ds4.figure.interactive, fg: ui.ds4.figure.inverted },
                { tag: "no row: as default", status: ui.ds4.status.POSITIVE, bg: ui.ds4.bg.highest, fg: ui.ds4.figure.contrast }
            ]
        }

        function test_coloursByStatus(data) {
            verify(data.bg !== undefined && data.fg !== undefined, "every token is defined")
            const item = make({ icon: ui.icons.Photo.M, text: "Go", status: data.status })
            const p = parts(item.button)
            verify(Qt.colorEqual(p.background.color, data.bg))
            verify(Qt.colorEqual(p.icon.color, data.fg))
            verify(Qt.colorEqual(p.label.color, data.fg))
        }

        function test_activeStatusIsApartFromTheOthers() {
            const values = Object.keys(ui.ds4.status).filter(name => name !== "ACTIVE").map(name => ui.ds4.status[name])
            verify(!values.includes(ui.ds4.status.ACTIVE))
        }

        function test_hoverAndPress_data() {
            return [
                { tag: "default", status: ui.ds4.status.DEFAULT, hoveredBg: ui.ds4.bg.lowest },
                { tag: "attention", status: ui.ds4.status.ATTENTION, hoveredBg: ui.ds4.figure.attention }
            ]
        }

        function test_hoverAndPress(data) {
            const item = make({ text: "Go", status: data.status })
            const p = parts(item.button)
            const events = []
            for (const name of ["entered", "pressed", "released", "clicked", "exited"])
                item.button[name].connect(() => events.push(name))
            mouseMove(item.button, 10, 10)
            verify(Qt.colorEqual(p.background.color, data.hoveredBg))
            compare(p.content.opacity, 0.6)
            compare(p.background.opacity, 1)
            mousePress(item.button, 10, 10)
            compare(p.content.opacity, 0.6, "pressing changes nothing further")
            mouseRelease(item.button, 10, 10)
            mouseMove(testCase, 5, 5)
            compare(p.content.opacity, 1)
            compare(events, ["entered", "pressed", "released", "clicked", "exited"])
        }

        function test_loadingChangesNothing() {
            const item = make({ icon: ui.icons.Photo.M, text: "Go", isLoading: true })
            const clicked = createTemporaryObject(spyOf, testCase, { target: item.button, signalName: "clicked" })
            mouseClick(item.button, 10, 10, Qt.RightButton)
            compare(clicked.count, 1)
            compare(clicked.signalArguments[0][0].button, Qt.RightButton)
            verify(parts(item.button).icon.visible)
            // So does an assistive tool.
            parts(item.button).background.Accessible.pressAction()
            compare(clicked.count, 2)
        }

        function test_disabled() {
            const item = make({ text: "Go", isEnabled: false })
            const spies = ["clicked", "pressed", "entered"].map(
                name => createTemporaryObject(spyOf, testCase, { target: item.button, signalName: name }))
            mouseMove(item.button, 10, 10)
            mouseClick(item.button, 10, 10)
            spies.forEach(spy => compare(spy.count, 0, spy.signalName))
            compare(item.leftPresses, 0)
            const p = parts(item.button)
            verify(Qt.colorEqual(p.background.color, ui.ds4.bg.highest))
            compare(p.content.opacity, 0.3)
            p.background.Accessible.pressAction()
            compare(spies[0].count, 0, "an assistive tool cannot click it either")
        }

        function test_explicitSizeResizesOnlyTheBackground() {
            const item = make({ icon: ui.icons.Photo.M })
            item.button.width = 120
            const p = parts(item.button)
            compare(p.background.width, 120)
            compare(p.content.width, 56)
            compare(p.content.x, 0)
        }

        function test_accessibleNames() {
            const item = make({ icon: ui.icons.Photo.M, text: "Go", accessiblePrefix: "upload" })
            for (const name of ["upload_button_contained_small_area", "upload_button_contained_small_icon",
                                "upload_button_contained_small_text"])
                verify(Find.byName(item.button, name), name)
        }
    }
}
