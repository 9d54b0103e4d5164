// The module `secured_player` for the screen tests: its QML documents with the real timeline
// types, status enumerations and local-file queries, and the fake player controller under the
// real one's name.
#include "FakePlayerController.hpp"

#include <LocalFiles.hpp>
#include <PlayerStatus.hpp>
#include <TimelineController.hpp>
#include <TimelineView.hpp>

#include <QtQml/qqml.h>
#include <QtQml/qqmlmoduleregistration.h>

#include <StaticPlugins.hpp>

namespace
{
    void registerScreensTestTypes()
    {
        qmlRegisterType<ScreensTest::FakePlayerController>("secured_player", 1, 0, "PlayerController");
        qmlRegisterTypesAndRevisions<SecuredPlayer::SourceStatusClass>("secured_player", 1);
        qmlRegisterTypesAndRevisions<SecuredPlayer::TimelineController>("secured_player", 1);
        qmlRegisterTypesAndRevisions<SecuredPlayer::VerificationStatusClass>("secured_player", 1);
        qmlRegisterTypesAndRevisions<TimelineView>("secured_player", 1);
        qmlRegisterAnonymousType<QQuickItem>("secured_player", 1);
        qmlRegisterTypesAndRevisions<SecuredPlayer::LocalFiles>("secured_player", 1);
        qmlRegisterModule("secured_player", 1, 0);
    }

    const QQmlModuleRegistration registration("secured_player", registerScreensTestTypes);
}
