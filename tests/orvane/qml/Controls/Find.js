// Finds parts of a control the way UI automation does: by walking the item tree.

function findAll(item, predicate, found) {
    found = found || []
    if (predicate(item))
        found.push(item)
    for (let i = 0; i < item.children.length; ++i)
        findAll(item.children[i], predicate, found)
    return found
}

// The one item under `root` with this accessible name, or null (none, or several).
function byName(root, name) {
    const found = findAll(root, item => item.Accessible.name === name)
    return found.length === 1 ? found[0] : null
}
