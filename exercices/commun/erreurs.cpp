/*
 * Names the mistake behind a wrong answer by comparing it with the points that known mistakes
 * would give. Every code has an ordered table of Ligne entries, each computing its candidate
 * points from a Cas and carrying its sentences; the first entry that matches wins, so the order of
 * a table is part of its meaning. erreurPoint looks up one answer, while erreurFigure first tries
 * a right figure with misplaced names and an exchange of two points, then a single entry that
 * explains all the wrong points. The phrases functions list the sentences from the same tables and
 * helpers.
 */
#include "exercices/commun/erreurs.h"

#include "geom/arrondi.h"

#include <algorithm>
#include <cmath>

namespace commun {

namespace {

using geom::CodeTransfo;
using geom::Transformation;

// One image point to explain: the question's transformation, the given point and
// where its image point waited before the pupil dragged it.
struct Cas {
    // Held by reference: a Cas serves during one lookup and must not outlive the transformation it
    // was made from.
    const Transformation &t;
    QPointF donne;
    // Left empty when the starting place is unknown; nonDeplace then has no candidate and cannot
    // match.
    std::optional<QPointF> depart;

    QPointF o() const { return t.centre(); }
    QPointF d() const { return donne - t.centre(); } // the given point seen from O
};

using Images = QList<QPointF> (*)(const Cas &);

// One known mistake and what the pupil is told: `phrase` of one point;
// `plusieurs` of every point of a figure; `seul` follows "Seul le point B' n'est
// pas à sa place : ", `nommes` follows "Les points B' et C' ne sont pas à leur
// place : ". Empty, they are made from the sentence above them (lowercased,
// without its full stop).
struct Ligne {
    // A plain function pointer, so the lambdas of the tables capture nothing and draw all they
    // need from the Cas. The list is empty when the mistake makes no sense for this question, and
    // holds several points when the mistake can land in several places.
    Images images;
    QString phrase;
    QString plusieurs = {};
    QString seul = {};
    QString nommes = {};
};

// Candidates that are computed go through the same rounding helper on both coordinates, because
// egal accepts no tolerance and a stray last digit would hide a match.
QPointF arrondi(QPointF p)
{
    return {geom::arrondiDixieme(p.x()), geom::arrondiDixieme(p.y())};
}

// Compares exactly, whereas QPointF's own == is approximate.
bool egal(QPointF a, QPointF b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// The answer of an entry that does not apply: with no candidate, fait returns false.
QList<QPointF> aucun()
{
    return {};
}

// --- What every code shares. ----------------------------------------------------

// Validated where the image point waited: first, whatever else lands there.
Ligne nonDeplace()
{
    return {[](const Cas &c) { return c.depart ? QList<QPointF>{*c.depart} : aucun(); },
            QStringLiteral("Tu as validé sans déplacer le point image."),
            QStringLiteral("Tu as validé sans déplacer les points images."),
            QStringLiteral("tu ne l’as pas déplacé"), QStringLiteral("tu ne les as pas déplacés")};
}

Ligne surPlace()
{
    return {[](const Cas &c) { return QList<QPointF>{c.donne}; },
            QStringLiteral("Tu as posé le point sur celui dont il doit être l’image."),
            QStringLiteral("Tu as posé chaque point sur celui dont il doit être l’image."),
            QStringLiteral("tu l’as posé sur celui dont il doit être l’image"),
            QStringLiteral("tu les as posés sur ceux dont ils doivent être les images")};
}

// The half-turn's "stopped at the centre", which a dilation of ratio -1 names alike.
Ligne surOArrete(Images images)
{
    // The candidates are a parameter because the two users differ: tableSC offers O in every case,
    // tableH only when the ratio is -1.
    return {images, QStringLiteral("Tu as placé le point sur O\u202F: continue aussi loin de l’autre côté de O."),
            QStringLiteral("Tu as placé les points sur O\u202F: continue aussi loin de l’autre côté de O."),
            QStringLiteral("tu l’as placé sur O au lieu de continuer aussi loin de l’autre côté"),
            QStringLiteral("tu les as placés sur O au lieu de continuer aussi loin de l’autre côté")};
}

QList<QPointF> centre(const Cas &c)
{
    return {c.o()};
}

Ligne presque()
{
    // Offers the eight neighbours of the right image, diagonals included. Around (2, 1) they run
    // from (1, 0) to (3, 2). The tables put this entry last, since a precise mistake often lands
    // on one of these squares too and deserves its own sentence.
    return {[](const Cas &c) {
                const QPointF juste = c.t.image(c.donne);
                QList<QPointF> autour;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (dx != 0 || dy != 0)
                            autour.append(juste + QPointF(dx, dy));
                return autour;
            },
            QStringLiteral("Presque\u202F: ton point est à un carreau de la bonne place."),
            QStringLiteral("Presque\u202F: tes points sont chacun à un carreau de leur place."),
            QStringLiteral("il en est à un carreau"), QStringLiteral("ils en sont chacun à un carreau")};
}

// The candidate comes out of the same image() call as the right answer, so both are computed alike
// before the exact comparison.
QList<QPointF> tourne(const Cas &c, double angle)
{
    return {Transformation::rotation(c.o(), angle).image(c.donne)};
}

// A ratio of 0 gives O and a ratio of 1 the given point; earlier entries of tableH already name
// those two places.
QList<QPointF> dilate(const Cas &c, double rapport)
{
    return {Transformation::homothetie(c.o(), rapport).image(c.donne)};
}

// --- One table per code, in the order a teacher names the mistakes. -------------

QList<Ligne> tableSA()
{
    return {
        nonDeplace(),
        surPlace(),
        // Along the point's row to the axis and as far again: the distance taken
        // horizontally. No such point when the axis is horizontal itself.
        {[](const Cas &c) {
             // Crosses the axis along the row of the point, then goes as far again. For the axis x
             // + y = 2 and the point (3, 1), x0 = (2 - 1) / 1 = 1 and the candidate is (-1, 1),
             // while the true image is (1, -1).
             const auto [a, b, g] = c.t.axe();
             if (a == 0)
                 return aucun();
             const double x0 = (g - b * c.donne.y()) / a;
             return QList<QPointF>{arrondi({2 * x0 - c.donne.x(), c.donne.y()})};
         },
         QStringLiteral("Tu as reporté la distance à l’horizontale, et non perpendiculairement à la droite."),
         QStringLiteral("Tu as reporté les distances à l’horizontale, et non perpendiculairement à la droite.")},
        {[](const Cas &c) {
             // The same idea along the column, which a vertical axis never meets, hence the test
             // on b. For x + y = 2 and (3, 1), y0 = -1 and the candidate is (3, -3).
             const auto [a, b, g] = c.t.axe();
             if (b == 0)
                 return aucun();
             const double y0 = (g - a * c.donne.x()) / b;
             return QList<QPointF>{arrondi({c.donne.x(), 2 * y0 - c.donne.y()})};
         },
         QStringLiteral("Tu as reporté la distance à la verticale, et non perpendiculairement à la droite."),
         QStringLiteral("Tu as reporté les distances à la verticale, et non perpendiculairement à la droite.")},
        // The foot of the perpendicular (a half-turn about it is the same point).
        {[](const Cas &c) { return QList<QPointF>{arrondi((c.donne + c.t.imageExacte(c.donne)) / 2)}; },
         QStringLiteral("Tu as placé le point sur la droite\u202F: continue aussi loin de l’autre côté."),
         QStringLiteral("Tu as placé les points sur la droite\u202F: continue aussi loin de l’autre côté."),
         QStringLiteral("tu l’as placé sur la droite au lieu de continuer aussi loin de l’autre côté"),
         QStringLiteral("tu les as placés sur la droite au lieu de continuer aussi loin de l’autre côté")},
        presque(),
    };
}

// Several entries can share a point, and then the order chooses the sentence. With O at the origin
// and the point (2, 2), the reflection in the vertical line and the quarter turn by 90 both give
// (-2, 2): the reflection is named because it comes first.
QList<Ligne> tableSC()
{
    return {
        nonDeplace(),
        surPlace(),
        surOArrete(centre),
        // From O through the point and as far again beyond it: 2L - O.
        {[](const Cas &c) { return QList<QPointF>{c.donne + c.d()}; },
         QStringLiteral("Tu as continué au-delà du point au lieu de passer de l’autre côté de O."),
         QStringLiteral("Tu as continué au-delà des points au lieu de passer de l’autre côté de O.")},
        {[](const Cas &c) { return QList<QPointF>{{2 * c.o().x() - c.donne.x(), c.donne.y()}}; },
         QStringLiteral("Tu as fait la symétrie par rapport à la droite verticale passant par O.")},
        {[](const Cas &c) { return QList<QPointF>{{c.donne.x(), 2 * c.o().y() - c.donne.y()}}; },
         QStringLiteral("Tu as fait la symétrie par rapport à la droite horizontale passant par O.")},
        {[](const Cas &c) { return tourne(c, 90) + tourne(c, -90); },
         QStringLiteral("Tu as fait un quart de tour autour de O au lieu d’un demi-tour.")},
        presque(),
    };
}

// For the vector (3, -2) applied at the origin, the entries after the first two give (-3, 2) for
// the reversed move, (-2, 3) for the exchange, (-3, -2) and (3, 2) for one component reversed, (3,
// 0) and (0, -2) for one forgotten, then the point Q itself. With a zero component some of them
// coincide: for (0, 2), forgetting the vertical move leaves the point on its original, which
// surPlace names first.
QList<Ligne> tableT()
{
    return {
        nonDeplace(),
        surPlace(),
        {[](const Cas &c) { return QList<QPointF>{arrondi(c.donne - c.t.vecteur())}; },
         QStringLiteral("Tu as fait la translation à l’envers, dans le mauvais sens.")},
        {[](const Cas &c) {
             const QPointF v = c.t.vecteur();
             return QList<QPointF>{arrondi(c.donne + QPointF(v.y(), v.x()))};
         },
         QStringLiteral("Tu as échangé le déplacement horizontal et le déplacement vertical.")},
        {[](const Cas &c) { return QList<QPointF>{c.donne + QPointF(-c.t.vecteur().x(), c.t.vecteur().y())}; },
         QStringLiteral("Tu as fait le déplacement horizontal dans le mauvais sens.")},
        {[](const Cas &c) { return QList<QPointF>{c.donne + QPointF(c.t.vecteur().x(), -c.t.vecteur().y())}; },
         QStringLiteral("Tu as fait le déplacement vertical dans le mauvais sens.")},
        {[](const Cas &c) { return QList<QPointF>{c.donne + QPointF(c.t.vecteur().x(), 0)}; },
         QStringLiteral("Tu as oublié le déplacement vertical.")},
        {[](const Cas &c) { return QList<QPointF>{c.donne + QPointF(0, c.t.vecteur().y())}; },
         QStringLiteral("Tu as oublié le déplacement horizontal.")},
        {[](const Cas &c) { return QList<QPointF>{c.t.arrivee()}; },
         QStringLiteral("Tu as placé l’image à l’arrivée du déplacement donné\u202F: refais ce déplacement en partant du point."),
         QStringLiteral("Tu as placé les images à l’arrivée du déplacement donné\u202F: refais ce déplacement en partant de chaque point."),
         QStringLiteral("tu l’as placé à l’arrivée du déplacement donné au lieu de refaire ce déplacement depuis la figure"),
         QStringLiteral("tu les as placés à l’arrivée du déplacement donné au lieu de refaire ce déplacement depuis la figure")},
        presque(),
    };
}

QList<Ligne> tableR()
{
    return {
        nonDeplace(),
        surPlace(),
        // Three quarters in the sense shown, stopped after one: the same point as
        // the wrong sense, but not the gesture.
        {[](const Cas &c) {
             // Dividing by 3 keeps the sign, so 270 gives 90 and -270 gives -90. A turn of 270 the
             // wrong way, by -270, ends on the same point as 90, so this entry must stay ahead of
             // the wrong-sense one or its sentence would not come up.
             return std::abs(c.t.angle()) == 270 ? tourne(c, c.t.angle() / 3) : aucun();
         },
         QStringLiteral("Tu as tourné dans le bon sens, mais d’un quart de tour seulement au lieu de trois."), {},
         QStringLiteral("tu l’as tourné dans le bon sens, mais d’un quart de tour seulement au lieu de trois"),
         QStringLiteral("tu les as tournés dans le bon sens, mais d’un quart de tour seulement au lieu de trois")},
        {[](const Cas &c) { return tourne(c, -c.t.angle()); }, QStringLiteral("Tu as tourné dans le mauvais sens.")},
        {[](const Cas &c) { return std::abs(c.t.angle()) == 90 ? tourne(c, 180) : aucun(); },
         QStringLiteral("Tu as fait un demi-tour au lieu d’un quart de tour.")},
        {[](const Cas &c) { return std::abs(c.t.angle()) == 270 ? tourne(c, 180) : aucun(); },
         QStringLiteral("Tu as fait un demi-tour au lieu de trois quarts de tour.")},
        {[](const Cas &c) { return std::abs(c.t.angle()) == 180 ? tourne(c, 90) + tourne(c, -90) : aucun(); },
         QStringLiteral("Tu as fait un quart de tour au lieu d’un demi-tour.")},
        // The two offsets from O exchanged without a sign: the reflection in the
        // diagonal through O.
        {[](const Cas &c) { return QList<QPointF>{c.o() + QPointF(c.d().y(), c.d().x())}; },
         QStringLiteral("Tu as fait la symétrie par rapport à la diagonale passant par O, et non une rotation.")},
        {centre, QStringLiteral("Tu as placé le point sur O au lieu de le faire tourner autour de O."),
         QStringLiteral("Tu as placé les points sur O au lieu de les faire tourner autour de O.")},
        presque(),
    };
}

// With O at the origin, ratio 2 and the point (2, 1), the image is (4, 2). The wrong side gives
// (-4, -2), dividing gives (1, 0.5), one component alone gives (4, 1) or (2, 2), and starting from
// the point gives (6, 3). As (4, 1) is also one square away from the image, it gets its precise
// sentence only because presque closes the table. The division entry steps aside for a ratio of 0.
QList<Ligne> tableH()
{
    return {
        nonDeplace(),
        surPlace(),
        // Ratio -1 is a half-turn: on O, the pupil stopped at the centre.
        surOArrete([](const Cas &c) { return c.t.rapport() == -1 ? centre(c) : aucun(); }),
        {centre, QStringLiteral("Tu as placé le point sur O\u202F: reporte à partir de O la longueur multipliée par le rapport."),
         QStringLiteral("Tu as placé les points sur O\u202F: reporte à partir de O les longueurs multipliées par le rapport."),
         QStringLiteral("tu l’as placé sur O au lieu de reporter à partir de O la longueur multipliée par le rapport"),
         QStringLiteral("tu les as placés sur O au lieu de reporter à partir de O les longueurs multipliées par le rapport")},
        {[](const Cas &c) { return dilate(c, -c.t.rapport()); },
         QStringLiteral("Ton point est du mauvais côté de O\u202F: regarde le signe du rapport."),
         QStringLiteral("Tes points sont du mauvais côté de O\u202F: regarde le signe du rapport."),
         QStringLiteral("il est du mauvais côté de O, donc regarde le signe du rapport"),
         QStringLiteral("ils sont du mauvais côté de O, donc regarde le signe du rapport")},
        // A negative ratio drawn as a half-turn: the side is right, the factor
        // forgotten (for -2 it is also "from the point", which it is not).
        {[](const Cas &c) { return c.t.rapport() < 0 && c.t.rapport() != -1 ? dilate(c, -1) : aucun(); },
         QStringLiteral("Ton point est bien de l’autre côté de O, mais tu as oublié de multiplier la distance à O."),
         QStringLiteral("Tes points sont bien de l’autre côté de O, mais tu as oublié de multiplier les distances à O."),
         QStringLiteral("il est bien de l’autre côté de O, mais tu as oublié de multiplier la distance à O"),
         QStringLiteral("ils sont bien de l’autre côté de O, mais tu as oublié de multiplier les distances à O")},
        {[](const Cas &c) { return c.t.rapport() == 0 ? aucun() : dilate(c, 1 / c.t.rapport()); },
         QStringLiteral("Tu as divisé la distance par le rapport au lieu de la multiplier."),
         QStringLiteral("Tu as divisé les distances par le rapport au lieu de les multiplier.")},
        {[](const Cas &c) { return QList<QPointF>{arrondi(c.o() + QPointF(c.t.rapport() * c.d().x(), c.d().y()))}; },
         QStringLiteral("Tu n’as multiplié par le rapport que le déplacement horizontal depuis O.")},
        {[](const Cas &c) { return QList<QPointF>{arrondi(c.o() + QPointF(c.d().x(), c.t.rapport() * c.d().y()))}; },
         QStringLiteral("Tu n’as multiplié par le rapport que le déplacement vertical depuis O.")},
        // From the given point on, k times OL further: O + (k + 1) OL.
        {[](const Cas &c) { return dilate(c, c.t.rapport() + 1); },
         QStringLiteral("Tu as reporté la longueur à partir du point, et non à partir de O."),
         QStringLiteral("Tu as reporté les longueurs à partir des points, et non à partir de O.")},
        presque(),
    };
}

// The tables are built once, on the first call, and live until the program ends, so references and
// pointers to their entries stay valid. A code outside the five cases falls back on the axial
// table.
const QList<Ligne> &table(CodeTransfo code)
{
    static const QList<Ligne> sa = tableSA(), sc = tableSC(), t = tableT(), r = tableR(), h = tableH();
    switch (code) {
    case CodeTransfo::SA: return sa;
    case CodeTransfo::SC: return sc;
    case CodeTransfo::T: return t;
    case CodeTransfo::R: return r;
    case CodeTransfo::H: return h;
    }
    return sa;
}

// One matching candidate is enough. For presque this means that two points of a figure may be off
// in different directions and still share the entry.
bool fait(const Ligne &l, const Cas &c, QPointF reponse)
{
    for (QPointF m : l.images(c))
        if (egal(m, reponse))
            return true;
    return false;
}

QString plusieurs(const Ligne &l)
{
    return l.plusieurs.isEmpty() ? l.phrase : l.plusieurs;
}

// A sentence as the end of another: lowercased, without its full stop.
QString suite(QString s)
{
    // Needs a sentence that is not empty and ends with a full stop, since the last character is
    // dropped whatever it is. "Tu as oublié le déplacement vertical." becomes "tu as oublié le
    // déplacement vertical", and the caller closes the longer sentence itself.
    s[0] = s[0].toLower();
    s.chop(1);
    return s;
}

QString seul(const Ligne &l)
{
    return l.seul.isEmpty() ? suite(l.phrase) : l.seul;
}

// Falls back in two stages: without its own wording it takes the plural sentence, and that one is
// the singular phrase when the entry has no plural.
QString nommes(const Ligne &l)
{
    return l.nommes.isEmpty() ? suite(plusieurs(l)) : l.nommes;
}

// A null entry means that no known mistake was recognised; the sentence then says which point is
// wrong and stops there.
QString seulFaux(const QString &image, const Ligne *l)
{
    const QString debut = QStringLiteral("Seul le point %1 n’est pas à sa place").arg(image);
    return l ? debut + QStringLiteral("\u202F: ") + seul(*l) + QLatin1Char('.') : debut + QLatin1Char('.');
}

// "B' et C'", "A', B' et C'".
QString liste(const QStringList &noms)
{
    // An empty list gives an empty string and a single name comes back alone, with no "et".
    if (noms.size() < 2)
        return noms.value(0);
    return noms.mid(0, noms.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" et ") + noms.last();
}

QString nommesFaux(const QStringList &images, const Ligne &l)
{
    return QStringLiteral("Les points %1 ne sont pas à leur place\u202F: ").arg(liste(images)) + nommes(l) +
           QLatin1Char('.');
}

QString echange(const QString &a, const QString &b)
{
    return QStringLiteral("Tu as échangé les points %1 et %2.").arg(a, b);
}

// The given point's name of an image point: A for A'.
QString donne(const QString &image)
{
    // Takes off one final apostrophe; a name without one comes back unchanged.
    return image.endsWith(QLatin1Char('\'')) ? image.chopped(1) : image;
}

// "Ta droite est la bonne, mais A' doit être l’image de A et B' celle de B."
QString figureJuste(Genre genre, const QStringList &images)
{
    QString figure;
    switch (genre) {
    case Genre::Segment: figure = QStringLiteral("Ton segment est le bon"); break;
    case Genre::Droite: figure = QStringLiteral("Ta droite est la bonne"); break;
    case Genre::Triangle: figure = QStringLiteral("Ton triangle est le bon"); break;
    case Genre::Cercle: figure = QStringLiteral("Ton cercle est le bon"); break;
    }
    QStringList parties;
    // The first pair spells out the whole relation, and the following ones shorten it to "celle
    // de".
    for (qsizetype i = 0; i < images.size(); ++i)
        parties.append(i == 0 ? QStringLiteral("%1 doit être l’image de %2").arg(images[i], donne(images[i]))
                              : QStringLiteral("%1 celle de %2").arg(images[i], donne(images[i])));
    return figure + QStringLiteral(", mais ") + liste(parties) + QLatin1Char('.');
}

// The squared length is enough to compare two radii and spares the rounding of a square root.
double carre(QPointF v)
{
    return v.x() * v.x() + v.y() * v.y();
}

// Both lists are taken by value because they are sorted here. The comparison ignores order but
// counts repeats and lengths: P, P, Q does not match P, Q, Q.
bool memesPoints(QList<QPointF> a, QList<QPointF> b)
{
    const auto avant = [](QPointF p, QPointF q) { return p.x() < q.x() || (p.x() == q.x() && p.y() < q.y()); };
    std::sort(a.begin(), a.end(), avant);
    std::sort(b.begin(), b.end(), avant);
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), egal);
}

// Whether the pupil's points draw the right figure, though not on their own
// images: the right segment or triangle with its points in another order, two
// points of the right line, the right centre with a point of the right circle.
// A triangle with two vertices exchanged is left to the exchange's sentence.
bool bonneFigure(Genre genre, const QList<QPointF> &justes, const QList<QPointF> &reponses, qsizetype nbFaux)
{
    // The list length is not checked here: a segment, a line or a circle needs two points, and for
    // a circle the first is the centre.
    switch (genre) {
    case Genre::Segment: return memesPoints(justes, reponses);
    // With all three vertices wrong and the same set of points, the names have moved round the
    // triangle. Two wrong vertices are a plain exchange, which erreurFigure handles next.
    case Genre::Triangle: return nbFaux == 3 && memesPoints(justes, reponses);
    case Genre::Droite: {
        const QPointF u = justes[1] - justes[0];
        const auto surLaDroite = [&](QPointF p) {
            const QPointF v = p - justes[0];
            // A zero cross product means that p is aligned with the two right points. With (0, 0)
            // and (2, 1), the answer (4, 2) gives 2 * 2 - 1 * 4 = 0 and is on the line.
            return u.x() * v.y() - u.y() * v.x() == 0;
        };
        // Two answers on the same spot draw no line, so they must differ even if both are on the
        // right one.
        return !egal(reponses[0], reponses[1]) && surLaDroite(reponses[0]) && surLaDroite(reponses[1]);
    }
    case Genre::Cercle:
        // The centre must be exact, and only the other point may slide along the circle. For
        // centre (0, 0) and right point (3, 4), the answer (5, 0) passes because both squared
        // radii are 25.
        return egal(reponses[0], justes[0]) && carre(reponses[1] - justes[0]) == carre(justes[1] - justes[0]);
    }
    return false;
}

} // namespace

