// A session as a user has it: one file opened and shown, then the next one opened in the same
// window. Each file gets the verdict of its own content, whatever was shown before it.
#include "ControllerFixture.hpp"
#include "LogCapture.hpp"
#include "Probes.hpp"

#include <QTemporaryDir>

using namespace PlayerTest;

namespace
{
    const char* const kChangedWhileVerified = "The file changed while it was being verified";

    struct Sequence
    {
        const char* name;
        QString     first;
        QString     second;
        int         verdict;
        // A byte is written into the second file before its verdict.
        bool writtenInto = false;
    };
}

class SessionTest : public ControllerTest
{
protected:
    // The first file opened with the video view's outputs attached, until it has a verdict and,
    // when it plays, a frame is shown.
    void showFirst(const QString& path)
    {
        controller->setOutputs(&sink, &audio);
        controller->changeSource(QUrl::fromLocalFile(path));
        ASSERT_TRUE(waitFor([this] { return hasVerdict(); })) << path.toStdString();
        if (controller->verificationStatus() == VerificationStatusClass::NotSigned)
            return;
        ASSERT_TRUE(waitFor([this] { return controller->sourceStatus() == SourceStatusClass::Valid; }));
        controller->setOutputs(&sink, &audio);
        ASSERT_TRUE(waitFor([this] { return sink.videoFrame().isValid(); })) << path.toStdString();
    }

    // The next file opened as the window opens a dropped one: the outputs stay attached while
    // the file changes, then the view that shows the new file attaches them again.
    void openNext(const Sequence& sequence)
    {
        controller->changeSource(QUrl::fromLocalFile(sequence.second));
        if (sequence.writtenInto)
        {
            // Once verified, while the verdict waits in the event queue.
            ASSERT_TRUE(waitForBackgroundTasks());
            appendAByte(sequence.second);
        }
        ASSERT_TRUE(waitFor([this] { return hasVerdict() && controller->sourceStatus() == SourceStatusClass::Valid; }))
            << "source " << controller->sourceStatus() << ", verification " << controller->verificationStatus();
        controller->setOutputs(nullptr, nullptr);
        controller->setOutputs(&sink, &audio);
        ASSERT_TRUE(waitFor([this] { return mediaPlayer().position() == 0 && sink.videoFrame().isValid(); }));
    }
};

TEST_F(SessionTest, EachFileOpenedAfterAnotherGetsTheVerdictOfItsOwnContent)
{
    const QTemporaryDir folder;
    const QString       another = folder.filePath(QStringLiteral("another-genuine.mp4"));
    const QString       written = folder.filePath(QStringLiteral("written-after-another.mp4"));
    const QString       missing = folder.filePath(QStringLiteral("no-such-export.mp4"));
    replaceWithACopy(another, media().twoStretches);
    const Sequence sequences[] = {
        {"genuine, then another genuine file", media().twoStretches, another, VerificationStatusClass::Verified},
        {"genuine, then the same file again", media().twoStretches, media().twoStretches, VerificationStatusClass::Verified},
        {"altered, then genuine", media().tampered, media().twoStretches, VerificationStatusClass::Verified},
        {"not signed, then genuine", media().plain, media().twoStretches, VerificationStatusClass::Verified},
        {"unsupported, then genuine", media().notMedia, media().twoStretches, VerificationStatusClass::Verified},
        {"missing, then genuine", missing, media().twoStretches, VerificationStatusClass::Verified},
        {"genuine, then altered", media().twoStretches, media().tampered, VerificationStatusClass::Tampered},
        {"genuine, then written into before its verdict", media().twoStretches, written, VerificationStatusClass::Tampered, true},
    };
    for (const Sequence& sequence : sequences)
    {
        SCOPED_TRACE(sequence.name);
        controller = std::make_unique<PlayerController>(media().rootPem);
        replaceWithACopy(written, media().twoStretches);
        ASSERT_NO_FATAL_FAILURE(showFirst(sequence.first));
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(openNext(sequence));
        EXPECT_EQ(controller->verificationStatus(), sequence.verdict);
        EXPECT_EQ(log.contains(QString::fromLatin1(kChangedWhileVerified)), sequence.writtenInto) << log.all().toStdString();
        EXPECT_TRUE(settleBackgroundTasks());
        EXPECT_EQ(controller->verificationStatus(), sequence.verdict);
    }
}
