import QtQuick
import QtQuick.Dialogs
import QtQuick.Layouts
import Orvane as Orvane
import Orvane.Atoms as OrvaneAtoms
import Orvane.Components.Rows as OrvaneRows
import Orvane.Containers as OrvaneContainers
import Orvane.Controls as OrvaneControls
import Orvane.Screens as OrvaneScreens

// The layout of the welcome and unsupported-file screens: a round illustration, a title, a
// description and a button that opens the file dialog for MP4 files.
OrvaneScreens.ScreenItemResponsive {
    id: videoUploadScreen

    required property string buttonText
    required property string descriptionText
    required property string iconSource
    required property int illustrationKind
    required property var playerCtrl
    required property string titleText

    color: Orvane.Style.ds4.bg.base

    Column {
        Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
        width: Math.max(textSection.width, uploadButton.width)
        spacing: 24

        OrvaneAtoms.PlugImageCircle {
            icon: videoUploadScreen.iconSource
            illustrationKind: videoUploadScreen.illustrationKind
        }

        OrvaneContainers.SectionSpace {
            id: textSection

            anchors.horizontalCenter: parent.horizontalCenter
            width: 375

            OrvaneRows.HeadingCenterSmall {
                text: videoUploadScreen.titleText
            }

            OrvaneRows.BodyCenter {
                status: Orvane.Style.ds4.status.NOT_IMPORTANT
                text: videoUploadScreen.descriptionText
            }
        }

        OrvaneControls.ButtonContained {
            id: uploadButton

            anchors.horizontalCenter: parent.horizontalCenter
            width: 320
            text: videoUploadScreen.buttonText

            onClicked: fileDialog.open()

            FileDialog {
                id: fileDialog

                // Read once: the folder of the last video opened, else the user's movies folder.
                currentFolder: videoUploadScreen.playerCtrl.videoPath()
                fileMode: FileDialog.OpenFile
                nameFilters: ["Videos/MP4 (*.mp4)"]

                onVisibleChanged: window.isDialogOpened = visible
                onAccepted: {
                    videoUploadScreen.playerCtrl.changeSource(selectedFile)
                    videoUploadScreen.playerCtrl.saveVideoPath(selectedFile)
                }
                Component.onDestruction: {
                    window.isDialogOpened = false
                    close()
                }
            }
        }
    }
}
