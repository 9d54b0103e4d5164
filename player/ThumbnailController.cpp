#include "ThumbnailController.hpp"

#include "ThumbnailWorker.hpp"

#include <QDebug>
#include <QThread>

#include <algorithm>

namespace SecuredPlayer
{
    namespace
    {
        // How long tearing down waits for the worker thread to leave its event loop.
        constexpr unsigned long kTeardownWaitMs = 1000;
    }

    ThumbnailController::ThumbnailController(const QString& providerId)
        : QQuickImageProvider(QQuickImageProvider::Image), m_providerId(providerId)
    {
        m_worker = new ThumbnailWorker;
        m_thread = new QThread;
        m_worker->moveToThread(m_thread);
        connect(m_thread, &QThread::started, m_worker, &ThumbnailWorker::initialize);
        connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        connect(m_worker, &ThumbnailWorker::thumbnailReady, this, &ThumbnailController::updateThumbnail, Qt::QueuedConnection);
        connect(m_worker, &ThumbnailWorker::videoSizeChanged, this, &ThumbnailController::setPreviewSize, Qt::QueuedConnection);
        m_thread->start(QThread::InheritPriority);
    }

    ThumbnailController::~ThumbnailController()
    {
        m_thread->quit();
        if (m_thread->wait(kTeardownWaitMs))
        {
            delete m_thread;
            return;
        }
        // The worker is stuck in its decoder. The thread deletes the worker once it ends, which
        // may be at any moment now: nothing here touches the worker any more. The thread object
        // goes after the worker (deleting it while it runs would abort the program), and the
        // file the worker may still open stays held until then.
        qDebug() << "Thumbnail worker did not stop in time; it is left to end on its own";
        connect(m_thread, &QThread::finished, m_thread,
                [thread = m_thread, source = std::move(m_source)] { thread->deleteLater(); });
        if (m_thread->isFinished())
            delete m_thread;
    }

    QImage ThumbnailController::requestImage(const QString&, QSize*, const QSize&)
    {
        return m_image;
    }

    void ThumbnailController::setSource(const QUrl& url)
    {
        if (!m_worker)
            return;
        auto source = std::make_shared<const PlaybackFile>(PlaybackFile::hold(url));
        QMetaObject::invokeMethod(m_worker, "setSource", Qt::QueuedConnection, Q_ARG(QUrl, source->url()));
        // The earlier file is let go on the worker's thread, after the worker has left it.
        releaseOnWorkerThread(std::exchange(m_source, std::move(source)));
    }

    void ThumbnailController::releaseOnWorkerThread(std::shared_ptr<const PlaybackFile> source)
    {
        if (source)
            QMetaObject::invokeMethod(m_worker, [source = std::move(source)] {}, Qt::QueuedConnection);
    }

    void ThumbnailController::generateThumbnail(qint64 mediaTs)
    {
        if (m_worker)
            QMetaObject::invokeMethod(m_worker, "generateThumbnail", Qt::QueuedConnection, Q_ARG(qint64, mediaTs),
                                      Q_ARG(quint64, ++m_lastRequest));
    }

    void ThumbnailController::resetSource()
    {
        setPreview(QStringLiteral(""));
        m_image = QImage();
    }

    void ThumbnailController::updateThumbnail(QImage image, qulonglong ts, quint64 request)
    {
        if (request != m_lastRequest)
            return;
        m_image = std::move(image);
        setPreviewMediaTs(static_cast<qlonglong>(ts));
        setPreview(QStringLiteral("image://%1/thumbnail-%2").arg(m_providerId).arg(m_previewMediaTs));
    }

    void ThumbnailController::setPreviewSize(QSize videoSize)
    {
        const QSize scaled = videoSize.scaled(kMaxPreviewSize, Qt::KeepAspectRatio);
        const QSize box(std::max(scaled.width(), kMinPreviewSize.width()), kMinPreviewSize.height());
        if (box == m_previewSize)
            return;
        m_previewSize = box;
        emit previewSizeChanged(m_previewSize);
    }

    void ThumbnailController::setPreview(const QString& preview)
    {
        if (preview == m_preview)
            return;
        m_preview = preview;
        emit previewChanged(m_preview);
    }

    void ThumbnailController::setPreviewMediaTs(qlonglong ts)
    {
        if (ts == m_previewMediaTs)
            return;
        m_previewMediaTs = ts;
        emit previewMediaTsChanged(m_previewMediaTs);
    }
}
