import QtQuick
import QtTest
import Orvane.Components.Video as OrvaneVideo
import "../Controls/Find.js" as Find

// The slideshow card: hover colour and settings button, its two signals, the text block.
Item {
    id: testCase

    width: 400
    height: 300

    // Beneath the cards: sees the pointer wherever no card takes the hover.
    MouseArea {
        id: pointerWitness

        anchors.fill: parent
        hoverEnabled: true
    }

    Component {
        id: card

        OrvaneVideo.CardSlideshow {
            accessiblePrefix: "show"
            icon: "qrc:/qt/qml/Orvane/graphics/icons/SlideshowSingle-M.svg"
        }
    }

    SignalSpy {
        id: clickedSpy

        signalName: "clicked"
    }

    SignalSpy {
        id: settingsSpy

        signalName: "clickSettingButton"
    }

    TestCase {
        name: "CardSlideshow"
        when: windowShown

        function create(properties) {
            mouseMove(testCase, 399, 299)
            const item = createTemporaryObject(card, testCase, properties || {})
            clickedSpy.target = item
            settingsSpy.target = item
            clickedSpy.clear()
            settingsSpy.clear()
            return item
        }

        function settingsButtonOf(item) {
            return Find.byName(item, "show_settings_icon_button_icon")
        }

        function test_hoverShowsTheSettingsButton_data() {
            return [
                { tag: "at rest", selected: false, rest: "#404040", hovered: "#333333" },
                { tag: "selected", selected: true, rest: "#000000", hovered: "#000000" }
            ]
        }

        function test_hoverShowsTheSettingsButton(data) {
            const item = create({ title: "Lobby", isSelected: data.selected })
            compare([item.width, item.height, item.radius], [310, 176, 12])
            const button = settingsButtonOf(item)
            compare(item.color, Qt.color(data.rest))
            verify(!button.visible)
            mouseMove(item, 150, 80)
            tryCompare(item, "isHovered", true)
            compare(item.color, Qt.color(data.hovered))
            verify(button.visible)
            const corner = button.mapToItem(item, 0, 0)
            compare([corner.x, corner.y, button.width], [310 - 16 - 24, 16, 24])
            // The button keeps the card hovered.
            mouseMove(button, 12, 12)
            verify(item.isHovered)
            verify(button.visible)
        }

        function test_clicks() {
            const item = create({ title: "Lobby", subtitle: "12 cameras" })
            mouseMove(item, 150, 80)
            const button = settingsButtonOf(item)
            tryCompare(button, "visible", true)
            mouseClick(button, 12, 12)
            compare(settingsSpy.count, 1)
            compare(clickedSpy.count, 0)
            mouseClick(Find.byName(item, "show_title_text"), 10, 10)
            compare(clickedSpy.count, 1)
            compare(settingsSpy.count, 1)
        }

        function test_textBlock_data() {
            const longTitle = "A slideshow title long enough to need three lines on a card of this width, or more"
            const longSubtitle = "A subtitle much wider than the two hundred and seventy-eight pixels it has"
            return [
                { tag: "empty texts take a line each", title: "", subtitle: "", titleHeight: 24 },
                { tag: "long texts are cut with an ellipsis", title: longTitle, subtitle: longSubtitle, titleHeight: 48 }
            ]
        }

        function test_textBlock(data) {
            const item = create({ title: data.title, subtitle: data.subtitle })
            const title = Find.byName(item, "show_title_text")
            const subtitle = Find.byName(item, "show_subtitle_text")
            compare([item.width, item.height], [310, 176])
            compare(subtitle.mapToItem(item, 0, 0).y, 176 - 16 - 16)
            compare(subtitle.width, 278)
            compare(title.height, data.titleHeight)
            compare(title.mapToItem(item, 0, 0).y + title.height, 176 - 16 - 16 - 8)
            if (data.title !== "") {
                compare(title.lineCount, 2)
                verify(title.truncated)
                verify(subtitle.truncated)
                compare(subtitle.lineCount, 1)
            }
            compare(Find.byName(item, "show_icon_icon").color, Qt.color("#adadad"))
        }

        function test_pointerFeaturesOff_data() {
            return [
                { tag: "disabled", properties: { isEnabled: false } },
                { tag: "not interactive", properties: { interactive: false } }
            ]
        }

        function test_pointerFeaturesOff(data) {
            const item = create(Object.assign({ title: "Lobby" }, data.properties))
            mouseMove(item, 150, 80)
            tryCompare(pointerWitness, "containsMouse", true, 5000, "the pointer passed the card by")
            compare(item.color, Qt.color("#404040"))
            verify(!settingsButtonOf(item).visible)
            mouseClick(item, 150, 80)
            compare(clickedSpy.count, 0)
            compare(Find.byName(item, "show_title_text").opacity, 1)
        }
    }
}
