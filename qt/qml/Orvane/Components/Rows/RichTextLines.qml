import QtQuick
import Orvane as Orvane

// Internal: the library's text, kept to its style's line height also in rich-text formats, whose
// document layout does not apply the fixed line height: every line, and an empty text's one line,
// counts the style's height.
Orvane.Text {
    height: Math.max(1, lineCount) * aStyle.height
}
