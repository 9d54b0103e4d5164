import Orvane as Orvane

// A 40 x 40 picture with 4-pixel corners, as an option row shows it.
Orvane.Image {
    property var __version__: 4.14

    imageSize: ui.ds4.imageSize.S
    radius: 4
}
