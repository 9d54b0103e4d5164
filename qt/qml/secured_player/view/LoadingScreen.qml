import QtQuick
import QtQuick.Layouts
import Orvane as Orvane
import Orvane.Screens as OrvaneScreens

// Shown while a file is opened and parsed: a turning spinner and nothing else.
OrvaneScreens.ScreenItemResponsive {
    color: Orvane.Style.ds4.bg.base

    Column {
        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter

        Orvane.Spinner {
            size: ui.ds4.spinnerSize.L
        }
    }
}
