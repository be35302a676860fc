// Time to render one whole frame of the home screen and of the exercise frame
// into an image, at 1920x1080 and 3840x2160, every animation run to its end.
#include "app/application.h"
#include "exercices/installation.h"
#include "platform/manualclock.h"

#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

// Renders the scene straight into an image without showing the view, so no window system time
// enters the figures. Building the application and running out its animations stay outside the
// measured block.
class BenchRendu : public QObject {
    Q_OBJECT
private slots:
    void rendu_data()
    {
        QTest::addColumn<QSize>("taille");
        QTest::addColumn<int>("ecran");
        for (QSize s : {QSize(1920, 1080), QSize(3840, 2160)}) {
            const QString t = QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
            // Screen 0 stays on the home screen; rendu() casts the other numbers to TypeExercice.
            QTest::newRow(qPrintable(QStringLiteral("home ") + t)) << s << 0;
            QTest::newRow(qPrintable(QStringLiteral("point exercise ") + t)) << s << 1;
            QTest::newRow(qPrintable(QStringLiteral("tiling exercise ") + t)) << s << 3;
        }
    }
    void rendu()
    {
        QFETCH(QSize, taille);
        QFETCH(int, ecran);
        platform::ManualClock horloge;
        app::Application a({QStringLiteral("Linux"), taille}, 1);
        exercices::installer(a);
        horloge.advanceBy(2000);
        if (ecran)
            a.ouvrirExercice(app::TypeExercice(ecran));
        // Opening an exercise starts animations of its own, so the clock moves on a second time
        // before measuring.
        horloge.advanceBy(2000);
        QImage image(taille, QImage::Format_ARGB32_Premultiplied);
        // The timing includes setting up the painter. Source and target rectangles are equal, so
        // nothing is scaled.
        QBENCHMARK {
            QPainter p(&image);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
            a.scene()->render(&p, QRectF(QPointF(), taille), QRectF(QPointF(), taille));
        }
    }
};

QTEST_MAIN(BenchRendu)
#include "bench_rendu.moc"
