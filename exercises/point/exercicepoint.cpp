/*
 * Runs the point exercise's question cycle on the frame's grid. nouvelleQuestion clears the grid
 * and settles the code, then construit draws the question and attaches the validate handler. That
 * handler, correction, freezes the answer, judges it, draws what the pupil should have found and
 * hands over the step that leads back to nouvelleQuestion. What differs between transformations is
 * looked up in kFamille, and question_ carries the values from one step to the next.
 */
#include "exercises/point/exercicepoint.h"

#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/palette.h"
#include "exercises/common/cycle.h"
#include "exercises/common/designs.h"
#include "exercises/common/equilibre.h"
#include "exercises/common/fleche.h"
#include "geom/grille.h"
#include "platform/log.h"

#include <array>

namespace point {

namespace {

using geom::Grille;
using geom::SegmentDesign;

const QString kO = QStringLiteral("O");

// The dashed amber lines of the reflection, half-turn and rotation corrections.
constexpr SegmentDesign kTirets{true, app::couleur::ambre, 1};

// Points are registered under a name, and the segments, marks and angles of the corrections refer
// to them by that name.
void place(Grille &g, const QString &nom, QPointF p, const geom::PointDesign &d)
{
    g.addPoint(nom, p.x(), p.y(), d);
}

// --- What each code draws: the question, then the correction of a wrong answer.

void questionSA(Grille &g, const Question &q)
{
    place(g, q.lettre, q.donne, commun::design1);
    g.traceDroiteAvecEquation(q.axe.a, q.axe.b, q.axe.vertical, app::couleur::corail);
}

// Serves the half-turn, the rotation and the dilation, which all show only the point and the
// centre.
void questionAvecCentre(Grille &g, const Question &q)
{
    place(g, q.lettre, q.donne, commun::design1);
    place(g, kO, q.centre, commun::design2);
}

void questionT(Grille &g, const Question &q)
{
    place(g, q.lettre, q.donne, commun::design1);
    place(g, q.lettreP, q.depart, commun::design2);
    place(g, q.lettreQ, q.arrivee, commun::design2);
}

void correctionSA(Grille &g, const Question &q)
{
    g.traceSegment(q.lettre, q.corrige(), kTirets);
    g.set2code2(q.lettre, q.corrige());
    // The mark sits at the midpoint, on the axis; a point on the axis is its own image.
    if (q.solution != QPointF(q.donne))
        g.setAngleDroit(q.lettre, q.corrige());
}

void correctionSC(Grille &g, const Question &q)
{
    g.traceSegment(q.lettre, q.corrige(), kTirets);
    g.set2code2(q.lettre, q.corrige());
}

void correctionT(Grille &g, const Question &q)
{
    // The path the point should have taken beside the translation's vector.
    g.traceSegment(q.lettre, q.corrige(), {false, app::couleur::citron, 0.5});
    g.traceSegment(q.lettreP, q.lettreQ, {false, app::couleur::grisFonce, 0.5});
}

// The point and its image are equally far from O, so both rays get the same mark. For an angle of
// -90 the arc starts at the image, since turning counterclockwise from there reaches the point
// after 90 degrees.
void correctionR(Grille &g, const Question &q)
{
    g.traceSegment(kO, q.corrige(), kTirets);
    g.traceSegment(kO, q.lettre, kTirets);
    g.set1code2(kO, q.corrige());
    g.set1code2(kO, q.lettre);
    // The arc turns counterclockwise from its first ray: it covers the rotation's turn.
    if (q.angle > 0)
        g.addAngle(kO, q.lettre, q.corrige());
    else
        g.addAngle(kO, q.corrige(), q.lettre);
}

void correctionH(Grille &g, const Question &q)
{
    g.traceSegment(q.lettre, q.corrige(), {false, app::couleur::citron, 1});
}

struct Membre {
    void (*question)(Grille &, const Question &);
    void (*correction)(Grille &, const Question &);
    bool avecFleche; // the rotation shows its arrow, and its verdict comes first
};

// newSA/correctionSA ... newH/correctionH, in the order of CodeTransfo.
constexpr std::array<Membre, 5> kFamille{{
    {questionSA, correctionSA, false},
    {questionAvecCentre, correctionSC, false},
    {questionT, correctionT, false},
    {questionAvecCentre, correctionR, true},
    {questionAvecCentre, correctionH, false},
}};

const Membre &membre(CodeTransfo c)
{
    // The index is not checked, so a new code needs its own row in kFamille at the matching place.
    return kFamille[std::size_t(c)];
}

} // namespace

std::unique_ptr<app::Exercice> creerExercice(app::CadreExercice &cadre)
{
    return std::make_unique<ExercicePoint>(cadre);
}

// Both members are references, so the frame and its application must outlive the exercise.
ExercicePoint::ExercicePoint(app::CadreExercice &cadre) : cadre_(cadre), app_(cadre.app()) {}

// Defined here because the header only forward-declares Fleche, and destroying the unique_ptr
// needs the complete type.
ExercicePoint::~ExercicePoint() = default;

Bornes ExercicePoint::bornes() const
{
    return {cadre_.xmax(), cadre_.ymax()};
}

void ExercicePoint::demarrer()
{
    nouvelleQuestion();
}

// When no further question follows, effaceQuestion does not run, so a rotation arrow still up is
// taken off here.
void ExercicePoint::abandonner()
{
    if (app_.isRotationFleche)
        commun::retireFleche(cadre_, fleche_);
}

void ExercicePoint::nouvelleQuestion(std::optional<CodeTransfo> impose)
{
    commun::effaceQuestion(cadre_, fleche_);

    CodeTransfo code;
    if (impose) {
        code = *impose;
        // choisirCode counts the code it returns; an imposed one is counted by hand, so both
        // branches add one per question.
        ++app_.progres.nbParCode[geom::texteCode(code)];
    } else {
        code = commun::codeDepuisTexte(
            commun::choisirCode(app_.tab_Transfo, app_.progres.nbParCode, app_.reglages.nbQuestions, app_.hasard()));
    }
    construit(code);
    cadre_.addValider();
}

void ExercicePoint::construit(CodeTransfo code)
{
    const Bornes b = bornes();
    // Stored before anything is drawn, as the texts, the sense indicator and the validate handler
    // all read question_.
    question_ = tireQuestion(code, b, app_.hasard());
    Grille &g = *cadre_.grille();
    membre(code).question(g, question_);
    if (code == CodeTransfo::T)
        qCDebug(lcExercices).noquote() << QStringLiteral("1") + geom::texteNombre(question_.solution.x()) +
                                              QLatin1Char(',') + geom::texteNombre(question_.solution.y());
    // With xmax 10 and ymax 8 the point starts at (9, 7).
    g.addMobilePoint(question_.image(), b.xmax - 1, b.ymax - 1, commun::design1, true);
    cadre_.setConsigne(texteConsigne(question_));
    cadre_.setSens(etatSens(question_));
    cadre_.attacherValider([this] { correction(); });
}

void ExercicePoint::correction()
{
    // Detached first, so that a second press cannot judge and count the same question again.
    cadre_.detacherValider();
    cadre_.removeValider([this] { commun::nextQuestion(cadre_, [this] { nouvelleQuestion(); }); });
    Grille &g = *cadre_.grille();
    const QString image = question_.image();
    // A point dropped just before the press lands where it was dropped.
    g.termineGlissements();
    // Frozen once pending drags are finished, so the position read next is the final answer.
    g.setImmobilePoint(image);
    const QPointF reponse = g.getCoordoPoint(image);
    const Membre &m = membre(question_.code);
    if (estJuste(question_, reponse)) {
        g.setDesignPoint(image, commun::designJuste);
        commun::repjuste(cadre_);
    } else {
        // The wrong verdict is given once: here for the rotation, before its correction and arrow,
        // and after the drawing for the other codes.
        if (m.avecFleche)
            commun::repfausse(cadre_);
        g.setDesignPoint(image, commun::designFaux);
        // The correction draws to this point by name, so it has to be on the grid first.
        place(g, question_.corrige(), question_.solution, commun::designJuste);
        m.correction(g, question_);
        if (m.avecFleche)
            fleche_ = commun::addFleche(cadre_, question_.lettre, question_.angle, commun::VarianteFleche::Point);
        else
            commun::repfausse(cadre_);
    }
    // Comes after the drawing, so that the corrected point and a rotation's arrow are already in
    // place.
    commun::degageEtiquettes(cadre_, fleche_.get());
    // Follows the verdict, because repjuste is what adds the right answer to the count.
    cadre_.updateScore();
}

} // namespace point
