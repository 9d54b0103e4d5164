import QtQuick
import QtQml
import QtQuick.Window
import Orvane as Orvane
import Orvane.Windows as OrvaneWindows

// The title bar of the library's windows: the application icon and the title, a frame-rate
// readout, and the caption buttons. The unqualified `Image`, `Text` and `MouseArea` here are
// QtQuick's own types.
Item {
    id: titleBar

    property string iconSource: ""
    property var renderType: Text.NativeRendering
    property bool showFps: false
    property string title: ""
    required property OrvaneWindows.Window window
    property string accessiblePrefix: "status_bar"
    height: 32
    visible: {
        if (window.isEnteringFullScreen)
            return false
        if (window.isExitingFullScreen)
            return true
        return window.visibility !== Window.FullScreen
    }

    Accessible.name: accessiblePrefix + "_area"
    Accessible.role: Accessible.TitleBar

    // A frameless window has no system caption: the bar then draws the minimise, maximise and
    // close buttons itself (without them such a window could not be closed), and the window
    // moves and maximises on its caption strip. A window with a system frame keeps the system's
    // buttons, and the bar moves the window and answers double-clicks itself. Read once, when the
    // bar is complete: a window's flags announce no change.
    QtObject {
        id: frame

        property bool isFrameless: false
    }

    Component.onCompleted: {
        frame.isFrameless = (window.flags & Qt.FramelessWindowHint) !== 0
        captionLoader.sourceComponent = frame.isFrameless ? captionButtonsBar : systemCaptionBar
    }

    Loader {
        id: captionLoader

        anchors.fill: parent
    }

    Component {
        id: captionButtonsBar

        Item {
            Accessible.name: titleBar.accessiblePrefix + "_area"
            Accessible.role: Accessible.Pane

            Row {
                anchors.right: parent.right
                height: parent.height
                LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft

                TitleBarButton {
                    id: minimizeButton

                    label: String.fromCodePoint(0xE921)
                    textRenderType: titleBar.renderType
                    visible: !titleBar.window.isMinimizeButtonHidden
                    accessiblePrefix: titleBar.accessiblePrefix + "_minimize_button"
                    onClicked: titleBar.window.showMinimizedWindow()
                    Component.onCompleted: titleBar.window.setTitleButton(this, OrvaneWindows.Window.MinimizeButton)
                    Component.onDestruction: titleBar.window.setTitleButton(null, OrvaneWindows.Window.MinimizeButton)
                }

                TitleBarButton {
                    id: maximizeButton

                    readonly property bool isMaximized: titleBar.window.visibility === Window.Maximized

                    label: String.fromCodePoint(isMaximized ? 0xE923 : 0xE922)
                    textRenderType: titleBar.renderType
                    visible: !titleBar.window.isMaximizeButtonHidden
                    accessiblePrefix: titleBar.accessiblePrefix + "_maximize_button"
                    onClicked: {
                        if (isMaximized)
                            titleBar.window.showNormal()
                        else
                            titleBar.window.showMaximizedWindow()
                    }
                    Component.onCompleted: titleBar.window.setTitleButton(this, OrvaneWindows.Window.MaximizeButton)
                    Component.onDestruction: titleBar.window.setTitleButton(null, OrvaneWindows.Window.MaximizeButton)
                }

                TitleBarButton {
                    id: closeButton

                    label: String.fromCodePoint(0xE8BB)
                    secondaryColor: Qt.rgba(1.0, 0.0, 0.0, 0.8)
                    textRenderType: titleBar.renderType
                    visible: !titleBar.window.isCloseButtonHidden
                    accessiblePrefix: titleBar.accessiblePrefix + "_close_button"
                    onClicked: titleBar.window.close()
                    Component.onCompleted: titleBar.window.setTitleButton(this, OrvaneWindows.Window.CloseButton)
                    Component.onDestruction: titleBar.window.setTitleButton(null, OrvaneWindows.Window.CloseButton)
                }
            }
        }
    }

    Component {
        id: systemCaptionBar

        Item {
            Accessible.name: titleBar.accessiblePrefix + "_area"
            Accessible.role: Accessible.Pane

            Item {
                anchors.fill: parent

                DragHandler {
                    target: null
                    onActiveChanged: {
                        if (active)
                            titleBar.window.startSystemMove()
                    }
                }
            }

            MouseArea {
                anchors.fill: parent
                onDoubleClicked: {
                    const window = titleBar.window
                    const visibility = window.visibility
                    if (visibility === Window.FullScreen)
                        return
                    if (window.shouldMinimizeOnDoubleClick())
                        window.showMinimized()
                    else if (!window.shouldMaximizeOnDoubleClick())
                        return
                    else if (visibility === Window.Maximized)
                        window.showNormal()
                    else
                        window.showMaximized()
                }
            }
        }
    }

    Row {
        id: titleRow

        height: parent.height
        spacing: 16
        anchors.left: frame.isFrameless ? parent.left : undefined
        anchors.leftMargin: frame.isFrameless ? 16 : 0
        anchors.centerIn: frame.isFrameless ? undefined : parent

        // Keeps its 16 x 16 slot without an icon, so the title always starts at the same place.
        Image {
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            mipmap: true
            source: titleBar.iconSource
            visible: frame.isFrameless

            Accessible.name: titleBar.accessiblePrefix + "_app_icon"
            Accessible.role: Accessible.Graphic
            Accessible.description: source.toString()
        }

        Orvane.Text {
            anchors.verticalCenter: parent.verticalCenter
            text: titleBar.title
            accessiblePrefix: titleBar.accessiblePrefix + "_title"
        }
    }

    Row {
        height: parent.height
        visible: titleBar.showFps
        anchors.left: titleRow.right
        anchors.leftMargin: titleRow.spacing

        Text {
            width: 64
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            text: "FPS: " + frameAnimation.fps.toFixed(0)
        }

        Text {
            width: 64
            anchors.verticalCenter: parent.verticalCenter
            color: "white"
            text: "Minimum FPS: " + frameAnimation.minimumFps.toFixed(0)
        }
    }

    FrameAnimation {
        id: frameAnimation

        property real fps: smoothFrameTime > 0 ? (1.0 / smoothFrameTime) : 0
        property real minimumFps: 200

        running: titleBar.visible && titleBar.showFps
        onFpsChanged: {
            if (minimumFps > fps)
                minimumFps = fps
        }
    }

    Shortcut {
        enabled: titleBar.showFps
        sequences: ["Shift+R"]
        onActivated: frameAnimation.minimumFps = 200
    }
}
