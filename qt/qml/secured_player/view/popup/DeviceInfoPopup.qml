import QtQuick
import Orvane.Bars as OrvaneBars
import Orvane.Components.Rows as OrvaneRows
import Orvane.Containers as OrvaneContainers
import Orvane.Screens as OrvaneScreens

// What the open file tells about the recording device and the recording, from the copy of the
// controller's device-information map that the popup was made with.
OrvaneScreens.ScreenItemPopupSmall {
    id: deviceInfoPopup

    required property var deviceInfo

    // "1 h 2 m 3 s": the duration rounded to whole seconds (halves up) first, so that a rounded-up
    // minute is carried ("1 m 0 s", never "60 s"). Empty when there is no duration.
    function durationText(ms) {
        if (typeof ms !== "number" || !isFinite(ms) || ms < 0)
            return ""
        const total = Math.floor(ms / 1000 + 0.5)
        const hours = Math.floor(total / 3600)
        const minutes = Math.floor(total / 60) % 60
        const parts = []
        if (hours !== 0)
            parts.push(hours + " h")
        if (hours !== 0 || minutes !== 0)
            parts.push(minutes + " m")
        parts.push(total % 60 + " s")
        return parts.join(" ").trim()
    }

    // A key that the map lacks shows an empty value.
    function textOf(key) {
        const value = deviceInfo ? deviceInfo[key] : undefined
        return value === undefined || value === null ? "" : String(value)
    }

    function resolutionText(size) {
        return size && size.width !== undefined && size.height !== undefined ? size.width + "x" + size.height : ""
    }

    accessiblePrefix: "device_info_popup"
    height: 638

    OrvaneContainers.ContainerContent {
        anchors.fill: parent
        accessiblePrefix: deviceInfoPopup.accessiblePrefix

        header: OrvaneContainers.HeaderContainer {
            OrvaneBars.NavBarDesktop {
                accessiblePrefix: deviceInfoPopup.accessiblePrefix + "_header"
                rightFirstIcon: ui.icons.Cross.M
                title: qsTrId("information")

                onRightFirstIconClicked: deviceInfoPopup.close()
            }
        }

        OrvaneContainers.SectionRounded {
            OrvaneRows.InfoTitleSecondary {
                title: qsTrId("device_mac_address")
                subtitle: deviceInfoPopup.textOf("unitMAC")
            }

            OrvaneRows.InfoTitleSecondary {
                title: qsTrId("device_id")
                subtitle: deviceInfoPopup.textOf("deviceID")
            }
        }

        OrvaneContainers.SectionRounded {
            header: OrvaneRows.TitleLeftAlign {
                accessiblePrefix: deviceInfoPopup.accessiblePrefix + "_fragment_preferences"
                title: qsTrId("fragment_preferences")
            }

            OrvaneRows.InfoTitleSecondary {
                title: qsTrId("starting_from")
                subtitle: deviceInfoPopup.textOf("startingOn")
            }

            OrvaneRows.InfoTitleSecondary {
                title: qsTrId("ending_at")
                subtitle: deviceInfoPopup.textOf("endingOn")
            }

            OrvaneRows.InfoTitleSecondary {
                title: qsTrId("recording_duration")
                subtitle: deviceInfoPopup.durationText(deviceInfoPopup.deviceInfo ? deviceInfoPopup.deviceInfo.durationMs
                                                                                  : undefined)
            }

            OrvaneRows.InfoTitleSecondary {
                title: qsTrId("camera_resolution_title")
                subtitle: deviceInfoPopup.resolutionText(deviceInfoPopup.deviceInfo ? deviceInfoPopup.deviceInfo.resolution
                                                                                    : undefined)
            }

            OrvaneRows.InfoTitleSecondary {
                title: qsTrId("codec_camera")
                subtitle: deviceInfoPopup.textOf("videoCodec")
            }
        }
    }
}
