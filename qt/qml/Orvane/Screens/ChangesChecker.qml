import QtQuick

// Tells whether the watched values (`listeningValues`, bound by the user to the live values)
// differ from the snapshot taken at completion or by the last `changeInitialValues()`. Values
// are compared as their JSON texts.
Item {
    readonly property bool hasChanges: JSON.stringify(listeningValues) !== JSON.stringify(initialValues)
    property var initialValues: []
    property var listeningValues: []

    signal changeInitialValues

    // A deep copy, so that later changes of the live values do not reach the snapshot.
    onChangeInitialValues: {
        const text = JSON.stringify(listeningValues)
        initialValues = text === undefined ? undefined : JSON.parse(text)
    }
    Component.onCompleted: changeInitialValues()
}
