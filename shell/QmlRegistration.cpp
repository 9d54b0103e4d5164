// Registration of the player's QML module `secured_player`, version 1.0. The module registration
// object announces the module before `main` runs; the engine calls the registration function the
// first time it imports the module.
#include <QtQml/qqml.h>
#include <QtQml/qqmlmoduleregistration.h>

#include <StaticPlugins.hpp>

#include <LocalFiles.hpp>
#include <PlayerController.hpp>
#include <PlayerStatus.hpp>
#include <TimelineController.hpp>
#include <TimelineView.hpp>

// The player's native types join the module here, ahead of the module version and in this order:
// PlayerController, sourceStatus, TimelineController, verificationStatus, TimelineView (with its
// QQuickItem base, registered anonymously), then the singleton LocalFiles. The statically linked
// Orvane plug-ins of the component library are imported in this file as well
// (Q_IMPORT_QML_PLUGIN), beside the module registration.
void qml_register_types_secured_player()
{
    qmlRegisterTypesAndRevisions<SecuredPlayer::PlayerController>("secured_player", 1);
    qmlRegisterTypesAndRevisions<SecuredPlayer::SourceStatusClass>("secured_player", 1);
    qmlRegisterTypesAndRevisions<SecuredPlayer::TimelineController>("secured_player", 1);
    qmlRegisterTypesAndRevisions<SecuredPlayer::VerificationStatusClass>("secured_player", 1);
    qmlRegisterTypesAndRevisions<TimelineView>("secured_player", 1);
    qmlRegisterAnonymousType<QQuickItem>("secured_player", 1);
    qmlRegisterTypesAndRevisions<SecuredPlayer::LocalFiles>("secured_player", 1);
    qmlRegisterModule("secured_player", 1, 0);
}

static const QQmlModuleRegistration securedPlayerRegistration("secured_player", qml_register_types_secured_player);
