// Opens the real main window (with the tests' player controller) and reaches its screens.
.import "Find.js" as Find

function openWindow(testCase) {
    const component = Qt.createComponent("qrc:/qt/qml/secured_player/main.qml")
    testCase.compare(component.status, 1 /* Component.Ready */, component.errorString())
    const window = testCase.createTemporaryObject(component, testCase)
    testCase.verify(window)
    testCase.tryCompare(window, "visible", true)
    testCase.verify(testCase.waitForRendering(window.contentItem))
    return window
}

function mainLoader(window) {
    return window.contentItem.children[1].item.children[0]
}

// The player screen for a file whose verification reached `verdict`.
function showPlayer(testCase, window, verdict, source) {
    window.controller.sourceStatus = source
    window.controller.verificationStatus = verdict
    const screen = mainLoader(window).item
    testCase.verify(screen && screen.controller === window.controller, String(screen))
    return screen
}

// The objects under `root`, visual or not, for which `predicate` holds (popups and dialogs are
// found through their owners' data).
function objects(root, predicate, found) {
    found = found || []
    if (!root)
        return found
    if (predicate(root))
        found.push(root)
    const children = root.data || root.children || []
    for (let i = 0; i < children.length; ++i)
        objects(children[i], predicate, found)
    return found
}

function button(root, iconName) {
    return Find.first(root, item => item.icon !== undefined && String(item.icon).indexOf(iconName + "-M") >= 0)
}
