import QtQuick
import QtQuick.Layouts
import Orvane as Orvane
import Orvane.Containers as OrvaneContainers
import Orvane.Modals as OrvaneModals

// A column of a screen: containers side by side, 1 pixel apart, between an optional
// HeaderScreenItem and FooterScreenItem, cut to rounded corners while `round`, with a blocking
// loading overlay for its callers. A host that sets `context` hears of its completion and
// destruction.
Rectangle {
    id: screenItem

    property var accessiblePrefix: ""
    property alias blockingLoading: blockingLoading
    property var context: undefined
    default property alias data: containers.data
    property Component footer: null
    property Component header: null
    property var onCompletedArguments: ({})
    property bool round: true

    color: ui.ds4.bg.lowest
    layer.enabled: round
    layer.effect: Orvane.MaskEffect {
        maskSource: mask
    }

    Accessible.name: accessiblePrefix
    Accessible.role: Accessible.Section

    Component.onCompleted: {
        if (context)
            context.onCompleted(JSON.stringify(onCompletedArguments))
    }
    Component.onDestruction: {
        if (context)
            context.onDestruction()
    }

    OrvaneContainers.TypedSlotLoader {
        id: headerLoader

        anchors.top: parent.top
        width: screenItem.width
        component: screenItem.header
        accepts: item => item instanceof HeaderScreenItem
        rule: "Header of ScreenItem must be a HeaderScreenItem instance."
    }

    Item {
        anchors.bottom: footerLoader.top
        anchors.top: headerLoader.bottom
        width: screenItem.width

        OrvaneModals.BlockingLoading {
            id: blockingLoading

            accessiblePrefix: screenItem.accessiblePrefix
        }

        RowLayout {
            id: containers

            anchors.fill: parent
            spacing: 1
        }
    }

    Rectangle {
        id: mask

        width: screenItem.width
        height: screenItem.height
        radius: 12
        layer.enabled: true
        visible: false
    }

    OrvaneContainers.TypedSlotLoader {
        id: footerLoader

        anchors.bottom: parent.bottom
        width: screenItem.width
        component: screenItem.footer
        accepts: item => item instanceof FooterScreenItem
        rule: "Footer of ScreenItem must be a FooterScreenItem instance."
    }
}
