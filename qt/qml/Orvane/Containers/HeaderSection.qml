import QtQuick

// The section header of a list-mode container: its rows, which show `section` through their own
// bindings, as the top piece of a rounded group when `useInContainerContentWithRoundedSections`.
Column {
    id: headerSection

    default property alias data: content.data
    property alias headerSpacing: content.spacing
    property string section: ""
    property bool useInContainerContentWithRoundedSections: false

    width: parent ? parent.width : 0

    SectionRoundedDelegate {
        id: content

        isFirst: headerSection.useInContainerContentWithRoundedSections
        isLast: false
    }
}
