import QtQuick
import QtQuick.Controls
import Orvane as Orvane

// A bare wrapping text area with an optional caption, an optional character limit and an
// optional small busy spinner. It grows with its text; the owning control draws the frame.
TextArea {
    id: atomInputMultiLine

    property var __version__: 4.9
    property var accessiblePrefix: ""
    property bool hasSpinner: false
    property bool isEnabled: true
    property string label: ""
    property alias labelItem: labelItem
    // 0: no limit.
    property int maximumLength: 0
    // Read by the owning control's validation; the area does nothing with it.
    property bool required: false

    // Keeps the text within `maximumLength`. Typed or pasted text loses its last characters (those
    // just before the cursor); a longer text assigned from outside, which cannot lose them there,
    // keeps its beginning. The edit that overflowed is undone and replaced by one edit to the cut
    // text, so the cursor keeps its place and every state that undo reaches is within the limit
    // (cutting on top of the overflow would make undo restore the overflow, cut it again and
    // never get past it).
    function enforceMaximumLength() {
        if (limiter.busy || maximumLength === 0 || length <= maximumLength)
            return
        limiter.busy = true
        const overflowing = text
        const cursor = cursorPosition
        const surplus = length - maximumLength
        const cut = cursor >= surplus ? overflowing.slice(0, cursor - surplus) + overflowing.slice(cursor)
                                      : overflowing.slice(0, maximumLength)
        undo()
        limiter.edit(cut)
        cursorPosition = cursor >= surplus ? cursor - surplus : Math.min(cursor, maximumLength)
        limiter.busy = false
    }

    topPadding: 0
    bottomPadding: labelItem.visible ? 2.5 : 0
    leftPadding: 0
    rightPadding: 0
    color: enabled ? ui.ds4.figure.base : ui.ds4.figure.disabled
    enabled: isEnabled
    font.family: roboto.name
    font.pixelSize: 16
    height: contentHeight + labelItem.height + 5
    placeholderTextColor: ui.ds4.figure.disabled
    selectByMouse: true
    selectionColor: ui.ds4.figure.interactive
    verticalAlignment: labelItem.visible ? TextEdit.AlignBottom : TextEdit.AlignVCenter
    width: 300
    wrapMode: TextEdit.Wrap

    Accessible.description: text
    Accessible.editable: visible && enabled
    Accessible.name: accessiblePrefix + "_multiline_field"
    Accessible.role: Accessible.EditableText

    onTextChanged: enforceMaximumLength()

    background: Item {}
    cursorDelegate: Orvane.Cursor {}

    QtObject {
        id: limiter

        property bool busy: false

        // Turns the current text into `wanted` by editing only the part that differs.
        function edit(wanted) {
            const current = atomInputMultiLine.text
            let head = 0
            while (head < current.length && head < wanted.length && current[head] === wanted[head])
                ++head
            let tail = 0
            while (tail < current.length - head && tail < wanted.length - head
                   && current[current.length - 1 - tail] === wanted[wanted.length - 1 - tail])
                ++tail
            if (head < current.length - tail)
                atomInputMultiLine.remove(head, current.length - tail)
            if (head < wanted.length - tail)
                atomInputMultiLine.insert(head, wanted.slice(head, wanted.length - tail))
        }
    }

    Orvane.Text {
        id: labelItem

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        accessiblePrefix: atomInputMultiLine.accessiblePrefix + "_label"
        color: ui.ds4.figure.secondary
        height: visible ? contentHeight : 0
        text: atomInputMultiLine.label
        visible: text !== ""
    }

    Orvane.Spinner {
        anchors.bottom: atomInputMultiLine.background.bottom
        anchors.bottomMargin: 4
        anchors.right: parent.right
        anchors.rightMargin: 4
        accessiblePrefix: atomInputMultiLine.accessiblePrefix
        size: ui.ds4.spinnerSize.S
        visible: atomInputMultiLine.hasSpinner
    }
}
