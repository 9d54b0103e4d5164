import QtQuick
import Orvane.Bars as OrvaneBars
import Orvane.Components.Rows as OrvaneRows
import Orvane.Containers as OrvaneContainers
import Orvane.Screens as OrvaneScreens
import "HelpHosts.js" as HelpHosts

// The usage guide and the three legal pages, each opened in the system browser. The popup
// stays open after a page was opened.
OrvaneScreens.ScreenItemPopupSmall {
    id: helpPopup

    readonly property var links: [
        { titleId: "player_how_to", url: "https://" + HelpHosts.supportHost + "/en/how-to-use-vemo-media-player/" },
        { titleId: "end_user_agreement", url: "https://" + HelpHosts.webHost + "/end-user-agreement/" },
        { titleId: "privacy_policy_mobile_key", url: "https://" + HelpHosts.webHost + "/privacy-policy/" },
        { titleId: "software_license_agreement", url: "https://" + HelpHosts.webHost + "/vemo-pro-agreement/" }
    ]

    accessiblePrefix: "help_popup"
    height: 299

    OrvaneContainers.ContainerContent {
        anchors.fill: parent
        accessiblePrefix: helpPopup.accessiblePrefix

        header: OrvaneContainers.HeaderContainer {
            OrvaneBars.NavBarDesktop {
                accessiblePrefix: helpPopup.accessiblePrefix + "_header"
                rightFirstIcon: ui.icons.Cross.M
                title: qsTrId("help")

                onRightFirstIconClicked: helpPopup.close()
            }
        }

        OrvaneContainers.SectionRounded {
            Repeater {
                model: helpPopup.links

                // Without an accessible prefix of their own: automation tells the rows apart by
                // their titles.
                OrvaneRows.SettingsTitlePrimaryNavigation {
                    required property var model

                    title: qsTrId(model.modelData.titleId)

                    onClicked: Qt.openUrlExternally(model.modelData.url)
                }
            }
        }
    }
}
