import QtQuick

// A section whose rows lie 1 pixel apart.
Section {
    sectionType: ui.ds4.section.regular
}
