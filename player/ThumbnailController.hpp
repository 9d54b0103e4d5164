#pragma once

#include "PlaybackFile.hpp"

#include <QImage>
#include <QQuickImageProvider>
#include <QSize>
#include <QString>
#include <QUrl>

#include <memory>

class QThread;

namespace SecuredPlayer
{
    class ThumbnailWorker;

    // Serves hover thumbnails as the image provider of its id ("image://<id>/thumbnail-<ms>").
    // The frames are decoded by a ThumbnailWorker on a thread of this object's own; each request
    // is numbered, and an answer to any but the newest request is dropped.
    class ThumbnailController : public QQuickImageProvider
    {
        Q_OBJECT
        Q_PROPERTY(QString preview READ preview NOTIFY previewChanged)
        Q_PROPERTY(qlonglong previewMediaTs READ previewMediaTs NOTIFY previewMediaTsChanged)
        Q_PROPERTY(QSize previewSize READ previewSize NOTIFY previewSizeChanged)

    public:
        static constexpr QSize kMaxPreviewSize{120, 80};
        static constexpr QSize kMinPreviewSize{80, 80};

        explicit ThumbnailController(const QString& providerId);
        // Stops the worker thread, waiting a bounded time: a decoder that hangs is left to end
        // on its own rather than freeze the window.
        ~ThumbnailController() override;

        QString   preview() const { return m_preview; }
        qlonglong previewMediaTs() const { return m_previewMediaTs; }
        QSize     previewSize() const { return m_previewSize; }
        QString   providerId() const { return m_providerId; }

        // The current frame, whatever the id asks for; a null image before the first answer.
        QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

        // The file to decode. A name of the player's open file is held by a duplicate of this
        // object's own, so that the worker can open it for as long as this object lives.
        void setSource(const QUrl& url);
        void generateThumbnail(qint64 mediaTs);

        Q_INVOKABLE void resetSource();

    signals:
        void previewChanged(QString value);
        void previewMediaTsChanged(qlonglong value);
        void previewSizeChanged(QSize value);

    private slots:
        void updateThumbnail(QImage image, qulonglong ts, quint64 request);
        void setPreviewSize(QSize videoSize);

    private:
        friend struct ThumbnailControllerProbe;  // tests reach the worker thread

        void setPreview(const QString& preview);
        void setPreviewMediaTs(qlonglong ts);
        // Lets a file go once the worker has handled every call sent to it before.
        void releaseOnWorkerThread(std::shared_ptr<const PlaybackFile> source);

        QString          m_preview;
        qlonglong        m_previewMediaTs = 0;
        QSize            m_previewSize;
        QString          m_providerId;
        QImage           m_image;
        ThumbnailWorker* m_worker = nullptr;
        QThread*         m_thread = nullptr;
        quint64          m_lastRequest = 0;
        // The file the worker decodes, shared with calls on their way to the worker.
        std::shared_ptr<const PlaybackFile> m_source;
    };
}
