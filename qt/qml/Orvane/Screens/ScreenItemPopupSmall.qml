import QtQuick

// The popup everything in the system opens: its content is a chain of steps that starts with
// `firstStep` (or `firstStepComponent`), or plain children. Its title, current step and height
// follow the step shown.
ScreenItemPopup {
    id: popupMultistep

    readonly property alias child: stepLoader.item
    property var currentChild: {
        let step = child
        while (step && step.child)
            step = step.child
        return step
    }
    readonly property var currentStepIndex: child ? child.stepCounter : 0
    property alias firstStep: stepLoader.source
    property alias firstStepComponent: stepLoader.sourceComponent

    function goBack(steps = 1) {
        if (child && child.hasChild)
            child.goBack(steps)
    }

    function setChild(childSource, props) {
        if (child)
            child.setChild(childSource, props)
    }

    title: child ? child.headerTitle : ""

    // The content view's first child, so that its height is what the popup sizes itself by.
    Loader {
        id: stepLoader

        readonly property real contentHeight: item ? item.height : 0

        width: popupMultistep.width

        onLoaded: {
            if (!(item instanceof ScreenItemPopupStep)) {
                console.error("qrc :: ERROR :: First step of ScreenItemPopupSmall must have a ScreenItemPopupStep type.")
                return
            }
            item.minStepHeight = Qt.binding(() => popupMultistep.minStepHeight)
            item.maxStepHeight = Qt.binding(() => popupMultistep.maxStepHeight)
        }
    }
}
