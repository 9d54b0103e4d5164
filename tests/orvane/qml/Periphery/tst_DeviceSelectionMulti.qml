import QtQuick
import QtTest
import Orvane.Components.Devices as OrvaneDevices
import "../Controls/Find.js" as Find

// The selectable device row: size, status strip by device state, subtitle colour, the check
// circle and its enabled rule, clicks.
Item {
    id: testCase

    readonly property var threeIcons: [
        { source: "qrc:/qt/qml/Orvane/graphics/icons/User-S.svg" },
        { source: "qrc:/qt/qml/Orvane/graphics/icons/Pet-S.svg" },
        { source: "qrc:/qt/qml/Orvane/graphics/icons/Vehicle-S.svg", color: "#ff725c" }
    ]

    width: 500
    height: 400

    Component {
        id: row

        Item {
            property alias row: row

            width: 452
            height: 300

            OrvaneDevices.DeviceSelectionMulti {
                id: row

                accessiblePrefix: "cam"
            }
        }
    }

    SignalSpy {
        id: clickedSpy

        signalName: "clicked"
    }

    TestCase {
        name: "DeviceSelectionMulti"
        when: windowShown

        function create(properties) {
            const item = createTemporaryObject(row, testCase).row
            for (const name in properties)
                item[name] = properties[name]
            return item
        }

        function part(item, name) {
            return Find.byName(item, "cam" + name)
        }

        function test_titleOnlyRow() {
            const item = create({ title: "Front door" })
            compare(item.width, 452)
            tryCompare(item, "height", 88)
            compare(item.color, Qt.color("#404040"))
            const title = part(item, "_name_text")
            verify(title.visible)
            compare(title.width, 452 - 152)
            compare(title.mapToItem(item, 0, 0).x, 96)
            verify(!Find.byName(item, "cam_subtitle_text").visible)
            const strip = part(item, "_atom_status_icons_area")
            verify(strip.visible)
            compare(strip.height, 4)
            const circle = part(item, "_checkbox_icon")
            compare(circle.source, "qrc:/qt/qml/Orvane/graphics/icons/Circle-M.svg")
            compare(circle.color, Qt.color("#787878"))
            compare(circle.mapToItem(item, 0, 0).x, 452 - 16 - 24)
            const image = Find.byName(item, "cam_default_image")
            compare([image.x, image.y, image.width], [16, 12, 64])
            compare(item.Accessible.name, "cam_area")
        }

        function test_statusStripByDeviceState_data() {
            return [
                { tag: "default state", state: 0, icons: threeIcons, shown: true },
                { tag: "offline", state: 1, icons: threeIcons, shown: false },
                { tag: "updating", state: 2, icons: threeIcons, shown: false },
                { tag: "no list", state: 0, icons: null, shown: false }
            ]
        }

        function test_statusStripByDeviceState(data) {
            const item = create({ title: "Front door", statusIcons: data.icons, deviceState: data.state })
            const strip = part(item, "_atom_status_icons_area")
            compare(strip.visible, data.shown)
            if (data.shown)
                compare(Find.findAll(strip, child => child.name_of_icon !== undefined).length, 3)
            item.deviceState = 0
            compare(strip.visible, data.icons !== null)
        }

        function test_subtitleColour_data() {
            return [
                { tag: "DEFAULT", status: 0, color: "#adadad" },
                { tag: "WARNING", status: 3, color: "#f8df52" },
                { tag: "ATTENTION", status: 5, color: "#adadad" }
            ]
        }

        function test_subtitleColour(data) {
            const item = create({ title: "Front door", subtitle: "Offline for 2 days", status: data.status })
            compare(part(item, "_subtitle_text").color, Qt.color(data.color))
        }

        function test_clickLeavesTheCheckToTheOwner() {
            const item = create({ title: "Front door" })
            clickedSpy.target = item
            clickedSpy.clear()
            mouseClick(item, 200, 40)
            compare(clickedSpy.count, 1)
            verify(!item.isChecked)
            item.isChecked = true
            const circle = part(item, "_checkbox_icon")
            compare(circle.source, "qrc:qt/qml/Orvane/graphics/multicolor_icons/Check-Multicolor-M.svg")
            compare(circle.color, Qt.color("#5ae4af"))
        }

        function test_disabledRow_data() {
            return [
                { tag: "inherited", behavior: 0, circle: 0.3 },
                { tag: "always disabled", behavior: 1, circle: 0.3 },
                { tag: "always enabled", behavior: 2, circle: 1 }
            ]
        }

        function test_disabledRow(data) {
            const item = create({ title: "Front door", subtitle: "Hall", statusIcons: threeIcons,
                                  buttonIconStateBehavior: data.behavior, isEnabled: false })
            compare(Find.byName(item, "cam_default_image").opacity, 0.3)
            compare(part(item, "_name_text").opacity, 0.3)
            compare(part(item, "_subtitle_text").opacity, 0.3)
            const icons = Find.findAll(part(item, "_atom_status_icons_area"), child => child.name_of_icon !== undefined)
            compare(icons.map(icon => icon.opacity), [0.3, 0.3, 0.3])
            compare(part(item, "_checkbox_icon").opacity, data.circle)
            clickedSpy.target = item
            clickedSpy.clear()
            mouseClick(item, 200, 40)
            compare(clickedSpy.count, 0)
        }

        function test_alwaysDisabledCircleOnAnEnabledRow() {
            const item = create({ title: "Front door", buttonIconStateBehavior: 1 })
            compare(part(item, "_checkbox_icon").opacity, 0.3)
            compare(part(item, "_name_text").opacity, 1)
        }

        // A tall text column grows the row; the image stays at the top, the rest centred.
        function test_wrappingSubtitle() {
            const item = create({ title: "Front door", subtitle: "A subtitle of many words that needs three lines in a text column three hundred pixels wide, or more" })
            const subtitle = part(item, "_subtitle_text")
            compare(subtitle.lineCount, 3)
            tryVerify(() => item.height > 88)
            compare(item.height, 20 + 60 + 4 + 4 + 24)
            compare(Find.byName(item, "cam_default_image").y, 12)
            const circle = part(item, "_checkbox_icon")
            compare(circle.y + circle.height / 2, item.height / 2)
            const title = part(item, "_name_text")
            compare(title.mapToItem(item, 0, 0).y, 12)
        }
    }
}
