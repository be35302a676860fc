/*
 * Turns the geometry of a tiling into French phrases and attaches them to the drawn motifs as
 * keyboard focus data. Outlines go through coins before their sides are compared, so shapes and
 * neighbours are judged on real corners, not on every point in the data. descriptionMotif joins
 * the shape from formeLue to the numbers from voisins, and motifsAuClavier gives the result to
 * platform::setFocusable; lieuLu separately places a lettered point. The only state kept between
 * calls is the cache of finished descriptions.
 */
#include "exercices/pavage/clavierpavage.h"

#include "exercices/pavage/pavage.h"
#include "exercices/pavage/pavagedonnees.h"
#include "platform/keyboardfocus.h"

#include <QLineF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace pavage {

namespace {

// The tilings' data are rounded to hundredths of a unit of a 500 x 680 board.
constexpr double kTolerance = 0.5;

// The corners of an outline: closed once, with no corner on a straight side.
QPolygonF coins(const QPolygonF &p)
{
    QPolygonF c = p;
    if (c.size() > 1 && QLineF(c.first(), c.last()).length() < kTolerance)
        c.removeLast();
    // Each removal changes the neighbours' sides, so the scan restarts until nothing goes. It
    // stops at three corners, leaving at least a triangle.
    for (bool retire = true; retire && c.size() > 3;) {
        retire = false;
        for (int i = 0; i < c.size(); ++i) {
            const QPointF a = c[(i + c.size() - 1) % c.size()], b = c[i], d = c[(i + 1) % c.size()];
            const QPointF u = b - a, v = d - b;
            const double croix = u.x() * v.y() - u.y() * v.x();
            // The cross product over both lengths is the sine of the turn: under 0.001 the corner
            // is flat. A repeated point gives a zero side, 0 <= 0, and goes too.
            if (std::abs(croix) <= 1e-3 * std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y())) {
                c.remove(i);
                retire = true;
                break;
            }
        }
    }
    return c;
}

double longueur(QPointF a, QPointF b)
{
    return QLineF(a, b).length();
}

bool egales(double a, double b)
{
    // Relative to the longer length: 100 and 99 count as equal, 100 and 97 do not.
    return std::abs(a - b) <= 0.02 * std::max(a, b);
}

bool paralleles(QPointF u, QPointF v)
{
    // The sine of the angle is at most 0.02, about 1.1°; opposite directions count as parallel.
    return std::abs(u.x() * v.y() - u.y() * v.x()) <= 0.02 * std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y());
}

bool droit(QPointF u, QPointF v)
{
    return std::abs(QPointF::dotProduct(u, v)) <= 0.02 * std::hypot(u.x(), u.y()) * std::hypot(v.x(), v.y());
}

// The distance from p to the segment [a, b].
double distanceAuCote(QPointF p, QPointF a, QPointF b)
{
    const QPointF u = b - a;
    // Clamping keeps the nearest point on the segment: from (-3, 4) to the side (0, 0)-(10, 0), t
    // goes from -0.3 to 0 and the distance is 5. The ends must differ, since the squared length
    // divides.
    const double t = std::clamp(QPointF::dotProduct(p - a, u) / QPointF::dotProduct(u, u), 0.0, 1.0);
    return longueur(p, a + t * u);
}

// "10", "3 et 4", "10, 14 et 15"
QString liste(const QList<int> &n)
{
    QStringList t;
    for (int k : n)
        t << QString::number(k);
    if (t.size() < 2)
        return t.join(QString());
    const QString dernier = t.takeLast();
    return t.join(QStringLiteral(", ")) + QStringLiteral(" et ") + dernier;
}

QPointF centroide(const QPolygonF &p)
{
    double aire = 0;
    QPointF g;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF a = p[i], b = p[(i + 1) % p.size()];
        const double c = a.x() * b.y() - b.x() * a.y();
        aire += c;
        g += c * (a + b);
    }
    // The sum is twice the signed area, hence 3 and not 6; its sign cancels, so either winding
    // works. A 2 x 2 square at the origin gives (24, 24) / (3 * 8) = (1, 1).
    return std::abs(aire) < 1e-9 ? p.boundingRect().center() : g / (3 * aire);
}

} // namespace

