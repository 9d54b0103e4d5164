import QtQuick

// Loads `component` into a slot that accepts one type only. An item that `accepts` refuses is
// reported on the console with `rule` and unloaded; the slot still follows `component`, so the
// next component given to it loads (and is checked) again. The slot is as wide as it is made
// and as high as its item, 0 while empty.
Item {
    id: slot

    property var accepts: item => true
    property Component component: null
    readonly property alias item: loader.item
    property string rule: ""

    height: item ? item.height : 0

    // Loaded first at completion, once the component given at creation is known.
    onComponentChanged: {
        if (loader.isReady)
            loader.sourceComponent = component
    }
    Component.onCompleted: {
        loader.isReady = true
        loader.sourceComponent = component
    }

    Loader {
        id: loader

        property bool isReady: false

        width: slot.width

        onLoaded: {
            if (item && !slot.accepts(item)) {
                console.error("qrc :: ERROR :: " + slot.rule)
                sourceComponent = null
            }
        }
    }
}
