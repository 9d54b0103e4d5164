import QtQuick
import QtQuick.Layouts

// A screen item that takes the width its row leaves.
ScreenItem {
    Layout.fillHeight: true
    Layout.fillWidth: true
}
