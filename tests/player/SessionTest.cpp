// A session as a user has it: one file opened and shown, then the next one opened in the same
// window. Each file gets the verdict of its own content, whatever was shown before it.
#include "ControllerFixture.hpp"
#include "LogCapture.hpp"
#include "Probes.hpp"

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace PlayerTest;

namespace
{
    const char* const kChangedWhileVerified = "The file changed while it was being verified";

    QStringList verdictLines(const QStringList& log)
    {
        return log.filter(QRegularExpression(QStringLiteral("^Validation result ")));
    }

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
        LogCapture log;
        ASSERT_NO_FATAL_FAILURE(showFirst(sequence.first));
        const QStringList firstLines = log.lines();
        ASSERT_NO_FATAL_FAILURE(openNext(sequence));
        EXPECT_EQ(controller->verificationStatus(), sequence.verdict);
        EXPECT_TRUE(settleBackgroundTasks());
        EXPECT_EQ(controller->verificationStatus(), sequence.verdict);
        const QStringList secondLines = log.lines().mid(firstLines.size());
        EXPECT_EQ(secondLines.filter(QString::fromLatin1(kChangedWhileVerified)).isEmpty(), !sequence.writtenInto) << log.all().toStdString();

        // Each verdict line of the log names its file: the first file's, if it was verified,
        // then the second file's, once. The file written into was verified as it was read; the
        // write comes after, with its own line.
        const QString quotedFirst  = QLatin1Char('"') + sequence.first + QLatin1Char('"');
        const QString quotedSecond = QLatin1Char('"') + sequence.second + QLatin1Char('"');
        for (const QString& line : verdictLines(firstLines))
            EXPECT_TRUE(line.endsWith(quotedFirst)) << line.toStdString();
        const bool    readAsVerified = sequence.verdict == VerificationStatusClass::Verified || sequence.writtenInto;
        const QString secondVerdict  = QStringLiteral("Validation result  ") + (readAsVerified ? "kVerified " : "kTampered ") + quotedSecond;
        EXPECT_EQ(verdictLines(secondLines), QStringList{secondVerdict}) << log.all().toStdString();
    }
}
