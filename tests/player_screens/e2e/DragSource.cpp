// A drag source for the end-to-end tests, as a file manager is one: a small window that, when
// pressed, drags the files named on its command line as local-file URLs, and quits once the drag
// has ended. Its title tells the test how far the drag is, since a drop only lands where the
// window under the pointer has accepted the drag: "Drag source" until it is pressed, "Drag
// source dragging" once the drag runs (only pointer moves after that reach other windows), and
// "Drag source accepted" while the window under the pointer takes the drop.
//
//   e2e_drag_source FILE...
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRasterWindow>
#include <QTimer>
#include <QUrl>

namespace
{
    class DragSourceWindow : public QRasterWindow
    {
    public:
        explicit DragSourceWindow(QList<QUrl> files)
            : m_files(std::move(files))
        {
            setTitle(QStringLiteral("Drag source"));
            resize(120, 120);
        }

    protected:
        void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(QRect(QPoint(), size()), QColor(40, 90, 200)); }

        void mousePressEvent(QMouseEvent*) override
        {
            auto* data = new QMimeData;
            data->setUrls(m_files);
            // The window system keeps the drag until the drop target has read the files, and
            // deletes it then: that is when this program is done.
            auto* drag = new QDrag(this);
            drag->setMimeData(data);
            connect(drag, &QObject::destroyed, qApp, &QGuiApplication::quit);
            connect(drag, &QDrag::actionChanged, this, [this](Qt::DropAction action) {
                setTitle(action == Qt::IgnoreAction ? QStringLiteral("Drag source dragging") : QStringLiteral("Drag source accepted"));
            });
            // Runs in the drag's own event loop, once the drag has taken the pointer.
            QTimer::singleShot(0, this, [this] { setTitle(QStringLiteral("Drag source dragging")); });
            drag->exec(Qt::CopyAction);
        }

    private:
        QList<QUrl> m_files;
    };
}

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    QList<QUrl>     files;
    for (const QString& path : application.arguments().mid(1))
        files << QUrl::fromLocalFile(path);
    DragSourceWindow window(files);
    window.show();
    return application.exec();
}
