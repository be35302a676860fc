// Times what a tiling question costs: switching the container to a tiling and
// drawing the 1920x1080 screen, and taking a touch down to its motif.
//   QT_QPA_PLATFORM=offscreen bench_pavage
#include "exercices/pavage/pavage.h"
#include "exercices/pavage/pavagedonnees.h"
#include "platform/fonts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Sorts its own copy, so the caller's runs keep their order. An even count gives the upper of the
// two middle values: 60 runs return index 30, the 31st smallest. The vector must hold at least one
// value.
double mediane(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::loadEmbeddedFont();
    const int W = 1920, H = 1080;
    const double hB = W / 19.2;
    // The tiling takes the smaller of a width scale and a height scale so that it fits both ways.
    // Here hB is 1920 / 19.2 = 100, the scales are 1.86 and 0.98 * 980 / 680 = 1.41, and the
    // height decides.
    const double st = std::min(0.485 * W / 500, 0.98 * (H - hB) / 680);

    QGraphicsScene scene(0, 0, W, H);
    auto *pavages = new pavage::Pavage;
    scene.addItem(pavages);
    pavages->setScale(st);
    pavages->setPos(W * 0.02, hB + 0.01 * (H - hB));
    QImage ecran(W, H, QImage::Format_ARGB32_Premultiplied);

    std::printf("switch + render at %dx%d (median of 60; first showing, nothing cached yet):\n", W, H);
    for (int k = 1; k <= pavage::kNombrePavages; ++k) {
        QElapsedTimer premier;
        premier.start();
        pavages->setState(k + 1);
        ecran.fill(Qt::white);
        {
            QPainter p(&ecran);
            scene.render(&p);
        }
        const double premiereFois = premier.nsecsElapsed() / 1e6;
        std::vector<double> ms;
        for (int i = 0; i < 60; ++i) {
            QElapsedTimer t;
            t.start();
            // Going through state 1 makes each run a real change of state; asking for k + 1 again
            // would start from the tiling already shown.
            pavages->setState(1);
            pavages->setState(k + 1);
            // No event loop runs between two passes, so objects waiting on deleteLater are
            // destroyed here, within the timed span. Otherwise they would pile up from run to run.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            ecran.fill(Qt::white);
            QPainter p(&ecran);
            scene.render(&p);
            p.end();
            ms.push_back(t.nsecsElapsed() / 1e6);
        }
        // The same fill and render without a change of state; the gap between this median and the
        // previous one is the cost of the switch.
        std::vector<double> rendu;
        for (int i = 0; i < 30; ++i) {
            QElapsedTimer t;
            t.start();
            ecran.fill(Qt::white);
            QPainter p(&ecran);
            scene.render(&p);
            p.end();
            rendu.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("  %s: %.2f ms (drawing alone %.2f ms; first showing %.2f ms)\n",
                    qPrintable(pavage::nomPavage(k)), mediane(ms), mediane(rendu), premiereFois);
    }

    std::printf("touch to motif (median of 2000):\n");
    for (int k = 1; k <= pavage::kNombrePavages; ++k) {
        pavages->setState(k + 1);
        int recus = 0;
        QObject::connect(pavages, &pavage::Pavage::motifTouche, [&](int) { ++recus; });
        const auto &d = pavage::donneesPavage(k);
        std::vector<double> us;
        for (int i = 0; i < 2000; ++i) {
            const auto &m = d.motifs[size_t(i) % d.motifs.size()];
            const QPointF ici = pavages->mapToScene(m.etiquette + QPointF(3, 3));
            QGraphicsSceneMouseEvent appui(QEvent::GraphicsSceneMousePress);
            appui.setScenePos(ici);
            appui.setButton(Qt::LeftButton);
            appui.setButtons(Qt::LeftButton);
            QGraphicsSceneMouseEvent relache(QEvent::GraphicsSceneMouseRelease);
            relache.setScenePos(ici);
            relache.setButton(Qt::LeftButton);
            QElapsedTimer t;
            t.start();
            QCoreApplication::sendEvent(&scene, &appui);
            us.push_back(t.nsecsElapsed() / 1e3);
            // The release is sent after the clock has been read: it ends the press, so that the
            // next one starts afresh, without counting in the time.
            QCoreApplication::sendEvent(&scene, &relache);
        }
        std::printf("  %s: %.2f us (%d touches reached a motif)\n", qPrintable(pavage::nomPavage(k)),
                    mediane(us), recus);
        // The lambda holds a reference to this pass's recus, so the connection must go before the
        // variable does.
        QObject::disconnect(pavages, &pavage::Pavage::motifTouche, nullptr, nullptr);
    }
    return 0;
}
