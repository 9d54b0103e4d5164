import QtQuick
import QtQuick.Controls
import Orvane as Orvane

// The library's modal popup: a 500-pixel panel centred on the window over a dimming overlay, cut
// to rounded corners, with an optional header and footer around a content view. Without a given
// height the panel follows its content's `contentHeight` within the room the window leaves
// (`maxPopupHeight`, from the creating context). A strip along the top of the overlay still
// moves the window. Return/Enter and Backspace that reach the content call the callbacks.
Popup {
    id: popup

    property var accessiblePrefix: ""
    property var backspacePressedCallback: undefined
    default property alias content: contentView.data
    property var context: undefined
    readonly property var defaultPolicy: Popup.CloseOnEscape
    property bool destructOnClose: true
    property var enterOrReturnedPressedCallback: undefined
    property Component footer: null
    readonly property alias footerItem: footerLoader.item
    property bool hasCrossButton: true
    property Component header: null
    readonly property alias headerItem: headerLoader.item
    readonly property real maxStepHeight: maxPopupHeight - headerLoader.height - footerLoader.height
    property real minStepHeight: 700
    property var title: ""

    anchors.centerIn: Overlay.overlay
    closePolicy: defaultPolicy
    focus: true
    modal: true
    padding: 0
    width: 500

    Component.onCompleted: {
        // Hangs on the window's content item, so that hiding the item that created the popup
        // does not take the popup with it.
        const overlay = Overlay.overlay
        if (overlay)
            parent = overlay.parent
        if (height === 0) {
            contentView.height = Qt.binding(() => {
                const frame = headerLoader.height + footerLoader.height
                const asked = Math.ceil(contentView.contentHeight)
                const wanted = asked > 0 ? asked : maxPopupHeight
                // A whole-pixel total becomes even, so the centred panel sits on whole pixels.
                const even = wanted + (wanted + frame) % 2
                return Math.min(even, maxPopupHeight - frame)
            })
            // The popup sizes its content item to its own height, so the item's height is this.
            height = Qt.binding(() => headerLoader.height + contentView.height + footerLoader.height)
        } else {
            contentView.height = Qt.binding(() => popup.height - footerLoader.height - headerLoader.height)
        }
    }
    Component.onDestruction: {
        if (context)
            context.onDestruction()
    }
    onClosed: {
        if (destructOnClose)
            destroy()
    }

    Overlay.modal: Rectangle {
        color: ui.ds4.bg.overlay

        Behavior on opacity {
            NumberAnimation {
                duration: 200
            }
        }

        // Leaves the window's own title buttons free where it draws them (a frameless window).
        Item {
            readonly property bool windowDrawsTitleButtons: (window.flags & Qt.FramelessWindowHint) !== 0

            width: parent.width - (windowDrawsTitleButtons ? 3 * 46 : 0)
            height: 32

            DragHandler {
                target: null
                onActiveChanged: {
                    if (active)
                        window.startSystemMove()
                }
            }
        }
    }

    background: Rectangle {
        color: ui.ds4.bg.overlay
        radius: ui.rounding
    }

    contentItem: Rectangle {
        id: popupContainer

        clip: true
        color: ui.ds4.bg.low
        radius: ui.rounding
        width: popup.width
        layer.enabled: true
        layer.effect: Orvane.MaskEffect {
            maskSource: roundedMask
        }

        Keys.onPressed: event => {
            const key = event.key
            if (popup.enterOrReturnedPressedCallback && (key === Qt.Key_Return || key === Qt.Key_Enter)) {
                popup.enterOrReturnedPressedCallback()
                event.accepted = true
            } else if (popup.backspacePressedCallback && key === Qt.Key_Backspace) {
                popup.backspacePressedCallback()
                event.accepted = true
            }
        }

        Loader {
            id: headerLoader

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            sourceComponent: popup.header
            z: 2
        }

        Item {
            id: contentView

            readonly property real contentHeight: children.length > 0 && children[0].contentHeight
                                                  ? children[0].contentHeight : 0

            anchors.top: headerLoader.bottom
            width: popupContainer.width
        }

        Loader {
            id: footerLoader

            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            sourceComponent: popup.footer
            z: 2
        }

        Rectangle {
            id: roundedMask

            width: popupContainer.width
            height: popupContainer.height
            radius: ui.rounding
            layer.enabled: true
            visible: false
        }
    }

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0.0
            to: 1.0
            duration: 200
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1.0
            to: 0.0
            duration: 200
        }
    }
}
