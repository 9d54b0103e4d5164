import QtQuick
import QtQuick.Layouts
import Orvane.Modals as OrvaneModals

// One page of a multi-step popup. `setChild` loads the next page, which slides in from the right
// while this one slides out to the left; going back slides them the other way and unloads the
// page that left. The steps form a chain, each holding the next in its child loader; the step
// shown is the last of the chain, and title, index and height follow it.
Item {
    id: popupStep

    property var accessiblePrefix: child ? child.accessiblePrefix ?? "" : ""
    property alias blockingLoading: blockingLoading
    readonly property alias child: childLoader.item
    property real contentHeight: mainView.contentHeight
    default property alias data: mainView.data
    readonly property bool hasChild: !!child && child.x === 0
    readonly property string headerTitle: child ? child.headerTitle ?? title : title
    // The popup's limits, handed down the chain by whoever loads the step.
    property real maxStepHeight: 0
    property real minStepHeight: 0
    readonly property int stepCounter: hasChild ? (child.stepCounter ?? 0) + 1 : 0
    property string title: ""

    // Counts from the step shown: passed up the chain while a next step is shown.
    function goBack(steps = 1) {
        if (hasChild)
            return child.goBack(steps)
        if (parent && parent.goBack)
            return parent.goBack(steps)
    }

    function setChild(childSource, props) {
        if (mainAnimation.running || childAnimation.running)
            return false
        return setChildWithForce(childSource, props)
    }

    function setChildWithContext(context) {
        setChild(context.qml, { context: context })
    }

    function setChildWithForce(childSource, props) {
        mainAnimation.stop()
        childAnimation.stop()
        const forward = String(childSource) !== ""
        if (forward) {
            // A new step always goes on top of the chain.
            if (child)
                return child.setChild(childSource, props)
            if (props)
                childLoader.setSource(childSource, props)
            else
                childLoader.source = childSource
        }
        mainAnimation.from = forward ? 0 : -mainView.width
        mainAnimation.to = forward ? -mainView.width : 0
        childAnimation.from = forward ? childLoader.width : 0
        childAnimation.to = forward ? 0 : childLoader.width
        mainAnimation.start()
        childAnimation.start()
        return true
    }

    width: parent ? parent.width : 0
    height: implicitHeight
    implicitHeight: child ? childLoader.height : Math.min(maxStepHeight, Math.max(minStepHeight, contentHeight))
    clip: true
    Layout.fillHeight: true
    Layout.fillWidth: true

    Item {
        id: mainView

        readonly property real contentHeight: children.length > 0 && children[0].contentHeight
                                              ? children[0].contentHeight : popupStep.maxStepHeight

        width: popupStep.width
        height: popupStep.height
    }

    Loader {
        id: childLoader

        // Asked by the next step when it goes back: `steps` - 1 further steps follow this one.
        function goBack(steps = 1) {
            childAnimation.additionalStepsForGoBack = steps - 1
            popupStep.setChildWithForce("")
        }

        x: 0
        width: popupStep.width
        height: item ? item.height : 0

        onLoaded: {
            if (!(item instanceof ScreenItemPopupStep)) {
                console.error("qrc :: ERROR :: Child of ScreenItemPopupStep must have a ScreenItemPopupStep type.")
                return
            }
            item.minStepHeight = Qt.binding(() => popupStep.minStepHeight)
            item.maxStepHeight = Qt.binding(() => popupStep.maxStepHeight)
            item.forceActiveFocus()
        }
    }

    OrvaneModals.BlockingLoading {
        id: blockingLoading

        anchors.fill: mainView
        accessiblePrefix: popupStep.accessiblePrefix
    }

    NumberAnimation {
        id: mainAnimation

        target: mainView
        property: "x"
        duration: childAnimation.additionalStepsForGoBack !== 0 ? 0 : 200
    }

    NumberAnimation {
        id: childAnimation

        property int additionalStepsForGoBack: 0

        target: childLoader.item
        property: "x"
        duration: additionalStepsForGoBack !== 0 ? 0 : 200

        onFinished: {
            if (to === childLoader.width)
                childLoader.source = ""
            if (additionalStepsForGoBack > 0) {
                if (popupStep.parent && popupStep.parent.goBack)
                    popupStep.parent.goBack(additionalStepsForGoBack)
                else
                    additionalStepsForGoBack = 0
            }
        }
    }
}
