// Finds parts of the screens by walking the item tree, as UI automation does.

function findAll(item, predicate, found) {
    found = found || []
    if (!item)
        return found
    if (predicate(item))
        found.push(item)
    const children = item.children || []
    for (let i = 0; i < children.length; ++i)
        findAll(children[i], predicate, found)
    return found
}

// The first item under `root` for which `predicate` holds, or null.
function first(root, predicate) {
    const found = findAll(root, predicate)
    return found.length > 0 ? found[0] : null
}

// The texts shown under `root`: every visible item's non-empty `text`.
function texts(root) {
    return findAll(root, item => item.visible && typeof item.text === "string" && item.text !== "").map(item => item.text)
}
