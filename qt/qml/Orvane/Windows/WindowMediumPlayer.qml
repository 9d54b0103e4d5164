import QtQuick

// The player's application window, at least 875 by 680 with its title bar.
OrvaneWindow {
    id: window

    minimumWidth: 875
    minimumHeight: 680
}
