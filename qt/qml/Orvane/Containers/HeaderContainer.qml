import QtQuick

// The header of a container: its bars stacked top to bottom, 1 pixel apart.
Column {
    id: column

    spacing: 1
    width: parent ? parent.width : 0
}
