import QtQuick

// An application window at least 1352 wide, and tall enough for 768 pixels of body below the
// title bar, or 680 on desktops that are not taller than 768.
OrvaneWindow {
    id: window

    minimumWidth: 1352
    minimumHeight: (Screen.desktopAvailableHeight > 768 ? 768 : 680) + titleBarHeight
}
