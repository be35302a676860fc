/*
 * Builds the ordered steps that lead from one given point to its image, each pairing strokes in
 * grid coordinates with a French sentence. etapesConstruction picks a builder by the
 * transformation's code; the builder reads the axis, centre, vector, angle or ratio from the
 * Transformation, asks it for the image, and assembles the strokes with the small makers at the
 * top. The image point stands alone in the last step. Nothing is kept between calls, so the result
 * depends on the arguments alone.
 */
#include "exercices/commun/construction.h"

#include "geom/arrondi.h"

#include <QLineF>

#include <cmath>

namespace commun {

namespace {

using geom::CodeTransfo;

// French typography: a narrow no-break space before the colon.
const QString kDeuxPoints = QStringLiteral("\u202F:");

using geom::nombreAffiche;

Trace trait(QPointF de, QPointF a, bool reste = false)
{
    Trace t;
    t.geste = Geste::Trait;
    t.de = de;
    t.a = a;
    t.reste = reste;
    return t;
}

// Starts from trait with reste set, so both arrows of a translation stay on show beside the
// correction.
Trace fleche(QPointF de, QPointF a)
{
    Trace t = trait(de, a, true);
    t.geste = Geste::Fleche;
    return t;
}

Trace egalite(QPointF de, QPointF a, int marques, bool reste = false)
{
    Trace t = trait(de, a, reste);
    t.geste = Geste::Egalite;
    t.marques = marques;
    return t;
}

Trace point(QPointF p)
{
    Trace t;
    t.geste = Geste::Point;
    t.de = p;
    return t;
}

// "3 carreaux vers la droite, 2 vers le bas": the vector counted in squares.
QString enCarreaux(QPointF v)
{
    QStringList parts;
    const auto ajoute = [&parts](double n, const QString &sens) {
        // A zero component adds no words, so a horizontal or vertical move gives one part and a
        // null vector an empty string. The noun goes with the first part written, whichever it is:
        // (0, -1) reads "1 carreau vers le bas".
        if (n == 0)
            return;
        const double a = std::abs(n);
        if (parts.isEmpty())
            parts << nombreAffiche(a) + (a == 1 ? QStringLiteral(" carreau ") : QStringLiteral(" carreaux ")) + sens;
        else
            parts << nombreAffiche(a) + QLatin1Char(' ') + sens;
    };
    ajoute(v.x(), v.x() > 0 ? QStringLiteral("vers la droite") : QStringLiteral("vers la gauche"));
    ajoute(v.y(), v.y() > 0 ? QStringLiteral("vers le haut") : QStringLiteral("vers le bas"));
    return parts.join(QStringLiteral(", "));
}

// "la moitié de la longueur OA", "une fois et demie …", "2,5 fois …".
QString fois(double k)
{
    const double a = std::abs(k);
    // The phrase stops on the letter O on purpose: the caller appends the point's letter straight
    // after it to finish the name of the length, as in OA.
    const QString l = QStringLiteral("la longueur O");
    if (a == 0.5)
        return QStringLiteral("la moitié de ") + l;
    if (a == 1)
        return l;
    if (a == 1.5)
        return QStringLiteral("une fois et demie ") + l;
    return nombreAffiche(a) + QStringLiteral(" fois ") + l;
}

QList<Etape> symetrieAxiale(const geom::Transformation &t, QPointF m, const Noms &n)
{
    const geom::EquationGenerale &d = t.axe();
    // The offset from the axis, counted in normals (alpha, beta); taking it off m gives the foot
    // of the perpendicular. For the axis x + y = 2 and m = (3, 3), e = (6 - 2) / 2 = 2 and the
    // foot is (1, 1). Alpha and beta must not both be zero.
    const double e = (d.alpha * m.x() + d.beta * m.y() - d.gamma) / (d.alpha * d.alpha + d.beta * d.beta);
    const QPointF pied = m - e * QPointF(d.alpha, d.beta);
    const QPointF m1 = t.image(m);
    const QString A = n.lettre, A1 = nomCorrige(n.lettre);
    // A point of the axis is its own image: the perpendicular and the equal lengths would have no
    // extent, so one step says it all.
    if (m1 == m)
        return {{{point(m1)}, A + QStringLiteral(" est sur la droite rouge") + kDeuxPoints +
                                  QStringLiteral(" il est son propre symétrique.")}};
    Trace angle;
    angle.geste = Geste::AngleDroit;
    angle.de = pied;
    angle.a = m;
    return {
        {{trait(m, pied), angle},
         QStringLiteral("On trace la perpendiculaire à la droite rouge qui passe par ") + A + QLatin1Char('.')},
        {{trait(pied, m1), egalite(m, pied, 2), egalite(pied, m1, 2)},
         QStringLiteral("On reporte la même longueur de l’autre côté de la droite.")},
        {{point(m1)}, A1 + QStringLiteral(" est le symétrique de ") + A + QStringLiteral(" par rapport à la droite rouge.")},
    };
}

QList<Etape> symetrieCentrale(const geom::Transformation &t, QPointF m, const Noms &n)
{
    // O is the middle of the segment from m to m1, which is why both halves carry the same double
    // mark.
    const QPointF o = t.centre(), m1 = t.image(m);
    const QString A = n.lettre, A1 = nomCorrige(n.lettre);
    return {
        {{trait(m, o)}, QStringLiteral("On trace la droite qui passe par ") + A + QStringLiteral(" et par O.")},
        {{trait(o, m1), egalite(m, o, 2), egalite(o, m1, 2)},
         QStringLiteral("On reporte la longueur ") + A + QStringLiteral("O de l’autre côté de O.")},
        {{point(m1)}, A1 + QStringLiteral(" est le symétrique de ") + A + QStringLiteral(" par rapport à O") +
                          kDeuxPoints + QStringLiteral(" O est le milieu de [") + A + A1 + QStringLiteral("].")},
    };
}

QList<Etape> translation(const geom::Transformation &t, QPointF m, const Noms &n)
{
    // The first arrow shows the given move from P to Q, the second repeats it from m, so both have
    // the same length and direction.
    const QPointF m1 = t.image(m);
    const QString A = n.lettre, A1 = nomCorrige(n.lettre);
    return {
        {{fleche(t.depart(), t.arrivee())}, QStringLiteral("La translation fait glisser ") + n.lettreP +
                                                QStringLiteral(" jusqu’à ") + n.lettreQ + kDeuxPoints +
                                                QLatin1Char(' ') + enCarreaux(t.vecteur()) + QLatin1Char('.')},
        {{fleche(m, m1)}, QStringLiteral("On trace la même flèche à partir de ") + A + QLatin1Char('.')},
        {{point(m1)}, A1 + QStringLiteral(", au bout de la flèche, est l’image de ") + A + QLatin1Char('.')},
    };
}

QList<Etape> rotation(const geom::Transformation &t, QPointF m, const Noms &n)
{
    const QPointF o = t.centre(), m1 = t.image(m);
    const QString A = n.lettre, A1 = nomCorrige(n.lettre);
    Trace arc;
    arc.geste = Geste::Arc;
    arc.de = o;
    arc.rayon = QLineF(o, m).length();
    // The arc starts at the direction of m seen from O, in degrees, and sweeps by the signed
    // angle. With O at the origin, m = (0, 2) and an angle of -90, it has radius 2, starts at 90
    // and ends at 0, on the image (2, 0).
    arc.depart = std::atan2(m.y() - o.y(), m.x() - o.x()) * 180 / M_PI;
    arc.balayage = t.angle();
    const QString cercle = QStringLiteral(", sur le cercle de centre O qui passe par ") + A + QLatin1Char('.');
    // A half-turn ends on the same point either way round, so its sentence names no sense.
    const QString tour = std::abs(t.angle()) == 180
                             ? QStringLiteral("On fait un demi-tour autour de O") + cercle
                             : QStringLiteral("On tourne de ") + nombreAffiche(std::abs(t.angle())) +
                                   QStringLiteral("° autour de O, dans le sens indiqué") + cercle;
    return {
        {{trait(o, m)}, QStringLiteral("On trace le segment [O") + A + QStringLiteral("].")},
        {{arc}, tour},
        {{trait(o, m1), egalite(o, m, 1), egalite(o, m1, 1)},
         A1 + QStringLiteral(" est sur ce cercle") + kDeuxPoints + QStringLiteral(" O") + A1 + QStringLiteral(" = O") +
             A + QLatin1Char('.')},
        {{point(m1)}, A1 + QStringLiteral(" est l’image de ") + A + QStringLiteral(" par la rotation.")},
    };
}

QList<Etape> homothetie(const geom::Transformation &t, QPointF m, const Noms &n)
{
    const QPointF o = t.centre(), m1 = t.image(m);
    const double k = t.rapport();
    const QString A = n.lettre, A1 = nomCorrige(n.lettre);
    const QPointF u = m - o; // one length OA along the line, towards A
    // The line through O, A and A1, half a square past the outermost of the three.
    const double longueur = QLineF(o, m).length();
    // Positions on the line are counted in lengths OA, so half a square becomes 0.5 / OA. When the
    // point lies on O the margin is zero, which avoids the division.
    const double marge = longueur > 0 ? 0.5 / longueur : 0;
    // 0 stands for O, 1 for A and k for the image. With k = -2 and OA = 2 the margin is 0.25 and
    // the line runs from -2.25 to 1.25.
    const double bas = std::min({0.0, 1.0, k}) - marge, haut = std::max({0.0, 1.0, k}) + marge;
    Etape droite{{trait(o + bas * u, o + haut * u, true)},
                 QStringLiteral("On trace la droite (O") + A + QStringLiteral(").")};
    // OA laid off from O, once per whole unit of the ratio, then its half, on A's side
    // of O for a positive ratio and on the other side for a negative one.
    Etape report;
    const double sens = k > 0 ? 1 : -1;
    const int entiers = int(std::floor(std::abs(k)));
    for (int i = 0; i < entiers; ++i)
        report.traces << egalite(o + sens * i * u, o + sens * (i + 1) * u, 1, true);
    // What is left after the whole lengths is drawn as exactly one half, with two strokes instead
    // of one, which suits ratios that are multiples of 0.5. For k = -2.5, two full lengths go from
    // 0 to -1 and from -1 to -2, then the half from -2 to -2.5.
    if (std::abs(k) > entiers)
        report.traces << egalite(o + sens * entiers * u, o + sens * (entiers + 0.5) * u, 2, true);
    // The dashed line from O to the image goes in front of the marks in the list, although it is
    // added after them.
    report.traces.prepend(trait(o, m1));
    report.phrase = QStringLiteral("On reporte ") + fois(k) + A +
                    (k > 0 ? QStringLiteral(" à partir de O, du même côté que ") + A
                           : QStringLiteral(" de l’autre côté de O")) +
                    QLatin1Char('.');
    return {
        droite,
        report,
        {{point(m1)}, A1 + QStringLiteral(" est l’image de ") + A + QStringLiteral(" par l’homothétie de rapport ") +
                          nombreAffiche(k) + QLatin1Char('.')},
    };
}

} // namespace

QString nomCorrige(const QString &lettre)
{
    return lettre + QChar(0x2081);
}

// The given point is passed on unrounded and unchecked. A code outside the five cases gives an
// empty list, so a caller should not assume that there is a last step.
QList<Etape> etapesConstruction(const geom::Transformation &t, QPointF donne, const Noms &noms)
{
    switch (t.code()) {
    case CodeTransfo::SA: return symetrieAxiale(t, donne, noms);
    case CodeTransfo::SC: return symetrieCentrale(t, donne, noms);
    case CodeTransfo::T: return translation(t, donne, noms);
    case CodeTransfo::R: return rotation(t, donne, noms);
    case CodeTransfo::H: return homothetie(t, donne, noms);
    }
    return {};
}

} // namespace commun
