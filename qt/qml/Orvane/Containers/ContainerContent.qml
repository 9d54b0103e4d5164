import QtQuick

// A container with 24-pixel margins and 24 pixels between its children.
Container {
    accessiblePrefix: "_content"
    containerType: ui.ds4.container.content
}
