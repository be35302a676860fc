/*
 * Turns a question on the grid into French sentences meant to be heard. situationLue says what is
 * given, choosing its opening sentences by the transformation's code and then naming each given
 * point; correctionLue compares the pupil's points with the solutions once they are known. Both
 * collect whole sentences in a list and join them with spaces, so a part that has nothing to say
 * leaves no gap. pointsDeLAxe supplies the two grid points by which a reflection's axis is
 * described.
 */
#include "exercices/commun/lecture.h"

#include "app/clavier.h"
#include "exercices/commun/place.h"
#include "geom/pointclavier.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace commun {

namespace {

// "Point A : 2 ; 3.", "Centre O : 0 ; 0."
QString point(const QString &quoi, const QString &nom, QPointF p)
{
    return quoi + QLatin1Char(' ') + geom::nomParle(nom) + QStringLiteral("\u202F: ") + geom::coordonneesParlees(p) +
           QLatin1Char('.');
}

} // namespace

QString origineLue()
{
    return QStringLiteral("Sur la grille, les coordonnées se comptent en carreaux depuis son centre\u202F: "
                          "l’abscisse vers la droite, l’ordonnée vers le haut.");
}

// Tries every integer point within the bounds and keeps those on the line. For y = x + 3, if the
// zone holds them all, the order is (-2, 1), (-1, 2), (-3, 0), (0, 3): the first two lie at the
// same distance from the centre and the smaller x wins. (-1, 2) and (-3, 0) are only 1.41 from
// (-2, 1), so the pair returned is (-2, 1) and (0, 3).
QList<QPointF> pointsDeLAxe(const geom::DroiteEquation &d, Bornes bornes)
{
    QList<QPointF> sur;
    for (int x = -bornes.xmax; x <= bornes.xmax; ++x)
        for (int y = -bornes.ymax; y <= bornes.ymax; ++y) {
            // For a vertical line, b is its abscissa, not an intercept.
            const bool dessus = d.vertical ? x == d.b : std::abs(d.a * x + d.b - y) < 1e-9;
            if (dessus && dansZone(QPointF(x, y), bornes))
                sur.append(QPointF(x, y));
        }
    // Zero or one point comes back as it is, so a caller must check the size before reading a
    // pair.
    if (sur.size() < 2)
        return sur;
    const auto norme = [](QPointF p) { return std::hypot(p.x(), p.y()); };
    // Sorted by distance from the centre; ties by x, then y, so the choice is the same on every run.
    std::sort(sur.begin(), sur.end(), [&](QPointF a, QPointF b) {
        if (norme(a) != norme(b))
            return norme(a) < norme(b);
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    });
    const QPointF premier = sur.first();
    for (QPointF p : sur)
        if (norme(p - premier) >= 2 - 1e-9)
            return {premier, p};
    // All the points are less than two squares from the first: the last in the order, farthest
    // from the centre, has to do.
    return {premier, sur.last()};
}

QString situationLue(const QuestionGrille &q, Bornes bornes)
{
    QStringList phrases;
    const geom::Transformation &t = q.transfo;
    switch (q.code()) {
    case CodeTransfo::SA: {
        const QList<QPointF> axe = pointsDeLAxe(t.droite(), bornes);
        // An axis without two usable points gets no sentence.
        if (axe.size() == 2)
            phrases << QStringLiteral("La droite rouge passe par les points de coordonnées ") + geom::coordonneesParlees(axe[0]) +
                           QStringLiteral(" et ") + geom::coordonneesParlees(axe[1]) + QLatin1Char('.');
        break;
    }
    case CodeTransfo::T:
        phrases << point(QStringLiteral("Point"), q.lettreP, t.depart())
                << point(QStringLiteral("Point"), q.lettreQ, t.arrivee())
                << QStringLiteral("Le vecteur va de ") + geom::nomParle(q.lettreP) + QStringLiteral(" à ") +
                       geom::nomParle(q.lettreQ) + QLatin1Char('.');
        break;
    case CodeTransfo::SC:
    case CodeTransfo::H: phrases << point(QStringLiteral("Centre"), kO, t.centre()); break;
    case CodeTransfo::R:
        phrases << point(QStringLiteral("Centre"), kO, t.centre());
        // A half-turn has no sense to announce, as etatSens gives 0 for it.
        if (const QString sens = app::sensLu(etatSens(t)); !sens.isEmpty())
            phrases << QStringLiteral("On tourne ") + sens + QLatin1Char('.');
        break;
    }
    for (int i = 0; i < q.nbPoints(); ++i)
        phrases << point(QStringLiteral("Point"), q.lettres[i], q.donnes[i]);
    return phrases.join(QLatin1Char(' '));
}

// Stops at the shorter of the points and the answers, so an incomplete list of answers is read as
// far as it goes.
QString correctionLue(const QuestionGrille &q, const QList<QPointF> &reponses)
{
    QStringList phrases;
    for (int i = 0; i < q.nbPoints() && i < reponses.size(); ++i) {
        const QString image = geom::nomParle(q.image(i));
        if (reponses[i] == q.solutions[i])
            phrases << image + QStringLiteral(" est à sa place, en ") + geom::coordonneesParlees(reponses[i]) + QLatin1Char('.');
        else
            phrases << QStringLiteral("L’image de ") + q.lettres[i] + QStringLiteral(" est en ") +
                           geom::coordonneesParlees(q.solutions[i]) + QStringLiteral("\u202F; ton point ") + image +
                           QStringLiteral(" est en ") + geom::coordonneesParlees(reponses[i]) + QLatin1Char('.');
    }
    return phrases.join(QLatin1Char(' '));
}

} // namespace commun
