import QtQuick

// A container of cards: 8-pixel margins and 8 pixels between them.
Container {
    containerType: ui.ds4.container.cards
}
