#include "Application.hpp"

#include "CommitVersion.hpp"
#include "Logging.hpp"
#include "TerminationSignals.hpp"
#include "Translator.hpp"
#include "TranslatorLoading.hpp"

#include <QCoreApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QUrl>

namespace SecuredPlayer
{
    namespace
    {
        constexpr int kVersionMajor = 1;
        constexpr int kVersionMinor = 0;

        // A player ended by a signal exits with 128 plus the signal's number, as a shell reports a
        // command that a signal ended (130 for Ctrl+C, 143 for SIGTERM).
        constexpr int kSignalExitBase = 128;

        // The file named by the first argument after the program name, as given: a relative path
        // stays relative and the file is not looked for.
        QUrl initialFileOf(const QStringList& arguments)
        {
            return arguments.size() > 1 ? QUrl::fromLocalFile(arguments.at(1)) : QUrl();
        }
    }

    int runApplication(int& argc, char** argv, const QUrl& mainQml)
    {
        qInstallMessageHandler(qtMessageHandler);
        const LogSetup logging = setUpLogging(QStringLiteral("VemoMediaPlayer"));
        logging.logger->info("Application commit version: {}", kCommitVersion);
        if (!logging.fileError.empty())
            logging.logger->warn("Logging to the console only: {}", logging.fileError);

        int exitCode = 0;
        {
            QGuiApplication application(argc, argv);

            // A signal ends the event loop, so the exit line is written and every log flushed.
            TerminationSignals terminationSignals;
            QObject::connect(&terminationSignals, &TerminationSignals::received, &application, [](int signalNumber) {
                qInfo("%s received: ending the player", TerminationSignals::nameOf(signalNumber));
                QCoreApplication::exit(kSignalExitBase + signalNumber);
            });

            // The framework calls an installation unsuccessful when the translator reports itself
            // empty, which this one always does; it is installed and answers every lookup all the same.
            const std::unique_ptr<Translator> translator =
                loadTranslator(QStringLiteral(":/translations"), QStringLiteral("values-"));
            if (translator)
                QCoreApplication::installTranslator(translator.get());

            // Pinned so that the controls look and measure the same on every desktop.
            QQuickStyle::setStyle(QStringLiteral("Basic"));

            QQmlApplicationEngine engine;
            engine.addImportPath(QStringLiteral("qrc:/qt/qml"));

            const QUrl initialFile = initialFileOf(QCoreApplication::arguments());
            qDebug() << "initialFile:" << initialFile;
            engine.rootContext()->setContextProperty(QStringLiteral("initialFile"), initialFile);
            engine.rootContext()->setContextProperty(QStringLiteral("applicationVersion"),
                                                     QStringLiteral("%1.%2").arg(kVersionMajor).arg(kVersionMinor));

            // Queued, so that the exit request is carried out by the event loop once it runs.
            QObject::connect(
                &engine, &QQmlApplicationEngine::objectCreated, &application,
                [mainQml](QObject* object, const QUrl& url) {
                    if (!object && url == mainQml)
                        QCoreApplication::exit(-1);
                },
                Qt::QueuedConnection);
            engine.load(mainQml);

            exitCode = QGuiApplication::exec();
            logging.logger->info("App exited with code {}", exitCode);
        }

        stopForwardingQtMessages();
        return exitCode;
    }
}
