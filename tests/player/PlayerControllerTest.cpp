/*
 * Tests the player controller on real recordings and through probes that inject parser and
 * media-player states. They cover its starting state, how parser and media statuses map to what it
 * shows and how often changes are announced, and the verdicts for several kinds of files.
 * Playback, mute, jumps, file-open events and audio reports are tested as well. Most tests open a
 * file through the fixture and attach outputs when they need frames. The last tests replace the
 * chosen file's path or write into it, to show that the verdict belongs to the file as it was
 * opened.
 */
#include "ControllerFixture.hpp"
#include "LogCapture.hpp"
#include "Probes.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace PlayerTest;
using SecuredPlayer::PlayerControllerProbe;

TEST_F(ControllerTest, StartsEmptyAndIdle)
{
    EXPECT_FALSE(controller->playing());
    EXPECT_FALSE(controller->muted());
    EXPECT_FALSE(controller->hasAudio());
    EXPECT_FALSE(controller->deviceInfoReady());
    EXPECT_EQ(controller->playbackSpeed(), 1.0);
    EXPECT_EQ(controller->mediaFileName(), "");
    EXPECT_EQ(controller->sourceStatus(), SourceStatusClass::Empty);
    EXPECT_EQ(controller->verificationStatus(), VerificationStatusClass::Idle);
    EXPECT_NE(controller->timelineController(), nullptr);
    // Because the controller is its parent, the timeline controller is deleted along with the
    // controller.
    EXPECT_EQ(controller->timelineController()->parent(), controller.get());
}

TEST_F(ControllerTest, MapsTheParsersStatuses)
{
    // A canceled task and an unknown status (99) both map to Idle, the same as kIdle.
    const std::pair<int, int> cases[] = {
        {OFXParser::kParsing, VerificationStatusClass::Parsing},     {OFXParser::kNotSigned, VerificationStatusClass::NotSigned},
        {OFXParser::kInProgress, VerificationStatusClass::InProgress}, {OFXParser::kCanceled, VerificationStatusClass::Idle},
        {OFXParser::kVerified, VerificationStatusClass::Verified},   {OFXParser::kTampered, VerificationStatusClass::Tampered},
        {OFXParser::kIdle, VerificationStatusClass::Idle},           {99, VerificationStatusClass::Idle},
    };
    QSignalSpy changes(controller.get(), &PlayerController::verificationStatusChanged);
    for (const auto& [parser, shown] : cases)
    {
        // The probe sets a parser status directly, and no file or task is involved.
        PlayerControllerProbe::verificationState(*controller, static_cast<OFXParser::VerificationStatus>(parser));
        EXPECT_EQ(controller->verificationStatus(), shown) << "parser status " << parser;
    }
    // Equal neighbours (kCanceled, kIdle and 99 all show Idle after Verified and Tampered) emit once.
    EXPECT_EQ(changes.count(), 7);
    EXPECT_EQ(VerificationStatusClass::Tampered, 4);
    EXPECT_EQ(VerificationStatusClass::Verified, 5);
}

TEST_F(ControllerTest, MapsTheMediaStatuses)
{
    QSignalSpy changes(controller.get(), &PlayerController::sourceStatusChanged);
    // Order matters here. The first NoMedia shows Empty, but once the source is Valid, buffering,
    // stalling, end of media and even a later NoMedia all leave it Valid.
    const std::pair<QMediaPlayer::MediaStatus, int> cases[] = {
        {QMediaPlayer::NoMedia, SourceStatusClass::Empty},          {QMediaPlayer::LoadingMedia, SourceStatusClass::Checking},
        {QMediaPlayer::LoadedMedia, SourceStatusClass::Valid},      {QMediaPlayer::LoadedMedia, SourceStatusClass::Valid},
        {QMediaPlayer::BufferingMedia, SourceStatusClass::Valid},   {QMediaPlayer::BufferedMedia, SourceStatusClass::Valid},
        {QMediaPlayer::StalledMedia, SourceStatusClass::Valid},     {QMediaPlayer::EndOfMedia, SourceStatusClass::Valid},
        {QMediaPlayer::NoMedia, SourceStatusClass::Valid},          {QMediaPlayer::InvalidMedia, SourceStatusClass::Unsupported},
    };
    for (const auto& [status, shown] : cases)
    {
        PlayerControllerProbe::mediaStatus(*controller, status);
        EXPECT_EQ(controller->sourceStatus(), shown) << status;
    }
    // Only Checking, Valid and Unsupported count as changes. The first Empty equals the starting
    // status, and repeated Valids are not announced again.
    EXPECT_EQ(changes.count(), 3);
}

