import QtQuick
import QtQuick.Layouts

// A screen item of fixed width in its row.
ScreenItem {
    property real sidebarWidth: 320

    Layout.fillHeight: true
    Layout.maximumWidth: sidebarWidth
    Layout.minimumWidth: sidebarWidth
    Layout.preferredWidth: sidebarWidth
}
