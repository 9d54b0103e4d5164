import QtQuick
import QtQuick.Controls

// The play-position cursor: a translucent 5 x 60 strip with a white marker on top and a 1 px
// line 2 px from its left edge, drawn at its natural size. Its host places it.
Image {
    width: 5
    height: 60
    source: ui.icons.TimelineCursor.M
    fillMode: Image.PreserveAspectFit
    antialiasing: true
    mipmap: true
    sourceSize: undefined
}