TEST_F(ControllerTest, OpensASignedExportAndShowsItsFirstFramePaused)
{
    QSignalSpy names(controller.get(), &PlayerController::mediaFileNameChanged);
    QSignalSpy verification(controller.get(), &PlayerController::verificationStatusChanged);
    open(media().twoStretches);
    EXPECT_EQ(controller->sourceStatus(), SourceStatusClass::Valid);
    EXPECT_EQ(controller->verificationStatus(), VerificationStatusClass::Verified);
    // At least Parsing and then the verdict are announced, and Parsing must come first.
    ASSERT_GE(verification.count(), 2);
    EXPECT_EQ(verification.first().first().toInt(), VerificationStatusClass::Parsing);
    EXPECT_EQ(controller->mediaFileName(), "two-stretches.mp4");
    // One changeSource produces exactly one name announcement.
    EXPECT_EQ(names.count(), 1);
    EXPECT_TRUE(waitFor([this] { return controller->hasAudio(); }));
    // The range follows the recording's own times, 62000 ms from its start, which matches 01:00:00
    // to 01:01:02 in the device information. It does not follow the media's duration of about 4000
    // ms.
    EXPECT_EQ(controller->timelineController()->range(), QSizeF(kRecordingStart, kRecordingStart + 62000));

    attachOutputs();
    EXPECT_FALSE(controller->playing());
    // Once outputs are attached, the player sits paused on its first frame at position 0 and has
    // not started playing.
    EXPECT_EQ(mediaPlayer().playbackState(), QMediaPlayer::PausedState);
    EXPECT_EQ(mediaPlayer().position(), 0);
    EXPECT_FALSE(audio.isMuted());
}

TEST_F(ControllerTest, VerdictsOfOtherFiles)
{
    struct Case
    {
        QString path;
        int     source;
        int     verification;
        bool    hasAudio;
    };
    const Case cases[] = {
        {media().hevcSilent, SourceStatusClass::Valid, VerificationStatusClass::Verified, false},
        {media().tampered, SourceStatusClass::Valid, VerificationStatusClass::Tampered, true},
        {media().plain, SourceStatusClass::Valid, VerificationStatusClass::NotSigned, false},
        {media().notMedia, SourceStatusClass::Unsupported, VerificationStatusClass::NotSigned, false},
    };
    for (const Case& c : cases)
    {
        open(c.path);
        EXPECT_EQ(controller->sourceStatus(), c.source) << c.path.toStdString();
        EXPECT_EQ(controller->verificationStatus(), c.verification) << c.path.toStdString();
        // hasAudio is waited for rather than read at once, because it is reported by the media
        // player.
        EXPECT_TRUE(waitFor([&] { return controller->hasAudio() == c.hasAudio; })) << c.path.toStdString();
    }
}

// No earlier verdict may stand beside a new file while its task starts.
TEST_F(ControllerTest, ANewFileIsParsingAtOnce)
{
    open(media().twoStretches);
    QSignalSpy verification(controller.get(), &PlayerController::verificationStatusChanged);
    controller->changeSource(QUrl::fromLocalFile(media().tampered));
    // Parsing is set within changeSource itself, with exactly one announcement before any event is
    // processed.
    EXPECT_EQ(controller->verificationStatus(), VerificationStatusClass::Parsing);
    EXPECT_EQ(verification.count(), 1);
}

TEST_F(ControllerTest, AUrlOfNoLocalFileIsNotPlayedAndNotSigned)
{
    open(media().twoStretches);
    // For a remote URL, the name is decoded from its path, the verdict is NotSigned at once, and
    // nothing is handed to the media player.
    controller->changeSource(QUrl(QStringLiteral("https://example.invalid/clips/front%20door.mp4")));
    EXPECT_EQ(controller->verificationStatus(), VerificationStatusClass::NotSigned);
    EXPECT_EQ(controller->mediaFileName(), "front door.mp4");
    EXPECT_TRUE(mediaPlayer().source().isEmpty());
    // Every task ends and everything queued is delivered, and the verdict must still be NotSigned
    // afterwards.
    ASSERT_TRUE(settleBackgroundTasks());
    EXPECT_EQ(controller->verificationStatus(), VerificationStatusClass::NotSigned);
}

