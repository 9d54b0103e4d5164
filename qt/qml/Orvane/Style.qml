pragma Singleton
import QtQuick

// The library's design tokens. Every token is a constant computed once, when the engine first
// uses the singleton; QML reads them as `ui.<group>.<key>` through the root window's `ui`, or as
// `Orvane.Style.<group>.<key>`. Colours are colour strings, sizes "<width>x<height>" strings, and
// codes small integers.
QtObject {
    id: style

    // --- Fonts ---------------------------------------------------------------------------------

    readonly property int kFontRegular: 400
    readonly property int kFontMedium: 500

    // Loading every face registers it, so that the family "Roboto" is complete at each weight.
    readonly property FontLoader robotoBlack: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-Black.ttf" }
    readonly property FontLoader robotoBlackItalic: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-BlackItalic.ttf" }
    readonly property FontLoader robotoBold: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-Bold.ttf" }
    readonly property FontLoader robotoBoldItalic: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-BoldItalic.ttf" }
    readonly property FontLoader robotoItalic: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-Italic.ttf" }
    readonly property FontLoader robotoLight: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-Light.ttf" }
    readonly property FontLoader robotoLightItalic: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-LightItalic.ttf" }
    readonly property FontLoader robotoMedium: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-Medium.ttf" }
    readonly property FontLoader robotoMediumItalic: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-MediumItalic.ttf" }
    readonly property FontLoader robotoRegular: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-Regular.ttf" }
    readonly property FontLoader robotoThin: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-Thin.ttf" }
    readonly property FontLoader robotoThinItalic: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Roboto-ThinItalic.ttf" }
    // The title bar's minimise, maximise, restore and close glyphs (U+E921, U+E922, U+E923, U+E8BB).
    readonly property FontLoader segoeFluentIconsFonts: FontLoader { source: "qrc:/qt/qml/Orvane/Fonts/Segoe Fluent Icons.ttf" }

    // --- Scalars and rich-text snippets ----------------------------------------------------------

    readonly property real disabledOpacity: 0.3
    readonly property real hoveredOpacity: 0.6
    readonly property int rounding: 12
    readonly property string checkbox_false: "<font color='#ff0000'>✖</font>  "
    readonly property string checkbox_true: "<font color='#60e3ab'>✔</font>  "
    readonly property string required: " <font color='#ff725c'>*</font>"
    readonly property string empty: "-"
    readonly property var deviceImagesOneSize: null

    readonly property var animationDurations: ({ sheetAction: 200 })

    // --- Palette ---------------------------------------------------------------------------------

    readonly property var colors: ({
        white: "#ffffff", black: "#000000",
        light1: "#f7f7f7", light2: "#ededed", light3: "#dbdbdb", light4: "#c7c7c7",
        middle1: "#adadad", middle2: "#919191", middle3: "#787878", middle4: "#5e5e5e",
        dark1: "#3b3b3b", dark2: "#303030", dark3: "#242424", dark4: "#181818",
        green1: "#5ae4aa", green2: "#1dcf8e", green3: "#00ad74",
        lime1: "#adf75e", lime2: "#97de4b", lime3: "#80c23a",
        yellow1: "#f8df52", yellow2: "#f5ca1b", yellow3: "#dab00a",
        red1: "#ff725c", red2: "#ea5949", red3: "#c9423b",
        blue1: "#3ad4f2", blue2: "#11b2df", blue3: "#1083ad",
        contrast: "#ffffff", base: "#dbdbdb", secondary: "#adadad", nonessential: "#787878",
        disabled: "#5e5e5e", inverted: "#000000", interactive: "#5ae4aa", attention: "#ff725c",
        warning: "#ebab0a", warningContrast: "#f8df52", info: "#80c23a", transparent: "#00000000"
    })

    readonly property var specials: ({
        armed: "#ff725c", disarmed: "#5ae4aa", nightMode: "#a280ff", knob: "#333333", hole: "#7a7a7a",
        divider: "#000000", white: "#ffffff", black: "#000000", selection: "#000000", human: "#03A9F4"
    })

    // --- Token object --------------------------------------------------------------------------

    readonly property var ds3: ({
        figure: {
            base: "#dbdbdb", secondary: "#adadad", nonessential: "#787878", disabled: "#5e5e5e",
            inverted: "#000000", contrast: "#ffffff", interactive: "#5ae4af", attention: "#ff725c",
            positive: "#7fc337", positiveContrast: "#adf75e", warning: "#ebab0a",
            warningContrast: "#f8df52", transparent: "#00000000", hazard: "#d080ff",
            // The translucent fill of controls in status TRANSLUCENT, as bg.overlay.
            overlay: "#b3000000"
        },
        bg: {
            highest: "#404040", high: "#333333", base: "#262626", low: "#1c1c1c", lowest: "#000000",
            accent: "#ffffff", overlay: "#b3000000",
            // The fill of controls in status SECONDARY.
            black: "#000000"
        },
        special: {
            armed: "#ff725c", disarmed: "#5ae4aa", nightMode: "#a280ff", knob: "#333333", hole: "#7a7a7a",
            divider: "#000000", white: "#ffffff", black: "#000000", selection: "#000000", human: "#03A9F4"
        },
        text: {
            title: {
                XXLRegular: { size: 48, height: 56, weight: style.kFontRegular },
                XXLBold: { size: 48, height: 56, weight: style.kFontRegular },
                XLBold: { size: 32, height: 40, weight: style.kFontMedium },
                LBold: { size: 28, height: 40, weight: style.kFontMedium },
                MBold: { size: 24, height: 32, weight: style.kFontMedium },
                SBold: { size: 20, height: 28, weight: style.kFontMedium },
                XSBold: { size: 17, height: 24, weight: style.kFontMedium },
                XSRegular: { size: 17, height: 24, weight: style.kFontRegular }
            },
            body: {
                LBold: { size: 16, height: 24, weight: style.kFontMedium },
                LRegular: { size: 16, height: 24, weight: style.kFontRegular },
                MBold: { size: 14, height: 20, weight: style.kFontMedium },
                MRegular: { size: 14, height: 20, weight: style.kFontRegular },
                SBold: { size: 12, height: 16, weight: style.kFontMedium },
                SRegular: { size: 12, height: 16, weight: style.kFontRegular },
                XSRegular: { size: 11, height: 16, weight: style.kFontMedium }
            },
            button: {
                MBold: { size: 17, height: 24, weight: style.kFontMedium },
                MRegular: { size: 17, height: 24, weight: style.kFontRegular },
                SBold: { size: 13, height: 20, weight: style.kFontMedium }
            },
            special: {
                BadgeRegular: { size: 13, height: 20, weight: style.kFontRegular },
                SectionCaps: { size: 13, height: 20, weight: style.kFontRegular, uppercase: true }
            }
        },
        status: {
            DEFAULT: 0, SECONDARY: 1, POSITIVE: 2, WARNING: 3, ATTENTION: 5, HAZARD: 6, NOT_IMPORTANT: 7,
            SPECIAL_NIGHT_MODE: 8, SPECIAL_DISARMED: 9, SPECIAL_ARMED: 10, SPECIAL_WHITE: 11,
            TRANSLUCENT: 12, TRANSPARENT: 13, INFO: 14,
            // The selected look of a control; apart from every other status.
            ACTIVE: 15
        },
        iconSize: { S: "16x16", M: "24x24", L: "40x40", XL: "88x88" },
        spinnerSize: { S: "16x16", M: "24x24", L: "40x40", XL: "80x80" },
        imageSize: { S: "40x40", SM: "64x64", M: "80x80", L: "128x128", XL: "200x200", MEDIA: "88x64" },
        illustrationKind: { ILLUSTRATION: 0, PLACEHOLDER: 1, ATTENTION: 2 }
    })

    // The same object as ds3, with the further groups added to it.
    readonly property var ds4: Object.assign(ds3, (function (figure) {
        const stateBehavior = { INHERITED: 0, ALWAYS_DISABLED: 1, ALWAYS_ENABLED: 2 }
        // The enabled state of a component whose parent is `parent_enabled`.
        stateBehavior.checkIsEnabled = function (parent_enabled, state_behavior) {
            switch (state_behavior) {
            case stateBehavior.INHERITED:
                return parent_enabled
            case stateBehavior.ALWAYS_DISABLED:
                return false
            default:
                return true
            }
        }
        const commonIcons = "qrc:/resources/images/Orvane/common_icons/"
        const viewsIcons = "qrc:/resources/images/Orvane/views_icons/"
        const notifications = "qrc:/resources/images/Orvane/notifications/"
        const libraryIcons = "qrc:/qt/qml/Orvane/graphics/icons/"
        const armingStates = {
            NONE: 0, DISARMED: 1, PARTIALLY_ARMED: 2, PD_ARMING_VIA_DEVICE: 3, INCOMPLETE_ARMING: 4,
            ARMED: 5, NIGHT_MODE: 6, SLEEP_MODE: 7, PD_ARMING_VIA_APP: 8
        }
        return {
            stateBehavior: stateBehavior,
            companyState: {
                DEFAULT: 0, PENDING_DELETION: 1, WAITING_FOR_APPROVAL: 2, IN_SLEEP_MODE: 3,
                NO_MONITORING_COMPANIES: 4, INACTIVE: 5, ACTIVE_SEVERAL: 6, NO_OBJECT: 7,
                SERVICES_SUSPENDED: 8, REQUEST_REJECTED: 9, ACTIVE: 10
            },
            companyType: { MONITORING: 0, INSTALLATION: 1 },
            deviceState: {
                DEFAULT: 0, OFFLINE: 1, UPDATING: 2, NOT_IMPORTED: 3, FINALISING: 4, NOT_READY: 5,
                SETUP_REQUIRED: 6, BATTERY_SAVING_MODE: 7
            },
            packageState: { ACTIVE: 0, DISABLE: 1, AVAILABLE: 2, SUBSCRIBED: 3 },
            packageType: { SECURITY: 0, MONITORING: 1, VIDEO: 2 },
            calendarDayState: { DEFAULT: 0, SELECTED: 1, INACTIVE: 2 },
            buttonMini: {
                impulse: { icon: commonIcons + "Impulse-M.svg", color: figure.interactive },
                impulseAttention: { icon: commonIcons + "Impulse-M.svg", color: figure.attention },
                info: { icon: viewsIcons + "Info-M.svg", color: figure.interactive },
                fireReset: { icon: notifications + "Fire-M.svg", color: figure.attention },
                soundOff: { icon: viewsIcons + "VolumeOff-M.svg", color: figure.attention },
                warning: { icon: viewsIcons + "Warning-M.svg", color: figure.warningContrast },
                restore: { icon: libraryIcons + "Restore-M.svg", color: figure.interactive },
                malfunction: { icon: viewsIcons + "Info-M.svg", color: figure.attention },
                photo: { icon: viewsIcons + "Photo-M.svg", color: figure.interactive },
                copy: { icon: commonIcons + "Copy-M.svg", color: figure.interactive },
                start: { icon: viewsIcons + "Start-M.svg", color: figure.interactive },
                stop: { icon: viewsIcons + "Stop-M.svg", color: figure.interactive },
                upload: { icon: commonIcons + "Upload-M.svg", color: figure.interactive },
                download: { icon: commonIcons + "Download-M.svg", color: figure.interactive },
                unlock: { icon: notifications + "Unlock-M.svg", color: figure.attention },
                flash: { icon: commonIcons + "BrightnessHigh-M.svg", color: figure.interactive },
                settings: { icon: commonIcons + "Settings-M.svg", color: figure.interactive },
                search: { icon: libraryIcons + "Search-M.svg", color: figure.interactive },
                cross: { icon: libraryIcons + "Cross-M.svg", color: figure.attention }
            },
            container: {
                master: { topMargin: 0, bottomMargin: 0, sideMargin: 0, spacing: 0 },
                content: { topMargin: 24, bottomMargin: 24, sideMargin: 24, spacing: 24 },
                contentUpper: { topMargin: 0, bottomMargin: 24, sideMargin: 24, spacing: 24 },
                cards: { topMargin: 8, bottomMargin: 8, sideMargin: 8, spacing: 8 },
                collapseCards: { topMargin: 8, bottomMargin: 0, sideMargin: 8, spacing: 0 },
                cardsUpper: { topMargin: 0, bottomMargin: 8, sideMargin: 8, spacing: 8 },
                bottomBar: { topMargin: 8, bottomMargin: 24, sideMargin: 24, spacing: 24 },
                narrow: { topMargin: 8, bottomMargin: 8, sideMargin: 8, spacing: 24 },
                contentWithRoundedSections: { topMargin: 24, bottomMargin: 24, sideMargin: 24, spacing: 1 },
                table: { topMargin: 0, bottomMargin: 24, sideMargin: 0, spacing: 1 },
                dropDown: { topMargin: 0, bottomMargin: 0, sideMargin: 0, spacing: 1 },
                imagePreview: { topMargin: "auto", bottomMargin: 0, sideMargin: 24, spacing: 24 }
            },
            section: {
                master: { spacing: 8 },
                space: { spacing: 8 },
                regular: { spacing: 1 },
                rounded: { spacing: 1, isRound: true },
                wideSpace: { spacing: 24 }
            },
            image_animation_position: { TOP: 0, CENTER: 1, BOTTOM: 2 },
            spaceState: Object.assign({}, armingStates),
            objectState: Object.assign({}, armingStates),
            chimesState: { NOT_READY: 0, HALF_READY: 1, NOT_ENABLED: 2, ENABLED: 3 },
            ulState: { OFFLINE_ALL_KEYPADS: 0, OFFLINE_SOME_KEYPADS: 1, LOW_BATTERY: 2 },
            sortingState: { DESCENDING_SORTING: 0, ASCENDING_SORTING: 1, NON_SORTING: 2 },
            userType: { DEFAULT: 0, ADMIN: 1, USER: 2, PRO: 3 },
            connectionStatus: { OK: 0, FAIL: 1, LOADING: 2 }
        }
    })(ds3.figure))

    // --- Groups that nothing in the player reads ---------------------------------------------------

    readonly property var backgrounds: ({
        accent: "#F7F7F7", highest: "#3B3B3B", high: "#303030", base: "#242424", low: "#181818",
        lowest: "#000000", overlay: "#B3000000"
    })

    readonly property var controls: ({
        plus: { color: colors.interactive, imageSource: "qrc:/resources/images/Orvane/common_icons/plus.svg" },
        minus: { color: colors.attention, imageSource: "qrc:/resources/images/Orvane/common_icons/minus.svg" },
        alarm: { color: colors.warning, imageSource: "qrc:/resources/images/Orvane/common_icons/alarm.svg" },
        cross: { color: colors.base, imageSource: "qrc:/resources/images/Orvane/common_icons/cross.svg" },
        back: { color: colors.base, imageSource: "qrc:/resources/images/Orvane/common_icons/Back-M.svg" },
        settings: { color: colors.secondary, imageSource: "qrc:/resources/images/Orvane/common_icons/Settings-M.svg" }
    })

    // --- Graphics catalogues -------------------------------------------------------------------

    // Icon name -> size key ("S" 16x16, "M" 24x24) -> resource URL.
    readonly property var icons: (function () {
        const folder = "qrc:/qt/qml/Orvane/graphics/icons/"
        const bothSizes = [
            "BellSound", "Burger", "Calendar", "Check", "Checkbox", "ChevronDown", "ChevronLeft",
            "ChevronRight", "ChevronUp", "Circle", "Cloud", "Cross", "Dislike", "Download", "Filter",
            "FilterActive", "FullScreen", "Hub", "Info", "Kebab", "Like", "Mic", "MotionVideo", "Next",
            "ObjectDetection", "ObjectDetectiondisabled", "OffFullScreen", "PTZ", "Pause", "Pet", "Photo",
            "PlaybackSpeed", "Prev", "ReportProblem", "ScenarioVideo", "Settings", "Start", "Square", "Stat",
            "Stop", "Uptime", "User", "Vehicle", "Video", "VideoOff", "Volume", "VolumeOff", "Warning"
        ]
        const mediumOnly = [
            "Back", "ChevronDownLeft", "ChevronDownRight", "ChevronUpLeft", "ChevronUpRight", "Focus",
            "FocusFilled", "InputCross", "LockFilled", "MicFilled", "Minus", "Object", "Question", "Restore",
            "Search", "SlideshowSingle", "TimelineCursor", "ViewOff", "WarningFilled", "Zoom", "ZoomFilled",
            "ZoomOut", "template1", "template2", "template3", "template4", "template5", "template6",
            "template7", "template8", "templateCustom"
        ]
        const smallOnly = [
            "LayoutSettings", "Picker", "Plus", "SidebarRight", "VideoA", "VideoEvents", "leftArrow", "rightArrow"
        ]
        const catalogue = {}
        const add = (names, sizes) => names.forEach(name => {
            catalogue[name] = {}
            sizes.forEach(size => catalogue[name][size] = folder + name + "-" + size + ".svg")
        })
        add(bothSizes, ["M", "S"])
        add(mediumOnly, ["M"])
        add(smallOnly, ["S"])
        return catalogue
    })()

    readonly property var illustrations: ({
        Slideshow: { XL: "qrc:/qt/qml/Orvane/graphics/illustrations/Slideshow-Illustration-XL.svg" },
        Layout: { XL: "qrc:/qt/qml/Orvane/graphics/illustrations/Layout-Illustration-XL.svg" },
        ChannelNotFound: { XL: "qrc:/qt/qml/Orvane/graphics/illustrations/ChannelNotFound-Illustration-XL.svg" },
        PTZ: { XL: "qrc:/qt/qml/Orvane/graphics/illustrations/PTZ-Illustration-XL.svg" },
        NoChannels: { XL: "qrc:/qt/qml/Orvane/graphics/illustrations/NotFound-Illustration-XL.svg" },
        NoChannelsAccess: { XL: "qrc:/qt/qml/Orvane/graphics/illustrations/AccessInstaller-Illustration-XL.svg" },
        Protection: { XL: "qrc:/qt/qml/Orvane/graphics/illustrations/Protection-Illustration-XL.svg" },
        Error: { XL: "qrc:/qt/qml/Orvane/graphics/illustrations/Error-Illustration-XL.svg" },
        Warning: { XL: "qrc:/qt/qml/Orvane/graphics/illustrations/Warning-Illustration-XL.svg" }
    })

    // Written without the slash after the scheme; they name the same resources as with it.
    readonly property var multicolorIcons: ({
        Check: {
            S: "qrc:qt/qml/Orvane/graphics/multicolor_icons/Check-Multicolor-S.svg",
            M: "qrc:qt/qml/Orvane/graphics/multicolor_icons/Check-Multicolor-M.svg"
        },
        // The ticked box of a check-box button, drawn in its own colours.
        Checkbox: { M: "qrc:qt/qml/Orvane/graphics/multicolor_icons/Checkbox-Multicolor-M.svg" },
        Ok: { L: "qrc:qt/qml/Orvane/graphics/multicolor_icons/Ok-Multicolor-L.svg" },
        Error: { L: "qrc:qt/qml/Orvane/graphics/multicolor_icons/Error-Multicolor-L.svg" },
        Warning: { L: "qrc:qt/qml/Orvane/graphics/multicolor_icons/Warning-Multicolor-L.svg" }
    })
}
