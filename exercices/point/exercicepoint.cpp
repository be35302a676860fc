#include "exercices/point/exercicepoint.h"

#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/palette.h"
#include "exercices/commun/designs.h"
#include "exercices/commun/place.h"
#include "geom/grille.h"
#include "platform/log.h"

#include <array>

namespace point {

namespace {

using commun::kO;
using commun::place;

using geom::Grille;
using geom::SegmentDesign;

// The dashed amber lines of the reflection, half-turn and rotation corrections.
constexpr SegmentDesign kTirets{true, app::couleur::ambre, 1};

// --- What each code draws: the question, then the correction of a wrong answer.

void questionSA(Grille &g, const Question &q)
{
    const geom::DroiteEquation axe = q.transfo.droite();
    place(g, q.lettre(), q.donne(), commun::design1);
    g.traceDroiteAvecEquation(axe.a, axe.b, axe.vertical, app::couleur::corail);
}

void questionAvecCentre(Grille &g, const Question &q)
{
    place(g, q.lettre(), q.donne(), commun::design1);
    place(g, kO, q.transfo.centre(), commun::design2);
}

void questionT(Grille &g, const Question &q)
{
    place(g, q.lettre(), q.donne(), commun::design1);
    place(g, q.lettreP, q.transfo.depart(), commun::design2);
    place(g, q.lettreQ, q.transfo.arrivee(), commun::design2);
}

void correctionSA(Grille &g, const Question &q)
{
    g.traceSegment(q.lettre(), q.corrige(), kTirets);
    g.set2code2(q.lettre(), q.corrige());
    // The mark sits at the midpoint, on the axis; a point on the axis is its own image.
    if (q.solution() != QPointF(q.donne()))
        g.setAngleDroit(q.lettre(), q.corrige());
}

void correctionSC(Grille &g, const Question &q)
{
    g.traceSegment(q.lettre(), q.corrige(), kTirets);
    g.set2code2(q.lettre(), q.corrige());
}

void correctionT(Grille &g, const Question &q)
{
    // The path the point should have taken beside the translation's vector.
    g.traceSegment(q.lettre(), q.corrige(), {false, app::couleur::citron, 0.5});
    g.traceSegment(q.lettreP, q.lettreQ, {false, app::couleur::grisFonce, 0.5});
}

void correctionR(Grille &g, const Question &q)
{
    g.traceSegment(kO, q.corrige(), kTirets);
    g.traceSegment(kO, q.lettre(), kTirets);
    g.set1code2(kO, q.corrige());
    g.set1code2(kO, q.lettre());
    // The arc turns counterclockwise from its first ray: it covers the rotation's turn.
    if (q.transfo.angle() > 0)
        g.addAngle(kO, q.lettre(), q.corrige());
    else
        g.addAngle(kO, q.corrige(), q.lettre());
}

void correctionH(Grille &g, const Question &q)
{
    g.traceSegment(q.lettre(), q.corrige(), {false, app::couleur::citron, 1});
}

struct Membre {
    void (*question)(Grille &, const Question &);
    void (*correction)(Grille &, const Question &);
};

// newSA/correctionSA ... newH/correctionH, in the order of CodeTransfo.
constexpr std::array<Membre, 5> kFamille{{
    {questionSA, correctionSA},
    {questionAvecCentre, correctionSC},
    {questionT, correctionT},
    {questionAvecCentre, correctionR},
    {questionAvecCentre, correctionH},
}};

const Membre &membre(CodeTransfo c)
{
    return kFamille[std::size_t(c)];
}

} // namespace

std::unique_ptr<app::Exercice> creerExercice(app::CadreExercice &cadre)
{
    return std::make_unique<ExercicePoint>(cadre);
}

ExercicePoint::ExercicePoint(app::CadreExercice &cadre) : ExerciceGrille(cadre, commun::VarianteFleche::Point) {}

void ExercicePoint::tire(CodeTransfo code)
{
    question_ = tireQuestion(code, bornes(), app_.hasard());
}

void ExercicePoint::pose()
{
    const CodeTransfo code = question_.code();
    Grille &g = *cadre_.grille();
    membre(code).question(g, question_);
    if (code == CodeTransfo::T)
        qCDebug(lcExercices).noquote() << QStringLiteral("1") + geom::texteNombre(question_.solution().x()) +
                                              QLatin1Char(',') + geom::texteNombre(question_.solution().y());
    const QPointF d = placeDepart(0);
    g.addMobilePoint(question_.image(), d.x(), d.y(), commun::design1, true);
}

// The top-right corner of the inner area.
QPointF ExercicePoint::departVoulu(int) const
{
    const Bornes b = bornes();
    return QPointF(b.xmax - 1, b.ymax - 1);
}

void ExercicePoint::dessineFaux()
{
    Grille &g = *cadre_.grille();
    place(g, question_.corrige(), question_.solution(), commun::designJuste);
    membre(question_.code()).correction(g, question_);
}

} // namespace point
