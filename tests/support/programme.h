#pragma once
// The whole program at a fixed screen size on the manual clock, driven through its
// view as a pupil would: the fixture of the exercise tests.
#include "app/application.h"
#include "app/cadreexercice.h"
#include "app/exercice.h"
#include "exercices/commun/fleche.h"
#include "geom/grille.h"
#include "platform/manualclock.h"
#include "platform/platforminfo.h"
#include "platform/symbol.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointingDevice>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

#include <cstdint>

namespace essai {

// The codes in the order of the home screen's slots 1 to 5.
inline const QStringList kCodesAccueil{"SA", "SC", "T", "R", "H"};

class Programme {
public:
    platform::ManualClock horloge;
    app::Application app;

    Programme(app::TypeExercice type, app::Inscription inscription, std::uint64_t graine, QSize taille)
        : app(platform::PlatformInfo{QStringLiteral("Linux"), taille}, graine), type_(type)
    {
        app.inscrire(type, std::move(inscription));
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(app.vue()));
        horloge.advanceBy(1000);
    }

    // The settings a pupil would choose on the home screen, then the exercise opened.
    void ouvrir(int nbQuestions, const QStringList &codes)
    {
        app.reglages.nbQuestions = nbQuestions;
        for (int k = 1; k <= 5; ++k)
            app.reglages.tabTransfo[std::size_t(k)] = codes.contains(kCodesAccueil[k - 1]) ? 1 : 0;
        app.ouvrirExercice(type_);
        horloge.advanceBy(600);
    }

    app::CadreExercice &cadre() const { return *app.cadre(); }
    QPoint ecran(QPointF scene) const { return app.vue()->mapFromScene(scene); }

    void cliquer(QPointF scene) { QTest::mouseClick(app.vue()->viewport(), Qt::LeftButton, {}, ecran(scene)); }
    void cliquer(const QGraphicsItem *item) { cliquer(item->sceneBoundingRect().center()); }

    // Once the verdict is shown: the click on the continue layer, then time for the
    // next question's validate button to pop in.
    void continuer()
    {
        horloge.advanceBy(300);
        QVERIFY(cadre().btInv());
        cliquer(QPointF(10, app.hauteurScene - 10));
        horloge.advanceBy(600);
    }

private:
    app::TypeExercice type_;
};

// The exercises played on the grid: points found on it and dragged onto its
// intersections, the rotation arrow counted on the screen.
class ProgrammeGrille : public Programme {
public:
    using Programme::Programme;

    geom::Grille &grille() const { return *app.cadre()->grille(); }
    QPointF scenePoint(const QString &n) const { return grille().mapToScene(grille().getCoordoPointXY(n)); }
    QPointF sceneGrille(QPointF g) const { return grille().mapToScene(grille().getCoordoXY(g.x(), g.y())); }

    // Drags point n by the mouse, or by a finger, and drops it a few pixels off
    // intersection g.
    void deposer(const QString &n, QPointF g, bool doigt = false)
    {
        const QPointF a = scenePoint(n), b = sceneGrille(g) + QPointF(7, -6);
        QWidget *v = app.vue()->viewport();
        if (doigt) {
            static QPointingDevice *ecranTactile = QTest::createTouchDevice();
            QTest::touchEvent(v, ecranTactile).press(0, ecran(a));
            QTest::touchEvent(v, ecranTactile).move(0, ecran((a + b) / 2));
            QTest::touchEvent(v, ecranTactile).move(0, ecran(b));
            QTest::touchEvent(v, ecranTactile).release(0, ecran(b));
            return;
        }
        QTest::mousePress(v, Qt::LeftButton, {}, ecran(a));
        QTest::mouseMove(v, ecran((a + b) / 2));
        QTest::mouseMove(v, ecran(b));
        QTest::mouseRelease(v, Qt::LeftButton, {}, ecran(b));
    }

    // The transformation as the pupil reads it on screen: the red line, the two
    // points of the vector, or the centre O with the angle and its sense indicator,
    // or the ratio. `motSA` and `motSC` are the words of the instruction that tell
    // a reflection and a half-turn.
    template <class Question>
    void lireTransformation(Question &q, const QString &motSA, const QString &motSC) const
    {
        const QString t = cadre().texteConsigne();
        const geom::Grille &g = grille();
        if (t.contains(motSA)) {
            q.code = geom::CodeTransfo::SA;
            const QString d = g.nomsDroitesE().value(0);
            q.axe = {geom::Grille::getCoeffDirecteurDroiteEquation(d), geom::Grille::getOrdonneeDroiteEquation(d),
                     geom::Grille::getVerticalDroiteEquation(d)};
        } else if (t.contains(QStringLiteral("translation"))) {
            q.code = geom::CodeTransfo::T;
            const auto m = QRegularExpression(QStringLiteral("transforme (\\w) en (\\w)\\.$")).match(t);
            q.lettreP = m.captured(1);
            q.lettreQ = m.captured(2);
            q.depart = g.getCoordoPoint(q.lettreP).toPoint();
            q.arrivee = g.getCoordoPoint(q.lettreQ).toPoint();
        } else {
            q.centre = g.getCoordoPoint(QStringLiteral("O")).toPoint();
            if (t.contains(motSC)) {
                q.code = geom::CodeTransfo::SC;
            } else if (t.contains(QStringLiteral("rotation"))) {
                q.code = geom::CodeTransfo::R;
                q.angle = QRegularExpression(QStringLiteral("d’angle (\\d+)°")).match(t).captured(1).toDouble();
                const platform::SymbolPart *sens = cadre().consigne()->part(QStringLiteral("sensRotation"));
                if (q.angle != 180 && sens->isVisible() && sens->state() == 2)
                    q.angle = -q.angle;
            } else {
                q.code = geom::CodeTransfo::H;
                // Written the French way: "−2,5".
                QString k = QRegularExpression(QStringLiteral("de rapport (−?[0-9,]+)\\.$")).match(t).captured(1);
                q.rapport = k.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
            }
        }
    }

    int flechesAffichees() const
    {
        int n = 0;
        for (QGraphicsItem *i : app.scene()->items())
            if (auto *s = dynamic_cast<platform::Symbol *>(i); s && s->name() == commun::kSymboleFleche && s->isVisible())
                ++n;
        return n;
    }
};

} // namespace essai
