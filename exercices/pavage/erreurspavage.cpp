#include "exercices/pavage/erreurspavage.h"

#include "exercices/pavage/pavagedonnees.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <functional>

namespace pavage {

namespace {

using geom::Transformation;

QPointF position(const QuestionPavage &q, const QString &lettre)
{
    const PointDonnees *p = donneesPavage(q.pavage).point(lettre);
    return p ? p->position : QPointF();
}

// The screen's y axis points down: a turn counterclockwise on the screen is a
// clockwise one in the tiling's coordinates.
Transformation rotationEcran(QPointF centre, double degres)
{
    return Transformation::rotation(centre, -degres);
}

bool avant(const QuestionPavage &q)
{
    return q.lecture == Lecture::Avant;
}

// The translation's points as the instruction reads them: from `de` to `vers`.
QString de(const QuestionPavage &q)
{
    return avant(q) ? q.p : q.q;
}
QString vers(const QuestionPavage &q)
{
    return avant(q) ? q.q : q.p;
}

// The signed angle of the question's rotation, counterclockwise on the screen.
double angleEcran(const QuestionPavage &q)
{
    return q.sens == 2 ? -q.angle : q.angle;
}

// One mistake: the transformation it makes instead (none when it does not apply
// to this question) and what the pupil is told.
struct Meprise {
    std::function<std::optional<Transformation>(const QuestionPavage &)> faite;
    std::function<QString(const QuestionPavage &)> phrase;
};

const std::vector<Meprise> &meprises()
{
    static const std::vector<Meprise> m{
        {[](const QuestionPavage &q) -> std::optional<Transformation> {
             if (q.code != CodeTransfo::R || q.sens == 0)
                 return std::nullopt;
             return rotationEcran(position(q, q.c), -angleEcran(q));
         },
         [](const QuestionPavage &) { return QStringLiteral("Tu as tourné dans le mauvais sens."); }},
        {[](const QuestionPavage &q) -> std::optional<Transformation> {
             if (q.code != CodeTransfo::T)
                 return std::nullopt;
             return Transformation::translation(position(q, vers(q)), position(q, de(q)));
         },
         [](const QuestionPavage &q) {
             return QStringLiteral("Tu as fait la translation à l'envers : elle transforme %1 en %2, pas %2 en %1.")
                 .arg(de(q), vers(q));
         }},
        {[](const QuestionPavage &q) -> std::optional<Transformation> {
             if (q.code != CodeTransfo::SA)
                 return std::nullopt;
             return Transformation::symetrieCentrale(position(q, q.p));
         },
         [](const QuestionPavage &q) {
             return QStringLiteral("Tu as fait un demi-tour autour de %1 au lieu de la symétrie d'axe (%2%3).")
                 .arg(q.p, q.p, q.q);
         }},
        {[](const QuestionPavage &q) -> std::optional<Transformation> {
             if (q.code != CodeTransfo::SA)
                 return std::nullopt;
             return Transformation::symetrieCentrale(position(q, q.q));
         },
         [](const QuestionPavage &q) {
             return QStringLiteral("Tu as fait un demi-tour autour de %1 au lieu de la symétrie d'axe (%2%3).")
                 .arg(q.q, q.p, q.q);
         }},
        {[](const QuestionPavage &q) -> std::optional<Transformation> {
             if (q.code != CodeTransfo::T)
                 return std::nullopt;
             return Transformation::symetrieAxiale(geom::EquationGenerale::parDeuxPoints(position(q, q.p),
                                                                                          position(q, q.q)));
         },
         [](const QuestionPavage &q) {
             return QStringLiteral("Tu as fait la symétrie d'axe (%1%2) au lieu de la translation.").arg(de(q), vers(q));
         }},
        {[](const QuestionPavage &q) -> std::optional<Transformation> {
             if (q.code != CodeTransfo::R || q.angle == 180)
                 return std::nullopt;
             return Transformation::symetrieCentrale(position(q, q.c));
         },
         [](const QuestionPavage &q) {
             return QStringLiteral("Tu as fait un demi-tour autour de %1 au lieu d'une rotation de %2°.")
                 .arg(q.c)
                 .arg(q.angle);
         }},
    };
    return m;
}

} // namespace

Transformation transformationQuestion(const QuestionPavage &q)
{
    switch (q.code) {
    case CodeTransfo::SA:
        return Transformation::symetrieAxiale(geom::EquationGenerale::parDeuxPoints(position(q, q.p), position(q, q.q)));
    case CodeTransfo::T:
        return Transformation::translation(position(q, de(q)), position(q, vers(q)));
    case CodeTransfo::R:
        return rotationEcran(position(q, q.c), angleEcran(q));
    case CodeTransfo::SC:
    case CodeTransfo::H:
        break;
    }
    return Transformation::symetrieCentrale(position(q, q.c));
}

int motifImage(int pavage, int n, const Transformation &t)
{
    const DonneesPavage &d = donneesPavage(pavage);
    const MotifDonnees *donne = d.motif(n);
    if (!donne)
        return 0;
    for (const MotifDonnees &m : d.motifs) {
        if (m.polygone.size() != donne->polygone.size())
            continue;
        // The data are written to a ten-thousandth of a unit; half a unit is far
        // below any motif's side and far above the rounding of the images.
        const bool couvre = std::all_of(donne->polygone.begin(), donne->polygone.end(), [&](QPointF s) {
            const QPointF i = t.imageExacte(s);
            return std::any_of(m.polygone.begin(), m.polygone.end(),
                               [&](QPointF c) { return QLineF(i, c).length() < 0.5; });
        });
        if (couvre)
            return m.numero;
    }
    return 0;
}

ElementQuestion elementQuestion(const QuestionPavage &q)
{
    ElementQuestion e;
    switch (q.code) {
    case CodeTransfo::SA:
        e.forme = ElementQuestion::Forme::Axe;
        e.a = position(q, q.p);
        e.b = position(q, q.q);
        break;
    case CodeTransfo::T:
        e.forme = ElementQuestion::Forme::Vecteur;
        e.a = position(q, de(q));
        e.b = position(q, vers(q));
        break;
    case CodeTransfo::R:
        e.rotation = true;
        e.angle = angleEcran(q);
        [[fallthrough]];
    case CodeTransfo::SC:
    case CodeTransfo::H:
        e.forme = ElementQuestion::Forme::Centre;
        e.a = e.b = position(q, q.c);
        break;
    }
    return e;
}

std::optional<QString> erreurPavage(const QuestionPavage &q, int choisi)
{
    if (choisi == q.solution || choisi <= 0)
        return std::nullopt;
    if (choisi == q.donne)
        return QStringLiteral("Tu as touché le motif %1 lui-même : il faut toucher son image.").arg(q.donne);
    for (const Meprise &m : meprises())
        if (const std::optional<Transformation> t = m.faite(q); t && motifImage(q.pavage, q.donne, *t) == choisi)
            return m.phrase(q);
    return std::nullopt;
}

} // namespace pavage
