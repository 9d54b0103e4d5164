import QtQuick
import QtQuick.Layouts
import Orvane as Orvane
import Orvane.Windows as OrvaneWindows
import secured_player as SPlayer

// The player's window. It owns the program's one player controller, publishes the names that
// every document under it reads (`window`, `ui`, `roboto`, `controller`), shows the screen that
// the controller's statuses call for, opens the file named at start and the files dropped on it.
OrvaneWindows.WindowMediumPlayer {
    id: window

    readonly property SPlayer.PlayerController controller: SPlayer.PlayerController {}
    readonly property FontLoader roboto: Orvane.Style.robotoRegular
    readonly property QtObject ui: Orvane.Style

    // The first local file among the URLs of a drag; undefined when it carries none.
    function firstLocalFile(urls) {
        for (let i = 0; i < urls.length; ++i) {
            const url = urls[i].toString()
            if (url.startsWith("file:"))
                return urls[i]
        }
        return undefined
    }

    function toggleFullscreen() {
        if (visibility === Window.FullScreen)
            showNormal()
        else
            showFullScreen()
    }

    // Opens at its smallest size, so that it is centred as it will be shown.
    width: 840
    height: 712
    iconSource: "qrc:/qt/qml/secured_player/icons/desktop.ico"
    minimumHeight: 712
    minimumWidth: 840
    statusBarTitle: [qsTrId("vemo_media_player"), "\u2014", applicationVersion.toString()].join(" ")

    bodyComponent: Rectangle {
        color: ui.ds4.bg.low

        Loader {
            id: mainLoader

            anchors.fill: parent

            states: [
                State {
                    name: "fileNotSupported"
                    when: window.controller.sourceStatus === SPlayer.sourceStatus.Unsupported
                          || window.controller.verificationStatus === SPlayer.verificationStatus.NotSigned

                    PropertyChanges {
                        target: mainLoader
                        sourceComponent: fileNotSupportedScreen
                    }
                },
                State {
                    name: "loadingScreen"
                    when: window.controller.sourceStatus === SPlayer.sourceStatus.Checking
                          || window.controller.verificationStatus === SPlayer.verificationStatus.Parsing

                    PropertyChanges {
                        target: mainLoader
                        sourceComponent: loadingScreen
                    }
                },
                State {
                    readonly property bool possibleState: {
                        const status = window.controller.verificationStatus
                        return status === SPlayer.verificationStatus.InProgress
                                || status === SPlayer.verificationStatus.Tampered
                                || status === SPlayer.verificationStatus.Verified
                    }

                    name: "player"
                    when: window.controller.sourceStatus === SPlayer.sourceStatus.Valid || possibleState

                    PropertyChanges {
                        target: mainLoader
                        sourceComponent: mainScreen
                    }
                },
                State {
                    name: "welcomeScreen"
                    when: initialFile.toString() === ""

                    PropertyChanges {
                        target: mainLoader
                        sourceComponent: welcomeScreen
                    }
                }
            ]

            Component {
                id: welcomeScreen

                SPlayer.WelcomeScreen {
                    playerCtrl: controller
                }
            }

            Component {
                id: fileNotSupportedScreen

                SPlayer.FileNotSupportedScreen {
                    playerCtrl: controller
                }
            }

            Component {
                id: loadingScreen

                SPlayer.LoadingScreen {}
            }

            Component {
                id: mainScreen

                SPlayer.MainScreen {
                    controller: window.controller
                }
            }
        }

        // Escape leaves full screen on every screen, so that none can hold the window there. The
        // player screen has an Escape of its own, which also brings its controls back.
        Shortcut {
            enabled: mainLoader.state !== "player" && window.visibility === Window.FullScreen
            sequences: [StandardKey.Cancel]

            onActivated: window.showNormal()
        }
    }

    Component.onCompleted: {
        if (initialFile.toString() !== "")
            window.controller.changeSource(initialFile)
        window.showNormalWindow()
    }

    // Above the body; it takes drags only. A drag that carries no local file is refused, and of
    // several files the first is opened.
    DropArea {
        anchors.fill: parent

        onEntered: drag => drag.accepted = window.firstLocalFile(drag.urls) !== undefined
        onDropped: drop => {
            const file = window.firstLocalFile(drop.urls)
            if (file === undefined)
                return
            drop.acceptProposedAction()
            window.controller.changeSource(file)
        }
    }
}
