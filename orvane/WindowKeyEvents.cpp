#include "WindowKeyEvents.hpp"

#include <QKeyEvent>

namespace Orvane
{
    WindowKeyEvents::WindowKeyEvents(QObject* parent) : QObject(parent) {}

    void WindowKeyEvents::processKeyPress(const QKeyEvent* event)
    {
        if (event->modifiers() != Qt::NoModifier)
            return;
        switch (event->key())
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
        if (event->modifiers() == Qt::ControlModifier)
        {
            if (event->key() == Qt::Key_Comma)
                emit ctrlCommaKeysSequence();
            return;
        }
        if (event->modifiers() != Qt::NoModifier || event->isAutoRepeat())
            return;
        switch (event->key())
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
