/*
 * Reads the X server's current keyboard map through xkbcommon-x11. It returns null when the
 * application does not run on X11 or when the keyboard extension, the core keyboard device, the
 * context or the map cannot be had, and logs each of these failures except the first.
 */
#include "X11Keymap.hpp"

#include <QDebug>
#include <QGuiApplication>

#include <xkbcommon/xkbcommon-x11.h>

namespace Orvane
{
    Keymap currentX11Keymap()
    {
        // Null before a QGuiApplication exists and on window systems other than X11.
        const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11)
            return {};
        xcb_connection_t* connection = x11->connection();
        // The version and event outputs are not needed, so null is passed for them.
        if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                         XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        {
            qDebug("The X server has no keyboard extension");
            return {};
        }
        const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
        xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
        if (device == -1 || !context)
        {
            qDebug("Cannot read the keyboard map of the X server");
            // Freed on both failure paths, including a device of -1 with a valid context.
            xkb_context_unref(context);
            return {};
        }
        Keymap keymap(xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS));
        // The context is released right after the keymap is compiled; the returned keymap is used
        // without it.
        xkb_context_unref(context);
        if (!keymap)
            qDebug("Cannot read the keyboard map of the X server");
        return keymap;
    }
}
