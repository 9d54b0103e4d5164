import QtQuick
import QtTest
import "Find.js" as Find

// The device-information and help popups, made as the bottom controls make them, inside a stand-in
// for the window's names.
Item {
    id: host

    property real maxPopupHeight: 936

    width: 1000
    height: 1000

    QtObject {
        id: window

        property int flags: Qt.Window

        function startSystemMove() {}
    }

    TestCase {
        name: "Popups"
        when: windowShown

        function open(path, properties) {
            const component = Qt.createComponent("qrc:/qt/qml/secured_player/view/popup/" + path)
            compare(component.status, Component.Ready, component.errorString())
            const popup = component.createObject(host, properties || {})
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        // The value under a row's label.
        function valueOf(popup, label) {
            const row = Find.first(popup.contentItem, item => item.title === label && item.subtitle !== undefined)
            verify(row, label)
            return row.subtitle
        }

        function test_rows() {
            const popup = open("DeviceInfoPopup.qml", { deviceInfo: {
                unitMAC: "00:1A:2B:3C:4D:5E", deviceID: "VMC4030A1B2C3", startingOn: "January 01, 01:00:00",
                endingOn: "January 01, 01:00:04", durationMs: 4000, resolution: Qt.size(1920, 1080), videoCodec: "H.265"
            } })
            compare(popup.height, 638)
            compare(popup.width, 500)
            verify(Find.texts(popup.contentItem).indexOf("Information") >= 0)
            verify(Find.texts(popup.contentItem).indexOf("Fragment preferences") >= 0)
            compare(valueOf(popup, "Device MAC address"), "00:1A:2B:3C:4D:5E")
            compare(valueOf(popup, "Device ID"), "VMC4030A1B2C3")
            compare(valueOf(popup, "Starting on"), "January 01, 01:00:00")
            compare(valueOf(popup, "Ending on"), "January 01, 01:00:04")
            compare(valueOf(popup, "Recording duration"), "4 s")
            compare(valueOf(popup, "Resolution"), "1920x1080")
            compare(valueOf(popup, "Video codec"), "H.265")
            popup.close()
        }

        // A rounded-up minute is carried: 59.6 s reads "1 m 0 s", never "60 s".
        function test_durationText_data() {
            return [
                { tag: "0", ms: 0, text: "0 s" },
                { tag: "400", ms: 400, text: "0 s" },
                { tag: "500", ms: 500, text: "1 s" },
                { tag: "61000", ms: 61000, text: "1 m 1 s" },
                { tag: "3600000", ms: 3600000, text: "1 h 0 m 0 s" },
                { tag: "3723000", ms: 3723000, text: "1 h 2 m 3 s" },
                { tag: "59600", ms: 59600, text: "1 m 0 s" },
                { tag: "119600", ms: 119600, text: "2 m 0 s" },
                { tag: "3599600", ms: 3599600, text: "1 h 0 m 0 s" },
                { tag: "90000000", ms: 90000000, text: "25 h 0 m 0 s" },
                { tag: "missing", ms: undefined, text: "" }
            ]
        }

        function test_durationText(data) {
            const info = data.ms === undefined ? {} : { durationMs: data.ms }
            const popup = open("DeviceInfoPopup.qml", { deviceInfo: info })
            compare(valueOf(popup, "Recording duration"), data.text)
            popup.close()
        }

        // A map without the timeline's or the description's keys leaves those values empty.
        function test_missingKeysShowEmptyValues() {
            const popup = open("DeviceInfoPopup.qml", { deviceInfo: { durationMs: 1000 } })
            for (const label of ["Device MAC address", "Device ID", "Starting on", "Ending on", "Resolution", "Video codec"])
                compare(valueOf(popup, label), "", label)
            popup.close()
        }

        function test_crossCloses() {
            const popup = open("HelpPopup.qml")
            const cross = Find.first(popup.contentItem, item => item.source !== undefined && String(item.source).indexOf("Cross-M") >= 0
                                     && item.clicked !== undefined)
            mouseClick(cross)
            tryVerify(() => popup.opened !== true)  // closed, then destroyed
        }

        // Each row opens its own page, every time; the popup stays open.
        function test_helpLinks() {
            const popup = open("HelpPopup.qml")
            compare(popup.height, 299)
            testHost.clearOpenedUrls()
            const titles = ["How to use player", "End User Agreement", "Privacy Policy", "License agreement"]
            for (const title of titles)
                mouseClick(Find.first(popup.contentItem, item => item.title === title && item.clicked !== undefined))
            mouseClick(Find.first(popup.contentItem, item => item.title === titles[0] && item.clicked !== undefined))
            compare(testHost.openedUrls, [
                "https://support.example.com/en/how-to-use-vemo-media-player/",
                "https://www.example.com/end-user-agreement/",
                "https://www.example.com/privacy-policy/",
                "https://www.example.com/vemo-pro-agreement/",
                "https://support.example.com/en/how-to-use-vemo-media-player/"
            ])
            verify(popup.opened)
            popup.close()
        }

        // The rows carry no accessible prefix of their own; an assistive tool tells them apart by
        // their titles, and its press action opens a row's page as a click does.
        function test_helpRowsForAssistiveTools() {
            const popup = open("HelpPopup.qml")
            const titles = Find.findAll(popup.contentItem, item => item.Accessible.name === "_primary_navigation_title_text")
            compare(titles.map(title => title.text), ["How to use player", "End User Agreement", "Privacy Policy", "License agreement"])
            const row = Find.first(popup.contentItem, item => item.title === "Privacy Policy" && item.clicked !== undefined)
            compare(row.accessiblePrefix, "")
            compare(row.Accessible.name, "_area")
            testHost.clearOpenedUrls()
            row.Accessible.pressAction()
            compare(testHost.openedUrls, ["https://www.example.com/privacy-policy/"])
            popup.close()
        }
    }
}
