// The names that the library requires of the application's root window, `ui` (the Style
// singleton) and `roboto` (its Roboto Regular loader), given to every document of an engine.
#pragma once

class QQmlEngine;

namespace OrvaneTests
{
    // Also adds the import path of the static modules. Returns false when the root module
    // cannot be loaded.
    bool provideRootWindowNames(QQmlEngine& engine);
}
