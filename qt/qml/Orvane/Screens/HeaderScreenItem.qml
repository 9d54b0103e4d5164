import QtQuick

// The header of a screen item or popup: its children stacked in a column, with `spacing` between
// them and below them. Empty, it takes no room.
Item {
    id: headerScreenItem

    default property alias data: column.data
    property int spacing: 1

    height: column.height !== 0 ? column.height + spacing : 0
    width: parent ? parent.width : 0

    Column {
        id: column

        spacing: headerScreenItem.spacing
        width: headerScreenItem.width
    }
}