TEST_F(ControllerTest, TheFileNameIsDecodedAndAnnouncedOnEveryCall)
{
    QSignalSpy names(controller.get(), &PlayerController::mediaFileNameChanged);
    const QUrl url = QUrl::fromLocalFile(mediaFolder() + QStringLiteral("/front door.mp4"));
    // This confirms that the URL really carries %20, so the name checked below proves that
    // decoding took place.
    ASSERT_TRUE(url.toString(QUrl::FullyEncoded).endsWith("front%20door.mp4"));
    controller->changeSource(url);
    controller->changeSource(url);
    EXPECT_EQ(controller->mediaFileName(), "front door.mp4");
    // Two identical calls produce two announcements, because the name is announced even when it
    // did not change.
    EXPECT_EQ(names.count(), 2);
}

// A task that has finished but whose deliveries still wait in the event queue when the next file
// is opened: none of them may reach the new file's state.
TEST_F(ControllerTest, LateDeliveriesOfAnEarlierFileAreDropped)
{
    controller->changeSource(QUrl::fromLocalFile(media().tampered));
    ASSERT_TRUE(waitForBackgroundTasks());  // the task runs to its verdict while no event is processed

    // This recorder is connected only after the earlier task ended, so a Tampered seen here can
    // only come from its late delivery.
    QList<int> statuses;
    QObject::connect(controller.get(), &PlayerController::verificationStatusChanged, controller.get(),
                     [&statuses](int value) { statuses << value; });
    // The next file is opened while the earlier file's Tampered verdict still waits in the event
    // queue.
    open(media().hevcSilent);
    EXPECT_FALSE(statuses.contains(VerificationStatusClass::Tampered)) << statuses.size();
    EXPECT_EQ(controller->verificationStatus(), VerificationStatusClass::Verified);
    EXPECT_TRUE(waitFor([this] { return controller->deviceInfoReady(); }));
    EXPECT_EQ(controller->getDeviceInfo().value("cameraName"), "Porch");
    // The hevcSilent recording's range starts 3600000 ms after the first recording's start and
    // lasts 2000 ms, so no range from the earlier file survives.
    EXPECT_EQ(controller->timelineController()->range(), QSizeF(kRecordingStart + 3600000, kRecordingStart + 3602000));
}

TEST_F(ControllerTest, PlaysPausesAndChangesSpeed)
{
    open(media().twoStretches);
    attachOutputs();
    QSignalSpy playing(controller.get(), &PlayerController::playingChanged);
    controller->togglePlay();
    EXPECT_TRUE(waitFor([this] { return controller->playing(); }));
    for (double speed : {0.5, 1.0, 1.5, 2.0, 4.0, 8.0, 16.0, 32.0})
    {
        controller->setPlaybackSpeed(speed);
        // Each speed from 0.5 to 32 is waited for rather than read at once.
        EXPECT_TRUE(waitFor([&] { return controller->playbackSpeed() == speed; })) << speed;
    }
    controller->setPlaybackSpeed(1.0);
    controller->togglePlay();
    EXPECT_TRUE(waitFor([this] { return !controller->playing(); }));
    // There is one announcement for starting and one for stopping, and none for the speed changes
    // between them.
    EXPECT_EQ(playing.count(), 2);
}

TEST_F(ControllerTest, MutesOnlyWithAnAudioOutput)
{
    QSignalSpy muted(controller.get(), &PlayerController::mutedChanged);
    controller->toggleMute();
    // Without an audio output, toggling mute changes nothing and announces nothing.
    EXPECT_EQ(muted.count(), 0);

    // The outputs are set directly here, without waiting for a frame.
    controller->setOutputs(&sink, &audio);
    controller->toggleMute();
    EXPECT_TRUE(controller->muted());
    EXPECT_TRUE(audio.isMuted());
    controller->toggleMute();
    EXPECT_FALSE(controller->muted());
    // Each of the two toggles with an output produces one announcement, and the audio output
    // follows the controller's muted state.
    EXPECT_EQ(muted.count(), 2);
}

TEST_F(ControllerTest, JumpsStayWithinTheMedia)
{
    // Without outputs the player keeps the requested position and shows nothing at the end.
    controller->advancePosition(-5);
    // A jump of -5 from 0 stays at 0 even before any file is open.
    EXPECT_EQ(mediaPlayer().position(), 0);
    open(media().twoStretches);
    const qint64 duration = mediaPlayer().duration();
    ASSERT_GT(duration, 3000);

    QSignalSpy positions(&mediaPlayer(), &QMediaPlayer::positionChanged);
    mediaPlayer().setPosition(duration - 3000);
    // Jumps are counted in seconds. Adding 5000 ms to duration - 3000 passes the end, so the
    // position is held at the duration.
    controller->advancePosition(5);
    EXPECT_TRUE(waitFor([&] { return mediaPlayer().position() == duration; }));
    mediaPlayer().setPosition(2000);
    controller->advancePosition(-5);
    // 2000 - 5000 gives -3000, which is held at 0.
    EXPECT_TRUE(waitFor([&] { return mediaPlayer().position() == 0; }));
    mediaPlayer().setPosition(1000);
    controller->advancePosition(1);
    // 1000 + 1000 gives 2000, which is inside the media and kept as it is.
    EXPECT_TRUE(waitFor([&] { return mediaPlayer().position() == 2000; }));
}

