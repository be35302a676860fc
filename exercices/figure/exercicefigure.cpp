/*
 * Puts a figure question on the grid, then redraws it as a right or a wrong answer. For each new
 * question tire fills question_, then pose places its points and traces the given figure and the
 * movable one. dessineJuste, dessineFaux and figureEleve find what pose drew by point names alone,
 * so they rely on the same question_ and the same order of names. genreImpose_ carries a forced
 * kind from nouvelleQuestion to tire, and the free functions at the top turn a kind, a mark or a
 * construction line into calls on the grid.
 */
#include "exercices/figure/exercicefigure.h"

#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/palette.h"
#include "exercices/commun/construction.h"
#include "exercices/commun/designs.h"
#include "exercices/commun/place.h"
#include "geom/grille.h"
#include "platform/log.h"

namespace figure {

namespace {

using commun::kO;
using commun::place;

using geom::Grille;
namespace couleur = app::couleur;

// The figure of that kind on the named points (A, B[, C]; a circle has centre A
// and passes through B).
void traceFigure(Grille &g, Genre genre, const QStringList &n, QRgb c)
{
    // Segments, lines and circles read two names, a triangle takes the whole list. The points must
    // already be on the grid under these names.
    switch (genre) {
    case Genre::Segment: g.traceSegment(n[0], n[1], {false, c, 1}); break;
    case Genre::Droite: g.traceDroite(n[0], n[1], c); break;
    case Genre::Triangle: g.tracePolySommets(n, {2, c, c}); break;
    case Genre::Cercle: g.traceCercleCentrePoint(n[0], n[1], c); break;
    }
}

// Mirror of traceFigure: it needs the names in the order used for tracing, and a kind added to one
// switch needs its case in the other. Only the figure goes: dessineJuste traces a new one on the
// same points without placing them again.
void retireFigure(Grille &g, Genre genre, const QStringList &n)
{
    switch (genre) {
    case Genre::Segment: g.removeSegment(n[0], n[1]); break;
    case Genre::Droite: g.removeDroite(n[0], n[1]); break;
    case Genre::Triangle: g.removePolySommets(n); break;
    case Genre::Cercle: g.removeCercleCentrePoint(n[0], n[1]); break;
    }
}

// Shared by the given figure and the movable one while the question is open; the answer drawings
// then use other colours for the pupil's figure.
QRgb couleurOuverte(Genre genre)
{
    return genre == Genre::Triangle ? couleur::turquoise : couleur::ardoise;
}

void marque(Grille &g, const QString &a, const QString &b, std::optional<geom::Codage> m)
{
    // The dilation's traits carry no mark, so their lines stay plain.
    if (!m)
        return;
    switch (*m) {
    case geom::Codage::Un1: g.set1code1(a, b); break;
    case geom::Codage::Un2: g.set1code2(a, b); break;
    case geom::Codage::Un3: g.set1code3(a, b); break;
    case geom::Codage::Deux1: g.set2code1(a, b); break;
    case geom::Codage::Deux2: g.set2code2(a, b); break;
    case geom::Codage::Deux3: g.set2code3(a, b); break;
    }
}

void trait(Grille &g, const QString &a, const QString &b, const Trait &t, double opacite)
{
    g.traceSegment(a, b, {true, t.couleur, opacite});
    marque(g, a, b, t.marque);
}

// The construction of the right images: from each given point to its correction
// point (through the axis or O, or along the vector), or from O to both.
void construction(Grille &g, const Question &q)
{
    const Ligne &l = ligne(q.code(), q.genre);
    // The correction points must be on the grid by now: dessineFaux places them before it calls
    // this.
    for (int i = 0; i < q.nbPoints(); ++i) {
        const QString X = q.lettres[i], X1 = q.corrige(i);
        const Trait &t = l.traits[i];
        switch (q.code()) {
        case CodeTransfo::SA:
            trait(g, X, X1, t, l.opacite);
            // A point on the axis is its own image: no right angle to show.
            if (q.solutions[i] != QPointF(q.donnes[i]))
                g.setAngleDroit(X, X1);
            break;
        case CodeTransfo::SC:
        case CodeTransfo::T:
            trait(g, X, X1, t, l.opacite);
            break;
        // Two lines for each point, both with its own mark. Under a rotation they are equal: (3,
        // 1) turned a quarter turn about O gives (-1, 3), and both lie at the square root of 10
        // from O.
        case CodeTransfo::R:
        case CodeTransfo::H:
            trait(g, kO, X1, t, l.opacite);
            trait(g, kO, X, t, l.opacite);
            break;
        }
    }
    // The vector itself, once for the whole figure. The translation's three traits are identical,
    // so PQ carries the same mark as the line from each point to its image.
    if (q.code() == CodeTransfo::T)
        trait(g, q.lettreP, q.lettreQ, l.traits[0], l.opacite);
}

} // namespace

std::unique_ptr<app::Exercice> creerExercice(app::CadreExercice &cadre)
{
    return std::make_unique<ExerciceFigure>(cadre);
}

ExerciceFigure::ExerciceFigure(app::CadreExercice &cadre) : ExerciceGrille(cadre, commun::VarianteFleche::Figure) {}

void ExerciceFigure::nouvelleQuestion(std::optional<CodeTransfo> code, std::optional<Genre> genre)
{
    // Set before the call below, because tire reads it while the question is being drawn. An empty
    // genre leaves the drawn kind in place.
    genreImpose_ = genre;
    nouvelleQuestion(code);
}

void ExerciceFigure::tire(CodeTransfo code)
{
    // The kind is drawn even when imposed: the draws that follow stay the same.
    const Genre tire = tireGenre(code, app_.hasard());
    question_ = tireQuestion(code, genreImpose_.value_or(tire), bornes(), app_.hasard());
}

void ExerciceFigure::pose()
{
    // A forced kind serves one question only: without this reset, a later question asked by its
    // code alone would keep it.
    genreImpose_.reset();
    const CodeTransfo code = question_.code();
    const Genre genre = question_.genre;
    const auto &compteurs = cadre_.progres().nbParCode;
    const auto compte = [&](CodeTransfo c) {
        // A lookup that inserts nothing: a code with no entry yet reads as 0 and the progress
        // stays unchanged.
        const auto it = compteurs.find(c);
        return QString::number(it == compteurs.end() ? 0 : it->second);
    };

    const Question &q = question_;
    const geom::Transformation &t = q.transfo;
    Grille &g = *cadre_.grille();

    // A reflection has neither vector nor centre to place; its axis is traced further down, after
    // the given figure.
    if (code == CodeTransfo::T) {
        place(g, q.lettreP, t.depart(), commun::design2);
        place(g, q.lettreQ, t.arrivee(), commun::design2);
    } else if (code != CodeTransfo::SA) {
        place(g, kO, t.centre(), commun::design2);
    }
    for (int i = 0; i < q.nbPoints(); ++i)
        place(g, q.lettres[i], q.donnes[i], commun::design1);
    traceFigure(g, genre, q.lettres, couleurOuverte(genre));
    if (code == CodeTransfo::SA)
        g.traceDroiteAvecEquation(t.droite().a, t.droite().b, t.droite().vertical, couleur::corail);
    // The movable points come before the figure that joins them, since it is traced by their
    // names.
    for (int i = 0; i < q.nbPoints(); ++i) {
        const QPointF d = placeDepart(i);
        g.addMobilePoint(q.image(i), d.x(), d.y(), commun::design1, true);
    }
    traceFigure(g, genre, q.images(), couleurOuverte(genre));

    qCDebug(lcExercices).noquote() << QStringLiteral("=======================");
    qCDebug(lcExercices).noquote() << QStringLiteral("Sym ax :") + compte(CodeTransfo::SA);
    qCDebug(lcExercices).noquote() << QStringLiteral("Sym cent :") + compte(CodeTransfo::SC);
    qCDebug(lcExercices).noquote() << QStringLiteral("rota :") + compte(CodeTransfo::R);
    qCDebug(lcExercices).noquote() << QStringLiteral("transl :") + compte(CodeTransfo::T);
    qCDebug(lcExercices).noquote() << QStringLiteral("Homo :") + compte(CodeTransfo::H);
}

// The pupil's points already stand where they should, so no correction point is placed: their
// figure is only taken off and traced again in another colour.
void ExerciceFigure::dessineJuste()
{
    Grille &g = *cadre_.grille();
    const QStringList images = question_.images();
    retireFigure(g, question_.genre, images);
    traceFigure(g, question_.genre, images, couleur::citron);
}

void ExerciceFigure::dessineFaux()
{
    Grille &g = *cadre_.grille();
    const Question &q = question_;
    const QStringList images = q.images(), corriges = q.corriges();
    retireFigure(g, q.genre, images);
    // Segments and lines redraw the pupil's figure last, over the construction;
    // the other figures put the right one over the pupil's.
    const bool fausseEnDernier =
        (q.genre == Genre::Segment || q.genre == Genre::Droite) && q.code() != CodeTransfo::T;
    // A rotated segment gives the right figure, its construction, then the pupil's figure. A
    // triangle, or any figure under a translation, gives the pupil's, the right one, then the
    // construction.
    if (!fausseEnDernier)
        traceFigure(g, q.genre, images, couleur::rougeOrange);
    for (int i = 0; i < q.nbPoints(); ++i)
        place(g, corriges[i], q.solutions[i], commun::designJuste);
    traceFigure(g, q.genre, corriges, couleur::citron);
    // The reflected triangle's first side drawn again over the green one, as thick as a segment.
    if (q.code() == CodeTransfo::SA && q.genre == Genre::Triangle)
        g.traceSegment(corriges[0], corriges[1], {false, couleur::citron, 1});
    construction(g, q);
    if (fausseEnDernier)
        traceFigure(g, q.genre, images, couleur::rougeOrange);
}

// Looks up the image names, not the correction's, so after a wrong answer it finds the pupil's
// figure as dessineFaux retraced it. The names must be in tracing order.
QGraphicsItem *ExerciceFigure::figureEleve() const
{
    const Grille &g = *cadre_.grille();
    const QStringList n = question_.images();
    switch (question_.genre) {
    case Genre::Segment: return g.idSegment(n[0], n[1]);
    case Genre::Droite: return g.idDroite(n[0], n[1]);
    case Genre::Triangle: return g.idPolySommetsByName(Grille::nomPoly(n));
    case Genre::Cercle: return g.idCercle(n[0], n[1]);
    }
    return nullptr;
}

// Names the correction's points, whereas the instruction names those the pupil moves. For a circle
// the given point on it is left out: its centre is enough to name it.
QString ExerciceFigure::phraseFigure() const
{
    const QStringList &n = question_.lettres;
    QStringList i;
    for (const QString &l : n)
        i << commun::nomCorrige(l);
    switch (question_.genre) {
    case Genre::Segment:
        return QStringLiteral("On trace le segment [%1%2], image du segment [%3%4].").arg(i[0], i[1], n[0], n[1]);
    case Genre::Droite:
        return QStringLiteral("On trace la droite (%1%2), image de la droite (%3%4).").arg(i[0], i[1], n[0], n[1]);
    case Genre::Triangle:
        return QStringLiteral("On trace le triangle %1%2%3, image du triangle %4%5%6.")
            .arg(i[0], i[1], i[2], n[0], n[1], n[2]);
    case Genre::Cercle:
        return QStringLiteral("On trace le cercle de centre %1 qui passe par %2, image du cercle de centre %3.")
            .arg(i[0], i[1], n[0]);
    }
    return {};
}

} // namespace figure
