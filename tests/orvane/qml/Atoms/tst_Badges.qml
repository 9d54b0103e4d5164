import QtQuick
import QtTest
import Orvane.Atoms as OrvaneAtoms

// The counter and label badges: sizes, status colours and their overrides, visibility and
// dimming; and the small square image.
Item {
    id: testCase

    width: 400
    height: 300

    Component {
        id: badge

        OrvaneAtoms.Badge {}
    }

    Component {
        id: labelBadge

        OrvaneAtoms.BadgeLabelContained {}
    }

    Component {
        id: badgeRow

        Row {
            property alias first: first
            property alias second: second

            spacing: 4

            OrvaneAtoms.BadgeLabelContained {
                id: first

                status: ui.ds4.status.TRANSLUCENT
            }

            OrvaneAtoms.BadgeLabelContained {
                id: second

                text: "Verified"
            }
        }
    }

    Component {
        id: squareImage

        OrvaneAtoms.ImageSquareSmall {}
    }

    TestCase {
        name: "Badges"
        when: windowShown

        function test_badgeSize_data() {
            return [
                { tag: "one digit: a circle", text: "7", width: 20, height: 20 },
                { tag: "two lines", text: "7\n8", height: 40 }
            ]
        }

        function test_badgeSize(data) {
            const item = createTemporaryObject(badge, testCase, { text: data.text, accessiblePrefix: "folder" })
            if (data.width)
                compare(item.width, data.width)
            compare(item.height, data.height)
            compare(item.children[0].radius, data.height / 2)
            compare(item.Accessible.name, "folder_badge_area")
            compare(item.children[1].Accessible.name, "folder_badge_text")
        }

        function test_wideLabelMakesAPill() {
            const item = createTemporaryObject(badge, testCase, { text: "12345" })
            const label = item.children[1]
            compare(item.width, label.width + 8)
            verify(item.width > 20)
            compare(label.x, 4)
        }

        function test_badgeColour_data() {
            return [
                { tag: "default", status: 0, color: "#5ae4af" },
                { tag: "warning", status: 3, color: "#f8df52" },
                { tag: "attention", status: 5, color: "#ff725c" },
                { tag: "secondary", status: 1, color: "#00000000" },
                { tag: "translucent", status: 12, color: "#00000000" },
                { tag: "unknown", status: 99, color: "#00000000" }
            ]
        }

        function test_badgeColour(data) {
            const item = createTemporaryObject(badge, testCase, { text: "3", status: data.status })
            compare(item.children[0].color, Qt.color(data.color))
            compare(item.children[1].color, Qt.color("#000000"))
        }

        function test_labelBadgeColours_data() {
            return [
                { tag: "default", status: 0, background: "#5ae4af", text: "#000000" },
                { tag: "warning", status: 3, background: "#f8df52", text: "#000000" },
                { tag: "attention", status: 5, background: "#ff725c", text: "#000000" },
                { tag: "secondary", status: 1, background: "#adadad", text: "#000000" },
                { tag: "translucent", status: 12, background: "#b3000000", text: "#dbdbdb" },
                { tag: "positive falls back", status: 2, background: "#adadad", text: "#000000" }
            ]
        }

        function test_labelBadgeColours(data) {
            const item = createTemporaryObject(labelBadge, testCase, { text: "Tampered", status: data.status })
            compare(item.children[0].color, Qt.color(data.background))
            compare(item.children[1].color, Qt.color(data.text))
        }

        function test_labelBadgeOverrides() {
            const item = createTemporaryObject(labelBadge, testCase, { text: "x", status: ui.ds4.status.ATTENTION })
            item.badgeBackgroundColor = "#123456"
            item.textColor = "#abcdef"
            compare(item.children[0].color, Qt.color("#123456"))
            compare(item.children[1].color, Qt.color("#abcdef"))
            item.status = ui.ds4.status.DEFAULT
            compare(item.children[0].color, Qt.color("#123456"))
            item.badgeBackgroundColor = null
            item.textColor = null
            compare(item.children[0].color, Qt.color("#5ae4af"))
            compare(item.children[1].color, Qt.color("#000000"))
            item.statusColors = { backgroundColor: "#010203", textColor: "#040506" }
            compare(item.children[0].color, Qt.color("#010203"))
        }

        function test_labelBadgeStaysTwentyHigh() {
            const item = createTemporaryObject(labelBadge, testCase, { text: "a\nb", roundedEdges: false })
            compare(item.height, 20)
            compare(item.children[0].radius, 0)
            compare(item.children[1].height, 40)
            compare(item.children[1].y, -10)
            item.roundedEdges = true
            compare(item.children[0].radius, 4)
        }

        function test_emptyTextHidesAndTakesNoRoom() {
            const row = createTemporaryObject(badgeRow, testCase)
            verify(!row.first.visible)
            tryCompare(row.second, "x", 0)
            row.first.text = "clip.mp4"
            tryVerify(() => row.second.x === row.first.width + 4)
        }

        function test_disabledBadgesDim() {
            for (const component of [badge, labelBadge]) {
                const item = createTemporaryObject(component, testCase, { text: "1", isEnabled: false })
                verify(item.visible)
                compare(item.opacity, 0.3)
            }
        }

        function test_squareImagePlaceholder() {
            const item = createTemporaryObject(squareImage, testCase, { placeholder: ui.icons.Photo.M })
            compare(item.width, 40)
            compare(item.height, 40)
            compare(item.radius, 4)
            const background = item.children[0]
            verify(background.visible)
            compare(background.color, Qt.color("#333333"))
            compare(background.children[0].width, 24)
            compare(background.children[0].color, Qt.color("#5e5e5e"))
        }
    }
}
