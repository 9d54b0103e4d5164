#pragma once

#include "Patience.hpp"
#include "Printers.hpp"

#include "TimelineController.hpp"
#include "TimelineView.hpp"

#include <QQmlEngine>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

namespace PlayerTest
{
    // 2024-01-01 10:00:00 UTC.
    constexpr qint64 kTenOClock = 1704103200000LL;
    constexpr qint64 kMinute    = 60000;

    // A timeline view 800 x 56 in a window that provides what the library needs of the player's
    // root window (`ui`, `roboto`), with a real timeline controller fed two recorded stretches,
    // 10:00 to 10:20 and 10:40 to 11:00 UTC.
    class ViewTest : public testing::Test
    {
    protected:
        ViewTest();

        // Lets the window render until a layout pass has run.
        void settle();
        // Shows the hour 10:00 to 11:00 at zoom 1 across the view's 800 pixels.
        void showTheHour();

        QList<QQuickItem*> ticks() const;  // in use (opacity 1), in creation order
        QList<QQuickItem*> bars() const;   // in use
        QList<QQuickItem*> icons() const;  // in use
        // Items made so far: ticks, bars and icons, in use or spare.
        int children() const { return view->findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly).size(); }

        QQmlEngine                        engine;
        SecuredPlayer::TimelineController controller;
        std::unique_ptr<QQuickWindow>     window;
        TimelineView*                     view = nullptr;
    };
}
