import QtQuick

// A section of rows 1 pixel apart whose block has rounded outer corners. Rows that round
// themselves (SectionRoundedDelegate) set `isRoundedThroughDelegate`: the section then keeps the
// spacing and draws no mask of its own.
Section {
    property bool isRoundedThroughDelegate: false

    sectionType: isRoundedThroughDelegate ? ui.ds4.section.regular : ui.ds4.section.rounded
}
