// Shortcut keys that work on every keyboard layout. A shortcut names a Latin key (F, M, comma);
// the key is the character the active layout gives when that character is Latin, so that AZERTY
// and Dvorak keyboards follow their printed letters. When the active layout gives another script
// (Cyrillic, Greek, Hebrew, Arabic), the key is the Latin character of the same physical key in
// the keyboard map's first Latin layout, or in the US layout when the map has none: the F key of
// a Russian keyboard still toggles full screen.
#pragma once

#include <QtCore/qnamespace.h>

#include <functional>
#include <memory>

struct xkb_keymap;

namespace Orvane
{
    struct KeymapRelease
    {
        void operator()(xkb_keymap* keymap) const;
    };
    using Keymap = std::unique_ptr<xkb_keymap, KeymapRelease>;

    namespace LatinKeys
    {
        // A keyboard map of the named layouts and variants, each a comma-separated list as in
        // "us,ru" (the system's default rules and model); null when they do not compile.
        Keymap keymapOf(const char* layouts, const char* variants = "");

        // The Qt key of the Latin character that the physical key `keycode` gives without
        // modifiers in the first Latin layout of `keymap`, or in the US layout when `keymap` has
        // no Latin layout; Qt::Key_unknown when that character is not Latin.
        int latinKeyOf(xkb_keymap* keymap, quint32 keycode);

        // The key a shortcut compares: `qtKey` when it is a Latin character or no character at
        // all, or when the physical key is unknown (`keycode` 0); otherwise the Latin key of the
        // physical key in the map that `currentKeymap` reads, or `qtKey` when there is none.
        int shortcutKey(int qtKey, quint32 keycode, const std::function<Keymap()>& currentKeymap);
    }
}
