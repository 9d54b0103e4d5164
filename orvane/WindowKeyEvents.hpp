// The player's keyboard shortcuts as window-level signals, whichever item has the focus. The
// frameless window hands it every key press and release before the scene handles them; it never
// accepts, ignores or changes an event. Keys are identified as Latin keys: the character the
// layout gives when it is Latin, else the Latin character of the same physical key (LatinKeys).
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;

namespace Orvane
{
    class WindowKeyEvents : public QObject
    {
        Q_OBJECT
        QML_ANONYMOUS

    public:
        explicit WindowKeyEvents(QObject* parent = nullptr);

        // Comma and period without any modifier; auto-repeated presses emit again.
        void processKeyPress(const QKeyEvent* event);
        // Control+comma; F, H, P and M without any modifier and not auto-repeated.
        void processKeyRelease(const QKeyEvent* event);

    signals:
        void periodKeyPressed();
        void commaKeyPressed();
        void ctrlCommaKeysSequence();
        // Emitted on the release of P, like the other letters.
        void pKeyPressed();
        void hKeyReleased();
        void fKeyReleased();
        void mKeyReleased();
    };
}
