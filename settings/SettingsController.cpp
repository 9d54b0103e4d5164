/*
 * Keeps the screenshot and video folders in a SQLite database in the application's data folder,
 * one row per folder id. When nothing is stored, it falls back to the platform's pictures or
 * movies folder. The constructor opens the database and prepares one read statement and one write
 * statement, which every later call rebinds and resets. If opening fails, all three are cleared:
 * reads then return an empty string and writes do nothing.
 */
#include "SettingsController.hpp"

#include <QDebug>
#include <QStandardPaths>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace SecuredPlayer
{
    namespace
    {
        constexpr char kDatabaseName[] = "vemo_media_player_settings.db";
        // The id is the primary key, so each folder has at most one row.
        constexpr char kCreateTable[]  = "CREATE TABLE IF NOT EXISTS paths (id INTEGER, value TEXT, PRIMARY KEY (id))";
        constexpr char kReadPath[]     = "SELECT value FROM paths WHERE id=?";
        // An upsert: writing an id that is already stored replaces its value.
        constexpr char kWritePath[] =
            "INSERT INTO paths VALUES(?, ?) ON CONFLICT(id) DO UPDATE SET value = excluded.value";

        QDir storedOrDefault(const QString& stored, QStandardPaths::StandardLocation fallback)
        {
            // An empty string means no row, an empty stored value or a failed read; all of these
            // give the platform folder.
            return QDir(stored.isEmpty() ? QStandardPaths::writableLocation(fallback) : stored);
        }
    }

    SettingsController::SettingsController()
    {
        openDatabase();
    }

    SettingsController::~SettingsController() = default;

    QDir SettingsController::screenshotFolder() const
    {
        return storedOrDefault(readPath(kScreenshotFolder), QStandardPaths::PicturesLocation);
    }

    QDir SettingsController::videoFolder() const
    {
        return storedOrDefault(readPath(kVideoFolder), QStandardPaths::MoviesLocation);
    }

    void SettingsController::setScreenshotFolder(const QUrl& folder)
    {
        writePath(kScreenshotFolder, folder);
    }

    void SettingsController::setVideoFolder(const QUrl& folder)
    {
        writePath(kVideoFolder, folder);
    }

    void SettingsController::openDatabase()
    {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        // Creates the folder first, so that SQLite can create the file on a first run.
        QDir().mkpath(folder);
        const QString path = QDir(folder).filePath(QString::fromLatin1(kDatabaseName));
        try
        {
            // SQLite takes file names in UTF-8.
            database = std::make_unique<SQLite::Database>(path.toStdString(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            qDebug() << "Database created at:" << path;
            // The statements are prepared after the table exists, because preparing them against a
            // missing table would throw.
            database->exec(kCreateTable);
            readStatement  = std::make_unique<SQLite::Statement>(*database, kReadPath);
            writeStatement = std::make_unique<SQLite::Statement>(*database, kWritePath);
        }
        catch (const SQLite::Exception& error)
        {
            qWarning() << "Settings will not be kept: cannot use the settings database" << path << "-" << error.what();
            // The statements are released before the database they were prepared on.
            writeStatement.reset();
            readStatement.reset();
            database.reset();
        }
    }

    QString SettingsController::readPath(int id) const
    {
        if (!readStatement)
            return {};
        QString path;
        try
        {
            readStatement->bind(1, id);
            // Returns at most one row, since id is the primary key.
            if (readStatement->executeStep())
                path = QString::fromUtf8(readStatement->getColumn(0).getText());
        }
        catch (const SQLite::Exception& error)
        {
            qWarning() << "Cannot read the stored folder" << id << "-" << error.what();
        }
        // Without throwing: after a failed step the reset reports that step's error again.
        readStatement->tryReset();
        return path;
    }

    void SettingsController::writePath(int id, const QUrl& folder)
    {
        if (!writeStatement)
            return;
        try
        {
            writeStatement->bind(1, id);
            // Stores the local file path, not the URL. A URL that is not a local file stores an
            // empty string, and reading it back then gives the default folder.
            writeStatement->bind(2, folder.toLocalFile().toStdString());
            writeStatement->exec();
        }
        catch (const SQLite::Exception& error)
        {
            qWarning() << "Cannot store the folder" << id << "-" << error.what();
        }
        // Resetting lets the next call bind the reused statement afresh.
        writeStatement->tryReset();
    }
}
