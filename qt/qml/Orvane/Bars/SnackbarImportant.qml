import QtQuick

// The snack bar on a light card: dark second text and cross; the title is white unless the
// status is ATTENTION, so an owner that keeps it must darken the card.
Snackbar {
    backgroundColor: ui.ds4.figure.base
    color: ui.ds4.figure.contrast
    crossIconColor: ui.ds4.figure.inverted
    placeholderColor: ui.ds4.figure.secondary
    subtitleColor: ui.ds4.figure.inverted
    titleColor: status === ui.ds4.status.ATTENTION ? ui.ds4.figure.attention : ui.ds4.figure.contrast
}
