import QtQuick

// A picture cut to the item's size with rounded corners. It shows `source` once that is ready,
// else `defaultSource`, else the `placeholder` icon on a background area, else nothing.
Item {
    id: image

    property var accessiblePrefix: ""
    property color backgroundColor: ui.ds4.bg.high
    property bool cache: true
    property url defaultSource: ""
    readonly property bool enabled: true
    property size imageSize: ui.ds4.imageSize.L
    property bool isEnabled: true
    readonly property bool isLoading: primeImage.status === Image.Loading
    readonly property bool isReady: primeImage.status === Image.Ready || defaultImage.status === Image.Ready
                                    || placeholderIcon.isReady
    property url placeholder: ""
    property color placeholderColor: ui.ds4.figure.disabled
    property int radius: 0
    property url source: ""

    width: imageSize.width
    height: imageSize.height
    opacity: isEnabled ? 1.0 : ui.disabledOpacity

    Accessible.description: primeImage.status === Image.Ready ? primeImage.source.toString()
                                                              : defaultImage.source.toString()
    Accessible.ignored: source.toString() === "" || !visible || background.visible
    Accessible.name: accessiblePrefix + (primeImage.status === Image.Ready ? "_image" : "_default_image")
    Accessible.role: Accessible.Graphic

    Rectangle {
        id: background

        anchors.fill: parent
        color: image.backgroundColor
        radius: image.radius
        visible: primeImage.status !== Image.Ready && defaultImage.status !== Image.Ready
                 && placeholderIcon.isReady

        Accessible.ignored: !visible
        Accessible.name: image.accessiblePrefix + "_placeholder_area"
        Accessible.role: Accessible.Graphic

        Icon {
            id: placeholderIcon

            anchors.centerIn: parent
            accessiblePrefix: image.accessiblePrefix + "_placeholder"
            color: image.placeholderColor
            source: image.placeholder
            // Both dimensions must match a size token; any other size gets the M icon.
            iconSize: {
                const size = image.imageSize.width + "x" + image.imageSize.height
                if (size === ui.ds4.imageSize.L)
                    return ui.ds4.iconSize.XL
                if (size === ui.ds4.imageSize.M)
                    return ui.ds4.iconSize.L
                return ui.ds4.iconSize.M
            }
        }
    }

    Image {
        id: primeImage

        anchors.fill: parent
        source: image.source
        cache: image.cache
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(Math.trunc(2 * image.imageSize.width), Math.trunc(2 * image.imageSize.height))
        visible: false
    }

    Image {
        id: defaultImage

        anchors.fill: parent
        source: image.defaultSource
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(Math.trunc(2 * image.imageSize.width), Math.trunc(2 * image.imageSize.height))
        visible: false
    }

    // Opaque inside the rounded rectangle and transparent outside it: the mask picture.
    Rectangle {
        id: roundedMask

        width: image.width
        height: image.height
        radius: image.radius
        layer.enabled: true
        visible: false
    }

    MaskEffect {
        anchors.fill: parent
        maskSource: roundedMask
        source: primeImage.status === Image.Ready ? primeImage : defaultImage
    }
}
