// The Latin key of a physical key on keyboard maps compiled from the system's layouts: Latin
// layouts follow their printed letters, other scripts fall back to the first Latin layout of the
// map, or to the US layout when the map has none. Keycodes are the X server's (evdev): 41 is the
// key printed F on a US keyboard, 58 M, 59 comma, 60 period, 43 H, 33 P, 24 Q, 38 A, 47
// semicolon, 29 Y, 25 W, 11 the digit 2.
#include <LatinKeys.hpp>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

using namespace Orvane;

namespace
{
    // Compiles each layout set once for the whole table.
    xkb_keymap* keymap(const char* layouts, const char* variants = "")
    {
        static std::map<std::pair<std::string, std::string>, Keymap> compiled;
        Keymap& entry = compiled[{layouts, variants}];
        if (!entry)
            entry = LatinKeys::keymapOf(layouts, variants);
        return entry.get();
    }
}

TEST(LatinKeys, PhysicalKeysGiveTheLatinKeyOfTheMap)
{
    const struct
    {
        const char* name;
        const char* layouts;
        const char* variants;
        quint32 keycode;
        int expected;
    } cases[] = {
        {"US F", "us", "", 41, Qt::Key_F},
        {"US M", "us", "", 58, Qt::Key_M},
        {"US comma", "us", "", 59, Qt::Key_Comma},
        {"US period", "us", "", 60, Qt::Key_Period},
        {"US H", "us", "", 43, Qt::Key_H},
        {"US P", "us", "", 33, Qt::Key_P},
        {"US and Russian: F from the US layout", "us,ru", "", 41, Qt::Key_F},
        {"US and Russian: the period key gives yu in Russian", "us,ru", "", 60, Qt::Key_Period},
        {"Russian first: the first Latin layout is the second", "ru,us", "", 58, Qt::Key_M},
        {"Russian alone: the US layout's F", "ru", "", 41, Qt::Key_F},
        {"Russian alone: the US layout's comma", "ru", "", 59, Qt::Key_Comma},
        {"Ukrainian alone", "ua", "", 43, Qt::Key_H},
        {"Greek alone", "gr", "", 41, Qt::Key_F},
        {"Hebrew alone", "il", "", 58, Qt::Key_M},
        {"Arabic alone", "ara", "", 33, Qt::Key_P},
        {"AZERTY and Russian: A where US has Q", "fr,ru", "", 24, Qt::Key_A},
        {"AZERTY and Russian: Q where US has A", "fr,ru", "", 38, Qt::Key_Q},
        {"AZERTY and Russian: M beside L", "fr,ru", "", 47, Qt::Key_M},
        {"AZERTY and Russian: comma where US has M", "fr,ru", "", 58, Qt::Key_Comma},
        {"Dvorak and Russian: F where US has Y", "us,ru", "dvorak,", 29, Qt::Key_F},
        {"Dvorak and Russian: comma where US has W", "us,ru", "dvorak,", 25, Qt::Key_Comma},
        {"AZERTY: e acute is no Latin key", "fr", "", 11, Qt::Key_unknown},
        {"no such key", "us", "", 3, Qt::Key_unknown},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        xkb_keymap* map = keymap(c.layouts, c.variants);
        ASSERT_NE(map, nullptr) << "layouts " << c.layouts << " do not compile";
        EXPECT_EQ(LatinKeys::latinKeyOf(map, c.keycode), c.expected);
    }
}

TEST(LatinKeys, OnlyKeysWithoutALatinCharacterAreLookedUp)
{
    const int cyrillicA = 0x0410;
    const int eAcute = Qt::Key_Eacute;
    const struct
    {
        const char* name;
        int qtKey;
        quint32 keycode;
        const char* layouts;  // null: no keyboard map can be read
        int expected;
        bool readsTheMap;
    } cases[] = {
        {"Cyrillic a on the F key", cyrillicA, 41, "us,ru", Qt::Key_F, true},
        {"Cyrillic a with no physical key", cyrillicA, 0, "us,ru", cyrillicA, false},
        {"Cyrillic a without a keyboard map", cyrillicA, 41, nullptr, cyrillicA, true},
        {"a Latin letter is kept whatever the physical key", Qt::Key_A, 24, "us,ru", Qt::Key_A, false},
        {"a Latin sign is kept", Qt::Key_Period, 61, "us,ru", Qt::Key_Period, false},
        {"a function key is no character", Qt::Key_F1, 67, "us,ru", Qt::Key_F1, false},
        {"e acute on a key without a Latin letter", eAcute, 11, "fr,ru", eAcute, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        int reads = 0;
        const auto currentKeymap = [&] {
            ++reads;
            return c.layouts ? LatinKeys::keymapOf(c.layouts) : Keymap();
        };
        EXPECT_EQ(LatinKeys::shortcutKey(c.qtKey, c.keycode, currentKeymap), c.expected);
        EXPECT_EQ(reads, c.readsTheMap ? 1 : 0);
    }
}
