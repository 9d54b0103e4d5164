import QtQuick
import Orvane.Screens as OrvaneScreens

// A popup page whose content asks for `pageHeight` (nothing when 0).
OrvaneScreens.ScreenItemPopupStep {
    id: page

    property real pageHeight: 300

    title: "page"

    Item {
        readonly property real contentHeight: page.pageHeight
    }
}
