import QtQuick
import Orvane.Containers as OrvaneContainers
import Orvane.Controls as OrvaneControls
import Orvane.Components.Rows as OrvaneRows
import Orvane.Screens as OrvaneScreens

// A modal message: a heading, a description and up to three stacked buttons, each described by
// an object with its "text", its "status" (ATTENTION or DEFAULT) and the "action" a click runs.
// The dialog does not close by itself: the action decides. Escape closes it; closing destroys it.
OrvaneScreens.ScreenItemPopupSmall {
    id: dialog

    property var extraButtonData: ({ text: "", status: ui.ds4.status.DEFAULT, action: function () {} })
    property var primaryButtonData: ({ text: "title", status: ui.ds4.status.DEFAULT, action: function () {} })
    property var secondaryButtonData: ({ text: "", status: ui.ds4.status.DEFAULT, action: function () {} })
    property string subtitle: "Subtitle"
    property string title: "Title"

    // A button whose object names no function does nothing.
    function run(buttonData) {
        if (typeof buttonData.action === "function")
            buttonData.action()
    }

    function lookOf(buttonData) {
        return buttonData.status === ui.ds4.status.ATTENTION ? ui.ds4.status.ATTENTION : ui.ds4.status.DEFAULT
    }

    accessiblePrefix: "dialog_popup"
    width: 500
    height: container.contentHeight

    OrvaneContainers.ContainerContent {
        id: container

        accessiblePrefix: dialog.accessiblePrefix

        OrvaneContainers.SectionRegular {
            OrvaneRows.HeadingCenterSmall {
                accessiblePrefix: dialog.accessiblePrefix + "_title"
                text: dialog.title
            }

            OrvaneRows.BodyCenter {
                accessiblePrefix: dialog.accessiblePrefix + "_description"
                status: ui.ds4.status.SECONDARY
                text: dialog.subtitle
            }
        }

        OrvaneContainers.SectionSpace {
            OrvaneControls.ButtonContained {
                accessiblePrefix: dialog.accessiblePrefix + "_first"
                status: dialog.lookOf(dialog.primaryButtonData)
                text: dialog.primaryButtonData.text ?? ""
                width: parent.width
                onClicked: dialog.run(dialog.primaryButtonData)
            }

            OrvaneControls.ButtonOutlined {
                accessiblePrefix: dialog.accessiblePrefix + "_second"
                status: ui.ds4.status.DEFAULT
                text: dialog.extraButtonData.text ?? ""
                visible: text !== ""
                width: parent.width
                onClicked: dialog.run(dialog.extraButtonData)
            }

            OrvaneControls.ButtonOutlined {
                accessiblePrefix: dialog.accessiblePrefix + "_third"
                status: dialog.lookOf(dialog.secondaryButtonData)
                text: dialog.secondaryButtonData.text ?? ""
                visible: text !== ""
                width: parent.width
                onClicked: dialog.run(dialog.secondaryButtonData)
            }
        }
    }
}
