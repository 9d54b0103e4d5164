#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

namespace SQLite
{
    class Database;
    class Statement;
}

namespace SecuredPlayer
{
    // Remembers the folder of the last screenshot and of the last opened video in the SQLite
    // database "vemo_media_player_settings.db" of the application-data folder, table `paths`.
    // GUI thread only. No database error leaves it: it is logged as a warning, a read then gives
    // the default folder and a write is dropped. A database that cannot be opened or is not a
    // database is left as it is, and the store works without persistence.
    class SettingsController : public QObject
    {
    public:
        SettingsController();
        ~SettingsController() override;

        // The stored folder, or the pictures (movies) folder when none is stored.
        QDir screenshotFolder() const;
        QDir videoFolder() const;

        // Stores the local path of the folder URL; a URL that is not a local file stores nothing
        // usable, and the next read falls back to the default folder.
        void setScreenshotFolder(const QUrl& folder);
        void setVideoFolder(const QUrl& folder);

    private:
        enum PathId : int
        {
            kScreenshotFolder = 0,
            kVideoFolder      = 1
        };

        void    openDatabase();
        QString readPath(int id) const;
        void    writePath(int id, const QUrl& folder);

        // Destroyed in reverse order: the statements are finalised before the database closes.
        std::unique_ptr<SQLite::Database>  database;
        std::unique_ptr<SQLite::Statement> readStatement;
        std::unique_ptr<SQLite::Statement> writeStatement;
    };
}
