/*
 * Walks the scene once from the bottom of the stack up and sorts what it finds into JSON arrays of
 * texts, parts, press targets and stateful symbols. When an exercise with a grid is open, a second
 * pass asks the grid's registry for its figures and adds them under their own key. Places of parts
 * and of the grid itself are in scene coordinates, while points are in the grid's coordinates.
 * Nothing is kept between calls, so the result describes the screen at the moment of the call.
 */
#include "tools/inspection.h"

#include "app/application.h"
#include "app/cadreexercice.h"
#include "geom/cercleg.h"
#include "geom/grille.h"
#include "geom/pointg.h"
#include "geom/segmentg.h"
#include "platform/symbol.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QJsonArray>

namespace outils {
namespace {

QJsonArray texte(const QStringList &noms)
{
    return QJsonArray::fromStringList(noms);
}

QString hex(QRgb c)
{
    // The mask drops the alpha byte, so colours that differ only in opacity read the same:
    // 0x800000FF gives "#0000FF", the zeros coming from the padding to six digits.
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

// The grid's figures, by registry name, in the grid's own coordinates.
QJsonObject inspecterGrille(const app::CadreExercice &cadre)
{
    // Dereferenced without a test: the caller must have checked that the frame has a grid, as
    // inspecter does.
    const geom::Grille &g = *cadre.grille();
    QJsonObject o{{QStringLiteral("xmax"), cadre.xmax()},
                  {QStringLiteral("ymax"), cadre.ymax()},
                  {QStringLiteral("espaceH"), cadre.espaceH()},
                  {QStringLiteral("rows"), g.getNbCarresV()}};
    // Where the grid shows, border included, on the screen.
    const QRectF r = g.sceneBoundingRect();
    o[QStringLiteral("rect")] = QJsonArray{r.x(), r.y(), r.width(), r.height()};
    QJsonArray points;
    for (const geom::PointG *p : g.arrayPoint()) {
        // "pointA1" becomes "A1", the short name getCoordoPoint is asked for on the next line.
        const QString nom = g.nomRegistre(p).mid(5); // after "point"
        const QPointF c = g.getCoordoPoint(nom);
        const geom::PointDesign d = p->getDesign();
        points.append(QJsonObject{{QStringLiteral("name"), nom},
                                  {QStringLiteral("x"), c.x()},
                                  {QStringLiteral("y"), c.y()},
                                  {QStringLiteral("visible"), p->isVisible()},
                                  {QStringLiteral("design"), QJsonArray{d.taille, hex(d.couleurPoint), hex(d.couleurLettre)}}});
    }
    o[QStringLiteral("points")] = points;
    QJsonArray segments;
    const QStringList nomsSegments = g.nomsSegments();
    // Names and segments are separate lists paired by index; stopping at the shorter one keeps
    // both accesses in range.
    for (int i = 0; i < g.arraySegment().size() && i < nomsSegments.size(); ++i) {
        const geom::SegmentG *s = g.arraySegment()[i];
        const geom::SegmentDesign d = s->getDesign();
        QJsonArray codes;
        for (bool c : s->getCode())
            codes.append(c);
        segments.append(QJsonObject{{QStringLiteral("name"), nomsSegments[i]},
                                    {QStringLiteral("design"), QJsonArray{d.pointille, hex(d.couleur), d.opacite}},
                                    {QStringLiteral("codes"), codes},
                                    {QStringLiteral("angleDroit"), s->getAngleDroit()}});
    }
    o[QStringLiteral("segments")] = segments;
    QJsonArray lignes;
    for (const QString &n : g.nomsDroites())
        lignes.append(QJsonObject{{QStringLiteral("name"), n}});
    for (const QString &n : g.nomsDroitesE()) {
        // "droiteE_" + a + "_" + b + "_" + v
        const QStringList champs = n.split(QLatin1Char('_'));
        QJsonObject l{{QStringLiteral("name"), n}};
        // "droiteE_1_0_false" splits into four fields and gives [1, 0, false]. A name with another
        // number of fields is still listed, without its equation.
        if (champs.size() == 4)
            l[QStringLiteral("equation")] = QJsonArray{champs[1].toDouble(), champs[2].toDouble(),
                                                       champs[3] == QLatin1String("true")};
        lignes.append(l);
    }
    o[QStringLiteral("lines")] = lignes;
    QJsonArray cercles;
    auto ajouterCercles = [&](const QStringList &noms, const QList<geom::CercleG *> &objets) {
        for (int i = 0; i < noms.size() && i < objets.size(); ++i)
            cercles.append(QJsonObject{{QStringLiteral("name"), noms[i]},
                                       {QStringLiteral("rayon"), objets[i]->getRayon() / g.quadrillage().e}});
    };
    // All three kinds go into one array, in this order, and an entry carries no kind of its own:
    // only its name can tell them apart.
    ajouterCercles(g.nomsCercles(), g.arrayCercle());
    ajouterCercles(g.nomsCerclesR(), g.arrayCercleR());
    ajouterCercles(g.nomsCerclesD(), g.arrayCercleD());
    o[QStringLiteral("circles")] = cercles;
    o[QStringLiteral("polygons")] = texte(g.nomsPolySommets());
    o[QStringLiteral("angles")] = texte(g.nomsAngles());
    return o;
}

} // namespace

QJsonObject inspecter(const app::Application &application)
{
    QJsonObject out;
    QJsonArray textes, symboles, cibles, parties;
    // Hidden items are in this list too, hence the visibility tests below. Where two targets
    // overlap, the later entry is the upper one.
    const QList<QGraphicsItem *> items = application.scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(item)) {
            if (t->isVisible() && !t->toPlainText().isEmpty())
                textes.append(t->toPlainText());
        }
        if (auto *p = dynamic_cast<platform::SymbolPart *>(item)) {
            // What a pupil can press, with its place on the screen, for scripts
            // that drive the real program.
            if (p->isVisible()) {
                const auto *sym = dynamic_cast<platform::Symbol *>(p);
                // An upright rectangle around the part: for a rotated part it is larger than the
                // shape itself.
                const QRectF r = p->sceneBoundingRect();
                const QJsonObject o{{QStringLiteral("name"), sym ? sym->name() : p->id()},
                                    {QStringLiteral("rect"), QJsonArray{r.x(), r.y(), r.width(), r.height()}}};
                parties.append(o);
                // Targets are thus a subset of parts: a visible button that is disabled or accepts
                // no mouse button appears in parts alone.
                if (p->isEnabled() && p->acceptedMouseButtons() != Qt::NoButton)
                    cibles.append(o);
            }
            // This test comes after the block above so that a part without states can still be
            // listed as a part or target. Unlike those two arrays, symbols also keeps hidden
            // entries, marked by their "visible" value.
            if (p->stateCount() == 0)
                continue;
            const auto *s = dynamic_cast<platform::Symbol *>(p);
            QJsonObject o;
            o[QStringLiteral("name")] = s ? s->name() : p->id();
            o[QStringLiteral("state")] = p->state();
            o[QStringLiteral("visible")] = p->isVisible();
            symboles.append(o);
        }
    }
    out[QStringLiteral("texts")] = textes;
    out[QStringLiteral("symbols")] = symboles;
    out[QStringLiteral("targets")] = cibles;
    out[QStringLiteral("parts")] = parties;
    // Without an exercise or a grid the key is absent, whereas the four arrays above are present
    // even when empty.
    if (const app::CadreExercice *cadre = application.cadre(); cadre && cadre->grille())
        out[QStringLiteral("grid")] = inspecterGrille(*cadre);
    return out;
}

} // namespace outils
