import QtQuick
import QtTest
import Orvane.Bars as OrvaneBars
import "../Controls/Find.js" as Find

// The snack bar cards: text column, image and cross placement, title colours, the cross signal.
Item {
    id: testCase

    readonly property string loadingImage: "qrc:/qt/qml/Orvane/graphics/icons/Pet-M.svg"
    readonly property string longText: "A message long enough to need four lines or more in the text column of a "
                                       + "snack bar three hundred and forty pixels wide, which shows three of them"

    width: 400
    height: 400

    Component {
        id: snackbar

        Item {
            property alias card: card

            width: 340
            height: 200

            OrvaneBars.Snackbar {
                id: card
            }
        }
    }

    Component {
        id: important

        Item {
            property alias card: card

            width: 340
            height: 200

            OrvaneBars.SnackbarImportant {
                id: card
            }
        }
    }

    SignalSpy {
        id: crossSpy

        signalName: "crossButtonClicked"
    }

    SignalSpy {
        id: clickedSpy

        signalName: "clicked"
    }

    TestCase {
        name: "Snackbar"
        when: windowShown

        function create(component, properties) {
            const card = createTemporaryObject(component, testCase).card
            for (const name in properties)
                card[name] = properties[name]
            return card
        }

        // The left and right edges of the text column, in the card.
        function textSpan(card) {
            const title = Find.byName(card, "_title_text")
            const left = title.mapToItem(card, 0, 0).x
            return [left, left + title.width]
        }

        function test_textColumnAndHeight_data() {
            return [
                { tag: "title and second text beside the cross", properties: { title: "Saved", subtitle: "All changes" },
                  span: [16, 288], height: 64 },
                { tag: "long texts make the card taller", properties: { title: longText, subtitle: longText },
                  span: [16, 288], height: 3 * 20 + 3 * 20 + 24 },
                { tag: "no cross, no image", properties: { title: "Saved", isCrossIconHidden: true },
                  span: [16, 324], height: 64 },
                { tag: "no cross, an image", properties: { title: "Saved", isCrossIconHidden: true, image: loadingImage },
                  span: [16, 272], height: 64, imageX: 284 },
                { tag: "cross and an image", properties: { title: "Saved", image: loadingImage },
                  span: [16, 236], height: 64, imageX: 248 }
            ]
        }

        function test_textColumnAndHeight(data) {
            const card = create(snackbar, data.properties)
            compare(card.width, 340)
            const image = Find.findAll(card, item => item.imageSize !== undefined)[0]
            if (data.imageX !== undefined)
                tryVerify(() => image.isReady)
            compare(textSpan(card), data.span)
            tryCompare(card, "height", data.height)
            compare(image.width, 40)
            compare(image.height, 40)
            if (data.imageX !== undefined)
                compare(image.x, data.imageX)
        }

        function test_titleShowsThreeLinesAtMost() {
            const card = create(snackbar, { title: longText + longText })
            const title = Find.byName(card, "_title_text")
            compare(title.lineCount, 3)
            verify(title.truncated)
            compare(title.elide, Text.ElideRight)
        }

        // A picture that fails leaves only its empty place; the texts run up to the cross.
        function test_failedImageLeavesTheTextsToTheCross() {
            ignoreWarning(/missing\.svg/)
            const card = create(snackbar, { title: "Saved", image: "qrc:/qt/qml/Orvane/graphics/icons/missing.svg" })
            compare(textSpan(card), [16, 288])
            compare(card.height, 64)
        }

        function test_titleColour_data() {
            return [
                { tag: "DEFAULT", status: 0, plain: "#ffffff", important: "#ffffff" },
                { tag: "POSITIVE", status: 2, plain: "#adf75e", important: "#ffffff" },
                { tag: "WARNING", status: 3, plain: "#f8df52", important: "#ffffff" },
                { tag: "ATTENTION", status: 5, plain: "#ff725c", important: "#ff725c" },
                { tag: "INFO", status: 14, plain: "#ffffff", important: "#ffffff" }
            ]
        }

        function test_titleColour(data) {
            const plain = create(snackbar, { title: "T", status: data.status })
            compare(Find.byName(plain, "_title_text").color, Qt.color(data.plain))
            const card = create(important, { title: "T", status: data.status })
            compare(Find.byName(card, "_title_text").color, Qt.color(data.important))
        }

        function test_colours_data() {
            return [
                { tag: "Snackbar", component: snackbar, card: "#000000", subtitle: "#ffffff", cross: "#5ae4af",
                  background: "#333333", placeholder: "#5e5e5e" },
                { tag: "SnackbarImportant", component: important, card: "#ffffff", subtitle: "#000000", cross: "#000000",
                  background: "#dbdbdb", placeholder: "#adadad" }
            ]
        }

        function test_colours(data) {
            const card = create(data.component, { title: "T", subtitle: "S" })
            compare(card.color, Qt.color(data.card))
            compare(card.radius, 8)
            compare(Find.byName(card, "_subtitle_text").color, Qt.color(data.subtitle))
            compare(Find.byName(card, "_close_button_icon").color, Qt.color(data.cross))
            const image = Find.findAll(card, item => item.imageSize !== undefined)[0]
            compare(image.backgroundColor, Qt.color(data.background))
            compare(image.placeholderColor, Qt.color(data.placeholder))
        }

        function test_crossReportsItselfOnly() {
            const card = create(snackbar, { title: "Saved", accessiblePrefix: "toast" })
            crossSpy.target = card
            clickedSpy.target = card
            crossSpy.clear()
            clickedSpy.clear()
            const cross = Find.byName(card, "toast_close_button_icon")
            mouseClick(cross, 12, 12)
            compare(crossSpy.count, 1)
            compare(clickedSpy.count, 0)
            mouseClick(card, 100, 32)
            compare(clickedSpy.count, 1)
            compare(crossSpy.count, 1)

            card.isCrossIconHidden = true
            verify(!cross.visible)
        }
    }
}
