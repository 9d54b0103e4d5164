/*
 * Finds the Latin key a shortcut should match when the pressed key produces a non-Latin character.
 * shortcutKey passes Latin and characterless keys through and otherwise calls latinKeyOf.
 * latinKeyOf reads the key's unmodified keysym in the first layout of the current XKB keymap that
 * has every Latin letter. When no layout has them, it looks up the same physical key in a US
 * keymap that keymapOf builds once. A lookup that finds nothing Latin gives Qt::Key_unknown, and
 * shortcutKey then returns the original key.
 */
#include "LatinKeys.hpp"

#include <xkbcommon/xkbcommon.h>

#include <bitset>
#include <optional>
#include <vector>

namespace Orvane
{
    // Drops one reference to the keymap; xkbcommon frees the keymap when its last reference goes.
    void KeymapRelease::operator()(xkb_keymap* keymap) const { xkb_keymap_unref(keymap); }

    namespace LatinKeys
    {
        namespace
        {
            // Level 0 is the key's symbol without Shift or other level modifiers, so letters come
            // out lowercase.
            constexpr xkb_level_index_t kBaseLevel = 0;
            // 26, one bit per letter in the bitsets of firstLatinLayout.
            constexpr int kLetters = 'z' - 'a' + 1;

            // Key_Space to Key_AsciiTilde (0x20 to 0x7E) are the printable ASCII keys, which a
            // shortcut can already match as they are.
            bool isLatinKey(int qtKey) { return qtKey >= Qt::Key_Space && qtKey <= Qt::Key_AsciiTilde; }

            // Function, cursor, modifier and media keys produce no character to stand in for.
            bool isCharacterlessKey(int qtKey) { return qtKey >= Qt::Key_Escape && qtKey != Qt::Key_unknown; }

            // The Qt key of a Latin keysym (the printable ASCII keysyms have the ASCII codes; Qt
            // names letters by their capitals); Qt::Key_unknown for any other keysym.
            int qtKeyOfLatinKeysym(xkb_keysym_t keysym)
            {
                // Tested before the wider ASCII range, which contains the lowercase letters.
                // Example: XKB_KEY_q minus XKB_KEY_a is 16, and Qt::Key_A plus 16 is Qt::Key_Q.
                if (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z)
                    return static_cast<int>(keysym - XKB_KEY_a) + Qt::Key_A;
                // Digits and punctuation keep their code: the keysym 0x31 for "1" is Qt::Key_1.
                if (keysym >= XKB_KEY_space && keysym <= XKB_KEY_asciitilde)
                    return static_cast<int>(keysym);
                return Qt::Key_unknown;
            }

            xkb_keysym_t baseKeysym(xkb_keymap* keymap, xkb_keycode_t keycode, xkb_layout_index_t layout)
            {
                const xkb_keysym_t* keysyms = nullptr;
                // A level with no keysym, or with more than one, gives NoSymbol, and no caller
                // reads that as a letter.
                if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, kBaseLevel, &keysyms) != 1)
                    return XKB_KEY_NoSymbol;
                return keysyms[0];
            }

            // A layout is Latin when its keys give all 26 Latin letters without modifiers.
            std::optional<xkb_layout_index_t> firstLatinLayout(xkb_keymap* keymap)
            {
                using Letters = std::vector<std::bitset<kLetters>>;
                // One 26-bit set per layout of the keymap, filled by the callback below.
                Letters letters(xkb_keymap_num_layouts(keymap));
                // The lambda captures nothing, so it converts to the plain function pointer
                // xkbcommon takes; the bitsets reach it through the data pointer.
                xkb_keymap_key_for_each(
                    keymap,
                    [](xkb_keymap* map, xkb_keycode_t keycode, void* data) {
                        auto& found = *static_cast<Letters*>(data);
                        const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(map, keycode);
                        // The size check keeps a key that reports more layouts than the keymap
                        // from indexing past the vector.
                        for (xkb_layout_index_t layout = 0; layout < layouts && layout < found.size(); ++layout)
                        {
                            const xkb_keysym_t keysym = baseKeysym(map, keycode, layout);
                            if (keysym >= XKB_KEY_a && keysym <= XKB_KEY_z)
                                found[layout].set(keysym - XKB_KEY_a);
                        }
                    },
                    &letters);
                // Example: for a keymap with layouts "ru,us", layout 0 gives only Cyrillic keysyms
                // and sets no bits, while layout 1 sets all 26, so 1 is returned.
                for (xkb_layout_index_t layout = 0; layout < letters.size(); ++layout)
                    if (letters[layout].all())
                        return layout;
                return std::nullopt;
            }

            xkb_keymap* usKeymap()
            {
                // Built on first use and reused from then on. If the build fails the keymap stays
                // null, and latinKeyOf then returns Qt::Key_unknown.
                static const Keymap us = keymapOf("us");
                return us.get();
            }
        }

        Keymap keymapOf(const char* layouts, const char* variants)
        {
            // The environment's XKB_DEFAULT_* names must not change which layouts these are.
            xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
            if (!context)
                return {};
            // Layouts and variants are comma-separated lists. The null rules, model and options
            // take xkbcommon's built-in defaults, since environment names are turned off.
            const xkb_rule_names names{nullptr, nullptr, layouts, variants, nullptr};
            Keymap keymap(xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS));
            // The keymap holds its own reference to the context, so dropping this one does not
            // free the context while the keymap lives.
            xkb_context_unref(context);
            return keymap;
        }

        int latinKeyOf(xkb_keymap* keymap, quint32 keycode)
        {
            // firstLatinLayout walks every key of the keymap on each call; its answer is not
            // cached.
            if (const std::optional<xkb_layout_index_t> latin = firstLatinLayout(keymap))
                return qtKeyOfLatinKeysym(baseKeysym(keymap, keycode, *latin));

            // The same physical key, found by its name, in the US layout.
            xkb_keymap* us = usKeymap();
            // A key name such as AD01 names a position on the keyboard, so the US keymap's key
            // with the same name is the same physical key.
            const char* name = xkb_keymap_key_get_name(keymap, keycode);
            if (!us || !name)
                return Qt::Key_unknown;
            const xkb_keycode_t usKeycode = xkb_keymap_key_by_name(us, name);
            if (usKeycode == XKB_KEYCODE_INVALID)
                return Qt::Key_unknown;
            // The US keymap has one layout, so index 0 is its only layout.
            return qtKeyOfLatinKeysym(baseKeysym(us, usKeycode, 0));
        }

        int shortcutKey(int qtKey, quint32 keycode, const std::function<Keymap()>& currentKeymap)
        {
            // With keycode 0 there is nothing to look up, so the key is returned as it is.
            if (isLatinKey(qtKey) || isCharacterlessKey(qtKey) || keycode == 0)
                return qtKey;
            // The keymap is requested only after the cheap checks, so pressing a Latin or
            // characterless key never builds one.
            const Keymap keymap = currentKeymap();
            if (!keymap)
                return qtKey;
            const int latin = latinKeyOf(keymap.get(), keycode);
            // Example: with "ru,us", the key at AD01 gives a Cyrillic letter in layout 0 and q in
            // layout 1, so the shortcut sees Qt::Key_Q instead of the Cyrillic key.
            return latin == Qt::Key_unknown ? qtKey : latin;
        }
    }
}
