import QtQuick

// A section whose rows lie 8 pixels apart.
Section {
    sectionType: ui.ds4.section.space
}
