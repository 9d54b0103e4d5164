import QtQuick
import Orvane as Orvane
import Orvane.Atoms as OrvaneAtoms
import Orvane.Controls as OrvaneControls
import Orvane.Windows as OrvaneWindows
import secured_player as SPlayer
import "Modals.js" as Modals

// The strip across the top of the player screen: the file name, the verification verdict (which
// explains itself in a dialog once final) and the play position's date and time at the left;
// mute, screenshot and full screen at the right. F, M and Escape act here as well.
Item {
    id: topControls

    required property var playerCtrl
    readonly property bool shouldBeVisible: statusBadge.state === "InProgress" || screenshotDialog.inUse
    required property OrvaneWindows.Window wnd

    signal inputEvent

    function openPopup(title, subtitle) {
        const dialog = Modals.open("qrc:/qt/qml/Orvane/Modals/Dialog.qml", topControls, {
            title: title,
            subtitle: subtitle,
            primaryButtonData: { text: qsTrId("got_it_button"), action: () => dialog.close() }
        })
    }

    // A failed screenshot write is told in a snack bar that names the file.
    function reportScreenshotFailure(fileUrl) {
        const path = decodeURIComponent(fileUrl.toString().replace(/^file:\/\//, ""))
        Modals.open("qrc:/qt/qml/Orvane/Modals/SnackBarPopup.qml", topControls, {
            accessiblePrefix: "screenshot_failed",
            status: ui.ds4.status.ATTENTION,
            title: qsTrId("screenshot_not_saved"),
            subtitle: path
        })
    }

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }

    Column {
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.top: parent.top
        anchors.topMargin: 8

        Row {
            spacing: 4

            OrvaneAtoms.BadgeLabelContained {
                id: fileNameBadge

                // Room left of the buttons, less the verdict badge and a gap of 8 before them.
                readonly property real room: topControls.width - 8 - statusBadge.width - 4 - 8 - buttons.width - 8

                status: ui.ds4.status.TRANSLUCENT
                // Long names lose their middle, so that the extension stays in view.
                text: fileNameMetrics.elidedText

                TextMetrics {
                    id: fileNameMetrics

                    elide: Text.ElideMiddle
                    elideWidth: Math.max(0, fileNameBadge.room - 8)
                    font.family: roboto.name
                    font.pixelSize: ui.ds4.text.special.BadgeRegular.size
                    font.weight: ui.ds4.text.special.BadgeRegular.weight
                    text: topControls.playerCtrl.mediaFileName
                }
            }

            OrvaneAtoms.BadgeLabelContained {
                id: statusBadge

                property bool clickEnabled: false
                property string popupSubtitle: ""
                property string popupTitle: ""

                states: [
                    State {
                        name: "Tampered"
                        when: topControls.playerCtrl.verificationStatus === SPlayer.verificationStatus.Tampered

                        PropertyChanges {
                            target: statusBadge
                            status: ui.ds4.status.ATTENTION
                            text: qsTrId("not_original_file_title")
                            clickEnabled: true
                            popupTitle: qsTrId("file_not_original_title")
                            popupSubtitle: qsTrId("file_not_original_descr")
                        }
                    },
                    State {
                        name: "Verified"
                        when: topControls.playerCtrl.verificationStatus === SPlayer.verificationStatus.Verified

                        PropertyChanges {
                            target: statusBadge
                            status: ui.ds4.status.DEFAULT
                            text: qsTrId("original_file_title")
                            clickEnabled: true
                            popupTitle: qsTrId("file_is_original_title")
                            popupSubtitle: qsTrId("file_is_original_descr")
                        }
                    },
                    State {
                        name: "InProgress"
                        when: true

                        PropertyChanges {
                            target: statusBadge
                            status: ui.ds4.status.SECONDARY
                            text: qsTrId("veryfying_process")
                            clickEnabled: false
                            popupTitle: ""
                            popupSubtitle: ""
                        }
                    }
                ]

                // Clicks only: the badge does not change under the pointer.
                Orvane.MouseArea {
                    hoverEnabled: false
                    isEnabled: statusBadge.clickEnabled

                    onClicked: topControls.openPopup(statusBadge.popupTitle, statusBadge.popupSubtitle)
                }
            }
        }

        Row {
            OrvaneAtoms.BadgeLabelContained {
                id: dateBadge

                status: ui.ds4.status.TRANSLUCENT
                text: {
                    const timeline = topControls.playerCtrl.timelineController
                    return timeline ? timeline.timeStringByUtcTime(timeline.timestamp) : ""
                }
            }
        }
    }

    Row {
        id: buttons

        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.top: parent.top
        anchors.topMargin: 8
        spacing: 4

        OrvaneControls.ButtonContainedRectMedium {
            id: muteButton

            icon: !topControls.playerCtrl.hasAudio || topControls.playerCtrl.muted ? ui.icons.VolumeOff.M
                                                                                   : ui.icons.Volume.M
            isEnabled: topControls.playerCtrl.hasAudio

            onClicked: {
                topControls.playerCtrl.toggleMute()
                topControls.inputEvent()
            }
        }

        OrvaneControls.ButtonContainedRectMedium {
            id: screenshotButton

            icon: ui.icons.Photo.M
            // Drawn disabled while the video shows no frame: there is nothing to save.
            isEnabled: topControls.playerCtrl.hasFrame

            // The frame may have gone since: then the controller proposes no file.
            onClicked: {
                const path = topControls.playerCtrl.prepareScreenshot().toString()
                if (path !== "")
                    screenshotDialog.propose(path)
            }

            ScreenshotDialog {
                id: screenshotDialog

                owner: topControls

                onFileChosen: fileUrl => topControls.playerCtrl.saveScreenshot(fileUrl)
                onRejected: topControls.playerCtrl.discardScreenshot()
                onInUseChanged: topControls.wnd.isDialogOpened = inUse
                Component.onDestruction: {
                    topControls.wnd.isDialogOpened = false
                    topControls.playerCtrl.discardScreenshot()
                    close()
                }
            }
        }

        OrvaneControls.ButtonContainedRectMedium {
            id: fullscreenButton

            icon: topControls.wnd.visibility === Window.FullScreen ? ui.icons.OffFullScreen.M : ui.icons.FullScreen.M

            onClicked: {
                topControls.wnd.toggleFullscreen()
                topControls.inputEvent()
            }
        }
    }

    Connections {
        target: topControls.wnd.keyEvents

        function onFKeyReleased() {
            topControls.wnd.toggleFullscreen()
            topControls.inputEvent()
        }

        function onMKeyReleased() {
            topControls.playerCtrl.toggleMute()
            topControls.inputEvent()
        }
    }

    Connections {
        target: topControls.playerCtrl

        function onScreenshotSaveFailed(targetFileName) {
            topControls.reportScreenshotFailure(targetFileName)
        }
    }

    Shortcut {
        sequences: [StandardKey.Cancel]

        onActivated: {
            if (topControls.wnd.visibility === Window.FullScreen)
                topControls.wnd.showNormal()
            topControls.inputEvent()
        }
    }
}
