#include "exercices/commun/exercicegrille.h"

#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/clavier.h"
#include "exercices/commun/construction.h"
#include "exercices/commun/cycle.h"
#include "exercices/commun/designs.h"
#include "exercices/commun/equilibre.h"
#include "exercices/commun/erreurs.h"
#include "exercices/commun/lecture.h"
#include "exercices/commun/place.h"
#include "exercices/commun/pupitre.h"
#include "exercices/commun/tableau.h"
#include "geom/grille.h"
#include "geom/pointmobile.h"

namespace commun {

ExerciceGrille::ExerciceGrille(app::CadreExercice &cadre, VarianteFleche variante)
    : cadre_(cadre), app_(cadre.app()), variante_(variante)
{
}

ExerciceGrille::~ExerciceGrille()
{
    retireConstruction();
}

Bornes ExerciceGrille::bornes() const
{
    return {cadre_.xmax(), cadre_.ymax()};
}

void ExerciceGrille::demarrer()
{
    nouvelleQuestion();
}

void ExerciceGrille::abandonner()
{
    retireConstruction();
    if (app_.isRotationFleche)
        retireFleche(cadre_, fleche_);
}

void ExerciceGrille::retireConstruction()
{
    delete pupitre_.data();
    delete tableau_.data();
}

QList<Etape> ExerciceGrille::etapes() const
{
    const QuestionGrille &q = questionGrille();
    QList<Etape> etapes;
    // A step already drawn for an earlier point (the translation's vector) is not drawn again.
    for (int i = 0; i < q.nbPoints(); ++i)
        for (const Etape &e : etapesConstruction(q.transfo, q.donnes[i], Noms{q.lettres[i], q.lettreP, q.lettreQ}))
            if (!etapes.contains(e))
                etapes.append(e);
    if (const QString figure = phraseFigure(); !figure.isEmpty())
        etapes.append(Etape{{}, figure});
    return etapes;
}

Tableau *ExerciceGrille::construis(const QList<QGraphicsItem *> &correction)
{
    tableau_ = new Tableau(*cadre_.grille(), etapes(), correction);
    return tableau_;
}

void ExerciceGrille::nouvelleQuestion(std::optional<CodeTransfo> impose)
{
    retireConstruction();
    effaceQuestion(cadre_, fleche_);
    auto &compteurs = cadre_.compteurs();
    CodeTransfo code;
    if (impose) {
        code = *impose;
        ++compteurs[code];
    } else {
        code = choisirCode(app_.codesChoisis(), compteurs, app_.reglages.nbQuestions, app_.hasard());
    }
    // No question twice in one exercise: one whose instruction the pupil has read
    // already (the same figure kind, letters and transformation) is drawn again,
    // a few times at most, as a long exercise of one code may run out of new ones.
    constexpr int kTirages = 20;
    for (int k = 0; k < kTirages; ++k) {
        tire(code);
        if (!posees_.contains(consigne()))
            break;
    }
    posees_.insert(consigne());
    departs_.clear();
    pose();
    cadre_.setConsigne(consigne());
    cadre_.setSens(etatSens(questionGrille().transfo));
    // Read after the instruction; how coordinates count is said with the first question.
    const QString situation = situationLue(questionGrille(), bornes());
    const QString lue = origineLue() + QLatin1Char(' ') + situation;
    cadre_.setLecture(lue, cadre_.progres().numQuestion == 1 ? lue : situation);
    app::suivre(cadre_.grille()->pointMobile(questionGrille().image(0)));
    cadre_.attacherValider([this] { correction(); });
    cadre_.addValider();
}

std::optional<QString> ExerciceGrille::explication(const QList<QPointF> &reponses) const
{
    const QuestionGrille &q = questionGrille();
    if (q.nbPoints() == 1)
        return erreurPoint(q.transfo, q.donnes.first(), reponses.first(), departs_.value(0));
    const QList<QPointF> donnes(q.donnes.cbegin(), q.donnes.cend());
    return erreurFigure(q.transfo, donnes, q.images(), reponses, genre(), departs_);
}

QPointF ExerciceGrille::placeDepart(int i)
{
    const QPointF d = departLibre(*cadre_.grille(), departVoulu(i), bornes());
    departs_.resize(std::max<qsizetype>(departs_.size(), i + 1));
    departs_[i] = d;
    return d;
}

void ExerciceGrille::correction()
{
    cadre_.detacherValider();
    cadre_.removeValider([this] {
        nextQuestion(cadre_, [this] { nouvelleQuestion(); }, [this] {
            // The last question's construction ends where it is, its last step
            // shown and nothing more said, under the results panel.
            delete pupitre_.data();
            if (tableau_)
                tableau_->termine();
        });
    });
    geom::Grille &g = *cadre_.grille();
    const QuestionGrille &q = questionGrille();
    const QStringList images = q.images();
    // A point dropped just before the press lands where it was dropped, then is judged.
    g.termineGlissements();
    QList<QPointF> reponses;
    for (const QString &n : images) {
        g.setImmobilePoint(n);
        reponses.append(g.getCoordoPoint(n));
    }
    const bool juste = estJuste(q, reponses);
    // In a wrong figure, each point the pupil put right is drawn as right.
    for (int i = 0; i < images.size(); ++i)
        g.setDesignPoint(images[i], juste || reponses[i] == q.solutions[i] ? designJuste : designFaux);
    const QList<QGraphicsItem *> avant = g.childItems();
    if (juste) {
        dessineJuste();
        repjuste(cadre_);
    } else {
        dessineFaux();
        if (q.code() == CodeTransfo::R)
            fleche_ = addFleche(cadre_, q.lettres.first(), q.transfo.angle(), variante_);
        repfausse(cadre_);
        cadre_.setExplication(explication(reponses).value_or(QString()));
    }
    // What the correction added, but the pupil's figure: its construction brings it in.
    QList<QGraphicsItem *> correction;
    for (QGraphicsItem *i : g.childItems())
        if (!avant.contains(i) && i != figureEleve())
            correction.append(i);
    if (fleche_)
        correction << fleche_->fleche() << fleche_->cible();
    // The names keep clear of what the construction leaves too, though it is drawn later.
    degageEtiquettes(cadre_, fleche_.get(), juste ? QPainterPath() : tracesRestantes(g, etapes()));
    pupitre_ = new Pupitre(cadre_, [this] { return construis({}); });
    if (!juste) {
        pupitre_->suit(construis(correction));
        tableau_->rejouer();
    }
    const QString lue = correctionLue(q, reponses);
    cadre_.setLecture(cadre_.lecture() + QLatin1Char(' ') + lue, lue);
    cadre_.updateScore();
}

} // namespace commun
