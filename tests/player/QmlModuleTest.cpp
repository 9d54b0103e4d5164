// The player's types as the screens see them through the module `secured_player`.
#include "Patience.hpp"
#include "Printers.hpp"
#include "TestMedia.hpp"

#include "PlayerController.hpp"
#include "TemporaryHome.hpp"
#include "WorkerThreads.hpp"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace
{
    // The body is prefixed with imports of QtQml and of the module under the alias SP, so each
    // test writes the player's types as SP.Name. The caller owns the returned object, which is
    // null when creation fails. The error text is written whenever errors is given, whether or not
    // creation succeeded.
    std::unique_ptr<QObject> create(QQmlEngine& engine, const QByteArray& body, QString* errors = nullptr)
    {
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport secured_player 1.0 as SP\n" + body, QUrl(QStringLiteral("qrc:/test.qml")));
        std::unique_ptr<QObject> object(component.create());
        if (errors)
            *errors = component.errorString();
        return object;
    }
}

TEST(QmlModule, NamesTheStatusesAndCreatesTheControllers)
{
    ShellTest::TemporaryHome home;
    QQmlEngine               engine;
    // The import of secured_player in create resolves only through this path.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QString     errors;
    // The object is declared after the engine, so it is destroyed before it.
    const auto  object = create(engine,
                                "QtObject {\n"
                                " property var statuses: [SP.sourceStatus.Empty, SP.sourceStatus.Checking, SP.sourceStatus.Unsupported,\n"
                                "   SP.sourceStatus.Valid, SP.verificationStatus.Idle, SP.verificationStatus.Parsing,\n"
                                "   SP.verificationStatus.NotSigned, SP.verificationStatus.InProgress, SP.verificationStatus.Tampered,\n"
                                "   SP.verificationStatus.Verified]\n"
                                " property SP.PlayerController player: SP.PlayerController {}\n"
                                " property SP.TimelineController timeline: SP.TimelineController {}\n"
                                "}\n",
                                &errors);
    ASSERT_TRUE(object) << errors.toStdString();
    // Each enum counts from 0 in the order listed: the four source statuses give 0 to 3, and the
    // six verification statuses give 0 to 5.
    EXPECT_EQ(object->property("statuses").toList(), (QVariantList{0, 1, 2, 3, 0, 1, 2, 3, 4, 5}));
    // qvariant_cast yields null if the property does not hold a PlayerController pointer.
    auto* player = qvariant_cast<SecuredPlayer::PlayerController*>(object->property("player"));
    ASSERT_NE(player, nullptr);
    // A controller with no source yet reports Empty.
    EXPECT_EQ(player->sourceStatus(), SecuredPlayer::SourceStatusClass::Empty);

}

// A player controller made by QML serves the thumbnails of its file through the engine.
TEST(QmlModule, APlayerMadeByQmlServesThumbnails)
{
    ShellTest::TemporaryHome  home;
    PlayerTest::WorkerThreads workers;
    QQmlEngine                engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QString errors;
    auto    player = create(engine, "SP.PlayerController {}\n", &errors);
    ASSERT_TRUE(player) << errors.toStdString();
    auto* controller = qobject_cast<SecuredPlayer::PlayerController*>(player.get());
    SecuredPlayer::TimelineController* timeline = controller->timelineController();
    workers.follow(*timeline);
    controller->changeSource(QUrl::fromLocalFile(PlayerTest::media().twoStretches));

    // The thumbnail controller appears only some time after the source changes, so it is polled
    // for up to kPatienceMs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return timeline->thumbnailController() != nullptr; }, PlayerTest::kPatienceMs));
    // Image URLs with the host thumbnail reach the same object that the timeline holds.
    EXPECT_EQ(engine.imageProvider(QStringLiteral("thumbnail")), timeline->thumbnailController());
    // The request gives a recording time, while the preview names the media time.
    timeline->requestPreview(static_cast<qlonglong>(PlayerTest::kRecordingStart + 60500));  // media 2500
    EXPECT_TRUE(QTest::qWaitFor([&] { return timeline->thumbnailController()->preview() == "image://thumbnail/thumbnail-2500"; }, PlayerTest::kPatienceMs))
        << timeline->thumbnailController()->preview().toStdString();
    // The controller is destroyed while the engine still lives, so that the next line can check
    // whether the followed threads ended with it.
    player.reset();
    EXPECT_TRUE(workers.ended());
}
