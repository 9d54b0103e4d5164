import QtQuick
import QtQuick.Controls
import QtTest
import Orvane.Components.Rows as OrvaneRows
import "../Controls/Find.js" as Find

// The picker's drop-down as drawn: a shadow under the card, option rows with rounded outer
// corners and thin dividing lines of the card between them. Needs a real X server for the
// shadow and mask effects.
Item {
    id: testCase

    width: 500
    height: 500

    OrvaneRows.SettingsTitleSecondaryPicker {
        id: picker

        x: 50
        y: 50
        width: 300
        accessiblePrefix: "speed"
        currentIndex: 1
        model: ["0.5x", "1x", "2x"]
        title: "Playback speed"
    }

    TestCase {
        name: "PickerRowsPixels"
        when: windowShown

        function test_dropDownLook() {
            const popup = Find.byName(picker, "speed_settings_title_secondary_picker_combobox").popup
            mouseClick(picker)
            tryCompare(popup, "opened", true)
            tryCompare(popup, "height", 98)
            const overlay = popup.Overlay.overlay
            waitForRendering(popup.contentItem)
            const picture = grabImage(overlay)
            const corner = popup.contentItem.mapToItem(overlay, 0, 0)
            const left = corner.x
            const top = corner.y
            const middle = left + 150

            // The window behind is white: the shadow darkens it near the card only.
            verify(picture.red(middle, top + 98 + 3) < 0xc0, "a shadow below the card")
            verify(picture.red(middle, top + 98 + 3) > 0x40)
            compare(picture.pixel(middle, top + 98 + 60), Qt.color("#ffffff"), "and nothing far from it")

            compare(picture.pixel(middle, top + 10), Qt.color(ui.ds4.bg.highest), "an option row")
            compare(picture.pixel(middle, top + 32), Qt.color(ui.ds4.bg.base), "the card between two rows")
            compare(picture.pixel(middle, top + 33 + 10), Qt.color(ui.ds4.special.selection), "the current entry")
            compare(picture.pixel(middle, top + 65), Qt.color(ui.ds4.bg.base))
            for (const point of [[left + 1, top + 1], [left + 298, top + 1], [left + 1, top + 96], [left + 298, top + 96]])
                verify(picture.red(point[0], point[1]) > 0x50, "the list's corners are rounded at " + point)
        }
    }
}