TEST_F(ControllerTest, TheEndOfMediaReturnsToTheFirstFrame)
{
    open(media().twoStretches);
    attachOutputs();
    // Muting before playing lets the test check that reaching the end keeps the mute.
    controller->toggleMute();
    // Starting 300 ms before the end makes playback reach end of media quickly.
    mediaPlayer().setPosition(mediaPlayer().duration() - 300);
    controller->togglePlay();
    EXPECT_TRUE(waitFor([this] { return controller->playing(); }));
    EXPECT_TRUE(waitFor([this] { return !controller->playing(); }));
    EXPECT_TRUE(waitFor([this] { return mediaPlayer().position() == 0; }));
    EXPECT_EQ(mediaPlayer().playbackState(), QMediaPlayer::PausedState);
    EXPECT_TRUE(audio.isMuted());
    EXPECT_TRUE(controller->muted());
}

namespace
{
    // Counts the file-open events that reach it.
    class FileOpenReceiver : public QObject
    {
    public:
        int received = 0;

        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::FileOpen)
                ++received;
            // The event is passed on to QObject, so the count shows whether the controller lets
            // the event go through to its receiver.
            return QObject::event(event);
        }
    };
}

TEST_F(ControllerTest, AFileOpenEventOpensALocalFileAndStillReachesItsReceiver)
{
    FileOpenReceiver receiver;
    QFileOpenEvent   remote(QUrl(QStringLiteral("https://example.invalid/a.mp4")));
    // The remote URL is sent first. The controller ignores it, so the name and the verdict stay as
    // they started.
    QCoreApplication::sendEvent(&receiver, &remote);
    EXPECT_EQ(controller->mediaFileName(), "");
    EXPECT_EQ(controller->verificationStatus(), VerificationStatusClass::Idle);

    QFileOpenEvent local(QUrl::fromLocalFile(media().twoStretches));
    QCoreApplication::sendEvent(&receiver, &local);
    // The name is set during sendEvent itself, before any event is processed.
    EXPECT_EQ(controller->mediaFileName(), "two-stretches.mp4");
    // Both events reached the receiver, the remote one and the local one.
    EXPECT_EQ(receiver.received, 2);
    EXPECT_TRUE(waitFor([this] { return controller->verificationStatus() == VerificationStatusClass::Verified; }));
}

TEST_F(ControllerTest, AudioReportsAreAnnouncedEachTimeAndErrorsChangeNothing)
{
    QSignalSpy audioReports(controller.get(), &PlayerController::hasAudioChanged);
    emit mediaPlayer().hasAudioChanged(false);
    emit mediaPlayer().hasAudioChanged(false);
    // Two equal reports produce two announcements, because hasAudioChanged is forwarded without
    // any comparison.
    EXPECT_EQ(audioReports.count(), 2);

    QSignalSpy sources(controller.get(), &PlayerController::sourceStatusChanged);
    QSignalSpy verification(controller.get(), &PlayerController::verificationStatusChanged);
    QSignalSpy playing(controller.get(), &PlayerController::playingChanged);
    // An error from the media player on its own changes no status and does not stop playback.
    emit mediaPlayer().errorOccurred(QMediaPlayer::ResourceError, QStringLiteral("Could not open"));
    EXPECT_EQ(sources.count() + verification.count() + playing.count(), 0);
}

namespace
{
    // Records a test failure when stat fails but does not abort, and then returns the zeroed
    // struct.
    struct stat statusOf(const QString& path)
    {
        struct stat status = {};
        EXPECT_EQ(::stat(path.toLocal8Bit().constData(), &status), 0) << path.toStdString();
        return status;
    }

    // Takes the byte away again and puts the file's times back: size and times are as they were,
    // though the file was written to.
    void undoTheAppend(const QString& path, const struct stat& before)
    {
        // The size is restored by truncating and the access and modification times by utimensat.
        // The change time still moves, because it cannot be set.
        ASSERT_EQ(::truncate(path.toLocal8Bit().constData(), before.st_size), 0);
        const struct timespec times[] = {before.st_atim, before.st_mtim};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0), 0);
    }
}

