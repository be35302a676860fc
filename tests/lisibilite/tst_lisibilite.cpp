// What the pupil reads on a corrected question: the rotation arrow starting on
// its ray, and names, angle sizes and lines that do not print over each other.
#include "exercices/commun/designs.h"
#include "exercices/commun/equilibre.h"
#include "exercices/commun/fleche.h"
#include "exercices/commun/tableau.h"
#include "exercices/figure/exercicefigure.h"
#include "exercices/pavage/elementpavage.h"
#include "exercices/pavage/pavage.h"
#include "exercices/pavage/pavagedonnees.h"
#include "exercices/point/exercicepoint.h"
#include "geom/calque.h"
#include "geom/etiquettes.h"
#include "geom/grille.h"
#include "platform/symbol.h"
#include "tests/commun/questionspavage.h"
#include "tests/support/programme.h"

#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

#include <cmath>
#include <memory>

using geom::CodeTransfo;

namespace {

struct Programme : essai::ProgrammeGrille {
    Programme(app::TypeExercice type, app::Inscription f, std::uint64_t graine)
        : ProgrammeGrille(type, std::move(f), graine, {1366, 768})
    {
    }
};

// The signed angle in degrees from direction u to direction v, on screen
// (positive counterclockwise as seen, y downwards).
double angleVu(QPointF u, QPointF v)
{
    const double croix = u.x() * v.y() - u.y() * v.x();
    const double scalaire = u.x() * v.x() + u.y() * v.y();
    return -std::atan2(croix, scalaire) * 180 / M_PI;
}

// How far the arrow's drawn start tick stands from the ray O -> L, in degrees.
double ecartDuDepart(const commun::Fleche &f, QPointF o, QPointF l)
{
    const platform::SymbolPart *bout = f.fleche()->part(commun::kIdCible);
    const QPointF milieu = bout->mapToScene(bout->boundingRect().center());
    return angleVu(l - o, milieu - o);
}

// Drops the image point beside its answer and validates, as a pupil who missed.
void repondFaux(geom::Grille &g, const QString &image, QPointF juste)
{
    const QPointF faux = juste + QPointF(juste.x() > 0 ? -1 : 1, 0);
    g.idPoint(image)->setPos(g.getCoordoXY(faux.x(), faux.y()));
    g.reconstruitFiguresDe(image);
}

// Asks a question of that code, answers it with the first image point one square
// off, validates; returns the letter of the first given point.
QString repondUnPeuFaux(Programme &p, bool figure, CodeTransfo code)
{
    geom::Grille &g = p.grille();
    if (figure) {
        auto *ex = dynamic_cast<figure::ExerciceFigure *>(p.cadre().exercice());
        ex->nouvelleQuestion(code);
        const figure::Question &q = ex->question();
        for (int i = 0; i < q.nbPoints(); ++i)
            g.idPoint(q.image(i))->setPos(g.getCoordoXY(q.solutions[i].x(), q.solutions[i].y()));
        repondFaux(g, q.image(0), q.solutions[0]);
        ex->correction();
        return q.lettres.first();
    }
    auto *ex = dynamic_cast<point::ExercicePoint *>(p.cadre().exercice());
    ex->nouvelleQuestion(code);
    repondFaux(g, ex->question().image(), ex->question().solution());
    ex->correction();
    return ex->question().lettre();
}

// What the construction draws once it has ended, alone, in scene pixels; empty
// without a construction.
QImage encreDeLaConstruction(const Programme &p)
{
    commun::Tableau *t = p.tableau();
    if (!t)
        return {};
    const QRectF scene = p.rectScene();
    QImage image(scene.size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setTransform(t->sceneTransform() * QTransform::fromTranslate(-scene.left(), -scene.top()));
    QStyleOptionGraphicsItem option;
    t->paint(&peintre, &option, nullptr);
    return image;
}

// Whether any pixel of `r` (scene coordinates) holds ink.
bool encreDans(const QImage &encre, const QRectF &r)
{
    if (encre.isNull())
        return false;
    const QRect pixels = r.toAlignedRect().intersected(encre.rect());
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (qAlpha(encre.pixel(x, y)) > 40)
                return true;
    return false;
}

commun::Fleche *flecheAffichee(const Programme &p, bool figure)
{
    if (figure)
        return dynamic_cast<figure::ExerciceFigure *>(p.cadre().exercice())->fleche();
    return dynamic_cast<point::ExercicePoint *>(p.cadre().exercice())->fleche();
}

Programme *nouveauProgramme(bool figure, std::uint64_t graine)
{
    return figure ? new Programme(app::TypeExercice::Figure, figure::inscription(), graine)
                  : new Programme(app::TypeExercice::Point, point::inscription(), graine);
}

// The ink of a text item's glyphs on the scene, measured from its font.
QRectF encre(const QGraphicsSimpleTextItem *t)
{
    if (!t->isVisible() || t->text().isEmpty())
        return {};
    const QFontMetricsF m(t->font());
    return t->mapRectToScene(m.tightBoundingRect(t->text()).translated(0, m.ascent()));
}

QRectF encreNom(const geom::PointG *p)
{
    return encre(p->lettre()) | encre(p->suffixe());
}

// A grid of 12 x 8 squares (of 40 pixels unless told), alone in a scene.
struct Plan {
    QGraphicsScene scene;
    geom::Grille *grille;
    explicit Plan(qreal carre = 40) : grille(new geom::Grille(12 * carre, 8 * carre, 12, 0xFFFFFD, true, 0xADECF6))
    {
        scene.addItem(grille);
    }
};

const geom::PointDesign kJaune{10, 0xFBC651, 0xFBC651};

// What a pen draws along a path, as a filled outline in scene coordinates.
QPainterPath encreDuTrait(const QGraphicsItem *item, const QPainterPath &chemin, const QPen &pen)
{
    if (pen.style() == Qt::NoPen || chemin.isEmpty())
        return {};
    QPainterPathStroker s;
    s.setWidth(pen.widthF());
    return item->sceneTransform().map(s.createStroke(chemin));
}

// Every stroke on the screen over the grid's squares: whatever the grid holds but
// its squares and its points, drawn as line, path, rectangle, ellipse or layer,
// and the rotation arrow; in scene coordinates.
QList<QPainterPath> traitsALEcran(const geom::Grille &g, const commun::Fleche *f)
{
    QList<QPainterPath> traits;
    const QList<const QGraphicsItem *> carres{g.fond(), g.lignes(), g.axes(), g.graduations()};
    for (const QGraphicsItem *i : g.scene()->items()) {
        if (!g.isAncestorOf(i) || !i->isVisible() || carres.contains(i))
            continue;
        bool dansUnPoint = false;
        for (const QGraphicsItem *a = i; a && a != &g; a = a->parentItem())
            dansUnPoint = dansUnPoint || dynamic_cast<const geom::PointG *>(a) || carres.contains(a);
        if (dansUnPoint)
            continue;
        QPainterPath chemin;
        if (auto *l = qgraphicsitem_cast<const QGraphicsLineItem *>(i)) {
            chemin.moveTo(l->line().p1());
            chemin.lineTo(l->line().p2());
            traits.append(encreDuTrait(i, chemin, l->pen()));
        } else if (auto *c = qgraphicsitem_cast<const QGraphicsPathItem *>(i)) {
            traits.append(encreDuTrait(i, c->path(), c->pen()));
        } else if (auto *r = qgraphicsitem_cast<const QGraphicsRectItem *>(i)) {
            chemin.addRect(r->rect());
            traits.append(encreDuTrait(i, chemin, r->pen()));
        } else if (auto *e = qgraphicsitem_cast<const QGraphicsEllipseItem *>(i)) {
            chemin.arcMoveTo(e->rect(), e->startAngle() / 16.0);
            chemin.arcTo(e->rect(), e->startAngle() / 16.0, e->spanAngle() / 16.0);
            traits.append(encreDuTrait(i, chemin, e->pen()));
        } else if (auto *k = dynamic_cast<const geom::Calque *>(i)) {
            traits.append(i->sceneTransform().map(k->traits()));
        }
    }
    if (f)
        traits.append(f->trace());
    return traits;
}

// What `item`, a piece of a drawn tiling, paints alone over `zone` of the tiling
// (its units, a pixel each).
QImage dessinSeul(QGraphicsItem *item, const QRect &zone)
{
    QImage image(zone.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.translate(-zone.topLeft());
    peintre.setTransform(item->itemTransform(item->parentItem()), true);
    QStyleOptionGraphicsItem option;
    item->paint(&peintre, &option, nullptr);
    return image;
}

bool encrePleine(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) >= 128;
}

// The box, in the tiling's units, of what a tiling's name item paints (a
// number's tag, or a letter with its halo), leaving out the point's own disc
// (within 9 units of a mark's origin), which a stroke through the point may cross.
QRect boiteNom(QGraphicsItem *item, bool marque)
{
    const QRect zone = item->mapRectToParent(item->boundingRect()).toAlignedRect();
    const QImage image = dessinSeul(item, zone);
    const QPointF origine = item->pos() - zone.topLeft();
    QRect boite;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (encrePleine(image, x, y) &&
                !(marque && QLineF(origine, QPointF(x + 0.5, y + 0.5)).length() < 9))
                boite |= QRect(x, y, 1, 1);
    return boite.translated(zone.topLeft());
}

} // namespace

class TestLisibilite : public QObject {
    Q_OBJECT
private slots:
    void flecheDemarreSurLeRayon_data();
    void flecheDemarreSurLeRayon();
    void decalageMinimal_data();
    void decalageMinimal();
    void nomsQuiSeRecouvrent();
    void nomsAuDessusDesRemplissages();
    void cercleArreteAuBord();
    void questionsToutesDifferentes_data();
    void questionsToutesDifferentes();
    void departsLibres_data() { nomsHorsDesTraits_data(); }
    void departsLibres();
    void nomsHorsDesTraits_data();
    void nomsHorsDesTraits();
    void pavageNomsHorsDesTraits();
    void correctionsLisibles_data();
    void correctionsLisibles();
};

void TestLisibilite::flecheDemarreSurLeRayon_data()
{
    QTest::addColumn<bool>("figure");
    QTest::newRow("point exercise") << false;
    QTest::newRow("figure exercise") << true;
}

// Over many seeded wrong rotation answers, the arrow's start tick as drawn lies on
// the ray from O through the given point, within 2 degrees, whatever the angle.
void TestLisibilite::flecheDemarreSurLeRayon()
{
    QFETCH(bool, figure);
    double pire = 0;
    int nb = 0;
    for (std::uint64_t graine = 1; graine <= 4; ++graine) {
        const std::unique_ptr<Programme> prog(nouveauProgramme(figure, graine));
        Programme &p = *prog;
        p.ouvrir(20, {QStringLiteral("R")});
        for (int k = 0; k < 25; ++k) {
            const QString lettre = repondUnPeuFaux(p, figure, CodeTransfo::R);
            const commun::Fleche *f = flecheAffichee(p, figure);
            QVERIFY(f);
            const double ecart = ecartDuDepart(*f, p.scenePoint(QStringLiteral("O")), p.scenePoint(lettre));
            pire = std::max(pire, std::abs(ecart));
            ++nb;
            p.horloge.advanceBy(400);
        }
    }
    QCOMPARE(nb, 100);
    QVERIFY2(pire <= 2, qPrintable(QStringLiteral("worst start %1 degrees off the ray").arg(pire)));
}

void TestLisibilite::decalageMinimal_data()
{
    QTest::addColumn<QList<QRectF>>("boites");
    QTest::addColumn<QLineF>("trait");
    QTest::addColumn<QPainterPath>("forme");
    QTest::addColumn<QPointF>("attendu");
    // The label's box is (0, 0) to (20, 10) in every row.
    // An open triangle whose closing edge runs 1.5 px above the label's bottom,
    // another piece after it.
    QPainterPath triangle;
    triangle.addPolygon(QPolygonF{QPointF(-5, 8.5), QPointF(10, 30), QPointF(25, 8.5)});
    triangle.addRect(100, 100, 5, 5);
    QTest::newRow("nothing on it") << QList<QRectF>{QRectF(30, 0, 10, 10)} << QLineF() << QPainterPath()
                                   << QPointF(0, 0);
    QTest::newRow("a wall on its right 5 px in") << QList<QRectF>{QRectF(15, -100, 100, 200)} << QLineF()
                                                  << QPainterPath() << QPointF(-5, 0);
    QTest::newRow("a ceiling 3 px down") << QList<QRectF>{QRectF(-100, -100, 200, 103)} << QLineF() << QPainterPath()
                                         << QPointF(0, 3);
    QTest::newRow("the same box: down before up") << QList<QRectF>{QRectF(0, 0, 20, 10)} << QLineF()
                                                  << QPainterPath() << QPointF(0, 10);
    QTest::newRow("a 3 px stroke across its middle") << QList<QRectF>{} << QLineF(-100, 5, 100, 5) << QPainterPath()
                                                     << QPointF(0, 7);
    QTest::newRow("an open shape over its bottom") << QList<QRectF>{} << QLineF() << triangle << QPointF(0, -2);
    QTest::newRow("nothing clear within reach") << QList<QRectF>{QRectF(-500, -500, 1000, 1000)} << QLineF()
                                                << QPainterPath() << QPointF(0, 0);
}

// The shortest shift that clears the box, straight down preferred on a tie.
void TestLisibilite::decalageMinimal()
{
    QFETCH(QList<QRectF>, boites);
    QFETCH(QLineF, trait);
    QFETCH(QPainterPath, forme);
    QFETCH(QPointF, attendu);
    geom::Encombrement e;
    for (const QRectF &b : boites)
        e.ajouteBoite(b);
    if (!trait.isNull())
        e.ajouteTrait(trait.p1(), trait.p2(), 3);
    e.ajouteForme(forme);
    const QPointF d =
        geom::decalageMinimal(QRectF(0, 0, 20, 10), [&](const QRectF &r) { return e.gene(r); }, 40);
    QCOMPARE(d, attendu);
}

// A pupil's point on the expected one, and a given point on an image: the name
// drawn later moves just clear of the other; names with room keep their place.
void TestLisibilite::nomsQuiSeRecouvrent()
{
    Plan p;
    geom::Grille &g = *p.grille;
    g.addPoint(QStringLiteral("F'"), 2, 1, kJaune);
    g.addPoint(QStringLiteral("A"), -4, -2, kJaune);
    g.addPoint(QStringLiteral("F1"), 2, 1, commun::designJuste);
    g.addPoint(QStringLiteral("P1"), -4, -2, commun::designJuste);
    g.addPoint(QStringLiteral("Q"), 0, 2, kJaune);
    const QPointF avantF1 = encreNom(g.idPoint(QStringLiteral("F1"))).topLeft();
    g.degageEtiquettes();
    for (const QString &n : {QStringLiteral("F'"), QStringLiteral("A"), QStringLiteral("Q")})
        QCOMPARE(g.idPoint(n)->decalageEtiquette(), QPointF(0, 0));
    const QList<QPair<QString, QString>> paires{{QStringLiteral("F'"), QStringLiteral("F1")},
                                                {QStringLiteral("A"), QStringLiteral("P1")}};
    for (const auto &[a, b] : paires) {
        const QRectF ra = encreNom(g.idPoint(a)), rb = encreNom(g.idPoint(b));
        QVERIFY2(!ra.intersects(rb), qPrintable(a + QStringLiteral(" and ") + b));
    }
    // The least move: not further than one name's height plus a little air.
    const QPointF d = encreNom(g.idPoint(QStringLiteral("F1"))).topLeft() - avantF1;
    QVERIFY(d != QPointF(0, 0));
    QVERIFY(std::hypot(d.x(), d.y()) <= encreNom(g.idPoint(QStringLiteral("F'"))).height() + 6);

    // A segment run through a name pushes it off, dashed or not: a dash may fall on it.
    g.addPoint(QStringLiteral("M"), -2, 2, kJaune);
    g.addPoint(QStringLiteral("M1"), -2, -1, commun::designJuste);
    g.addPoint(QStringLiteral("N"), 4, 2, kJaune);
    g.addPoint(QStringLiteral("N1"), 4, -1, commun::designJuste);
    g.traceSegment(QStringLiteral("M"), QStringLiteral("M1"), {false, 0xC4E15F, 1});
    g.traceSegment(QStringLiteral("N"), QStringLiteral("N1"), {true, 0xFBC651, 1});
    g.degageEtiquettes();
    // [MM1] is vertical and 3 pixels across.
    const QRectF trait = g.mapRectToScene(QRectF(g.getCoordoPointXY(QStringLiteral("M")) - QPointF(1.5, 0),
                                                 g.getCoordoPointXY(QStringLiteral("M1")) + QPointF(1.5, 0)));
    QVERIFY(!encreNom(g.idPoint(QStringLiteral("M"))).intersects(trait));
    const QRectF pointille = trait.translated(g.mapToScene(g.getCoordoPointXY(QStringLiteral("N"))) -
                                              g.mapToScene(g.getCoordoPointXY(QStringLiteral("M"))));
    QVERIFY(!encreNom(g.idPoint(QStringLiteral("N"))).intersects(pointille));
}

// A fill drawn after a point (here a right-angle mark at O, which lifts only its
// own three points) does not wash out the name of a point it covers.
void TestLisibilite::nomsAuDessusDesRemplissages()
{
    Plan p(100);
    geom::Grille &g = *p.grille;
    // K's name lies in the mark's square, a third of a square on a side below
    // and right of O.
    g.addPoint(QStringLiteral("K"), -0.85, 0.9, kJaune);
    g.addPoint(QStringLiteral("O"), -1, 1, kJaune);
    g.addPoint(QStringLiteral("A"), 2, 1, kJaune);
    g.addPoint(QStringLiteral("A1"), -1, -2, kJaune);
    g.addAngle(QStringLiteral("O"), QStringLiteral("A1"), QStringLiteral("A"));
    const geom::Angle *secteur = g.arrayAngle().first();
    QVERIFY(secteur->zValue() > g.idPoint(QStringLiteral("K"))->zValue());
    g.degageEtiquettes();
    QCOMPARE(g.idPoint(QStringLiteral("K"))->decalageEtiquette(), QPointF(0, 0));
    QVERIFY(g.idPoint(QStringLiteral("K"))->zValue() > secteur->zValue());
}

void TestLisibilite::nomsHorsDesTraits_data()
{
    QTest::addColumn<bool>("figure");
    QTest::newRow("point") << false;
    QTest::newRow("figure") << true;
}

// Over many corrected wrong answers of every code, no stroke drawn on the screen
// (segments dashed or not, lines, circles, polygon outlines, coding, right-angle
// and angle marks, the rotation arrow) crosses a point's name.
// VELMORA_CORRECTIONS sets how many corrections of each code (40 unless told).
void TestLisibilite::nomsHorsDesTraits()
{
    QFETCH(bool, figure);
    const int n = qEnvironmentVariableIsSet("VELMORA_CORRECTIONS") ? qEnvironmentVariableIntValue("VELMORA_CORRECTIONS")
                                                                 : 40;
    int noms = 0;
    QStringList croises;
    for (const char *code : {"SA", "SC", "T", "R", "H"}) {
        const std::unique_ptr<Programme> prog(nouveauProgramme(figure, 11));
        Programme &p = *prog;
        p.ouvrir(20, {QString::fromLatin1(code)});
        for (int k = 0; k < n; ++k) {
            repondUnPeuFaux(p, figure, geom::codeDepuisTexte(QString::fromLatin1(code)).value());
            // The construction at its end: every name shows, and what it leaves is drawn.
            p.finirConstruction();
            const geom::Grille &g = p.grille();
            const QList<QPainterPath> traits = traitsALEcran(g, flecheAffichee(p, figure));
            const QImage construction = encreDeLaConstruction(p);
            for (const geom::PointG *pt : g.arrayPoint()) {
                const QRectF r = encreNom(pt).adjusted(0.5, 0.5, -0.5, -0.5);
                if (!pt->isVisible() || r.isEmpty())
                    continue;
                ++noms;
                bool croise = encreDans(construction, r);
                for (const QPainterPath &t : traits)
                    croise = croise || t.intersects(r);
                if (croise)
                    croises.append(QStringLiteral("%1 %2: %3").arg(QLatin1String(code)).arg(k).arg(pt->getName()));
            }
            p.horloge.advanceBy(400);
        }
    }
    qInfo("%d corrections, %d names, %lld crossed by a stroke", 5 * n, noms, qlonglong(croises.size()));
    QVERIFY2(croises.isEmpty(), qPrintable(croises.mid(0, 12).join(QStringLiteral(", "))));
}

// Every question each tiling's tables allow, in both readings, corrected: no
// stroke of the element drawn (an axis, a vector, a centre's ring, a rotation's
// arc with its head, their white halo) crosses a point's letter or a shown
// motif number; and the names still read as whose they are, apart from each
// other: a number on its motif, a letter within 40 units of its point.
void TestLisibilite::pavageNomsHorsDesTraits()
{
    int corrections = 0, noms = 0;
    QStringList croises, egares;
    QGraphicsScene scene;
    for (const pavage::QuestionPavage &q : essai::questionsPavage()) {
        auto *dessin = new pavage::DessinPavage(q.pavage, nullptr);
        scene.addItem(dessin);
        pavage::TraceElement *trace = pavage::montrerCorrection(*dessin, q);
        const QRect planche = dessin->boundingRect().toAlignedRect();
        const QImage traits = dessinSeul(trace, planche);
        ++corrections;
        const bool parDeuxPoints = q.code == CodeTransfo::SA || q.code == CodeTransfo::T;
        const QString question = QStringLiteral("tiling %1 %2 %3 from %4")
                                     .arg(q.pavage)
                                     .arg(geom::texteCode(q.code), parDeuxPoints ? q.p + q.q : q.c)
                                     .arg(q.donne);
        QList<QRect> boites;
        const auto examine = [&](const QRect &b, const QString &nom) {
            ++noms;
            for (const QRect &autre : boites)
                if (autre.intersects(b))
                    egares.append(question + QStringLiteral(": %1 on another name").arg(nom));
            boites.append(b);
            for (int y = b.top(); y <= b.bottom(); ++y)
                for (int x = b.left(); x <= b.right(); ++x)
                    if (encrePleine(traits, x, y)) {
                        croises.append(question + QStringLiteral(": ") + nom);
                        return;
                    }
        };
        const pavage::DonneesPavage &d = pavage::donneesPavage(q.pavage);
        for (int k = 1; k <= int(d.points.size()); ++k) {
            QGraphicsItem *m = dessin->marque(k);
            const QRect b = boiteNom(m, true).intersected(planche);
            const QString &lettre = d.points[std::size_t(k - 1)].lettre;
            if (QLineF(QRectF(b).center(), m->pos()).length() > 40)
                egares.append(question + QStringLiteral(": %1 far from its point").arg(lettre));
            examine(b, lettre);
        }
        for (int n = 1; n <= dessin->nombreMotifs(); ++n) {
            QGraphicsItem *e = dessin->etiquette(n);
            if (!e->isVisible())
                continue;
            const QRect b = boiteNom(e, false).intersected(planche);
            if (!d.motif(n)->polygone.containsPoint(QRectF(b).center(), Qt::OddEvenFill))
                egares.append(question + QStringLiteral(": %1 off its motif").arg(n));
            examine(b, QString::number(n));
        }
        delete dessin;
    }
    qInfo("%d corrections, %d names, %lld crossed by a stroke", corrections, noms, qlonglong(croises.size()));
    QVERIFY2(croises.isEmpty(), qPrintable(croises.mid(0, 12).join(QStringLiteral(", "))));
    QVERIFY2(egares.isEmpty(), qPrintable(egares.mid(0, 12).join(QStringLiteral(", "))));
}

// A circle running off the grid stops at its border, as its lines do: the
// exercise's mask leaves a margin around the grid for the crosses on its edge.
void TestLisibilite::cercleArreteAuBord()
{
    Plan p;
    geom::Grille &g = *p.grille;
    g.addPoint(QStringLiteral("C"), 5, 3, kJaune);
    g.addPoint(QStringLiteral("M"), 2, 3, kJaune);
    g.affichePoint(QStringLiteral("C"), false);
    g.affichePoint(QStringLiteral("M"), false);
    g.traceCercleCentrePoint(QStringLiteral("C"), QStringLiteral("M"), 0xF77C55);
    // 20 pixels all round the grid's 480 x 320.
    QImage image(520, 360, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter peintre(&image);
    p.scene.render(&peintre, QRectF(0, 0, 520, 360), g.mapRectToScene(QRectF(-20, -20, 520, 360)));
    peintre.end();
    int dehors = 0, dedans = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool corail = c.red() > 200 && c.green() < 170 && c.blue() < 140;
            const bool surLaGrille = x >= 18 && x < 502 && y >= 18 && y < 342; // the border's half-width
            (surLaGrille ? dedans : dehors) += corail;
        }
    QVERIFY(dedans > 0);
    QCOMPARE(dehors, 0);
}

void TestLisibilite::questionsToutesDifferentes_data()
{
    QTest::addColumn<bool>("figure");
    QTest::addColumn<QStringList>("codes");
    for (bool figure : {false, true}) {
        for (const char *c : {"SA", "SC", "T", "R", "H"})
            QTest::addRow("%s %s", figure ? "figure" : "point", c) << figure << QStringList{QString::fromLatin1(c)};
        QTest::addRow("%s, all five", figure ? "figure" : "point")
            << figure << QStringList{"SA", "SC", "T", "R", "H"};
    }
}

// In ten-question exercises, never the same question twice: no instruction (the
// same figure kind, letters and transformation) read a second time. Ten
// questions leave room even for a point reflection, which has 13 letters to
// draw from.
void TestLisibilite::questionsToutesDifferentes()
{
    QFETCH(bool, figure);
    QFETCH(QStringList, codes);
    for (std::uint64_t graine = 1; graine <= 5; ++graine) {
        const std::unique_ptr<Programme> prog(nouveauProgramme(figure, graine));
        Programme &p = *prog;
        p.ouvrir(10, codes);
        auto *ex = dynamic_cast<commun::ExerciceGrille *>(p.cadre().exercice());
        QStringList lues{p.cadre().texteConsigne()};
        for (int k = 2; k <= 10; ++k) {
            ex->nouvelleQuestion();
            const QString t = p.cadre().texteConsigne();
            QVERIFY2(!lues.contains(t), qPrintable(QStringLiteral("seed %1, question %2: %3").arg(graine).arg(k).arg(t)));
            lues.append(t);
        }
    }
}

// Over many questions of every code, a draggable image point never starts on
// another point of the question (a given point, O, the translation's points,
// another start), where the pupil would read one name for two.
void TestLisibilite::departsLibres()
{
    QFETCH(bool, figure);
    for (const char *code : {"SA", "SC", "T", "R", "H"}) {
        const std::unique_ptr<Programme> prog(nouveauProgramme(figure, 5));
        Programme &p = *prog;
        p.ouvrir(20, {QString::fromLatin1(code)});
        const CodeTransfo c = geom::codeDepuisTexte(QString::fromLatin1(code)).value();
        for (int k = 0; k < 150; ++k) {
            if (figure)
                dynamic_cast<figure::ExerciceFigure *>(p.cadre().exercice())->nouvelleQuestion(c);
            else
                dynamic_cast<point::ExercicePoint *>(p.cadre().exercice())->nouvelleQuestion(c);
            const geom::Grille &g = p.grille();
            for (const geom::PointG *image : g.arrayPoint()) {
                if (!image->getName().endsWith(QLatin1Char('\'')))
                    continue;
                for (const geom::PointG *autre : g.arrayPoint())
                    QVERIFY2(autre == image || g.getCoordoPoint(autre->getName()) != g.getCoordoPoint(image->getName()),
                             qPrintable(QStringLiteral("%1 %2: %3 on %4")
                                            .arg(QLatin1String(code))
                                            .arg(k)
                                            .arg(image->getName(), autre->getName())));
            }
        }
    }
}

void TestLisibilite::correctionsLisibles_data()
{
    QTest::addColumn<bool>("figure");
    QTest::addColumn<QString>("code");
    for (bool figure : {false, true})
        for (const char *c : {"SA", "SC", "T", "R", "H"})
            QTest::addRow("%s %s", figure ? "figure" : "point", c) << figure << QString::fromLatin1(c);
}

// Over seeded wrong answers, on the corrected grid: no two names share ink, no
// solid segment runs through a name, and the angle size shows no arrow stroke.
void TestLisibilite::correctionsLisibles()
{
    QFETCH(bool, figure);
    QFETCH(QString, code);
    const CodeTransfo c = geom::codeDepuisTexte(code).value();
    for (std::uint64_t graine = 1; graine <= 3; ++graine) {
        const std::unique_ptr<Programme> prog(nouveauProgramme(figure, graine));
        Programme &p = *prog;
        p.ouvrir(20, {code});
        for (int k = 0; k < 8; ++k) {
            repondUnPeuFaux(p, figure, c);
            const geom::Grille &g = p.grille();
            const commun::Fleche *f = flecheAffichee(p, figure);
            const QList<geom::PointG *> points = g.arrayPoint();
            for (int i = 0; i < points.size(); ++i)
                for (int j = i + 1; j < points.size(); ++j)
                    QVERIFY2(!encreNom(points[i]).intersects(encreNom(points[j])),
                             qPrintable(points[i]->getName() + QStringLiteral(" / ") + points[j]->getName()));
            for (const geom::SegmentG *s : g.arraySegment()) {
                if (s->getDesign().pointille)
                    continue;
                const QLineF l(g.mapToScene(s->getLigne().p1()), g.mapToScene(s->getLigne().p2()));
                for (const geom::PointG *pt : points) {
                    const QRectF r = encreNom(pt);
                    // The segment's middle line must not cross the name's ink.
                    QPainterPath ligne(l.p1());
                    ligne.lineTo(l.p2());
                    QPainterPath boite;
                    boite.addRect(r);
                    QVERIFY2(!boite.intersects(ligne) || r.isEmpty(),
                             qPrintable(pt->getName() + QStringLiteral(" under a segment")));
                }
            }
            // No translucent fill is stacked over a name it covers.
            for (const geom::PointG *pt : points) {
                const QRectF r = encreNom(pt);
                for (const geom::Polygone *poly : g.arrayPolySommets())
                    QVERIFY2(poly->zValue() < pt->zValue() || !poly->sceneBoundingRect().united(
                                 poly->mapRectToScene(poly->childrenBoundingRect())).intersects(r),
                             qPrintable(pt->getName() + QStringLiteral(" under a triangle")));
                for (const geom::Angle *a : g.arrayAngle())
                    QVERIFY2(a->zValue() < pt->zValue() ||
                                 !a->secteur()->mapRectToScene(a->secteur()->boundingRect()).intersects(r),
                             qPrintable(pt->getName() + QStringLiteral(" under an angle mark")));
            }
            if (f) {
                for (const geom::Angle *a : g.arrayAngle()) {
                    const QRectF r = encre(a->etiquette());
                    if (r.isEmpty())
                        continue;
                    // Only the arrow drawn: its slate stroke must not show in the label's box.
                    p.grille().setVisible(false);
                    QImage image(r.size().toSize() + QSize(1, 1), QImage::Format_ARGB32);
                    image.fill(Qt::white);
                    QPainter peintre(&image);
                    p.app.scene()->render(&peintre, QRectF(QPointF(0, 0), image.size()), r);
                    peintre.end();
                    p.grille().setVisible(true);
                    int ardoise = 0;
                    for (int y = 0; y < image.height(); ++y)
                        for (int x = 0; x < image.width(); ++x) {
                            const QRgb px = image.pixel(x, y);
                            ardoise += qRed(px) < 0x70 && qGreen(px) < 0x70 && qBlue(px) < 0x80;
                        }
                    QVERIFY2(ardoise == 0, qPrintable(a->texte() + QStringLiteral(" under the arrow")));
                }
            }
            p.horloge.advanceBy(400);
        }
    }
}

QTEST_MAIN(TestLisibilite)
#include "tst_lisibilite.moc"
