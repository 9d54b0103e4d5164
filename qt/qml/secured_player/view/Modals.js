// Opens a modal of the component library (a dialog, a snack bar) made from its document at `path`,
// with `owner` as its parent object: it lives until it closes, or until its owner goes. Returns
// the modal, or null when its document cannot be made; the reason is logged.
function open(path, owner, properties) {
    const component = Qt.createComponent(path)
    if (component.status !== Component.Ready) {
        console.error(component.errorString())
        return null
    }
    const modal = component.createObject(owner, properties)
    modal.open()
    return modal
}
