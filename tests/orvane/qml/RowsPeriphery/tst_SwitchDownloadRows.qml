import QtQuick
import QtTest
import Orvane as Orvane
import Orvane.Components.Rows as OrvaneRows
import "../Controls"
import "../Controls/Find.js" as Find

// The settings row with a switch, whose callback decides what a toggle does, and the notice row
// with a mini button.
Item {
    id: testCase

    width: 400
    height: 300

    QtObject {
        id: outside

        property bool on: false
    }

    TestCase {
        name: "SwitchDownloadRows"
        when: windowShown

        Component {
            id: backdrop

            Backdrop {
                width: 300
                height: 200
            }
        }

        Component {
            id: switchType

            OrvaneRows.SettingsSwitch {
                accessiblePrefix: "wifi"
            }
        }

        // A row that shows an outside value.
        Component {
            id: boundSwitchType

            OrvaneRows.SettingsSwitch {
                accessiblePrefix: "wifi"
                isChecked: outside.on
            }
        }

        Component {
            id: downloadType

            OrvaneRows.InfoDownloading {
                accessiblePrefix: "export"
            }
        }

        Component {
            id: spyOf

            SignalSpy {}
        }

        function init() {
            outside.on = false
        }

        function make(type, properties) {
            mouseMove(testCase, 390, 290)
            const host = createTemporaryObject(backdrop, testCase)
            return createTemporaryObject(type, host, properties)
        }

        function switchOf(row) {
            return Find.byName(row, "wifi_settings_toggle_switch")
        }

        function inRow(child, row) {
            return child.mapToItem(row, 0, 0)
        }

        function test_switchRowLayout_data() {
            return [
                { tag: "empty", properties: {}, height: 54 },
                { tag: "title", properties: { title: "Wi-Fi" }, height: 54 },
                { tag: "title and subtitle", properties: { title: "Wi-Fi", subtitle: "Connected" }, height: 68 }
            ]
        }

        function test_switchRowLayout(data) {
            const row = make(switchType, data.properties)
            compare(row.height, data.height)
            const toggle = switchOf(row)
            compare(inRow(toggle, row), Qt.point(300 - 16 - 51, (data.height - 30) / 2))
            const title = Find.byName(row, "wifi_settings_switch_title_text")
            compare(inRow(title, row), Qt.point(16, data.properties.subtitle ? 12 : 15))
            compare(title.width, 300 - 99)
            compare(Find.byName(row, "wifi_settings_switch_subtitle_text").visible, !!data.properties.subtitle)
        }

        // The default callback flips the state: once per click, once per double click, and not
        // while disabled, when switch and texts are dimmed.
        function test_defaultCallbackFlips() {
            const row = make(switchType, { title: "Wi-Fi", subtitle: "Connected" })
            const toggle = switchOf(row)
            mouseClick(toggle)
            compare(row.isChecked, true)
            compare(toggle.checked, true)
            mouseDoubleClickSequence(toggle)
            compare(row.isChecked, false, "a double click is one toggle")
            mouseClick(row, 40, row.height / 2)
            compare(row.isChecked, false, "the rest of the row does nothing")
            compare(row.parent.leftPresses, 1)

            row.isEnabled = false
            mouseClick(toggle)
            compare(row.isChecked, false)
            compare(toggle.opacity, ui.disabledOpacity)
            compare(Find.byName(row, "wifi_settings_switch_title_text").opacity, ui.disabledOpacity)
            compare(Find.byName(row, "wifi_settings_switch_subtitle_text").opacity, ui.disabledOpacity)
        }

        // A bound row follows its source until its first toggle assigns; `dropBinding` freezes
        // the value of the moment of creation.
        function test_boundState_data() {
            return [
                { tag: "kept binding", dropBinding: false },
                { tag: "dropped binding", dropBinding: true }
            ]
        }

        function test_boundState(data) {
            outside.on = true
            const row = make(boundSwitchType, { dropBinding: data.dropBinding })
            compare(row.isChecked, true)
            outside.on = false
            compare(row.isChecked, data.dropBinding, "a kept binding follows, a dropped one stays")
            if (data.dropBinding)
                return
            mouseClick(switchOf(row))
            compare(row.isChecked, true)
            outside.on = true
            outside.on = false
            compare(row.isChecked, true, "no longer bound after the first toggle")
        }

        function test_ownCallbackDecides() {
            let calls = 0
            const still = make(switchType, { onSwitchCallback: () => calls += 1 })
            mouseClick(switchOf(still))
            compare(calls, 1)
            compare(still.isChecked, false)
            compare(switchOf(still).checked, false)

            const controlled = make(boundSwitchType, { onSwitchCallback: () => outside.on = !outside.on })
            mouseClick(switchOf(controlled))
            compare(controlled.isChecked, true)
            mouseClick(switchOf(controlled))
            compare(controlled.isChecked, false)
            outside.on = true
            compare(controlled.isChecked, true, "still bound")
        }

        function test_switchStatusReachesTheSwitch() {
            const row = make(switchType, { isChecked: true, switchStatus: ui.ds4.status.ATTENTION, status: ui.ds4.status.WARNING })
            verify(Qt.colorEqual(switchOf(row).parent.backgroundColor, ui.ds4.figure.attention))
        }

        function test_downloadRowLayout_data() {
            return [
                { tag: "one-line title, empty subtitle", title: "Exporting", subtitle: "", height: 64 },
                { tag: "long texts stop after two lines", title: "Exporting the recording of the front door camera to the folder of videos",
                  subtitle: "The export takes a while when the recording is long and the disk is slow", height: 104 }
            ]
        }

        function test_downloadRowLayout(data) {
            const row = make(downloadType, { title: data.title, subtitle: data.subtitle })
            compare(row.height, data.height)
            const button = Find.byName(row, "export_button_button_mini_area")
            compare(inRow(button, row), Qt.point(300 - 16 - 51, (data.height - 30) / 2))
            const title = Find.byName(row, "export_text_title_text")
            compare(inRow(title, row), Qt.point(16, 12))
            compare(title.width, 300 - 99)
            compare(Find.byName(row, "export_button_button_mini_icon").source, ui.ds4.buttonMini.search.icon)
        }

        // Left clicks are announced, also while the row is disabled, which dims nothing; right
        // clicks are not.
        function test_downloadButtonClicks() {
            const row = make(downloadType, { title: "Exporting", isEnabled: false })
            const spy = createTemporaryObject(spyOf, testCase, { target: row, signalName: "clickedButton" })
            const button = Find.byName(row, "export_button_button_mini_area")
            compare(button.opacity, 1)
            compare(Find.byName(row, "export_text_title_text").opacity, 1)
            mouseClick(button, 10, 10, Qt.RightButton)
            compare(spy.count, 0)
            mouseClick(button)
            compare(spy.count, 1)
        }

        function test_downloadPresetWithoutPicture() {
            ignoreWarning(/Impulse-M\.svg/)
            const row = make(downloadType, { title: "Exporting", styleButton: ui.ds4.buttonMini.impulse })
            const spy = createTemporaryObject(spyOf, testCase, { target: row, signalName: "clickedButton" })
            const button = Find.byName(row, "export_button_button_mini_area")
            verify(Qt.colorEqual(button.color, ui.ds4.figure.interactive))
            mouseClick(button)
            compare(spy.count, 1)
        }
    }
}
