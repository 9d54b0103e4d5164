import QtQuick
import Orvane as Orvane
import Orvane.Atoms as OrvaneAtoms

// The search bar: a 48 px strip holding a rounded field with a magnifier, a text field and a
// clear button that shows while the field has focus and text. It searches nothing itself: it
// reports `inputFinished` once the user has paused typing for `delayInterval` ms, and gives up
// the keyboard focus when `outsideClickListener` reports a press outside it.
OrvaneControl {
    id: inputSearch

    readonly property alias atomInput: atomInput
    property int delayInterval: 0
    property bool hasBackground: true
    // Reports every mouse press in the window (`mousePressed()`) and takes the focus back
    // (`restoreFocusItem()`); the application's window.
    property var outsideClickListener

    signal inputFinished

    __version__: 4.17
    width: parent ? parent.width : 0
    height: atomInput.height + 24

    Accessible.name: accessiblePrefix + "_input_search_area"
    Accessible.role: Accessible.Grouping

    Rectangle {
        anchors.fill: parent
        color: inputSearch.hasBackground ? ui.ds4.bg.high : ui.ds4.figure.transparent
    }

    Rectangle {
        id: fieldBackground

        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: parent.width - 32
        height: atomInput.height + 16
        color: atomInput.focus ? ui.ds4.bg.low : ui.ds4.bg.base
        radius: 8

        Orvane.Icon {
            id: searchIcon

            anchors.verticalCenter: parent.verticalCenter
            x: 8
            accessiblePrefix: inputSearch.accessiblePrefix
            color: ui.ds4.figure.nonessential
            iconSize: ui.ds4.iconSize.M
            isEnabled: inputSearch.isEnabled
            source: ui.icons.Search.M
        }

        OrvaneAtoms.AtomInput {
            id: atomInput

            anchors.left: searchIcon.right
            anchors.leftMargin: 8
            anchors.right: parent.right
            anchors.rightMargin: crossButton.visible ? 40 : 8
            anchors.verticalCenter: parent.verticalCenter
            accessiblePrefix: inputSearch.accessiblePrefix + "_input_search"
            isEnabled: inputSearch.isEnabled

            onTextEdited: inputDelay.restart()
        }

        ButtonIcon {
            id: crossButton

            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            color: ui.ds4.figure.nonessential
            isEnabled: inputSearch.isEnabled
            source: ui.icons.InputCross.M
            visible: atomInput.text !== "" && atomInput.focus && !atomInput.readOnly

            onClicked: {
                atomInput.clear()
                // A user edit: the pause before `inputFinished` starts.
                atomInput.textEdited()
                atomInput.forceActiveFocus()
            }
        }
    }

    Timer {
        id: inputDelay

        interval: inputSearch.delayInterval

        onTriggered: inputSearch.inputFinished()
    }

    // Spans the field and the clear button over the strip's full height: supplies their cursors
    // and tells presses inside the bar from presses outside it. Presses go on to what lies beneath.
    MouseArea {
        id: inputArea

        readonly property int spacing: 8
        readonly property int margin: 2 * spacing
        readonly property bool underInput: mouseX < atomInput.width
        readonly property bool underButton: mouseX > atomInput.width + spacing

        anchors.fill: parent
        anchors.leftMargin: atomInput.x + margin
        anchors.rightMargin: spacing + margin
        cursorShape: underInput ? Qt.IBeamCursor : underButton ? Qt.PointingHandCursor : Qt.ArrowCursor
        hoverEnabled: true

        onPressed: mouse => mouse.accepted = false
    }

    Connections {
        target: inputSearch.outsideClickListener === undefined ? null : inputSearch.outsideClickListener

        function onMousePressed() {
            if (!atomInput.activeFocus || inputArea.containsMouse)
                return
            atomInput.focus = false
            inputSearch.outsideClickListener.restoreFocusItem()
        }
    }
}