const QString &descriptionMotif(int pavage, int n)
{
    // The neighbours are found side against side, over every motif: worked out
    // once for each tiling, whose data never change, not at each question.
    static std::map<std::pair<int, int>, QString> faites;
    // Insertions into a std::map leave its other entries in place, so references returned earlier
    // stay valid. An unknown motif keeps an empty string.
    auto [ici, neuve] = faites.try_emplace({pavage, n});
    if (neuve)
        ici->second = descriptionMotif(donneesPavage(pavage), n);
    return ici->second;
}

void motifsAuClavier(DessinPavage &dessin, std::function<int()> choisi)
{
    for (int n = 1; n <= dessin.nombreMotifs(); ++n) {
        Motif *m = dessin.motif(n);
        if (!m)
            continue;
        platform::Focusable f;
        f.name = [n] { return QStringLiteral("Motif %1").arg(n); };
        f.description = [description = descriptionMotif(dessin.numero(), n)] { return description; };
        f.role = QAccessible::RadioButton;
        // Asked again at each call, so the state follows the current choice.
        f.checked = [choisi, n] { return choisi() == n; };
        // A key press emits the motif's own signal, so whatever is connected to touche answers it.
        // The captured pointer requires the motif to be alive.
        f.press = [m] { emit m->touche(m->numero()); };
        f.enterThenDefault = true;
        f.ring = [m] { return m->mapToScene(m->shape()); };
        f.group = QStringLiteral("motifs");
        platform::setFocusable(m, std::move(f));
    }
}

QString formeLue(const QPolygonF &contour)
{
    const QPolygonF c = coins(contour);
    const int n = int(c.size());
    QList<QPointF> cotes;
    for (int i = 0; i < n; ++i)
        cotes << c[(i + 1) % n] - c[i];
    const auto l = [&](int i) { return std::hypot(cotes[i].x(), cotes[i].y()); };
    bool memesCotes = true;
    // Measured against the first side only, so small differences do not add up round the outline.
    for (int i = 1; i < n; ++i)
        memesCotes = memesCotes && egales(l(i), l(0));
    switch (n) {
    case 3: {
        if (memesCotes)
            return QStringLiteral("triangle équilatéral");
        const bool rectangle = droit(cotes[0], cotes[1]) || droit(cotes[1], cotes[2]) || droit(cotes[2], cotes[0]);
        // All three pairs are tested, since the equal sides may start at any corner.
        const bool isocele = egales(l(0), l(1)) || egales(l(1), l(2)) || egales(l(2), l(0));
        if (rectangle)
            return isocele ? QStringLiteral("triangle rectangle isocèle") : QStringLiteral("triangle rectangle");
        return isocele ? QStringLiteral("triangle isocèle") : QStringLiteral("triangle");
    }
    case 4: {
        // Three right angles are enough: the fourth follows from the angle sum.
        const bool angleDroits = droit(cotes[0], cotes[1]) && droit(cotes[1], cotes[2]) && droit(cotes[2], cotes[3]);
        // Special shapes are tested before general ones, or a square would be read as a rectangle.
        if (memesCotes)
            return angleDroits ? QStringLiteral("carré") : QStringLiteral("losange");
        if (angleDroits)
            return QStringLiteral("rectangle");
        const bool p02 = paralleles(cotes[0], cotes[2]), p13 = paralleles(cotes[1], cotes[3]);
        if (p02 && p13)
            return QStringLiteral("parallélogramme");
        return p02 || p13 ? QStringLiteral("trapèze") : QStringLiteral("quadrilatère");
    }
    case 5: return QStringLiteral("pentagone");
    case 6: return QStringLiteral("hexagone");
    case 8: return QStringLiteral("octogone");
    default: return QStringLiteral("polygone à %1 côtés").arg(n);
    }
}