std::optional<QString> erreurPoint(const Transformation &t, QPointF donne, QPointF reponse,
                                   std::optional<QPointF> depart)
{
    // Right answers leave before the table is read, because some entries can land on the right
    // image: turning by -180 gives the same point as turning by 180. An empty result therefore
    // means either a right answer or a mistake that no entry knows.
    if (egal(reponse, t.image(donne)))
        return std::nullopt;
    const Cas c{t, donne, depart};
    for (const Ligne &l : table(t.code()))
        if (fait(l, c, reponse))
            return l.phrase;
    return std::nullopt;
}

// The lists run in parallel: index i is the same point in donnes, images, reponses and, when
// given, departs. An empty result covers lists of different lengths, a figure that is entirely
// right, and several wrong points with no common explanation.
std::optional<QString> erreurFigure(const Transformation &t, const QList<QPointF> &donnes,
                                    const QStringList &images, const QList<QPointF> &reponses,
                                    std::optional<Genre> genre, const QList<QPointF> &departs)
{
    const qsizetype n = donnes.size();
    if (reponses.size() != n || images.size() != n || (!departs.isEmpty() && departs.size() != n))
        return std::nullopt;
    QList<QPointF> justes;
    // Holds the indexes of the wrong points in figure order; the later steps look only at these,
    // so points already in place cannot spoil a match.
    QList<qsizetype> faux;
    for (qsizetype i = 0; i < n; ++i) {
        justes.append(t.image(donnes[i]));
        if (!egal(reponses[i], justes[i]))
            faux.append(i);
    }
    if (faux.isEmpty())
        return std::nullopt;
    // Tested before the exchange: a segment or a line with its two ends swapped is told that the
    // figure is right, and not that two points were exchanged.
    if (genre && bonneFigure(*genre, justes, reponses, faux.size())) {
        QStringList nommes;
        for (qsizetype i : faux)
            nommes.append(images[i]);
        // For a circle the centre is known to be right here, so only the misplaced point is named;
        // the other figures list all their points.
        return figureJuste(*genre, *genre == Genre::Cercle ? nommes : images);
    }
    if (faux.size() == 2) {
        const qsizetype i = faux[0], j = faux[1];
        // Each of the two wrong points must sit exactly on the other's image. If only one does,
        // the search goes on in the table.
        if (egal(reponses[i], justes[j]) && egal(reponses[j], justes[i]))
            return echange(images[i], images[j]);
    }
    const QList<Ligne> &lignes = table(t.code());
    for (const Ligne &l : lignes) {
        // An entry counts only if it explains every wrong point, each checked with its own given
        // point and starting place. The first such entry ends the search, so the order of the
        // table decides here as it does for a single point.
        bool tous = true;
        for (qsizetype i : faux)
            tous = tous && fait(l, Cas{t, donnes[i], departs.isEmpty() ? std::nullopt : std::optional(departs[i])},
                                reponses[i]);
        if (!tous)
            continue;
        // The whole figure shares the mistake, so no point needs a name. A figure of one point is
        // kept out and gets the sentence with its name below.
        if (faux.size() == n && n > 1)
            return plusieurs(l);
        if (faux.size() == 1)
            return seulFaux(images[faux.first()], &l);
        // At this stage at least two points are wrong and at least one is right, so the wrong ones
        // are named.
        QStringList noms;
        for (qsizetype i : faux)
            noms.append(images[i]);
        return nommesFaux(noms, l);
    }
    // No entry fits: a single wrong point can still be pointed out, but several of them without a
    // common cause get no sentence.
    if (faux.size() == 1)
        return seulFaux(images[faux.first()], nullptr);
    return std::nullopt;
}

// Gives the singular sentences in table order, including those of entries that apply to certain
// angles or ratios only, since no question is involved here.
QStringList phrasesPoint(CodeTransfo code)
{
    QStringList s;
    for (const Ligne &l : table(code))
        s.append(l.phrase);
    return s;
}

// Builds its list with the same helpers as erreurFigure, so a change of wording in a table or a
// helper reaches both.
QStringList phrasesFigure(CodeTransfo code, const QString &image, const QString &autre)
{
    QStringList s{echange(image, autre), seulFaux(image, nullptr)};
    // The names follow what erreurFigure passes on: the circle gets its second point alone, the
    // triangle three names starting with A', and the segment and the line the two given ones.
    for (Genre g : {Genre::Segment, Genre::Droite, Genre::Triangle, Genre::Cercle})
        s << figureJuste(g, g == Genre::Cercle ? QStringList{autre}
                            : g == Genre::Triangle ? QStringList{QStringLiteral("A'"), image, autre}
                                                   : QStringList{image, autre});
    for (const Ligne &l : table(code))
        s << plusieurs(l) << seulFaux(image, &l) << nommesFaux({image, autre}, l);
    s.removeDuplicates();
    return s;
}

} // namespace commun
