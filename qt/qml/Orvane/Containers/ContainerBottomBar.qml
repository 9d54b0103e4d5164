import QtQuick

// A container for a bottom bar: 8 pixels above, 24 below and at the sides, 24 between children.
Container {
    accessiblePrefix: "_bottom_bar"
    containerType: ui.ds4.container.bottomBar
}
