/*
 * Finds a top-level window by its title on the X display and asks it to close. closeWindowTitled
 * opens its own display connection and searches every 100 ms until the deadline. findMappedWindow
 * lists the root window's children and keeps the first viewable one whose _NET_WM_NAME equals the
 * title. That window is sent a WM_DELETE_WINDOW client message, and the search ends with success.
 */
#include "X11Windows.hpp"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>
#include <thread>

namespace ShellTest
{
    namespace
    {
        // Windows may vanish between listing and asking; such errors are not the test's concern.
        int ignoreErrors(Display*, XErrorEvent*)
        {
            // Returning 0 lets Xlib carry on past errors such as BadWindow, instead of the default
            // handler ending the process.
            return 0;
        }

        std::string titleOf(Display* display, Window window)
        {
            const Atom     netWmName = XInternAtom(display, "_NET_WM_NAME", False);
            const Atom     utf8      = XInternAtom(display, "UTF8_STRING", False);
            Atom           type      = None;
            int            format    = 0;
            unsigned long  count     = 0;
            unsigned long  remaining = 0;
            unsigned char* data      = nullptr;
            // Asks for a UTF8_STRING value of at most 1024 32-bit units. A failed call or a
            // missing property gives an empty title.
            if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count, &remaining,
                                   &data) != Success || !data)
                return {};
            // count is the number of items returned; for 8-bit data such as this title, it is the
            // length in bytes.
            const std::string title(reinterpret_cast<const char*>(data), count);
            XFree(data);
            return title;
        }

        Window findMappedWindow(Display* display, const std::string& title)
        {
            Window       root     = 0;
            Window       parent   = 0;
            Window*      children = nullptr;
            unsigned int count    = 0;
            if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
                return 0;
            // The children list is freed with XFree on every return path.
            const std::unique_ptr<Window, int (*)(void*)> owned(children, XFree);

            for (unsigned int i = 0; i < count; ++i)
            {
                XWindowAttributes attributes{};
                // Only direct children of the root are examined. A window must be viewable and
                // carry the exact title.
                if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable &&
                    titleOf(display, children[i]) == title)
                    return children[i];
            }
            return 0;
        }
    }

    bool closeWindowTitled(const std::string& title, std::chrono::milliseconds timeout)
    {
        const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
        if (!display)
            return false;
        XSetErrorHandler(ignoreErrors);

        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline)
        {
            if (const Window window = findMappedWindow(display.get(), title))
            {
                XEvent event{};
                event.xclient.type         = ClientMessage;
                event.xclient.window       = window;
                event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
                // Format 32 makes data.l hold the protocol atom and then the timestamp, as the
                // WM_DELETE_WINDOW protocol lays them out.
                event.xclient.format       = 32;
                event.xclient.data.l[0]    = long(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
                event.xclient.data.l[1]    = CurrentTime;
                // With an empty event mask, the event goes to the client that created the window,
                // which is the program under test.
                XSendEvent(display.get(), window, False, NoEventMask, &event);
                // Sends the buffered request now, before the connection is closed on return.
                XFlush(display.get());
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return false;
    }
}
