import QtQuick
import QtQuick.Controls as QQC
import Orvane as Orvane
import Orvane.Components.Rows as OrvaneRows

// A text input with a drop-down list of fixed entries. While the user types, the first entry
// that begins with the text is highlighted and scrolled into view, and `notIncludedErrorText`
// shows under the input when none does. Leaving the input keeps only a value of the list: the
// typed text when it is exactly an entry, else the entry selected before, else nothing.
OrvaneControl {
    id: inputPicker

    // The selected entry, -1 for none; the picker writes every new selection here.
    property int currentIndex: -1
    // The entry that the list shows highlighted, -1 for none.
    property int customHighlightedIndex: inputPickerComboBox.highlightedIndex
    readonly property real delegateHeight: 40
    readonly property alias input: input
    readonly property alias inputPickerComboBox: inputPickerComboBox
    // The entries' texts.
    property var model: []
    property string notIncludedErrorText: ""
    readonly property alias popup: popup
    property int sheetActionWidth: Math.max(width, 200)
    // Appended to every entry in the list, not in the input.
    property string suffix: ""
    property string text: ""
    property string title: ""

    // Focus rule, on every change of the field's active focus. Replaceable.
    property var onInputActiveFocusChanged: function () {
        input.errorText = ""
        if (input.atomInput.activeFocus) {
            popup.open()
            return
        }
        const exact = indexOfText(input.atomInput.text)
        if (exact !== -1) {
            customHighlightedIndex = exact
            selectInComboBox(exact)
            return
        }
        input.atomInput.text = entryText(inputPickerComboBox.currentIndex)
    }

    // Typing rule, on every user edit of the field's text. Replaceable.
    property var onInputTextChanged: function () {
        const bestMatch = inputPickerComboBox.find(input.atomInput.text, Qt.MatchStartsWith)
        if (bestMatch === -1)
            input.errorText = notIncludedErrorText
        scrollToIndex(bestMatch)
    }

    // Activation rule: the highlighted row wins over the entry that the combo box reports.
    // Replaceable.
    property var onPickerActivated: function () {
        if (isEntry(customHighlightedIndex)) {
            selectInComboBox(customHighlightedIndex)
            input.atomInput.text = entryText(customHighlightedIndex)
            return
        }
        input.atomInput.text = entryText(inputPickerComboBox.currentIndex)
    }

    // While the combo box takes a new model, its own change of index is not a selection.
    property bool _applyingModel: false
    // The model given at creation reaches the combo box through its binding.
    property bool _completed: false

    // Highlights entry `bestMatch` (-1: none) and scrolls the list to it.
    function scrollToIndex(bestMatch) {
        customHighlightedIndex = bestMatch
        scrollBar.scrollAnimation.stop()
        scrollBar.scrollTo(delegateHeight * bestMatch)
    }

    // The text of entry `index`, or "" for no entry.
    function entryText(index) {
        return inputPickerComboBox.textAt(index)
    }

    // The first entry whose text is exactly `text`, letter case counting, or -1. Every rule that
    // looks for an exact entry compares this way.
    function indexOfText(text) {
        return inputPickerComboBox.find(text, Qt.MatchFixedString | Qt.MatchCaseSensitive)
    }

    function isEntry(index) {
        return index >= 0 && index < inputPickerComboBox.count
    }

    function selectInComboBox(index) {
        inputPickerComboBox.currentIndex = index
    }

    // Model rule. A selected entry stays selected under its new index; one that the new model
    // lacks gives way to entry 0, and an empty model selects nothing. Without a selection the
    // selection and the field stay as they were.
    function applyModel() {
        const wasSelected = inputPickerComboBox.currentIndex !== -1
        const followsCurrentIndex = inputPickerComboBox.currentIndex === currentIndex
        const fieldText = input.atomInput.text
        _applyingModel = true
        inputPickerComboBox.model = model
        _applyingModel = false
        if (!wasSelected) {
            if (followsCurrentIndex)
                inputPickerComboBox.currentIndex = Qt.binding(() => inputPicker.currentIndex)
            else
                selectInComboBox(-1)
            return
        }
        let newIndex = indexOfText(fieldText)
        if (newIndex === -1)
            newIndex = inputPickerComboBox.count > 0 ? 0 : -1
        currentIndex = newIndex
        customHighlightedIndex = newIndex
        selectInComboBox(newIndex)
        input.atomInput.text = entryText(newIndex)
    }

    __version__: 4.16
    width: parent ? parent.width : 0
    height: inputPickerComboBox.height

    onModelChanged: {
        if (_completed)
            applyModel()
    }
    // A selection given at creation shows its entry.
    Component.onCompleted: {
        _completed = true
        if (isEntry(inputPickerComboBox.currentIndex))
            input.atomInput.text = entryText(inputPickerComboBox.currentIndex)
    }

    Accessible.name: accessiblePrefix + "_input_picker_area"
    Accessible.role: Accessible.EditableText
    Accessible.checkable: visible && isEnabled
    // Like the mouse, an assistive tool activates the picker while it is loading too.
    Accessible.onPressAction: {
        if (Accessible.checkable && isEnabled)
            inputPicker.onPickerActivated()
    }

    QQC.ComboBox {
        id: inputPickerComboBox

        width: parent.width
        height: input.implicitHeight
        currentIndex: inputPicker.currentIndex
        editable: true
        // The model given at creation. The model rule hands over every later one itself and so
        // replaces this binding; its handler runs before the binding would.
        model: inputPicker.model
        padding: 0
        spacing: 0

        // Index rule, on every change of the combo box's index.
        onCurrentIndexChanged: {
            if (inputPicker._applyingModel || currentIndex === -1)
                return
            if (inputPicker.customHighlightedIndex !== -1 && inputPicker.customHighlightedIndex !== currentIndex) {
                // The combo box's own navigation does not override the highlighted row.
                const kept = inputPicker.currentIndex
                inputPicker.selectInComboBox(kept)
                inputPicker.customHighlightedIndex = kept
                inputPicker.input.atomInput.text = inputPicker.entryText(kept)
                return
            }
            inputPicker.currentIndex = currentIndex
            inputPicker.customHighlightedIndex = currentIndex
            inputPicker.input.atomInput.text = inputPicker.entryText(currentIndex)
        }
        onActivated: inputPicker.onPickerActivated()

        background: Item {}
        indicator: Item {}

        contentItem: InputSingleLine {
            id: input

            accessiblePrefix: inputPicker.accessiblePrefix + "_picker"
            color: atomInput.activeFocus || popup.visible ? ui.ds4.bg.high : ui.ds4.bg.highest
            isEnabled: inputPicker.isEnabled
            atomInput.label: inputPicker.title
            atomInput.text: inputPicker.text

            // Run after the input's own handlers, which were attached when it was created.
            Connections {
                target: input.atomInput

                function onActiveFocusChanged() {
                    inputPicker.onInputActiveFocusChanged()
                }

                function onTextEdited() {
                    inputPicker.onInputTextChanged()
                }
            }
        }

        delegate: QQC.ItemDelegate {
            id: optionDelegate

            readonly property color rowColor: inputPicker.customHighlightedIndex === index ? ui.ds4.bg.high : ui.ds4.bg.highest

            width: inputPicker.sheetActionWidth
            height: inputPicker.delegateHeight
            padding: 0

            background: Rectangle {
                color: optionDelegate.rowColor

                Accessible.name: inputPicker.accessiblePrefix + "_delegate_" + index
                Accessible.role: Accessible.Section
            }

            contentItem: OrvaneRows.SettingsSingleSelectionSmall {
                accessiblePrefix: inputPicker.accessiblePrefix + "_option_" + index
                backgroundColor: optionDelegate.rowColor
                interactive: false
                isSelected: inputPickerComboBox.currentIndex === index
                text: inputPicker.suffix !== "" ? modelData + inputPicker.suffix : modelData
            }

            // Tracks hover only: the highlight follows the pointer into a row and stays.
            Orvane.MouseArea {
                acceptedButtons: Qt.NoButton

                onEntered: inputPicker.customHighlightedIndex = index
            }
        }

        popup: QQC.Popup {
            id: popup

            // The list has a model, and so rows, only while the drop-down shows.
            property bool isOpen: false

            closePolicy: QQC.Popup.CloseOnEscape | QQC.Popup.CloseOnPressOutsideParent
            padding: 0
            x: 0
            y: inputPicker.height + 1
            width: inputPicker.sheetActionWidth
            height: isOpen ? Math.min(contentList.implicitHeight, inputPicker.delegateHeight * 7.5) : 0

            onAboutToShow: {
                isOpen = true
                contentList.forceLayout()
                const first = inputPickerComboBox.find(input.atomInput.text, Qt.MatchStartsWith)
                contentList.positionViewAtIndex(Math.max(first, 0), ListView.Beginning)
            }
            // Leaving the list hands the focus to the input, so a focused field loses it.
            onAboutToHide: input.forceActiveFocus()
            onClosed: isOpen = false

            background: Rectangle {
                id: bgRectangle

                width: inputPicker.sheetActionWidth
                height: contentList.height
                color: ui.ds4.bg.high
                radius: 12

                Orvane.ShadowEffect {
                    anchors.fill: back
                    color: "black"
                    radius: 32
                    source: back
                    verticalOffset: 1
                }

                Rectangle {
                    id: back

                    anchors.fill: parent
                    color: ui.ds4.bg.base
                    radius: 12
                }
            }

            contentItem: ListView {
                id: contentList

                width: inputPicker.sheetActionWidth
                implicitHeight: contentHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                currentIndex: inputPicker.customHighlightedIndex
                model: popup.isOpen ? inputPickerComboBox.delegateModel : null
                spacing: 1

                Accessible.name: inputPicker.accessiblePrefix + "_input_picker_popup_area"
                Accessible.role: Accessible.Section

                // Rounds the list's corners.
                layer.enabled: true
                layer.effect: Orvane.MaskEffect {
                    maskSource: roundedMask
                }

                QQC.ScrollBar.vertical: Orvane.ScrollBar {
                    id: scrollBar

                    hasPadding: true
                    visible: true
                }

                Rectangle {
                    id: roundedMask

                    parent: contentList
                    width: contentList.width
                    height: contentList.height
                    layer.enabled: true
                    radius: ui.rounding
                    visible: false
                }
            }
        }
    }
}
