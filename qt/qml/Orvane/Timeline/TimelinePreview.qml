import QtQuick
import Orvane as Orvane

// The bubble over a timeline while the pointer rests on an event: the event kind's icon and name
// at the top, the thumbnail at the pointed time in the middle and that time at the bottom. The
// kind is recognised by `activityColor`, the colour the timeline view paints the event's bar in.
Rectangle {
    id: timelinePreview

    property string activityColor: ""
    property size aspectRatio
    property size imageSize
    property string imgSource: ""
    property bool onActivity: false
    property string previewTime: ""
    readonly property var typeImage: kinds.current ? "qrc:/qt/qml/Orvane/graphics/icons/" + kinds.current.icon : ""
    readonly property var typeName: kinds.current ? qsTrId(kinds.current.name) : ""

    color: ui.ds4.figure.inverted
    radius: 4
    width: 8 + Math.max(imageSize.width, timeText.contentWidth)
    height: 44 + imageSize.height

    // The event kinds, keyed by the colour texts in which the timeline view paints their bars.
    QtObject {
        id: kinds

        readonly property var current: {
            const table = {
                "#03a9f4": { icon: "User-S.svg", name: "human_detector_filter" },
                "#5ae4aa": { icon: "MotionVideo-S.svg", name: "motion_detector_filter" },
                "#adf75e": { icon: "Vehicle-S.svg", name: "vehicle_detector_filter" },
                "#a280ff": { icon: "Pet-S.svg", name: "animal_detector_filter" },
                "#f8df52": { icon: "ScenarioVideo-S.svg", name: "scenario_detector_filter" },
                "#adadad": { icon: "Video-S.svg", name: "permanent_record_filter" },
                "#5de6ff": { icon: "BellSound-S.svg", name: "doorbell_butt_press_filter" }
            }
            const color = timelinePreview.activityColor
            return Object.prototype.hasOwnProperty.call(table, color) ? table[color] : null
        }
    }

    Image {
        id: image

        // Rasterised at four times the picture's own size, then drawn at 16 x 16.
        property bool isRasterised: false

        x: 4
        y: 4
        width: 16
        height: 16
        antialiasing: true
        fillMode: Image.PreserveAspectFit
        mipmap: true
        source: timelinePreview.typeImage
        visible: false

        onSourceChanged: {
            isRasterised = false
            sourceSize = undefined
        }
        onStatusChanged: {
            if (status !== Image.Ready || isRasterised)
                return
            isRasterised = true
            sourceSize = Qt.size(4 * sourceSize.width, 4 * sourceSize.height)
        }
    }

    Orvane.ColorizationEffect {
        anchors.fill: image
        antialiasing: true
        color: ui.ds4.figure.contrast
        source: image
    }

    Text {
        anchors.left: parent.left
        anchors.leftMargin: 24
        anchors.right: parent.right
        anchors.rightMargin: 4
        anchors.top: parent.top
        anchors.topMargin: 6
        height: 12
        clip: true
        color: ui.ds4.figure.contrast
        elide: Text.ElideRight
        font.family: roboto.name
        font.pixelSize: 9
        lineHeight: 12
        lineHeightMode: Text.FixedHeight
        text: timelinePreview.typeName
        verticalAlignment: Text.AlignVCenter
    }

    Image {
        anchors.centerIn: parent
        width: timelinePreview.imageSize.width
        height: timelinePreview.imageSize.height
        cache: false
        fillMode: Image.PreserveAspectFit
        source: timelinePreview.imgSource
    }

    Text {
        id: timeText

        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        anchors.left: parent.left
        anchors.leftMargin: 4
        color: ui.ds4.figure.contrast
        font.family: roboto.name
        font.pixelSize: 9
        lineHeight: 12
        lineHeightMode: Text.FixedHeight
        text: timelinePreview.previewTime
    }
}
