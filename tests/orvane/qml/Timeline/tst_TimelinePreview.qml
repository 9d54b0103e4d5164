import QtQuick
import QtTest
import Orvane.Timeline as OrvaneTimeline

// The hover preview: the event kind recognised by the colour the timeline paints it in, and the
// bubble's layout around the thumbnail and the time text.
Item {
    id: testCase

    width: 400
    height: 300

    Component {
        id: preview

        OrvaneTimeline.TimelinePreview {
            imageSize: Qt.size(120, 80)
        }
    }

    Component {
        id: widthOfText

        Text {
            font.family: roboto.name
            font.pixelSize: 9
        }
    }

    TestCase {
        name: "TimelinePreview"
        when: windowShown

        readonly property string icons: "qrc:/qt/qml/Orvane/graphics/icons/"

        function partsOf(item) {
            const children = Array.from(item.children)
            return { icon: children[0], name: children[2], thumbnail: children[3], time: children[4] }
        }

        // The timeline view's colours of its event kinds, as a colour written into the string.
        function test_kindByTheViewsColour_data() {
            return [
                { tag: "human", color: "#03a9f4", icon: "User-S.svg", name: "human_detector_filter" },
                { tag: "motion", color: "#5ae4aa", icon: "MotionVideo-S.svg", name: "motion_detector_filter" },
                { tag: "vehicle", color: "#adf75e", icon: "Vehicle-S.svg", name: "vehicle_detector_filter" },
                { tag: "pet", color: "#a280ff", icon: "Pet-S.svg", name: "animal_detector_filter" },
                { tag: "scenario", color: "#f8df52", icon: "ScenarioVideo-S.svg", name: "scenario_detector_filter" },
                { tag: "continuous recording", color: "#adadad", icon: "Video-S.svg", name: "permanent_record_filter" },
                { tag: "doorbell", color: Qt.rgba(93 / 255, 230 / 255, 1, 1), icon: "BellSound-S.svg", name: "doorbell_butt_press_filter" },
                { tag: "no video", color: "#ff725c", icon: "", name: "" },
                { tag: "upper case", color: "#03A9F4", icon: "", name: "" },
                { tag: "empty", color: "", icon: "", name: "" },
                { tag: "inherited member name", color: "constructor", icon: "", name: "" }
            ]
        }

        function test_kindByTheViewsColour(data) {
            const item = createTemporaryObject(preview, testCase)
            item.activityColor = data.color
            compare(item.typeImage, data.icon === "" ? "" : icons + data.icon)
            compare(item.typeName, data.name)
            compare(partsOf(item).icon.source, item.typeImage)
        }

        function test_bubbleWrapsThumbnailAndTime_data() {
            return [
                { tag: "thumbnail wider than the time", time: "12:00", width: 128, thumbnailX: 4 },
                { tag: "time wider than the thumbnail", time: "2024-05-17 12:00:00 Friday afternoon, Europe/Berlin" }
            ]
        }

        function test_bubbleWrapsThumbnailAndTime(data) {
            const item = createTemporaryObject(preview, testCase, { previewTime: data.time })
            const parts = partsOf(item)
            const timeWidth = createTemporaryObject(widthOfText, testCase, { text: data.time }).contentWidth
            const width = 8 + Math.max(120, timeWidth)
            compare(item.width, width)
            compare(item.height, 124)
            compare(parts.thumbnail.x, (width - 120) / 2)
            compare(parts.thumbnail.y, 22)
            compare(parts.time.x, 4)
            compare(parts.time.y + parts.time.height, 124 - 4)
            if (data.width !== undefined) {
                compare(item.width, data.width)
                compare(parts.thumbnail.x, data.thumbnailX)
            } else {
                verify(item.width > 128)
            }
            compare(parts.thumbnail.cache, false)
        }

        function test_iconIsRasterisedAtFourTimesItsSize() {
            const item = createTemporaryObject(preview, testCase, { activityColor: "#5ae4aa" })
            const icon = partsOf(item).icon
            tryCompare(icon, "sourceSize", Qt.size(64, 64))
            item.activityColor = "#adf75e"
            compare(icon.source, icons + "Vehicle-S.svg")
            tryCompare(icon, "sourceSize", Qt.size(64, 64))
            compare(icon.width, 16)
            compare(icon.height, 16)
            compare(Qt.point(icon.x, icon.y), Qt.point(4, 4))
        }

        function test_longNameIsElidedAndKeepsTheWidth() {
            const item = createTemporaryObject(preview, testCase, { activityColor: "#adadad" })
            const name = partsOf(item).name
            compare(name.x, 24)
            compare(name.width, item.width - 28)
            compare(name.elide, Text.ElideRight)
            compare(name.y, 6)
            compare(name.height, 12)
            compare(item.width, 128)
        }
    }
}
