import QtQuick
import QtTest
import Orvane as Orvane

// The library's picture: its fallback order, placeholder sizes, requests and accessibility.
Item {
    id: testCase

    width: 300
    height: 300

    TestCase {
        name: "Image"
        when: windowShown

        readonly property string picture: ui.illustrations.Protection.XL
        readonly property string otherPicture: ui.illustrations.Warning.XL
        readonly property string missing: "qrc:/qt/qml/Orvane/graphics/missing.png"

        Component {
            id: image

            Orvane.Image {}
        }

        // Children in declaration order: background (with the placeholder icon), the two
        // pictures, the mask (with the layer's own item) and, last, the effect.
        function partsOf(item) {
            return {
                background: item.children[0],
                placeholderIcon: item.children[0].children[0],
                primeImage: item.children[1],
                defaultImage: item.children[2],
                effect: item.children[item.children.length - 1]
            }
        }

        function test_sourceOnly() {
            const item = createTemporaryObject(image, testCase, { source: picture })
            const parts = partsOf(item)
            compare(item.width, 128)
            compare(item.height, 128)
            compare(parts.primeImage.sourceSize, Qt.size(256, 256))
            compare(parts.primeImage.fillMode, Image.PreserveAspectCrop)
            compare(item.isReady, true)
            compare(item.isLoading, false)
            verify(parts.effect.source === parts.primeImage)
            compare(item.Accessible.name, "_image")
            compare(item.Accessible.description, picture)
        }

        function test_defaultPictureStandsInForAFailingSource() {
            ignoreWarning(/Cannot open/)
            const item = createTemporaryObject(image, testCase, {
                source: missing, defaultSource: otherPicture, accessiblePrefix: "snack" })
            const parts = partsOf(item)
            verify(item.isReady)
            verify(parts.effect.source === parts.defaultImage)
            verify(!parts.background.visible)
            compare(item.Accessible.name, "snack_default_image")
            compare(item.Accessible.description, otherPicture)
        }

        function test_placeholderWhenNeitherPictureLoads() {
            ignoreWarning(/Cannot open/)
            ignoreWarning(/Cannot open/)
            const item = createTemporaryObject(image, testCase, {
                source: missing, defaultSource: missing + "?other", placeholder: ui.icons.Photo.M, accessiblePrefix: "plug" })
            const parts = partsOf(item)
            verify(parts.background.visible)
            compare(parts.background.color, Qt.color("#333333"))
            compare(parts.placeholderIcon.width, 88)
            compare(parts.placeholderIcon.color, Qt.color("#5e5e5e"))
            verify(item.isReady)
            compare(item.Accessible.ignored, true)
            compare(parts.background.Accessible.name, "plug_placeholder_area")
            compare(parts.placeholderIcon.Accessible.name, "plug_placeholder_icon")

            item.source = picture
            tryVerify(() => !parts.background.visible, 5000, "the source picture replaces the placeholder")
        }

        function test_placeholderIconSize_data() {
            return [
                { tag: "L", imageSize: ui.ds4.imageSize.L, icon: 88 },
                { tag: "M", imageSize: ui.ds4.imageSize.M, icon: 40 },
                { tag: "S", imageSize: ui.ds4.imageSize.S, icon: 24 },
                { tag: "SM", imageSize: ui.ds4.imageSize.SM, icon: 24 },
                { tag: "MEDIA", imageSize: ui.ds4.imageSize.MEDIA, icon: 24 },
                { tag: "80 by 40", imageSize: "80x40", icon: 24 }
            ]
        }

        function test_placeholderIconSize(data) {
            const item = createTemporaryObject(image, testCase, { imageSize: data.imageSize, placeholder: ui.icons.Photo.M })
            compare(partsOf(item).placeholderIcon.width, data.icon)
            compare(partsOf(item).placeholderIcon.height, data.icon)
        }

        function test_withoutPlaceholderNothingShows() {
            const item = createTemporaryObject(image, testCase)
            verify(!partsOf(item).background.visible)
            compare(item.isReady, false)
        }

        function test_disabledDimsTheWholeItem() {
            const item = createTemporaryObject(image, testCase, { placeholder: ui.icons.Photo.M, isEnabled: false })
            compare(item.opacity, 0.3)
            compare(item.enabled, true)
        }

        function test_cacheSwitchReachesOnlyTheSourcePicture() {
            const item = createTemporaryObject(image, testCase, { source: picture, defaultSource: otherPicture, cache: false })
            compare(partsOf(item).primeImage.cache, false)
            compare(partsOf(item).defaultImage.cache, true)
        }

        Component {
            id: maskedContent

            Rectangle {
                property alias mask: mask

                width: 100
                height: 60
                color: "#ffffff"

                Orvane.CornersMask {
                    id: mask
                }
            }
        }

        function test_cornersMaskPaintsOnlyTheCorners() {
            const item = createTemporaryObject(maskedContent, testCase)
            waitForRendering(item)
            let image = grabImage(item)
            compare(image.pixel(0, 0), Qt.color("#000000"))
            compare(image.pixel(99, 59), Qt.color("#000000"))
            compare(image.pixel(50, 0), Qt.color("#ffffff"), "the edges between the corners stay")
            compare(image.pixel(50, 30), Qt.color("#ffffff"))
            compare(image.pixel(6, 6), Qt.color("#ffffff"), "inside the radius-12 curve")

            item.mask.maskRadius = 0
            waitForRendering(item)
            image = grabImage(item)
            compare(image.pixel(0, 0), Qt.color("#ffffff"))
        }
    }
}
