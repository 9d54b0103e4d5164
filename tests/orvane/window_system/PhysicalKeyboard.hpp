// The X server's keyboard as a person uses it: switching layouts, and pressing physical keys by
// their keycodes (XTest), whatever character the active layout gives them.
#pragma once

#include <QString>

struct _XDisplay;

class PhysicalKeyboard
{
public:
    // Connects to the X server of $DISPLAY; `isOpen()` tells whether it succeeded.
    PhysicalKeyboard();
    ~PhysicalKeyboard();
    PhysicalKeyboard(const PhysicalKeyboard&) = delete;
    PhysicalKeyboard& operator=(const PhysicalKeyboard&) = delete;

    bool isOpen() const;
    // Loads the comma-separated `layouts` (setxkbmap) and makes layout number `group` active.
    bool setLayouts(const QString& layouts, int group);
    // Presses and releases the key `keycode`.
    bool press(unsigned keycode);

private:
    _XDisplay* m_display = nullptr;
};
