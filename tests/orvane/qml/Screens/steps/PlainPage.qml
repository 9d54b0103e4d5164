import QtQuick

// A page that is not a popup step.
Item {
    height: 100
}
