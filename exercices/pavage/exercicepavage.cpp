#include "exercices/pavage/exercicepavage.h"

#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/clavier.h"
#include "app/ids.h"
#include "app/palette.h"
#include "exercices/commun/cycle.h"
#include "exercices/pavage/elementpavage.h"
#include "exercices/pavage/envol.h"
#include "exercices/pavage/erreurspavage.h"
#include "exercices/pavage/clavierpavage.h"
#include "exercices/pavage/pavage.h"
#include "exercices/pavage/pavagedonnees.h"
#include "platform/placement.h"
#include "platform/symbol.h"
#include "platform/tween.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPainter>
#include <QPainterPath>

namespace pavage {

namespace {

using platform::SymbolPart;
using platform::Tween;

constexpr double kDureeTeinte = 0.4;
constexpr double kBasErreur = 650, kHautErreur = 520;
// The tiling screen's badges pop in from three times their size and stay larger.
constexpr commun::Badge kBadge{3, 1.3};

// --- Tints. A tint or an untint of a motif takes over the one still running on it.

void teindre(Motif *m, QRgb couleur)
{
    if (m)
        Tween(m, kDureeTeinte).tint(QColor(couleur)).start();
}

// Brings the motif's own colours back over 0.4 s.
void deteindre(Motif *m)
{
    if (m)
        Tween(m, kDureeTeinte).untint().start();
}

using Repere = ExercicePavage::Repere;

// A mark drawn over a motif besides its colour, so that the choice and the
// verdict read also without telling turquoise, green and red-orange apart.

class Contour : public QGraphicsItem {
public:
    Contour(const QPolygonF &polygone, Repere style, QGraphicsItem *parent)
        : QGraphicsItem(parent), polygone_(polygone), style_(style)
    {
        setAcceptedMouseButtons(Qt::NoButton);
        setZValue(1.5); // over the outlines, under the labels and letters
    }
    Repere style() const { return style_; }
    QRectF boundingRect() const override { return polygone_.boundingRect().adjusted(-6, -6, 6, 6); }
    void paint(QPainter *p, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        p->setRenderHint(QPainter::Antialiasing);
        const QColor encre(app::couleur::ardoise);
        if (style_ == Repere::Faux) {
            // White hatching inside the wrong choice.
            QPainterPath forme;
            forme.addPolygon(polygone_);
            forme.closeSubpath();
            p->save();
            p->setClipPath(forme);
            p->setPen(QPen(QColor(255, 255, 255, 170), 4));
            const QRectF r = polygone_.boundingRect();
            for (qreal x = r.left() - r.height(); x < r.right(); x += 16)
                p->drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
            p->restore();
        }
        QPen pen(encre, style_ == Repere::Juste ? 6 : 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        if (style_ == Repere::Faux)
            pen.setDashPattern({2, 1.6});
        if (style_ == Repere::Juste) {
            // A white inner line doubles the solution's outline.
            p->setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p->setBrush(Qt::NoBrush);
            p->drawPolygon(polygone_);
        }
        p->setPen(pen);
        p->setBrush(Qt::NoBrush);
        p->drawPolygon(polygone_);
    }

private:
    QPolygonF polygone_;
    Repere style_;
};

} // namespace

std::unique_ptr<app::Exercice> creerExercice(app::CadreExercice &cadre)
{
    return std::make_unique<ExercicePavage>(cadre);
}

ExercicePavage::ExercicePavage(app::CadreExercice &cadre) : cadre_(cadre), app_(cadre.app())
{
    // The container sits in the frame's tiling area, which already carries the scale.
    pavages_ = new Pavage(cadre_.zonePavage());
}

ExercicePavage::~ExercicePavage()
{
    removeListenersPavage();
}

void ExercicePavage::demarrer()
{
    const int nb = app_.reglages.nbQuestions;
    arrayPavage_ = planPavages(nb, app_.hasard());
    arrayTransfo_ = planTransfos(nb, app_.codesChoisis(), app_.hasard());
    tables_ = construireTables();
    nouvelleQuestion3();
}

void ExercicePavage::nouvelleQuestion3()
{
    const std::size_t i = std::size_t(cadre_.progres().numQuestion - 1);
    if (i >= arrayPavage_.size() || i >= arrayTransfo_.size())
        return;
    ouvrir(arrayPavage_[i], arrayTransfo_[i], std::nullopt);
}

void ExercicePavage::imposeQuestion(int pavage, CodeTransfo code, std::optional<Lecture> lecture)
{
    const std::size_t i = std::size_t(cadre_.progres().numQuestion - 1);
    if (i < arrayPavage_.size() && i < arrayTransfo_.size()) {
        arrayPavage_[i] = std::clamp(pavage, 1, kNombrePavages);
        arrayTransfo_[i] = code;
    }
    cadre_.detacherValider();
    cadre_.removeBtInv();
    removeListenersPavage();
    pavages_->setState(1);
    ouvrir(std::clamp(pavage, 1, kNombrePavages), code, lecture);
}

void ExercicePavage::ouvrir(int pavage, CodeTransfo code, std::optional<Lecture> lecture)
{
    motifChoisi_ = 0;
    cadre_.setEtatConsigne(1);
    if (SymbolPart *e = cadre_.consigne()->part(app::ids::erreurValidation)) {
        platform::stopTweens(e);
        e->setVisible(true);
        e->setOpacity(0);
        e->setY(kBasErreur);
    }
    cadre_.setSens(0);
    cadre_.majCompteur();
    activePavage(pavage, code, lecture);
}

void ExercicePavage::activePavage(int pavage, CodeTransfo code, std::optional<Lecture> lecture)
{
    const ProfilPavage &pr = profil(pavage);
    pavages_->setState(pr.etatConteneur);
    if (SymbolPart *m = cadre_.consigne()->part(app::ids::motif))
        m->setState(pr.etatMotif);
    activeListenersPavage();

    // new01SA .. new05H: one maker over the tiling's lists.
    const bool avecSens = code == CodeTransfo::R && !pr.rotationDemiTour;
    if (avecSens)
        cadre_.setSens(1);
    question_ = tireQuestion(tables_, pavage, code, app_.hasard(), lecture);
    cadre_.setConsigne(question_.consigne);
    if (QGraphicsObject *e = pavages_->etiquette(question_.donne))
        e->setVisible(true);
    if (avecSens)
        cadre_.setSens(question_.sens);
    const QString situation = situationLue();
    cadre_.setLecture(situation, situation);
    // The arrows start from the given motif, the one the instruction names.
    app::suivre(pavages_->motif(question_.donne));

    cadre_.addValider();
    cadre_.attacherValider([this] { correction(); });
    ouverte_ = true;
    preparerSuivant();
}

void ExercicePavage::preparerSuivant()
{
    // The next question's tiling stands where this one does: its pictures are
    // drawn while the pupil looks at this one, so the next appears at once.
    DessinPavage *d = pavages_->dessin();
    const std::size_t suivante = std::size_t(cadre_.progres().numQuestion);
    const QList<QGraphicsView *> vues = d && d->scene() ? d->scene()->views() : QList<QGraphicsView *>();
    if (vues.isEmpty() || suivante >= arrayPavage_.size() || arrayPavage_[suivante] == d->numero())
        return;
    preparerDessin(d, arrayPavage_[suivante],
                   platform::Placement::on(vues.constFirst(), d->sceneTransform()).toDevice());
}

void ExercicePavage::activeListenersPavage()
{
    removeListenersPavage();
    DessinPavage *d = pavages_->dessin();
    if (!d)
        return;
    for (int n = 1; n <= d->nombreMotifs(); ++n)
        ecoutes_.push_back(QObject::connect(d->motif(n), &Motif::touche, &cadre_,
                                            [this](int numero) { activeMotif(numero); }));
    motifsAuClavier(*d, [this] { return motifChoisi_; });
}

void ExercicePavage::removeListenersPavage()
{
    for (const QMetaObject::Connection &c : ecoutes_)
        QObject::disconnect(c);
    ecoutes_.clear();
}

void ExercicePavage::desactiveMotif()
{
    DessinPavage *d = pavages_->dessin();
    if (!d)
        return;
    for (int n = 1; n <= d->nombreMotifs(); ++n)
        deteindre(d->motif(n));
}

void ExercicePavage::activeMotif(int numero)
{
    if (!ouverte_)
        return;
    desactiveMotif();
    motifChoisi_ = numero;
    teindre(pavages_->motif(numero), app::couleur::turquoise);
    reperer(numero, Repere::Choisi);
}

// Takes the chosen mark off, wherever it is, and any mark of motif `numero`.
void ExercicePavage::retireRepere(int numero)
{
    DessinPavage *d = pavages_->dessin();
    if (!d)
        return;
    for (QGraphicsItem *i : d->childItems())
        if (auto *c = dynamic_cast<Contour *>(i); c && (c->style() == Repere::Choisi || c->data(0).toInt() == numero))
            delete c;
}

void ExercicePavage::reperer(int numero, Repere style)
{
    retireRepere(numero);
    DessinPavage *d = pavages_->dessin();
    const MotifDonnees *m = d ? donneesPavage(d->numero()).motif(numero) : nullptr;
    if (!m)
        return;
    auto *c = new Contour(m->polygone, style, d);
    c->setData(0, numero);
}

ExercicePavage::Repere ExercicePavage::repere(int numero) const
{
    if (DessinPavage *d = pavages_->dessin())
        for (QGraphicsItem *i : d->childItems())
            if (auto *c = dynamic_cast<Contour *>(i); c && c->data(0).toInt() == numero)
                return c->style();
    return Repere::Aucun;
}

void ExercicePavage::avertir()
{
    SymbolPart *e = cadre_.consigne()->part(app::ids::erreurValidation);
    if (!e)
        return;
    // A further press starts the rise again from where the warning stands.
    platform::stopTweens(e);
    e->setVisible(true);
    app::annoncer(e);
    Tween(e, 0.5)
        .opacity(1)
        .y(kHautErreur)
        .onDone([e] { Tween(e, 2).opacity(0).onDone([e] { e->setY(kBasErreur); }).start(); })
        .start();
}

void ExercicePavage::correction()
{
    if (motifChoisi_ == 0) {
        avertir();
        return;
    }
    if (SymbolPart *e = cadre_.consigne()->part(app::ids::erreurValidation))
        platform::stopTweens(e);
    cadre_.detacherValider();
    removeListenersPavage();
    ouverte_ = false;
    const int choisi = motifChoisi_, solution = question_.solution;
    retireRepere(0);
    if (choisi == solution) {
        cacheValider();
        commun::repjuste(cadre_, kBadge);
        teindre(pavages_->motif(solution), app::couleur::vert);
    } else {
        cacheValider();
        commun::repfausse(cadre_, kBadge);
        cadre_.setExplication(erreurPavage(question_, choisi).value_or(QString()));
        teindre(pavages_->motif(solution), app::couleur::vert);
        teindre(pavages_->motif(choisi), app::couleur::rougeOrange);
        reperer(choisi, Repere::Faux);
        montreElement();
    }
    reperer(solution, Repere::Juste);
    const QString correction = choisi == solution
                                   ? QStringLiteral("Le motif %1 est le bon.").arg(solution)
                                   : QStringLiteral("Le bon motif est le motif %1\u202F; tu as touché le motif %2.")
                                         .arg(solution)
                                         .arg(choisi);
    cadre_.setLecture(cadre_.lecture() + QLatin1Char(' ') + correction, correction);
    cadre_.updateScore();
    nextQuestion3();
}

// The given motif and the named points of the question, for a pupil who hears the tiling.
QString ExercicePavage::situationLue() const
{
    DessinPavage *d = pavages_->dessin();
    if (!d)
        return {};
    const DonneesPavage &donnees = donneesPavage(d->numero());
    QString t = QStringLiteral("Le motif %1\u202F: %2.").arg(question_.donne).arg(descriptionMotif(d->numero(), question_.donne));
    for (const QString &lettre : {question_.p, question_.q, question_.c})
        if (const PointDonnees *p = lettre.isEmpty() ? nullptr : donnees.point(lettre))
            t += QStringLiteral(" Point %1\u202F: %2.").arg(lettre, lieuLu(donnees, *p));
    return t;
}

// Why the green motif is the one: the transformation's element with the numbers
// clear of it, and the given motif carried onto its image.
void ExercicePavage::montreElement()
{
    DessinPavage *d = pavages_->dessin();
    if (!d)
        return;
    montrerCorrection(*d, question_);
    // A copy of the given motif travels onto its image, then goes.
    if (const MotifDonnees *donne = donneesPavage(d->numero()).motif(question_.donne))
        new Envol(elementQuestion(question_), donne->polygone, donne->couleur, d);
}

TraceElement *ExercicePavage::traceElement() const
{
    if (DessinPavage *d = pavages_->dessin())
        for (QGraphicsItem *i : d->childItems())
            if (auto *t = dynamic_cast<TraceElement *>(i))
                return t;
    return nullptr;
}

void ExercicePavage::cacheValider()
{
    // The panel's own button goes at once: no pop-out on the tiling screen.
    if (SymbolPart *v = cadre_.valider()) {
        platform::stopTweens(v);
        v->setOpacity(0);
    }
}

void ExercicePavage::nextQuestion3()
{
    motifChoisi_ = 0;
    commun::nextQuestion(cadre_, [this] {
        pavages_->setState(1);
        nouvelleQuestion3();
    });
}

} // namespace pavage
