// The player itself, reporting every two seconds on standard error what its window's scene
// holds and how often it draws: items in the tree, how many of them are visible, how many take
// hover events (those the pointer's hover is delivered through on every frame), frames per
// second, and the items drawn apart into textures (layered items and effect sources), each of
// which costs a texture and a render pass. Run it in place of the player:
//   bench/playback_cpu.sh build --program build/bench/bench_scene_census --output census.txt
//
// Usage: bench_scene_census [file]   (the player's own arguments)

#include "Application.hpp"
#include "TimelineController.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMap>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QUrl>

#include <cstdio>

namespace
{
    struct Census
    {
        int                 items = 0;
        int                 visible = 0;
        int                 hover = 0;         // accepting hover events
        int                 visibleHover = 0;  // … and visible and enabled
        QMap<QString, int>  hoverByType;
        QStringList         layers;  // items drawn apart into a texture: layered ones and effect sources
    };

    QString describe(const QQuickItem* item)
    {
        QStringList path;
        for (const QQuickItem* at = item; at && path.size() < 4; at = at->parentItem())
            path << QString::fromLatin1(at->metaObject()->className()).section(QLatin1Char('_'), 0, 0);
        return QStringLiteral("%1 (%2x%3)").arg(path.join(QStringLiteral(" < "))).arg(item->width()).arg(item->height());
    }

    void count(QQuickItem* item, Census& census, bool parentShown)
    {
        const bool shown = parentShown && item->isVisible();
        ++census.items;
        census.visible += shown;
        if (item->property("sourceItem").value<QQuickItem*>() || QQmlProperty::read(item, QStringLiteral("layer.enabled")).toBool())
            census.layers << describe(item) + (shown ? QString() : QStringLiteral(", itself hidden"));
        if (item->acceptHoverEvents())
        {
            ++census.hover;
            if (shown && item->isEnabled())
            {
                ++census.visibleHover;
                ++census.hoverByType[QString::fromLatin1(item->metaObject()->className()).section(QLatin1Char('_'), 0, 0)];
            }
        }
        for (QQuickItem* child : item->childItems())
            count(child, census, shown);
    }

    class SceneReporter : public QObject
    {
    public:
        SceneReporter()
            : QObject(QCoreApplication::instance())
        {
            connect(&m_timer, &QTimer::timeout, this, &SceneReporter::report);
            m_timer.start(2000);
            m_clock.start();
        }

    private:
        void report()
        {
            for (QWindow* window : QGuiApplication::topLevelWindows())
            {
                auto* quick = qobject_cast<QQuickWindow*>(window);
                if (!quick)
                    continue;
                if (!m_watched.contains(quick))
                {
                    m_watched.append(quick);
                    connect(quick, &QQuickWindow::afterAnimating, this, [this] { ++m_frames; });
                }
                watchPlayPosition(quick);
                Census census;
                count(quick->contentItem(), census, true);
                QStringList types;
                for (auto it = census.hoverByType.cbegin(); it != census.hoverByType.cend(); ++it)
                    types << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
                const double seconds = m_clock.restart() / 1000.0;
                std::fprintf(stderr, "scene: %d items, %d visible, %d take hover (%d visible: %s), %.1f frames/s, %.1f play-position updates/s\n",
                             census.items, census.visible, census.hover, census.visibleHover, qPrintable(types.join(QStringLiteral(", "))),
                             m_frames / seconds, m_positions / seconds);
                for (const QString& layer : census.layers)
                    std::fprintf(stderr, "  layer: %s\n", qPrintable(layer));
                m_frames    = 0;
                m_positions = 0;
            }
        }

        // The timeline controller announces every play-position update of the media player.
        void watchPlayPosition(QQuickWindow* window)
        {
            if (m_timeline)
                return;
            m_timeline = window->findChild<SecuredPlayer::TimelineController*>();
            if (m_timeline)
                connect(m_timeline, &SecuredPlayer::TimelineController::timestampChanged, this, [this] { ++m_positions; });
        }

        QTimer                 m_timer;
        SecuredPlayer::TimelineController* m_timeline = nullptr;
        int                    m_positions = 0;
        QElapsedTimer          m_clock;
        QList<QQuickWindow*>   m_watched;
        int                    m_frames = 0;
    };

    void startReporter()
    {
        new SceneReporter;  // a child of the application
    }
}

Q_COREAPP_STARTUP_FUNCTION(startReporter)

int main(int argc, char** argv)
{
    return SecuredPlayer::runApplication(argc, argv, QUrl(QStringLiteral("qrc:/qt/qml/secured_player/main.qml")));
}
