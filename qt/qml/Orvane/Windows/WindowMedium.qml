import QtQuick

// An application window of fixed width 840, with at least 528 pixels of body below the title bar.
OrvaneWindow {
    id: window

    minimumWidth: 840
    maximumWidth: minimumWidth
    minimumHeight: 528 + titleBarHeight
}
