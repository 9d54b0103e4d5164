import QtQuick
import QtQuick.Controls
import QtTest

// The action sheet's shadow and corners as drawn: needs a real X server for the shadow effect.
Item {
    id: testCase

    width: 600
    height: 600

    Item {
        id: anchorButton

        x: 100
        y: 100
        width: 40
        height: 40
    }

    TestCase {
        name: "SheetActionPixels"
        when: windowShown

        function test_shadowAroundTheSheet() {
            const component = Qt.createComponent("qrc:/qt/qml/Orvane/Modals/SheetAction.qml")
            const sheet = component.createObject(anchorButton, { options: [{ text: "a" }, { text: "b" }] })
            sheet.open()
            tryCompare(sheet, "opacity", 1)
            const overlay = sheet.Overlay.overlay
            waitForRendering(sheet.background)
            const picture = grabImage(overlay)
            const corner = sheet.background.mapToItem(overlay, 0, 0)
            const bottom = corner.y + sheet.height
            const middle = corner.x + 150
            // The window behind is white: the shadow darkens it near the sheet only.
            verify(picture.red(middle, bottom + 3) < 0xc0, "a shadow below the sheet")
            verify(picture.red(middle, bottom + 3) > 0x40)
            compare(picture.pixel(middle, bottom + 60), Qt.color("#ffffff"), "and nothing far from it")
            verify(picture.red(corner.x + 1, corner.y + 1) > 0x50, "the corners are rounded")
            sheet.destroy()
        }
    }
}
