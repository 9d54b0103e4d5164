import QtQuick
import QtQuick.Controls
import Orvane as Orvane

// The base of the library's display blocks that are hovered, pressed, selected and clicked as a
// whole: a rectangle with one mouse area under all its children. Derived types set the size,
// add their content and react to `clicked`. Disabling goes through `isEnabled`, which follows
// the parent's until it is assigned; Qt's `enabled` is a constant.
Rectangle {
    id: component

    property var __version__: 4.9
    property var accessiblePrefix: ""
    property var backgroundColor: {
        if (isSelected)
            return ui.ds4.special.selection
        if (isHovered)
            return ui.ds4.bg.high
        return ui.ds4.bg.highest
    }
    readonly property bool enabled: true
    property bool hasHover: false
    property bool interactive: true
    // A library parent offers `isEnabled`; a plain Qt item (a positioner, a loader) its `enabled`.
    property bool isEnabled: {
        if (!parent)
            return false
        return parent.isEnabled !== undefined ? parent.isEnabled : parent.enabled
    }
    readonly property bool isHovered: area.containsMouse && hasHover
    readonly property bool isPressed: area.pressed
    property bool isSelected: false
    property var status: ui.ds4.status.DEFAULT

    signal clicked

    color: backgroundColor
    opacity: isPressed ? ui.hoveredOpacity : 1.0

    Accessible.role: Accessible.Grouping
    Accessible.name: accessiblePrefix + "_area"
    Accessible.checkable: visible && enabled
    // Assistive tools click only what the pointer could click.
    Accessible.onPressAction: {
        if (Accessible.checkable && isEnabled && interactive)
            component.clicked()
    }

    Orvane.MouseArea {
        id: area

        isEnabled: component.isEnabled
        visible: component.interactive
        onClicked: component.clicked()
    }
}