// The file chosen is opened once, and that open file is what is verified, played and previewed:
// another file that takes its path meanwhile is never opened, whenever it comes.
TEST_F(ControllerTest, TheOpenedFileIsVerifiedPlayedAndPreviewedWhateverComesToItsPath)
{
    QQmlEngine engine;  // serves the thumbnails
    // The controller is given the engine's root context, so thumbnails are served through this
    // engine.
    QQmlEngine::setContextForObject(controller.get(), engine.rootContext());
    const QString path    = mediaFolder() + QStringLiteral("/path-taken-over.mp4");
    const QString genuine = path + QStringLiteral(".genuine");
    replaceWithACopy(genuine, media().twoStretches);
    QFile::remove(path);
    // path is a hard link to genuine, so both names refer to one file. Replacing path later leaves
    // genuine naming the original recording.
    ASSERT_EQ(::link(genuine.toLocal8Bit().constData(), path.toLocal8Bit().constData()), 0);

    QSignalSpy verification(controller.get(), &PlayerController::verificationStatusChanged);
    controller->changeSource(QUrl::fromLocalFile(path));
    // The path is replaced straight after changeSource, before any event is processed, so only a
    // file opened within that call can still be the original.
    replaceWithACopy(path, media().hevcSilent);
    ASSERT_TRUE(waitFor([this] { return hasVerdict() && controller->sourceStatus() == SourceStatusClass::Valid; }));
    EXPECT_EQ(controller->verificationStatus(), VerificationStatusClass::Verified);
    EXPECT_EQ(controller->mediaFileName(), "path-taken-over.mp4");

    attachOutputs();
    // This asks for a preview one second into the recording, so the thumbnail side must read the
    // media too.
    controller->timelineController()->requestPreview(qlonglong(kRecordingStart) + 1000);
    EXPECT_TRUE(waitFor([this] {
        const auto* thumbnails = controller->timelineController()->thumbnailController();
        return thumbnails && !thumbnails->preview().isEmpty();
    }));

    // The process must hold the file still reachable as genuine, and must hold nothing at path,
    // which now names the replacement.
    EXPECT_TRUE(processHolds(genuine));
    EXPECT_FALSE(processHolds(path));
    EXPECT_EQ(controller->verificationStatus(), VerificationStatusClass::Verified);
    QList<int> shown;
    for (const QList<QVariant>& change : std::as_const(verification))
        shown << change.first().toInt();
    // The recorded sequence contains no Tampered and no second Parsing.
    EXPECT_EQ(shown, (QList<int>{VerificationStatusClass::Parsing, VerificationStatusClass::InProgress, VerificationStatusClass::Verified}));
}

// A write into the opened file before the verdict, or before the media player had loaded it,
// leaves no verified verdict: the second even when the file's size and times are put back.
TEST_F(ControllerTest, AWriteIntoTheOpenedFileBeforeTheVerdictOrTheLoadIsTampered)
{
    // Both rounds use the same controller and path. In the first, the append lands after
    // verification but before the verdict is delivered. In the second, the load is also reported
    // while the file is still altered.
    for (const bool beforeTheLoad : {false, true})
    {
        SCOPED_TRACE(beforeTheLoad ? "before the load" : "before the verdict");
        const QString path = mediaFolder() + QStringLiteral("/written-to.mp4");
        replaceWithACopy(path, media().twoStretches);
        LogCapture log;
        controller->changeSource(QUrl::fromLocalFile(path));
        QThreadPool::globalInstance()->waitForDone();  // verified; the verdict waits in the event queue

        const struct stat before = statusOf(path);
        // One byte is appended to the file the controller holds open, so a size N becomes N + 1.
        appendAByte(path);
        if (beforeTheLoad)
        {
            // The probe reports LoadedMedia while the byte is still there, and only then are the
            // size and times put back to N and their earlier values.
            PlayerControllerProbe::mediaStatus(*controller, QMediaPlayer::LoadedMedia);
            undoTheAppend(path, before);
        }
        EXPECT_TRUE(waitFor([this] { return hasVerdict(); }));
        EXPECT_EQ(controller->verificationStatus(), VerificationStatusClass::Tampered);
        // The log must name the change to the file as the reason for the Tampered verdict.
        EXPECT_TRUE(log.contains(QStringLiteral("The file changed while it was being verified"))) << log.all().toStdString();
    }
}
