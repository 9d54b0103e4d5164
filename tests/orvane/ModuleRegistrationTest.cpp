// The fourteen modules of the component library as a program sees them: their static plug-ins,
// their module definition files, and imports with and without a version.
#include "RootWindowNames.hpp"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QStaticPlugin>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace
{
    // One entry per module: its import URI, the class name its static plug-in reports in its
    // metadata, and the imports its qmldir must list right after the head lines, in the order
    // given.
    struct Module
    {
        QString uri;
        QString pluginClass;
        QStringList imports;
    };

    // In start-up order, with the imports of each qmldir.
    const std::vector<Module> kModules = {
        {"Orvane", "OrvanePlugin", {}},
        {"Orvane.Atoms", "Orvane_AtomsPlugin", {"Orvane"}},
        {"Orvane.Bars", "Orvane_BarsPlugin", {"Orvane", "Orvane.Components", "Orvane.Controls"}},
        {"Orvane.Timeline", "Orvane_TimelinePlugin", {"Orvane"}},
        {"Orvane.Components", "Orvane_ComponentsPlugin", {"Orvane"}},
        {"Orvane.Components.Devices", "Orvane_Components_DevicesPlugin", {"Orvane", "Orvane.Components"}},
        {"Orvane.Components.Rows", "Orvane_Components_RowsPlugin", {"Orvane", "Orvane.Components"}},
        {"Orvane.Components.Video", "Orvane_Components_VideoPlugin", {"Orvane", "Orvane.Components"}},
        {"Orvane.Containers", "Orvane_ContainersPlugin", {"Orvane"}},
        {"Orvane.Controls", "Orvane_ControlsPlugin",
         {"Orvane", "Orvane.Atoms", "Orvane.Components", "Orvane.Components.Rows"}},
        {"Orvane.Modals", "Orvane_ModalsPlugin", {"Orvane", "Orvane.Objects"}},
        {"Orvane.Objects", "Orvane_ObjectsPlugin", {"Orvane"}},
        {"Orvane.Screens", "Orvane_ScreensPlugin", {"Orvane", "Orvane.Modals"}},
        {"Orvane.Windows", "Orvane_WindowsPlugin", {"Orvane"}},
    };

    // "Orvane.Components.Rows" -> "components_rows"; the root module has no tail.
    QString lowerTail(const QString& uri)
    {
        // Drops the seven characters of "Orvane.", lowercases the rest and turns dots into
        // underscores. For example, "Orvane.Components.Rows" becomes "Components.Rows", then
        // "components_rows". For "Orvane" itself the result is empty, so callers treat the root
        // module separately.
        return uri.mid(QStringLiteral("Orvane.").size()).toLower().replace('.', '_');
    }

    QString linkTarget(const QString& uri)
    {
        // The root module gives "orvane_moduleplugin". Every other module puts its tail in the
        // middle, for example "orvane_components_rows_moduleplugin". The same name is expected on
        // both the linktarget and the optional plugin lines.
        return uri == "Orvane" ? QStringLiteral("orvane_moduleplugin")
                               : QStringLiteral("orvane_%1_moduleplugin").arg(lowerTail(uri));
    }

    QStringList qmldirLines(const QString& uri)
    {
        // The URI is copied before its dots become slashes, because replace changes the string it
        // is called on. For example, "Orvane.Components.Rows" is read from
        // ":/qt/qml/Orvane/Components/Rows/qmldir" in the resources.
        QFile file(QStringLiteral(":/qt/qml/%1/qmldir").arg(QString(uri).replace('.', '/')));
        // A missing resource gives an empty list, which the callers' size assertions then report.
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {};
        // Blank lines are dropped, so the head that the tests compare by position starts at the
        // first non-blank line.
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    std::map<QString, QStaticPlugin> libraryPlugins()
    {
        std::map<QString, QStaticPlugin> plugins;
        // Only plug-ins whose class name starts with "Orvane" are kept, keyed by that name. A
        // second plug-in with the same class name would not be inserted, and the count check would
        // then fail.
        for (const QStaticPlugin& plugin : QPluginLoader::staticPlugins())
        {
            const QString className = plugin.metaData().value("className").toString();
            if (className.startsWith("Orvane"))
                plugins.emplace(className, plugin);
        }
        return plugins;
    }

    // Creates a document from `qml`; returns the engine's errors, empty on success.
    QString errorsOf(const QByteArray& qml)
    {
        // A fresh engine per call keeps one document's imports from affecting the next. The root
        // window names must be in the engine before the document is created. The object is
        // declared last, so it is destroyed before the component and the engine.
        QQmlEngine engine;
        OrvaneTests::provideRootWindowNames(engine);
        QQmlComponent component(&engine);
        component.setData(qml, QUrl());
        std::unique_ptr<QObject> object(component.create());
        return object ? QString() : component.errorString();
    }
}

TEST(ModuleRegistration, EveryModuleHasItsStaticPluginWithItsUri)
{
    const std::map<QString, QStaticPlugin> plugins = libraryPlugins();
    // Equal sizes plus finding every module's class means the library has no extra and no missing
    // plug-in.
    ASSERT_EQ(plugins.size(), kModules.size());
    for (const Module& module : kModules)
    {
        SCOPED_TRACE(module.uri.toStdString());
        const auto found = plugins.find(module.pluginClass);
        ASSERT_NE(found, plugins.end());
        const QJsonObject metaData = found->second.metaData();
        EXPECT_EQ(metaData.value("IID").toString(), "org.qt-project.Qt.QQmlEngineExtensionInterface");
        // The metadata must carry exactly one URI, the module's own. On failure the whole metadata
        // is printed.
        EXPECT_EQ(metaData.value("uri").toArray(), QJsonArray{module.uri}) << QJsonDocument(metaData).toJson().toStdString();
    }
}

TEST(ModuleRegistration, PluginInstanceIsCreatedOnce)
{
    // at() throws if the root plug-in is absent, which fails the test.
    const QStaticPlugin root = libraryPlugins().at("OrvanePlugin");
    QObject* first = root.instance();
    ASSERT_NE(first, nullptr);
    // A second call must hand back the same object, not a new one.
    EXPECT_EQ(root.instance(), first);
    EXPECT_STREQ(first->metaObject()->className(), "OrvanePlugin");
}

TEST(ModuleRegistration, QmldirOfEveryModuleFollowsTheNamingScheme)
{
    for (const Module& module : kModules)
    {
        SCOPED_TRACE(module.uri.toStdString());
        const QString tail = lowerTail(module.uri);
        const QString typeInfo = module.uri == "Orvane" ? QStringLiteral("orvane_module.qmltypes")
                                                        : QStringLiteral("orvane_%1_module.qmltypes").arg(tail);
        // The head order is: module, linktarget, optional plugin, classname, typeinfo, and then
        // the imports in the order of kModules.
        QStringList expectedHead = {"module " + module.uri, "linktarget " + linkTarget(module.uri),
                                    "optional plugin " + linkTarget(module.uri), "classname " + module.pluginClass,
                                    "typeinfo " + typeInfo};
        for (const QString& import : module.imports)
            expectedHead.append("import " + import);

        const QStringList lines = qmldirLines(module.uri);
        // Checking the size first stops the test with a clear message instead of comparing a
        // shorter list.
        ASSERT_GE(lines.size(), expectedHead.size());
        EXPECT_EQ(lines.mid(0, expectedHead.size()), expectedHead);
        // Back edges of import cycles are build dependencies ("depends"), never imports.
        EXPECT_EQ(lines.filter(QRegularExpression("^import ")).size(), module.imports.size());
        // The prefer line must point at the module's resource directory, with the trailing slash.
        EXPECT_TRUE(lines.contains(QStringLiteral("prefer :/qt/qml/%1/").arg(QString(module.uri).replace('.', '/'))));
    }
}

TEST(ModuleRegistration, RootModuleDeclaresItsTypesAtVersion254)
{
    const QStringList lines = qmldirLines("Orvane");
    // Each line must appear verbatim somewhere in the file. Style is the only one declared as a
    // singleton, and TitleBarButton comes from the Core subfolder.
    for (const char* line : {"Calendar 254.0 Calendar.qml", "CornersMask 254.0 CornersMask.qml", "Cursor 254.0 Cursor.qml",
                             "Icon 254.0 Icon.qml", "Image 254.0 Image.qml", "MouseArea 254.0 MouseArea.qml",
                             "ScrollBar 254.0 ScrollBar.qml", "ScrollView 254.0 ScrollView.qml",
                             "StatusBar 254.0 StatusBar.qml", "singleton Style 254.0 Style.qml",
                             "Spinner 254.0 Spinner.qml", "Text 254.0 Text.qml",
                             "TitleBarButton 254.0 Core/TitleBarButton.qml"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
}

TEST(ModuleRegistration, ImportsResolveWithoutVersionAndAtMajorVersion254Only)
{
    const struct
    {
        const char* version;
        bool resolves;
    } cases[] = {{"", true}, {" 254.0", true}, {" 254.3", true}, {" 254.254", true}, {" 1.0", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        // The document reads Orvane.Style.rounding through the namespace, so a failed import shows
        // up as an engine error. For example, " 254.3" yields "import Orvane 254.3 as Orvane".
        const QByteArray qml = QByteArray("import QtQuick\nimport Orvane") + c.version +
                               " as Orvane\nItem { property int rounding: Orvane.Style.rounding }\n";
        // The streamed message is only evaluated when the expectation fails, so the second engine
        // is built just to print the errors.
        EXPECT_EQ(errorsOf(qml).isEmpty(), c.resolves) << errorsOf(qml).toStdString();
    }
}

TEST(ModuleRegistration, AllModulesImportTogetherDespiteTheirCycles)
{
    QByteArray qml = "import QtQuick\n";
    // Every module is imported into a single document, so any import cycle among them would
    // surface as an engine error.
    for (const Module& module : kModules)
        qml += "import " + module.uri.toUtf8() + "\n";
    qml += "Item {}\n";
    EXPECT_EQ(errorsOf(qml), QString());
}
