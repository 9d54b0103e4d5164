/*
 * Gives every document of an engine the context names `ui` and `roboto` by creating one small
 * document that imports the root module and reading both properties from it. The holder is
 * parented to the engine, so the objects behind the names live as long as the engine.
 */
#include "RootWindowNames.hpp"

#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace OrvaneTests
{
    bool provideRootWindowNames(QQmlEngine& engine)
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

        QQmlComponent names(&engine);
        names.setData("import QtQml\n"
                      "import Orvane as Orvane\n"
                      "QtObject {\n"
                      "    readonly property QtObject ui: Orvane.Style\n"
                      "    readonly property QtObject roboto: Orvane.Style.robotoRegular\n"
                      "}\n",
                      QUrl());
        QObject* holder = names.create();
        if (!holder)
        {
            qWarning().noquote() << names.errorString();
            return false;
        }
        holder->setParent(&engine);
        for (const char* name : {"ui", "roboto"})
            engine.rootContext()->setContextProperty(QString::fromLatin1(name), holder->property(name));
        return true;
    }
}
