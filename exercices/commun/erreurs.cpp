#include "exercices/commun/erreurs.h"

#include "geom/arrondi.h"

#include <cmath>

namespace commun {

namespace {

using geom::CodeTransfo;
using geom::Transformation;

using Images = QList<QPointF> (*)(const Transformation &, QPointF);

// One known mistake. `plusieurs` speaks for several points of a figure made by
// it, `seul` follows "Seul le point B' n'est pas à sa place : "; when empty, the
// point's sentence serves (lowercased, without its full stop, for `seul`).
struct Ligne {
    Images images;
    QString phrase;
    QString plusieurs;
    QString seul;
};

QPointF arrondi(QPointF p)
{
    return {geom::arrondiDixieme(p.x()), geom::arrondiDixieme(p.y())};
}

bool egal(QPointF a, QPointF b)
{
    return a.x() == b.x() && a.y() == b.y();
}

// --- What every code shares: the point not moved, or one square off. -----------

Ligne surPlace()
{
    return {[](const Transformation &, QPointF p) { return QList<QPointF>{p}; },
            QStringLiteral("Tu as laissé le point image sur le point de départ."),
            QStringLiteral("Tu as laissé les points images sur les points de départ."),
            QStringLiteral("tu l'as laissé sur son point de départ")};
}

Ligne presque()
{
    return {[](const Transformation &t, QPointF p) {
                const QPointF juste = t.image(p);
                QList<QPointF> autour;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        if (dx != 0 || dy != 0)
                            autour.append(juste + QPointF(dx, dy));
                return autour;
            },
            QStringLiteral("Presque : ton point est à un carreau de la bonne place."),
            QStringLiteral("Presque : tes points sont chacun à un carreau de leur place."),
            QStringLiteral("il est à un carreau de sa place")};
}

// --- One table per code, in the order a teacher names the mistakes. -------------

QList<Ligne> tableSA()
{
    return {
        surPlace(),
        // Along the point's row to the axis and as far again: the distance taken
        // horizontally. No such point when the axis is horizontal itself.
        {[](const Transformation &t, QPointF p) {
             const auto [a, b, g] = t.axe();
             if (a == 0)
                 return QList<QPointF>{};
             const double x0 = (g - b * p.y()) / a;
             return QList<QPointF>{arrondi({2 * x0 - p.x(), p.y()})};
         },
         QStringLiteral("Tu as reporté la distance à l'horizontale, et non perpendiculairement à la droite."),
         {}, {}},
        {[](const Transformation &t, QPointF p) {
             const auto [a, b, g] = t.axe();
             if (b == 0)
                 return QList<QPointF>{};
             const double y0 = (g - a * p.x()) / b;
             return QList<QPointF>{arrondi({p.x(), 2 * y0 - p.y()})};
         },
         QStringLiteral("Tu as reporté la distance à la verticale, et non perpendiculairement à la droite."),
         {}, {}},
        // The foot of the perpendicular (a half-turn about it is the same point).
        {[](const Transformation &t, QPointF p) { return QList<QPointF>{arrondi((p + t.imageExacte(p)) / 2)}; },
         QStringLiteral("Tu as placé le point sur la droite : continue aussi loin de l'autre côté."),
         QStringLiteral("Tu as placé les points sur la droite : continue aussi loin de l'autre côté."),
         QStringLiteral("tu l'as placé sur la droite, continue aussi loin de l'autre côté")},
        presque(),
    };
}

QList<Ligne> tableSC()
{
    return {
        surPlace(),
        {[](const Transformation &t, QPointF) { return QList<QPointF>{t.centre()}; },
         QStringLiteral("Tu as placé le point sur O : continue aussi loin de l'autre côté de O."),
         QStringLiteral("Tu as placé les points sur O : continue aussi loin de l'autre côté de O."),
         QStringLiteral("tu l'as placé sur O, continue aussi loin de l'autre côté de O")},
        {[](const Transformation &t, QPointF p) { return QList<QPointF>{{2 * t.centre().x() - p.x(), p.y()}}; },
         QStringLiteral("Tu as fait la symétrie par rapport à la droite verticale passant par O."),
         {}, {}},
        {[](const Transformation &t, QPointF p) { return QList<QPointF>{{p.x(), 2 * t.centre().y() - p.y()}}; },
         QStringLiteral("Tu as fait la symétrie par rapport à la droite horizontale passant par O."),
         {}, {}},
        presque(),
    };
}

QList<Ligne> tableT()
{
    return {
        surPlace(),
        {[](const Transformation &t, QPointF p) { return QList<QPointF>{arrondi(p - t.vecteur())}; },
         QStringLiteral("Tu as fait la translation à l'envers, dans le mauvais sens."), {}, {}},
        {[](const Transformation &t, QPointF p) {
             const QPointF v = t.vecteur();
             return QList<QPointF>{arrondi(p + QPointF(v.y(), v.x()))};
         },
         QStringLiteral("Tu as échangé le déplacement horizontal et le déplacement vertical."), {}, {}},
        presque(),
    };
}

QList<QPointF> tourne(const Transformation &t, QPointF p, double angle)
{
    return {Transformation::rotation(t.centre(), angle).image(p)};
}

QList<Ligne> tableR()
{
    return {
        surPlace(),
        {[](const Transformation &t, QPointF p) { return tourne(t, p, -t.angle()); },
         QStringLiteral("Tu as tourné dans le mauvais sens."), {}, {}},
        {[](const Transformation &t, QPointF p) {
             return std::abs(t.angle()) == 90 ? tourne(t, p, 180) : QList<QPointF>{};
         },
         QStringLiteral("Tu as fait un demi-tour au lieu d'un quart de tour."), {}, {}},
        {[](const Transformation &t, QPointF p) {
             return std::abs(t.angle()) == 270 ? tourne(t, p, 180) : QList<QPointF>{};
         },
         QStringLiteral("Tu as fait un demi-tour au lieu de trois quarts de tour."), {}, {}},
        {[](const Transformation &t, QPointF p) {
             return std::abs(t.angle()) == 180 ? tourne(t, p, 90) + tourne(t, p, -90) : QList<QPointF>{};
         },
         QStringLiteral("Tu as fait un quart de tour au lieu d'un demi-tour."), {}, {}},
        presque(),
    };
}

QList<QPointF> dilate(const Transformation &t, QPointF p, double rapport)
{
    return {Transformation::homothetie(t.centre(), rapport).image(p)};
}

QList<Ligne> tableH()
{
    return {
        surPlace(),
        {[](const Transformation &t, QPointF p) { return dilate(t, p, -t.rapport()); },
         QStringLiteral("Ton point est du mauvais côté de O : regarde le signe du rapport."),
         QStringLiteral("Tes points sont du mauvais côté de O : regarde le signe du rapport."),
         QStringLiteral("il est du mauvais côté de O, regarde le signe du rapport")},
        {[](const Transformation &t, QPointF p) {
             return t.rapport() == 0 ? QList<QPointF>{} : dilate(t, p, 1 / t.rapport());
         },
         QStringLiteral("Tu as divisé la distance par le rapport au lieu de la multiplier."),
         QStringLiteral("Tu as divisé les distances par le rapport au lieu de les multiplier."), {}},
        // From the given point on, k times OL further: O + (k + 1) OL.
        {[](const Transformation &t, QPointF p) { return dilate(t, p, t.rapport() + 1); },
         QStringLiteral("Tu as reporté la longueur à partir du point, et non à partir de O."),
         QStringLiteral("Tu as reporté les longueurs à partir des points, et non à partir de O."), {}},
        presque(),
    };
}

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

bool fait(const Ligne &l, const Transformation &t, QPointF donne, QPointF reponse)
{
    for (QPointF m : l.images(t, donne))
        if (egal(m, reponse))
            return true;
    return false;
}

QString plusieurs(const Ligne &l)
{
    return l.plusieurs.isEmpty() ? l.phrase : l.plusieurs;
}

QString seul(const Ligne &l)
{
    if (!l.seul.isEmpty())
        return l.seul;
    QString s = l.phrase;
    s[0] = s[0].toLower();
    s.chop(1);
    return s;
}

QString seulFaux(const QString &image, const Ligne *l)
{
    const QString debut = QStringLiteral("Seul le point %1 n'est pas à sa place").arg(image);
    return l ? debut + QStringLiteral(" : ") + seul(*l) + QLatin1Char('.') : debut + QLatin1Char('.');
}

QString echange(const QString &a, const QString &b)
{
    return QStringLiteral("Tu as échangé les points %1 et %2.").arg(a, b);
}

} // namespace

std::optional<QString> erreurPoint(const Transformation &t, QPointF donne, QPointF reponse)
{
    if (egal(reponse, t.image(donne)))
        return std::nullopt;
    for (const Ligne &l : table(t.code()))
        if (fait(l, t, donne, reponse))
            return l.phrase;
    return std::nullopt;
}

std::optional<QString> erreurFigure(const Transformation &t, const QList<QPointF> &donnes,
                                    const QStringList &images, const QList<QPointF> &reponses)
{
    const qsizetype n = donnes.size();
    if (reponses.size() != n || images.size() != n)
        return std::nullopt;
    QList<QPointF> justes;
    QList<qsizetype> faux;
    for (qsizetype i = 0; i < n; ++i) {
        justes.append(t.image(donnes[i]));
        if (!egal(reponses[i], justes[i]))
            faux.append(i);
    }
    if (faux.isEmpty())
        return std::nullopt;
    if (faux.size() == 2) {
        const qsizetype i = faux[0], j = faux[1];
        if (egal(reponses[i], justes[j]) && egal(reponses[j], justes[i]))
            return echange(images[i], images[j]);
    }
    const QList<Ligne> &lignes = table(t.code());
    if (faux.size() >= 2) {
        for (const Ligne &l : lignes) {
            bool tous = true;
            for (qsizetype i : faux)
                tous = tous && fait(l, t, donnes[i], reponses[i]);
            if (tous)
                return plusieurs(l);
        }
        return std::nullopt;
    }
    const qsizetype i = faux.first();
    for (const Ligne &l : lignes)
        if (fait(l, t, donnes[i], reponses[i]))
            return seulFaux(images[i], &l);
    return seulFaux(images[i], nullptr);
}

QStringList phrasesPoint(CodeTransfo code)
{
    QStringList s;
    for (const Ligne &l : table(code))
        s.append(l.phrase);
    return s;
}

QStringList phrasesFigure(CodeTransfo code, const QString &image)
{
    QStringList s{echange(image, image), seulFaux(image, nullptr)};
    for (const Ligne &l : table(code))
        s << plusieurs(l) << seulFaux(image, &l);
    s.removeDuplicates();
    return s;
}

} // namespace commun
