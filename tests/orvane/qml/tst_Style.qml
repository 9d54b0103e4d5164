import QtQuick
import QtTest
import Orvane as Orvane

// The Style tokens as the library reads them through the root window's `ui`.
TestCase {
    name: "Style"

    function test_ds3AndDs4AreOneObjectWithTheExtendedGroups() {
        verify(ui === Orvane.Style)
        verify(ui.ds3 === ui.ds4)
        compare(ui.ds3.buttonMini.search.icon, "qrc:/qt/qml/Orvane/graphics/icons/Search-M.svg")
        compare(ui.ds4.buttonMini.cross.color, "#ff725c")
        compare(ui.ds4.figure.base, "#dbdbdb")
        compare(ui.ds4.calendarDayState.INACTIVE, 2)
        compare(ui.ds4.deviceState.BATTERY_SAVING_MODE, 7)
    }

    function test_statusCodesSkipFour() {
        const codes = Object.keys(ui.ds4.status).map(name => ui.ds4.status[name])
        compare(codes.length, 15)
        verify(!codes.includes(4))
        compare(ui.ds4.status.WARNING, 3)
        compare(ui.ds4.status.ATTENTION, 5)
        compare(ui.ds4.status.INFO, 14)
    }

    function test_typography_data() {
        return [
            { tag: "title.XXLBold", token: ui.ds4.text.title.XXLBold, size: 48, height: 56, weight: 400 },
            { tag: "title.XLBold", token: ui.ds4.text.title.XLBold, size: 32, height: 40, weight: 500 },
            { tag: "body.MRegular", token: ui.ds4.text.body.MRegular, size: 14, height: 20, weight: 400 },
            { tag: "body.XSRegular", token: ui.ds4.text.body.XSRegular, size: 11, height: 16, weight: 500 },
            { tag: "button.SBold", token: ui.ds4.text.button.SBold, size: 13, height: 20, weight: 500 },
            { tag: "special.SectionCaps", token: ui.ds4.text.special.SectionCaps, size: 13, height: 20, weight: 400 }
        ]
    }

    function test_typography(data) {
        compare(data.token.size, data.size)
        compare(data.token.height, data.height)
        compare(data.token.weight, data.weight)
    }

    function test_onlySectionCapsIsUppercase() {
        const families = ui.ds4.text
        let uppercase = []
        for (const family in families)
            for (const token in families[family])
                if (families[family][token].uppercase !== undefined)
                    uppercase.push(family + "." + token)
        compare(uppercase, ["special.SectionCaps"])
        compare(families.special.SectionCaps.uppercase, true)
    }

    function test_layoutPresets() {
        compare(ui.ds4.container.imagePreview.topMargin, "auto")
        for (const name in ui.ds4.container) {
            const preset = ui.ds4.container[name]
            for (const margin of ["topMargin", "bottomMargin", "sideMargin", "spacing"]) {
                if (name === "imagePreview" && margin === "topMargin")
                    continue
                compare(typeof preset[margin], "number", name + "." + margin)
            }
        }
        compare(Object.keys(ui.ds4.container).length, 12)
        compare(ui.ds4.section.rounded.isRound, true)
        compare(ui.ds4.section.regular.isRound, undefined)
        compare(ui.ds4.section.wideSpace.spacing, 24)
    }

    function test_checkIsEnabled_data() {
        const behavior = ui.ds4.stateBehavior
        return [
            { tag: "inherited off", parent: false, behavior: behavior.INHERITED, result: false },
            { tag: "inherited on", parent: true, behavior: behavior.INHERITED, result: true },
            { tag: "always disabled", parent: true, behavior: behavior.ALWAYS_DISABLED, result: false },
            { tag: "always enabled", parent: false, behavior: behavior.ALWAYS_ENABLED, result: true },
            { tag: "unknown code", parent: false, behavior: 7, result: true },
            { tag: "undefined", parent: false, behavior: undefined, result: true }
        ]
    }

    function test_checkIsEnabled(data) {
        compare(ui.ds4.stateBehavior.checkIsEnabled(data.parent, data.behavior), data.result)
    }

    function test_lookAlikeValuesStayDistinct() {
        compare(ui.ds4.figure.interactive, "#5ae4af")
        compare(ui.colors.interactive, "#5ae4aa")
        compare(ui.ds4.special.disarmed, "#5ae4aa")
        compare(ui.ds4.iconSize.XL, "88x88")
        compare(ui.ds4.spinnerSize.XL, "80x80")
        compare(ui.ds4.bg.high, "#333333")
        compare(ui.backgrounds.high, "#303030")
    }

    function test_colourStrings() {
        const overlay = Qt.color(ui.ds4.bg.overlay)
        compare(Math.round(overlay.a * 255), 179)
        compare(overlay.r, 0)
        compare(Qt.color(ui.ds4.figure.transparent).a, 0)
        compare(Object.keys(ui.colors).length, 41)
        compare(Object.keys(ui.ds4.figure).length, 15)
    }

    function test_richTextSnippets() {
        verify(ui.checkbox_true.endsWith("</font>  "))
        verify(ui.checkbox_false.endsWith("</font>  "))
        verify(ui.required.startsWith(" <font"))
        compare(ui.empty, "-")
        compare(ui.deviceImagesOneSize, null)
    }

    function test_scalars() {
        compare(ui.disabledOpacity, 0.3)
        compare(ui.hoveredOpacity, 0.6)
        compare(ui.rounding, 12)
        compare(ui.animationDurations.sheetAction, 200)
    }

    function test_catalogueEntriesAreSpelledExactly() {
        compare(ui.icons.Back.S, undefined)
        compare(ui.icons.Minus.S, undefined)
        compare(ui.icons.Plus.M, undefined)
        compare(ui.icons.ObjectDetectiondisabled.S, "qrc:/qt/qml/Orvane/graphics/icons/ObjectDetectiondisabled-S.svg")
        compare(ui.icons.ObjectDetectionDisabled, undefined)
        compare(ui.icons.Checkbox.M, "qrc:/qt/qml/Orvane/graphics/icons/Checkbox-M.svg")
        compare(ui.multicolorIcons.Checkbox.M, "qrc:qt/qml/Orvane/graphics/multicolor_icons/Checkbox-Multicolor-M.svg")
        verify(ui.illustrations.NoChannels.XL.endsWith("/NotFound-Illustration-XL.svg"))
        verify(ui.illustrations.NoChannelsAccess.XL.endsWith("/AccessInstaller-Illustration-XL.svg"))
        compare(ui.multicolorIcons.Check.S, "qrc:qt/qml/Orvane/graphics/multicolor_icons/Check-Multicolor-S.svg")
        compare(ui.specials.human, "#03A9F4")
        compare(ui.specials.divider, "#000000")
        compare(ui.specials.selection, ui.specials.black)
    }

    Component {
        id: picture

        Image {}
    }

    function test_multicolourUrlWithoutSlashShowsTheSamePicture() {
        const withoutSlash = createTemporaryObject(picture, this, { source: ui.multicolorIcons.Check.M })
        const withSlash = createTemporaryObject(picture, this,
                                                { source: ui.multicolorIcons.Check.M.replace("qrc:", "qrc:/") })
        compare(withoutSlash.status, Image.Ready)
        compare(withSlash.status, Image.Ready)
        compare(withoutSlash.implicitWidth, 24)
        compare(withoutSlash.implicitWidth, withSlash.implicitWidth)
    }

    function test_fonts() {
        const loaders = ["robotoBlack", "robotoBlackItalic", "robotoBold", "robotoBoldItalic", "robotoItalic",
                         "robotoLight", "robotoLightItalic", "robotoMedium", "robotoMediumItalic", "robotoRegular",
                         "robotoThin", "robotoThinItalic", "segoeFluentIconsFonts"]
        for (const loader of loaders)
            compare(Orvane.Style[loader].status, FontLoader.Ready, loader)
        compare(roboto.name, "Roboto")
        verify(roboto === Orvane.Style.robotoRegular)
        compare(Orvane.Style.segoeFluentIconsFonts.name, "Orvane Caption Icons")
        compare(Orvane.Style.kFontRegular, 400)
        compare(Orvane.Style.kFontMedium, 500)
    }
}
