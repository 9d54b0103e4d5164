import QtQuick
import Orvane as Orvane

// Shown when the media player rejects the file or the file carries no valid signature.
VideoUploadScreen {
    buttonText: qsTrId("select_another_button")
    descriptionText: qsTrId("select_another_text")
    iconSource: Orvane.Style.illustrations.Error.XL
    illustrationKind: ui.ds4.illustrationKind.ATTENTION
    titleText: qsTrId("file_type_not_support")
}
