import QtQuick
import QtTest
import Orvane.Components as OrvaneComponents

// The component base: background rule, hover, press, click, enabled inheritance, accessibility.
Item {
    id: testCase

    width: 400
    height: 300

    Component {
        id: block

        OrvaneComponents.OrvaneComponent {
            width: 100
            height: 40
        }
    }

    // A library parent whose `isEnabled` a child follows, and a plain Qt parent whose `enabled` it follows.
    Component {
        id: libraryParent

        OrvaneComponents.OrvaneComponent {
            property alias child: child

            width: 200
            height: 100

            OrvaneComponents.OrvaneComponent {
                id: child

                width: 100
                height: 40
            }
        }
    }

    Component {
        id: plainParent

        Column {
            property alias child: child

            OrvaneComponents.OrvaneComponent {
                id: child

                width: 100
                height: 40
            }
        }
    }

    Component {
        id: withButton

        OrvaneComponents.OrvaneComponent {
            property alias button: button

            width: 200
            height: 40

            MouseArea {
                id: button

                property int clicks: 0

                width: 40
                height: 40
                onClicked: clicks++
            }
        }
    }

    SignalSpy {
        id: clickedSpy

        signalName: "clicked"
    }

    TestCase {
        name: "OrvaneComponent"
        when: windowShown

        function areaOf(item) {
            return item.children[0]
        }

        function createBlock(properties) {
            const item = createTemporaryObject(block, testCase, properties)
            clickedSpy.clear()
            clickedSpy.target = item
            return item
        }

        function test_defaults() {
            const item = createBlock()
            compare(item.color, Qt.color("#404040"))
            compare(item.Accessible.name, "_area")
            compare(item.Accessible.role, Accessible.Grouping)
            compare(item.status, 0)
            compare(item.__version__, 4.9)
            compare(item.isEnabled, true)
            compare(areaOf(item).cursorShape, Qt.PointingHandCursor)
        }

        function test_background_data() {
            return [
                { tag: "plain", hasHover: false, hovered: false, selected: false, color: "#404040" },
                { tag: "hovered without hover wanted", hasHover: false, hovered: true, selected: false, color: "#404040" },
                { tag: "hovered", hasHover: true, hovered: true, selected: false, color: "#333333" },
                { tag: "selected", hasHover: true, hovered: false, selected: true, color: "#000000" },
                { tag: "selected and hovered", hasHover: true, hovered: true, selected: true, color: "#000000" }
            ]
        }

        function test_background(data) {
            const item = createBlock({ hasHover: data.hasHover, isSelected: data.selected })
            mouseMove(item, data.hovered ? 50 : 300, data.hovered ? 20 : 300)
            tryCompare(item, "isHovered", data.hovered && data.hasHover)
            compare(item.color, Qt.color(data.color))
            mouseMove(testCase, 399, 299)
        }

        function test_clickDimsWhileHeldAndEmitsOnce() {
            const item = createBlock()
            mousePress(item, 50, 20)
            verify(item.isPressed)
            compare(item.opacity, 0.6)
            mouseRelease(item, 50, 20)
            compare(item.opacity, 1)
            compare(clickedSpy.count, 1)
        }

        function test_releaseOutsideIsNoClick() {
            const item = createBlock()
            mousePress(item, 50, 20)
            mouseMove(item, 300, 200)
            compare(item.opacity, 0.6)
            mouseRelease(item, 300, 200)
            compare(clickedSpy.count, 0)
        }

        function test_pointerFeaturesOff_data() {
            return [
                { tag: "disabled", properties: { isEnabled: false, hasHover: true }, cursor: Qt.ArrowCursor },
                { tag: "not interactive", properties: { interactive: false, hasHover: true } }
            ]
        }

        function test_pointerFeaturesOff(data) {
            const item = createBlock(data.properties)
            mouseMove(item, 50, 20)
            mousePress(item, 50, 20)
            compare(item.isHovered, false)
            compare(item.isPressed, false)
            compare(item.opacity, 1)
            compare(item.color, Qt.color("#404040"))
            mouseRelease(item, 50, 20)
            compare(clickedSpy.count, 0)
            if (data.cursor !== undefined)
                compare(areaOf(item).cursorShape, data.cursor)
            else
                verify(!areaOf(item).visible)
        }

        // Assistive tools may press only what the pointer could press.
        function test_accessiblePressAction_data() {
            return [
                { tag: "enabled", properties: {}, clicks: 1 },
                { tag: "disabled", properties: { isEnabled: false }, clicks: 0 },
                { tag: "not interactive", properties: { interactive: false }, clicks: 0 },
                { tag: "invisible", properties: { visible: false }, clicks: 0 }
            ]
        }

        function test_accessiblePressAction(data) {
            const item = createBlock(data.properties)
            compare(item.Accessible.checkable, data.properties.visible === undefined)
            item.Accessible.pressAction()
            compare(clickedSpy.count, data.clicks)
        }

        function test_invisibleAncestorStopsThePressAction() {
            const holder = createTemporaryObject(libraryParent, testCase)
            clickedSpy.target = holder.child
            clickedSpy.clear()
            holder.visible = false
            holder.child.Accessible.pressAction()
            compare(clickedSpy.count, 0)
        }

        function test_followsLibraryParentsIsEnabled() {
            const holder = createTemporaryObject(libraryParent, testCase)
            holder.isEnabled = false
            compare(holder.child.isEnabled, false)
            holder.isEnabled = true
            compare(holder.child.isEnabled, true)
        }

        function test_followsPlainParentsEnabled() {
            const holder = createTemporaryObject(plainParent, testCase)
            holder.enabled = false
            compare(holder.child.isEnabled, false)
            holder.enabled = true
            compare(holder.child.isEnabled, true)
        }

        function test_assignedIsEnabledNoLongerFollowsTheParent() {
            const holder = createTemporaryObject(libraryParent, testCase)
            holder.child.isEnabled = true
            holder.isEnabled = false
            compare(holder.child.isEnabled, true)
        }

        function test_enabledIsReadOnly() {
            const source = "import Orvane.Components; OrvaneComponent { enabled: false }"
            let failed = false
            try {
                Qt.createQmlObject(source, testCase)
            } catch (error) {
                failed = true
            }
            verify(failed, "assigning enabled is refused")
        }

        function test_childThatTakesThePressKeepsItFromTheComponent() {
            const item = createTemporaryObject(withButton, testCase)
            clickedSpy.target = item
            clickedSpy.clear()
            mousePress(item.button, 20, 20)
            compare(item.opacity, 1)
            mouseRelease(item.button, 20, 20)
            compare(clickedSpy.count, 0)
            compare(item.button.clicks, 1)
            mouseClick(item, 150, 20)
            compare(clickedSpy.count, 1)
        }
    }
}
