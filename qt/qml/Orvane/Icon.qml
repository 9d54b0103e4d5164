import QtQuick

// A tinted icon: the picture in `source`, recoloured as a whole in `color`, or shown in its own
// colours when `color` is fully transparent. Its size is settled once, at completion: `iconSize`
// when given, otherwise the picture's own size.
Item {
    id: icon

    property var accessiblePrefix: ""
    property color color: Style.colors.light1
    readonly property bool enabled: true
    property size iconSize
    property bool isEnabled: true
    readonly property bool isReady: imageItem.status === Image.Ready
    property url source

    width: imageItem.sourceSize.width
    height: imageItem.sourceSize.height
    opacity: isEnabled ? 1 : ui.disabledOpacity

    Accessible.description: source.toString()
    Accessible.ignored: source.toString() === "" || !visible
    Accessible.name: accessiblePrefix + "_icon"
    Accessible.role: Accessible.Graphic

    Image {
        id: imageItem

        antialiasing: true
        source: icon.source
        visible: icon.color.a === 0
    }

    ColorizationEffect {
        id: colorOverlay

        anchors.fill: parent
        source: imageItem
        color: icon.color
        visible: icon.color.a !== 0
    }

    Component.onCompleted: {
        imageItem.sourceSize = icon.iconSize
        // Reading a dimension that was not asked for gives the loaded picture's; writing it back
        // fixes it, so later pictures are requested at this size.
        imageItem.sourceSize.width = imageItem.sourceSize.width
        imageItem.sourceSize.height = imageItem.sourceSize.height
    }
}
