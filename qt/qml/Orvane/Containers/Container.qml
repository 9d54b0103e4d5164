import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Orvane as Orvane

// The scrollable body of a screen item, popup step or dialog. Its content is laid out with the
// margins and spacing of a container-type preset (`containerType`), between an optional header
// (a HeaderContainer) and footer. It shows either its declared children in a column (column
// mode) or, while `list.model` is set, a list view (list mode).
Item {
    id: scrollView

    property var accessiblePrefix: ""
    property var backgroundColor: ui.ds4.bg.base
    property var containerType: ui.ds4.container.master
    readonly property real contentHeight: headerLoader.height + view.heightOfContent + footerLoader.height
    default property alias data: content.data
    property Flickable flickable: view.flickableArea
    property Component footer: null
    property bool hasMaxWidth: false
    property Component header: null
    property Component inlineListFooter: null
    property Component inlineListHeader: null
    property bool isVisibleScrollBar: true
    property alias list: list
    readonly property int maxWidth: 500
    property bool scrollBarVisible: true
    property Component sectionHeader: null
    // "auto" centres the content column in the view; the value may be negative.
    readonly property real topMargin: containerType.topMargin === "auto" ? (view.height - content.height) / 2
                                                                         : containerType.topMargin

    signal bottomReached

    function positionViewAtBeginning() {
        view.scrollBar.position = 0
    }

    implicitHeight: visible ? contentHeight : 0
    width: parent ? parent.width : 0

    Accessible.name: accessiblePrefix + "_container"
    Accessible.role: Accessible.Section
    Layout.fillHeight: true
    Layout.fillWidth: true
    Layout.preferredWidth: 1

    TypedSlotLoader {
        id: headerLoader

        anchors.top: parent.top
        width: scrollView.width
        component: scrollView.header
        accepts: item => item instanceof HeaderContainer
        rule: "Header of Container must be a HeaderContainer instance."
    }

    Orvane.ScrollView {
        id: view

        readonly property bool isListMode: list.model !== null && list.model !== undefined
        readonly property real heightOfContent: isListMode ? list.contentHeight : column.height
        readonly property real widthOfContent: {
            const available = width - 2 * scrollView.containerType.sideMargin
            return scrollView.hasMaxWidth ? Math.min(scrollView.maxWidth, available) : available
        }

        anchors.bottom: footerLoader.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: headerLoader.bottom
        accessiblePrefix: scrollView.accessiblePrefix

        background: Rectangle {
            anchors.fill: parent
            color: scrollView.backgroundColor
        }

        Column {
            id: column

            x: (view.width - width) / 2
            width: view.widthOfContent
            visible: !view.isListMode

            Item {
                width: column.width
                height: scrollView.topMargin
            }

            Column {
                id: content

                spacing: scrollView.containerType.spacing
                width: column.width
            }

            Item {
                width: column.width
                height: scrollView.containerType.bottomMargin
            }
        }

        ListView {
            id: list

            x: (view.width - width) / 2
            width: view.widthOfContent
            height: view.height
            boundsBehavior: Flickable.StopAtBounds
            boundsMovement: Flickable.StopAtBounds
            clip: true
            interactive: true
            model: null
            spacing: scrollView.containerType.spacing
            visible: view.isListMode

            // The gap above the first row: the top margin, around the inline header when there
            // is one and no section header brings its own gap.
            header: Item {
                width: list.width
                height: {
                    if (!scrollView.inlineListHeader)
                        return scrollView.topMargin
                    const margins = scrollView.sectionHeader ? 1 : 2
                    return inlineHeaderLoader.height + margins * scrollView.topMargin
                }

                Loader {
                    id: inlineHeaderLoader

                    y: scrollView.topMargin
                    width: parent.width
                    sourceComponent: scrollView.inlineListHeader
                }
            }

            footer: Item {
                readonly property real bottomMargin: scrollView.containerType.bottomMargin

                width: list.width
                height: scrollView.inlineListFooter ? inlineFooterLoader.height + 2 * bottomMargin : bottomMargin

                Loader {
                    id: inlineFooterLoader

                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: parent.bottomMargin
                    width: parent.width
                    sourceComponent: scrollView.inlineListFooter
                }
            }

            section.delegate: Item {
                id: sectionDelegate

                required property string section

                width: list.width
                height: sectionDelegateLoader.height + (scrollView.containerType.spacing > 0 ? scrollView.topMargin : 0)

                Loader {
                    id: sectionDelegateLoader

                    anchors.bottom: parent.bottom
                    width: parent.width
                    sourceComponent: scrollView.sectionHeader
                    onLoaded: item.section = Qt.binding(() => sectionDelegate.section)
                }
            }

            ScrollBar.vertical: Orvane.ScrollBar {
                parent: view
                isVisible: scrollView.isVisibleScrollBar
                opacity: scrollView.isVisibleScrollBar ? 1 : 0
                visible: view.height < list.contentHeight
            }

            // Lets delegates that round the ends of their group look at their neighbours again.
            Component.onCompleted: {
                if (model && model.layoutChanged)
                    model.layoutChanged()
            }

            onAtYEndChanged: {
                if (atYEnd && count !== 0 && view.height < contentHeight)
                    scrollView.bottomReached()
            }
        }
    }

    Loader {
        id: footerLoader

        anchors.bottom: parent.bottom
        width: scrollView.width
        height: childrenRect.height
        sourceComponent: scrollView.footer
    }
}
