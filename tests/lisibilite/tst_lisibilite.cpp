// What the pupil reads on a corrected question: the rotation arrow starting on
// its ray, and names, angle sizes and lines that do not print over each other.
#include "exercises/common/fleche.h"
#include "exercises/figure/exercicefigure.h"
#include "exercises/point/exercicepoint.h"
#include "geom/grille.h"
#include "platform/symbol.h"
#include "tests/support/programme.h"

#include <QtTest>

#include <cmath>

using geom::CodeTransfo;

namespace {

struct Programme : essai::ProgrammeGrille {
    Programme(app::TypeExercice type, app::FabriqueExercice f, std::uint64_t graine)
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

} // namespace

class TestLisibilite : public QObject {
    Q_OBJECT
private slots:
    void flecheDemarreSurLeRayon_data();
    void flecheDemarreSurLeRayon();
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
        Programme p(figure ? app::TypeExercice::Figure : app::TypeExercice::Point,
                    figure ? app::FabriqueExercice(&figure::creerExercice) : app::FabriqueExercice(&point::creerExercice),
                    graine);
        p.ouvrir(20, {QStringLiteral("R")});
        for (int k = 0; k < 25; ++k) {
            geom::Grille &g = p.grille();
            QString lettre;
            commun::Fleche *f = nullptr;
            if (figure) {
                auto *ex = dynamic_cast<figure::ExerciceFigure *>(p.cadre().exercice());
                ex->nouvelleQuestion(CodeTransfo::R);
                const figure::Question &q = ex->question();
                lettre = q.lettres.first();
                for (int i = 0; i < q.nbPoints(); ++i)
                    g.idPoint(q.image(i))->setPos(g.getCoordoXY(q.solutions[i].x(), q.solutions[i].y()));
                repondFaux(g, q.image(0), q.solutions[0]);
                ex->correction();
                f = ex->fleche();
            } else {
                auto *ex = dynamic_cast<point::ExercicePoint *>(p.cadre().exercice());
                ex->nouvelleQuestion(CodeTransfo::R);
                lettre = ex->question().lettre;
                repondFaux(g, ex->question().image(), ex->question().solution);
                ex->correction();
                f = ex->fleche();
            }
            QVERIFY(f);
            const double ecart = ecartDuDepart(*f, p.scenePoint(QStringLiteral("O")), p.scenePoint(lettre));
            pire = std::max(pire, std::abs(ecart));
            ++nb;
            p.horloge.advance(400);
        }
    }
    QCOMPARE(nb, 100);
    QVERIFY2(pire <= 2, qPrintable(QStringLiteral("worst start %1 degrees off the ray").arg(pire)));
}

QTEST_MAIN(TestLisibilite)
#include "tst_lisibilite.moc"
