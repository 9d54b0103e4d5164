import QtQuick

// A container of rounded sections: 24-pixel margins and rows 1 pixel apart.
Container {
    containerType: ui.ds4.container.contentWithRoundedSections
}
