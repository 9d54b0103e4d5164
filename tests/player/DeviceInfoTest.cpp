/*
 * Tests how the controller fills and empties its device-information map. One test opens a signed
 * export for real, and the others feed descriptions or player metadata through the probe. Opening
 * a new file must empty the map at once and announce readiness as false before the new file's
 * values arrive. The last test checks that the remembered video folder is read back by a second
 * controller made in the same home.
 */
#include "ControllerFixture.hpp"
#include "Probes.hpp"
#include "TimeFormats.hpp"

#include <QDir>
#include <QSignalSpy>

using namespace PlayerTest;
using SecuredPlayer::PlayerControllerProbe;

namespace
{
    // Builds a description from a device text, a fixed unit MAC and one channel for each name
    // given. Every channel has 1 as its first field, so only the names differ.
    OFXParser::OnvifMetaData description(const QString& device, QList<QString> channelNames = {})
    {
        OFXParser::OnvifMetaData d;
        d.device  = device;
        d.unitMac = QStringLiteral("00:11:22:33:44:55");
        for (const QString& name : channelNames)
            d.channels.append({1, name, {}, {}, {}});
        return d;
    }
}

TEST_F(ControllerTest, GathersTheDeviceInformationOfASignedExport)
{
    open(media().twoStretches);
    // The wait needs durationMs as well as readiness, so a map that is ready but still lacks the
    // duration does not end it.
    ASSERT_TRUE(waitFor([this] { return controller->deviceInfoReady() && controller->getDeviceInfo().contains("durationMs"); }));
    const QVariantMap info = controller->getDeviceInfo();
    EXPECT_EQ(info.value("deviceID"), kDeviceId);
    EXPECT_EQ(info.value("unitMAC"), kUnitMac);
    EXPECT_EQ(info.value("cameraName"), "Yard/Gate");
    EXPECT_EQ(info.value("resolution"), QSize(320, 240));
    EXPECT_EQ(info.value("videoCodec"), "H.264");
    EXPECT_NEAR(info.value("durationMs").toLongLong(), 4000, 100);
    // UTC+1 in the recording's zone; the system clock decides between 24 and 12 hours.
    const QString suffix = SecuredPlayer::systemUsesTwelveHourClock() ? QStringLiteral(" AM") : QString();
    EXPECT_EQ(info.value("startingOn"), QStringLiteral("January 01, 01:00:00") + suffix);
    EXPECT_EQ(info.value("endingOn"), QStringLiteral("January 01, 01:01:02") + suffix);
    // The map holds exactly the eight keys checked above and nothing else.
    EXPECT_EQ(info.size(), 8);

    // The next file starts from an empty map.
    QSignalSpy ready(controller.get(), &PlayerController::deviceInfoReadyChanged);
    controller->changeSource(QUrl::fromLocalFile(media().hevcSilent));
    // The map is emptied within changeSource itself, before any event is processed.
    EXPECT_TRUE(controller->getDeviceInfo().isEmpty());
    ASSERT_GE(ready.count(), 1);
    // The first announcement comes from that clearing, so it carries false.
    EXPECT_FALSE(ready.first().first().toBool());
    ASSERT_TRUE(waitFor([this] { return controller->deviceInfoReady(); }));
    EXPECT_EQ(controller->getDeviceInfo().value("videoCodec"), "H.265");
    EXPECT_EQ(controller->getDeviceInfo().value("cameraName"), "Porch");
}

TEST_F(ControllerTest, ReadsTheDescriptionsWords)
{
    // The ID is the first space-separated word of the device text. "VMC1 Vemo camera" gives
    // "VMC1", but " VMC1" starts with a space, so its first word is empty and no ID results.
    // cameraName appears only when there is at least one channel.
    const std::tuple<QString, QList<QString>, QString> cases[] = {
        {"VMC1 Vemo camera", {"Porch", "Second"}, "VMC1"},
        {" VMC1", {"Porch"}, ""},
        {"", {"Porch"}, ""},
        {"VMC1", {}, "VMC1"},
    };
    QSignalSpy ready(controller.get(), &PlayerController::deviceInfoReadyChanged);
    for (const auto& [device, channels, id] : cases)
    {
        PlayerControllerProbe::clearDeviceInfo(*controller);
        // The resolution QSize(-1, -1) is handed in and must come back unchanged in the map.
        PlayerControllerProbe::description(*controller, description(device, channels), {QSize(-1, -1), {}});
        const QVariantMap info = controller->getDeviceInfo();
        EXPECT_EQ(info.value("deviceID"), id) << device.toStdString();
        EXPECT_EQ(info.contains("cameraName"), !channels.isEmpty()) << device.toStdString();
        EXPECT_EQ(info.value("resolution"), QSize(-1, -1));
        EXPECT_TRUE(controller->deviceInfoReady());
    }
    // Every clear and every description is announced, changed or not.
    EXPECT_EQ(ready.count(), 8);
}

TEST_F(ControllerTest, MetadataWithoutADurationLeavesTheMapAlone)
{
    // The probe delivers player metadata that has no duration, and nothing may be added to the map
    // for it.
    PlayerControllerProbe::playerMetaData(*controller);
    EXPECT_TRUE(controller->getDeviceInfo().isEmpty());
}

TEST_F(ControllerTest, RemembersTheVideoFolderAcrossRestarts)
{
    // The default folder is Videos inside the test's own home.
    EXPECT_EQ(controller->videoPath(), QUrl::fromLocalFile(home.path() + QStringLiteral("/Videos")));
    const QString folder = home.path() + QStringLiteral("/clips");
    // A file URL is saved, and the folder kept is its parent, clips.
    controller->saveVideoPath(QUrl::fromLocalFile(folder + QStringLiteral("/a.mp4")));
    // The first controller is destroyed before the second is made, so the second can only get the
    // folder from what is stored in the home.
    controller.reset();
    controller = std::make_unique<PlayerController>(media().rootPem);
    EXPECT_EQ(controller->videoPath(), QUrl::fromLocalFile(folder));
}
