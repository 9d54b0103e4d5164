#pragma once

#include "Patience.hpp"
#include "Printers.hpp"
#include "PlayerController.hpp"
#include "TemporaryHome.hpp"
#include "TestMedia.hpp"

#include <QAudioOutput>
#include <QVideoSink>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace PlayerTest
{
    using SecuredPlayer::PlayerController;
    using SecuredPlayer::SourceStatusClass;
    using SecuredPlayer::VerificationStatusClass;

    // Processes events until the condition holds; false when it still does not after the time.
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = kPatienceMs);
    // Waits, processing no event, until the background tasks (parse-and-verify tasks,
    // screenshot writes) have ended; what they report stays queued. False when one still runs
    // after the time.
    bool waitForBackgroundTasks(int timeoutMs = kPatienceMs);
    // Lets the background tasks end and delivers what they reported: nothing of them is left to
    // arrive afterwards.
    bool settleBackgroundTasks();

    // A player controller that trusts the test root, in a home of its own (its settings
    // database and pictures folder), with a video sink and an audio output at hand.
    class ControllerTest : public testing::Test
    {
    protected:
        ControllerTest();

        // Opens a file and waits until the media is loaded and the verification has ended.
        void open(const QString& path);
        // Attaches the sink and the audio output as the video view does, and waits for a frame.
        void attachOutputs();
        bool hasVerdict() const;
        QMediaPlayer& mediaPlayer();

        ShellTest::TemporaryHome          home;
        QVideoSink                        sink;
        QAudioOutput                      audio;
        std::unique_ptr<PlayerController> controller;
    };
}
