// A drag source for the end-to-end tests, as a file manager is one: a small window that, when
// pressed, drags the files named on its command line as local-file URLs, and quits once the drag
// has ended. Its title is "Drag source" until it is pressed and "Drag source dragging" while the
// drag runs: only pointer moves after that reach the window under the pointer.
//
//   e2e_drag_source FILE...
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QRasterWindow>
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
            setTitle(QStringLiteral("Drag source dragging"));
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
