#include "mesure.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>

namespace cadence {
namespace {

Compteurs compteurs_;
int profondeurPeinture = 0;

qint64 maintenant()
{
    static QElapsedTimer montre = [] {
        QElapsedTimer m;
        m.start();
        return m;
    }();
    return montre.nsecsElapsed();
}

// Adds the time of its scope to one of the counters above.
class Portee {
public:
    explicit Portee(qint64 (&compteur)[2]) : compteur_(compteur[profondeurPeinture > 0 ? 1 : 0]), t0_(maintenant()) {}
    ~Portee() { compteur_ += maintenant() - t0_; }

private:
    qint64 &compteur_;
    qint64 t0_;
};

} // namespace

const Compteurs &compteurs()
{
    return compteurs_;
}

bool Application::notify(QObject *receveur, QEvent *event)
{
    const bool repeint = event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint;
    if (!repeint || profondeurPeinture > 0)
        return QApplication::notify(receveur, event);
    ++profondeurPeinture;
    const qint64 t0 = maintenant();
    const bool r = QApplication::notify(receveur, event);
    compteurs_.peinture += maintenant() - t0;
    ++compteurs_.repeints;
    --profondeurPeinture;
    return r;
}

const char *Image::cause() const
{
    const qint64 parts[] = {traitement, svgLecture, svgRendu, peinture};
    const char *noms[] = {"handling", "svg parse", "svg render", "paint"};
    return noms[std::max_element(std::begin(parts), std::end(parts)) - std::begin(parts)];
}

void Chrono::debut()
{
    avant_ = compteurs_;
    t0_ = maintenant();
}

Image Chrono::fin()
{
    // What the event loop does before the next frame is shown: deferred deletions,
    // the scene's queued update of dirty items, then the repaint it requests, drawn
    // by the real repaint path into the offscreen backing store (only the dirty
    // region, as on a screen), not a grab of the whole view.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const qint64 duree = maintenant() - t0_;
    const Compteurs &c = compteurs_;
    Image i;
    const qint64 lecture0 = c.svgLecture[0] - avant_.svgLecture[0], lecture1 = c.svgLecture[1] - avant_.svgLecture[1];
    const qint64 rendu0 = c.svgRendu[0] - avant_.svgRendu[0], rendu1 = c.svgRendu[1] - avant_.svgRendu[1];
    const qint64 peinture = c.peinture - avant_.peinture;
    i.svgLecture = lecture0 + lecture1;
    i.svgRendu = rendu0 + rendu1;
    i.peinture = peinture - lecture1 - rendu1;
    i.traitement = duree - peinture - lecture0 - rendu0;
    i.repeinte = c.repeints != avant_.repeints;
    return i;
}

double centile(const std::vector<double> &tries, double p)
{
    if (tries.empty())
        return 0;
    const auto rang = std::size_t(std::max(1.0, std::ceil(p * double(tries.size()))));
    return tries[std::min(rang, tries.size()) - 1];
}

} // namespace cadence

// The program's own calls to QSvgRenderer are routed here by the linker
// (--wrap, see CMakeLists.txt): each is timed, then handed to Qt. Calls made
// inside Qt's libraries are not affected.
extern "C" {
void __real__ZN12QSvgRendererC1ERK10QByteArrayP7QObject(QSvgRenderer *, const QByteArray &, QObject *);
void __real__ZN12QSvgRenderer6renderEP8QPainterRK6QRectF(QSvgRenderer *, QPainter *, const QRectF &);
void __real__ZN12QSvgRenderer6renderEP8QPainterRK7QStringRK6QRectF(QSvgRenderer *, QPainter *, const QString &,
                                                                   const QRectF &);

void __wrap__ZN12QSvgRendererC1ERK10QByteArrayP7QObject(QSvgRenderer *r, const QByteArray &contenu, QObject *parent)
{
    cadence::Portee p(cadence::compteurs_.svgLecture);
    __real__ZN12QSvgRendererC1ERK10QByteArrayP7QObject(r, contenu, parent);
}

void __wrap__ZN12QSvgRenderer6renderEP8QPainterRK6QRectF(QSvgRenderer *r, QPainter *peintre, const QRectF &cadre)
{
    cadence::Portee p(cadence::compteurs_.svgRendu);
    __real__ZN12QSvgRenderer6renderEP8QPainterRK6QRectF(r, peintre, cadre);
}

void __wrap__ZN12QSvgRenderer6renderEP8QPainterRK7QStringRK6QRectF(QSvgRenderer *r, QPainter *peintre,
                                                                   const QString &id, const QRectF &cadre)
{
    cadence::Portee p(cadence::compteurs_.svgRendu);
    __real__ZN12QSvgRenderer6renderEP8QPainterRK7QStringRK6QRectF(r, peintre, id, cadre);
}
}
