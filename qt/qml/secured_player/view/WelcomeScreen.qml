import QtQuick
import Orvane as Orvane

// Shown when the player was started without a file.
VideoUploadScreen {
    buttonText: qsTrId("upload_video")
    descriptionText: qsTrId("vemo_player_start_descr")
    iconSource: Orvane.Style.illustrations.NoChannelsAccess.XL
    illustrationKind: ui.ds4.illustrationKind.ILLUSTRATION
    titleText: qsTrId("vemo_player_start")
}
