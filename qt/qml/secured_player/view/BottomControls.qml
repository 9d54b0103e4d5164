import QtQuick
import QtQuick.Controls
import Orvane.Controls as OrvaneControls
import Orvane.Modals as OrvaneModals
import secured_player

// The strip of buttons above the timeline: play and pause, the jumps to the previous and next
// recorded stretch and the playback speed at the left, device information and help at the
// right. It also owns the player's keys for speed, play and pause, five-second steps and jumps.
Item {
    id: bottomControls

    required property var playerCtrl
    readonly property bool shouldBeVisible: speedButton.sheet !== null && speedButton.sheet.opened

    signal inputEvent

    Behavior on opacity {
        NumberAnimation {
            duration: 200
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.left: parent.left
        anchors.leftMargin: 8
        spacing: 4

        OrvaneControls.ButtonContainedRectMedium {
            id: playPauseButton

            icon: bottomControls.playerCtrl.playing ? ui.icons.Pause.M : ui.icons.Start.M

            onClicked: {
                bottomControls.playerCtrl.togglePlay()
                bottomControls.inputEvent()
            }
        }

        OrvaneControls.ButtonContainedRectMedium {
            id: prevButton

            // While the video plays, a second jump inside the double-click interval counts from
            // the first jump's target, not from the play position that has just reached it.
            function prevButtonJump() {
                const playing = bottomControls.playerCtrl.playing
                bottomControls.playerCtrl.timelineController.jumpPrev(jumpButtonTimer.running && playing)
                jumpButtonTimer.restart()
                bottomControls.inputEvent()
            }

            icon: ui.icons.Prev.M
            isEnabled: !!bottomControls.playerCtrl.timelineController
                       && bottomControls.playerCtrl.timelineController.prevJumpEnabled

            onClicked: prevButtonJump()

            Timer {
                id: jumpButtonTimer

                interval: Qt.styleHints.mouseDoubleClickInterval
            }
        }

        OrvaneControls.ButtonContainedRectMedium {
            id: nextButton

            icon: ui.icons.Next.M
            isEnabled: !!bottomControls.playerCtrl.timelineController
                       && bottomControls.playerCtrl.timelineController.nextJumpEnabled

            onClicked: {
                bottomControls.playerCtrl.timelineController.jumpNext()
                bottomControls.inputEvent()
            }
        }

        OrvaneControls.ButtonContainedRectMedium {
            id: speedButton

            // The sheet is made when asked for and let go once closed: its shadow's blur alone
            // holds some megabytes for as long as it exists.
            property OrvaneModals.SheetAction sheet: null

            // 1X and 32X for whole speeds, 0.5X and 1.5X for the others.
            text: {
                const speed = bottomControls.playerCtrl.playbackSpeed
                return (Number.isInteger(speed) ? speed.toFixed(0) : speed.toFixed(1)) + "X"
            }

            onClicked: {
                sheet = speedSheetComponent.createObject(speedButton)
                sheet.closed.connect(sheet.destroy)
                sheet.open()
            }

            Component {
                id: speedSheetComponent

                OrvaneModals.SheetAction {
                    readonly property var speeds: [0.5, 1, 1.5, 2, 4, 8, 16, 32]

                    title: qsTrId("video_playback_speed")
                    x: 0
                    y: -(height + 1)
                    options: speeds.map(value => ({
                        text: value === 1 ? qsTrId("normal_speed") : value + "x",
                        value: value,
                        isSelected: bottomControls.playerCtrl.playbackSpeed === value
                    }))

                    onOptionSelected: index => bottomControls.playerCtrl.setPlaybackSpeed(options[index].value)
                }
            }
        }
    }

    Row {
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 8
        spacing: 4

        OrvaneControls.ButtonContainedRectMedium {
            id: deviceInfoButton

            icon: ui.icons.Info.M
            isEnabled: bottomControls.playerCtrl.deviceInfoReady

            onClicked: {
                const popup = deviceInfoPopup.createObject(bottomControls, {
                    deviceInfo: bottomControls.playerCtrl.getDeviceInfo()
                })
                popup.open()
                bottomControls.inputEvent()
            }

            Component {
                id: deviceInfoPopup

                DeviceInfoPopup {}
            }
        }

        OrvaneControls.ButtonContainedRectMedium {
            id: questionsButton

            icon: ui.icons.Question.M

            onClicked: {
                helpPopup.createObject(bottomControls).open()
                bottomControls.inputEvent()
            }

            Component {
                id: helpPopup

                HelpPopup {}
            }
        }
    }

    Connections {
        target: window.keyEvents

        function onCommaKeyPressed() {
            prevButton.prevButtonJump()
        }

        function onPeriodKeyPressed() {
            bottomControls.playerCtrl.timelineController.jumpNext()
            bottomControls.inputEvent()
        }
    }

    // The digits choose the speed without bringing the controls back.
    Repeater {
        model: [0.5, 1, 1.5, 2, 4, 8, 16, 32]

        Item {
            required property var model

            Shortcut {
                sequence: String(model.index + 1)
                onActivated: bottomControls.playerCtrl.setPlaybackSpeed(model.modelData)
            }
        }
    }

    Shortcut {
        autoRepeat: false
        sequence: "Space"

        onActivated: {
            bottomControls.playerCtrl.togglePlay()
            bottomControls.inputEvent()
        }
    }

    Shortcut {
        sequence: "Right"

        onActivated: {
            bottomControls.playerCtrl.advancePosition(5)
            bottomControls.inputEvent()
        }
    }

    Shortcut {
        sequence: "Left"

        onActivated: {
            bottomControls.playerCtrl.advancePosition(-5)
            bottomControls.inputEvent()
        }
    }
}
