/*
 * Maps each key event to its Latin key and emits the matching signal: comma and period on press,
 * Control+comma and the letters F, H, P and M on release. The events are only read. The X server's
 * keyboard map is passed as a reader, so it is read only for keys that need it.
 */
#include "WindowKeyEvents.hpp"

#include "LatinKeys.hpp"
#include "X11Keymap.hpp"

#include <QKeyEvent>

namespace Orvane
{
    namespace
    {
        // The Latin key of the event's physical key (LatinKeys): F on a Russian layout is F.
        int shortcutKeyOf(const QKeyEvent* event)
        {
            // Passing the reader lets LatinKeys read the keyboard map only when the key's own
            // character is not Latin.
            return LatinKeys::shortcutKey(event->key(), event->nativeScanCode(), currentX11Keymap);
        }
    }

    WindowKeyEvents::WindowKeyEvents(QObject* parent) : QObject(parent) {}

    void WindowKeyEvents::processKeyPress(const QKeyEvent* event)
    {
        if (event->modifiers() != Qt::NoModifier)
            return;
        switch (shortcutKeyOf(event))
        {
        case Qt::Key_Comma:
            emit commaKeyPressed();
            break;
        case Qt::Key_Period:
            emit periodKeyPressed();
            break;
        default:
            break;
        }
    }

    void WindowKeyEvents::processKeyRelease(const QKeyEvent* event)
    {
        // Exactly Control: Control+Shift+comma does not match, and auto-repeated releases emit
        // here as well.
        if (event->modifiers() == Qt::ControlModifier)
        {
            if (shortcutKeyOf(event) == Qt::Key_Comma)
                emit ctrlCommaKeysSequence();
            return;
        }
        // Any modifier, or an auto-repeated release, ends here.
        if (event->modifiers() != Qt::NoModifier || event->isAutoRepeat())
            return;
        switch (shortcutKeyOf(event))
        {
        case Qt::Key_F:
            emit fKeyReleased();
            break;
        case Qt::Key_H:
            emit hKeyReleased();
            break;
        case Qt::Key_P:
            emit pKeyPressed();
            break;
        case Qt::Key_M:
            emit mKeyReleased();
            break;
        default:
            break;
        }
    }
}
