#include "exercices/pavage/erreurspavage.h"

#include "exercices/pavage/pavagedonnees.h"

#include <QLineF>

#include <algorithm>
#include <cmath>
#include <vector>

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

// One way of making a mistake on this question: the transformation made instead
// and what the pupil is told.
struct Faite {
    Transformation t;
    QString phrase;
};

using Meprise = std::vector<Faite> (*)(const QuestionPavage &);

Transformation axe(const QuestionPavage &q, const QString &a, const QString &b)
{
    return Transformation::symetrieAxiale(geom::EquationGenerale::parDeuxPoints(position(q, a), position(q, b)));
}

// The mistakes, in a teacher's order: the reverse reading (the wrong sense, the
// translation backwards), then another transformation with the same element.
const std::vector<Meprise> &meprises()
{
    static const std::vector<Meprise> m{
        [](const QuestionPavage &q) -> std::vector<Faite> {
            if (q.code != CodeTransfo::R || q.sens == 0)
                return {};
            return {{rotationEcran(position(q, q.c), -angleEcran(q)), QStringLiteral("Tu as tourné dans le mauvais sens.")}};
        },
        [](const QuestionPavage &q) -> std::vector<Faite> {
            if (q.code != CodeTransfo::T)
                return {};
            return {{Transformation::translation(position(q, vers(q)), position(q, de(q))),
                     QStringLiteral("Tu as fait la translation à l’envers\u202F: elle transforme %1 en %2, pas %2 en %1.")
                         .arg(de(q), vers(q))}};
        },
        // Two thirds of the turn: 60° in the sense shown for 120°.
        [](const QuestionPavage &q) -> std::vector<Faite> {
            if (q.code != CodeTransfo::R || q.angle != 120)
                return {};
            return {{rotationEcran(position(q, q.c), angleEcran(q) / 2),
                     QStringLiteral("Tu as tourné de 60° au lieu de 120°.")}};
        },
        [](const QuestionPavage &q) -> std::vector<Faite> {
            if (q.code != CodeTransfo::SA)
                return {};
            std::vector<Faite> f;
            for (const QString &c : {q.p, q.q})
                f.push_back({Transformation::symetrieCentrale(position(q, c)),
                             QStringLiteral("Tu as fait la symétrie de centre %1 au lieu de la symétrie d’axe (%2%3).")
                                 .arg(c, q.p, q.q)});
            return f;
        },
        // The motif slid along the axis, either way.
        [](const QuestionPavage &q) -> std::vector<Faite> {
            if (q.code != CodeTransfo::SA)
                return {};
            const QString phrase =
                QStringLiteral("Tu as fait glisser le motif le long de (%1%2) au lieu de la symétrie d’axe (%1%2).")
                    .arg(q.p, q.q);
            return {{Transformation::translation(position(q, q.p), position(q, q.q)), phrase},
                    {Transformation::translation(position(q, q.q), position(q, q.p)), phrase}};
        },
        [](const QuestionPavage &q) -> std::vector<Faite> {
            if (q.code != CodeTransfo::T)
                return {};
            return {{axe(q, q.p, q.q),
                     QStringLiteral("Tu as fait la symétrie d’axe (%1%2) au lieu de la translation.").arg(de(q), vers(q))}};
        },
        [](const QuestionPavage &q) -> std::vector<Faite> {
            if (q.code != CodeTransfo::R || q.angle == 180)
                return {};
            return {{Transformation::symetrieCentrale(position(q, q.c)),
                     QStringLiteral("Tu as fait la symétrie de centre %1 au lieu de la rotation de %2°.")
                         .arg(q.c)
                         .arg(q.angle)}};
        },
        // A reflection in a line through the centre, for each lettered point the
        // line can be drawn through.
        [](const QuestionPavage &q) -> std::vector<Faite> {
            if (q.code != CodeTransfo::SC)
                return {};
            std::vector<Faite> f;
            for (const PointDonnees &x : donneesPavage(q.pavage).points)
                if (x.lettre != q.c)
                    f.push_back({axe(q, q.c, x.lettre),
                                 QStringLiteral("Tu as fait la symétrie d’axe (%1%2) au lieu de la symétrie de centre %1.")
                                     .arg(q.c, x.lettre)});
            return f;
        },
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
        return QStringLiteral("Tu as touché le motif %1 lui-même\u202F: il faut toucher son image.").arg(q.donne);
    for (Meprise m : meprises())
        for (const Faite &f : m(q))
            if (motifImage(q.pavage, q.donne, f.t) == choisi)
                return f.phrase;
    return std::nullopt;
}

} // namespace pavage