QList<int> voisins(const DonneesPavage &d, int n)
{
    const MotifDonnees *m = d.motif(n);
    if (!m)
        return {};
    const QPolygonF a = coins(m->polygone);
    QList<int> out;
    for (const MotifDonnees &autre : d.motifs) {
        if (autre.numero == n)
            continue;
        const QPolygonF b = coins(autre.polygone);
        bool touche = false;
        // A side of one lies along a side of the other over more than a point.
        for (int i = 0; i < a.size() && !touche; ++i)
            for (int j = 0; j < b.size() && !touche; ++j) {
                const QPointF p = a[i], q = a[(i + 1) % a.size()], r = b[j], s = b[(j + 1) % b.size()];
                // Two overlapping parallel sides have at least one end lying on the other, so
                // pairs with no end nearby are dropped early.
                if (distanceAuCote(r, p, q) > kTolerance && distanceAuCote(s, p, q) > kTolerance &&
                    distanceAuCote(p, r, s) > kTolerance && distanceAuCote(q, r, s) > kTolerance)
                    continue;
                if (!paralleles(q - p, s - r))
                    continue;
                // The overlap along the side of the first.
                const QPointF u = (q - p) / longueur(p, q);
                // Positions of r and s along the first side, from p. With a side of 100, t0 = 140
                // and t1 = 40, the overlap runs from 40 to 100, so 60 units.
                const double t0 = QPointF::dotProduct(r - p, u), t1 = QPointF::dotProduct(s - p, u);
                const double debut = std::max(0.0, std::min(t0, t1)), fin = std::min(longueur(p, q), std::max(t0, t1));
                // Sides meeting end to end overlap by 0 and fail the first test. The second needs
                // both on one line; the side is extended far both ways because r may lie past its
                // ends.
                touche = fin - debut > 2 * kTolerance && distanceAuCote(r, p - 1e6 * u, q + 1e6 * u) <= kTolerance;
            }
        if (touche)
            out << autre.numero;
    }
    std::sort(out.begin(), out.end());
    return out;
}

QString descriptionMotif(const DonneesPavage &d, int n)
{
    const MotifDonnees *m = d.motif(n);
    if (!m)
        return {};
    const QList<int> v = voisins(d, n);
    QString t = formeLue(m->polygone);
    if (!v.isEmpty())
        t += (v.size() == 1 ? QStringLiteral(", voisin du motif ") : QStringLiteral(", voisin des motifs ")) + liste(v);
    return t;
}

QString lieuLu(const DonneesPavage &d, const PointDonnees &p)
{
    QList<int> sommets, cotes;
    for (const MotifDonnees &m : d.motifs) {
        const QPolygonF c = coins(m.polygone);
        bool sommet = false, cote = false;
        for (int i = 0; i < c.size(); ++i) {
            sommet = sommet || longueur(c[i], p.position) <= kTolerance;
            cote = cote || distanceAuCote(p.position, c[i], c[(i + 1) % c.size()]) <= kTolerance;
        }
        // A corner also lies on its two sides, so it is tested first and each motif enters one
        // list at most.
        if (sommet)
            sommets << m.numero;
        else if (cote)
            cotes << m.numero;
    }
    const QString de = QStringLiteral(" du motif ");
    if (!sommets.isEmpty()) {
        // A corner of one motif may fall along another's side: with 3 in sommets and 4 in cotes,
        // both are named as sharing it.
        QList<int> tous = sommets + cotes;
        std::sort(tous.begin(), tous.end());
        return tous.size() == 1 ? QStringLiteral("sommet") + de + liste(tous)
                                : QStringLiteral("sommet commun aux motifs ") + liste(tous);
    }
    if (cotes.size() == 1)
        return QStringLiteral("sur un côté") + de + liste(cotes);
    if (cotes.size() >= 2)
        return QStringLiteral("sur le côté commun aux motifs ") + liste(cotes);
    // Reached only when the point is on no outline, so at most its inside remains to be tested.
    for (const MotifDonnees &m : d.motifs)
        if (m.polygone.containsPoint(p.position, Qt::OddEvenFill)) {
            const bool centre = longueur(centroide(coins(m.polygone)), p.position) <= 2 * kTolerance;
            return (centre ? QStringLiteral("centre du motif ") : QStringLiteral("dans le motif ")) + QString::number(m.numero);
        }
    // Off the patch (on the faint motifs past its edge): by the nearest motif.
    int proche = 0;
    // While proche is 0 the first side is taken whatever its distance; later ones must be strictly
    // nearer, so ties keep the earlier motif.
    double distance = 0;
    for (const MotifDonnees &m : d.motifs) {
        const QPolygonF c = coins(m.polygone);
        for (int i = 0; i < c.size(); ++i)
            if (const double e = distanceAuCote(p.position, c[i], c[(i + 1) % c.size()]); proche == 0 || e < distance)
                proche = m.numero, distance = e;
    }
    return proche ? QStringLiteral("hors du pavage, près du motif %1").arg(proche) : QString();
}

} // namespace pavage
