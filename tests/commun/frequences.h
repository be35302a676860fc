#pragma once
// Frequencies of the values a draw gives, compared with the shares its rule gives.
#include "geom/transformation.h"

#include <QStringList>
#include <QtTest>

#include <cmath>
#include <array>
#include <map>
#include <set>

namespace essai {

template <class T>
class Frequences {
public:
    void compte(const T &v)
    {
        ++n_[v];
        ++total_;
    }
    int total() const { return total_; }

    // Exactly the values of `parts` come up, each within `ecart` of its share.
    void verifie(const std::map<T, double> &parts, double ecart) const
    {
        QStringList vus;
        for (const auto &[v, n] : n_)
            vus.append(QStringLiteral("%1: %2").arg(v).arg(double(n) / total_, 0, 'f', 4));
        const QString texte = vus.join(QStringLiteral(", ")) + QStringLiteral(" (%1 draws)").arg(total_);
        for (const auto &[v, n] : n_)
            QVERIFY2(parts.count(v), qPrintable(QStringLiteral("unexpected %1 in ").arg(v) + texte));
        for (const auto &[v, part] : parts) {
            const auto it = n_.find(v);
            const double f = it == n_.end() ? 0 : double(it->second) / total_;
            QVERIFY2(std::abs(f - part) < ecart, qPrintable(QStringLiteral("%1 should come %2 of the time: ")
                                                                 .arg(v).arg(part) + texte));
        }
    }

    // The counts against the counts expected (not shares), by Pearson's statistic:
    // only the values expected come up, and the sum of (n - e)^2 / e stays below
    // `borne`, which a right draw passes but for one time in many thousands.
    void verifieComptes(const std::map<T, double> &attendus, double borne) const
    {
        double khi2 = 0;
        QStringList vus;
        for (const auto &[v, e] : attendus) {
            const auto it = n_.find(v);
            const double n = it == n_.end() ? 0 : it->second;
            vus.append(QStringLiteral("%1: %2 for %3").arg(v).arg(n).arg(e, 0, 'f', 1));
            if (e > 0)
                khi2 += (n - e) * (n - e) / e;
        }
        for (const auto &[v, n] : n_)
            QVERIFY2(attendus.count(v) && attendus.at(v) > 0,
                     qPrintable(QStringLiteral("unexpected %1: ").arg(v) + vus.join(QStringLiteral(", "))));
        QVERIFY2(khi2 < borne, qPrintable(QStringLiteral("chi-square %1: ").arg(khi2) + vus.join(QStringLiteral(", "))));
    }

private:
    std::map<T, int> n_;
    int total_ = 0;
};

// The reflections' axes through intercept b: slopes 0, 1 and -1, then the vertical
// line, which a share counts as the slope kVerticale. Both exercises draw them by
// the picking rule: 0 and vertical 1/6 each, 1 and -1 1/3 each.
inline constexpr double kVerticale = 99;
inline std::array<geom::DroiteEquation, 4> axes(double b)
{
    return {geom::DroiteEquation{0, b, false}, {1, b, false}, {-1, b, false}, {1, b, true}};
}
inline double pente(const geom::DroiteEquation &d)
{
    return d.vertical ? kVerticale : d.a;
}
inline const std::map<double, double> kPartsPentes{{0, 1 / 6.0}, {1, 1 / 3.0}, {-1, 1 / 3.0}, {kVerticale, 1 / 6.0}};

// The intercepts an axis may take: the whole numbers from 3 - ymax to 3.
inline std::set<double> ordonneesPossibles(int ymax)
{
    std::set<double> plage;
    for (int v = 3 - ymax; v <= 3; ++v)
        plage.insert(v);
    return plage;
}

// The rotations' angles by the picking rule: -270 and 270 1/8 each, the others 1/4.
inline const std::map<double, double> kPartsAngles{
    {-270, 1 / 8.0}, {-90, 1 / 4.0}, {90, 1 / 4.0}, {180, 1 / 4.0}, {270, 1 / 8.0}};

// A reflection's axis as an exercise draws it, over 20000 questions: a whole
// intercept from 3 - ymax to 3, never the first given point's x whatever the slope;
// among the draws whose given points would be kept with any of the four slopes, the
// slopes come by the picking rule. `tire` draws a question and gives its given
// points and axis; `garde(m, axe)` tells whether m's image in that axis is kept.
template <class Tire, class Garde>
void verifieAxes(int ymax, Tire tire, Garde garde, int minimum, double ecart)
{
    Frequences<double> pentes;
    std::set<double> ordonnees;
    for (int i = 0; i < 20000; ++i) {
        const auto [donnes, axe] = tire();
        QVERIFY(axe.b != donnes.first().x());
        ordonnees.insert(axe.b);
        bool toutes = true;
        for (const geom::DroiteEquation &d : axes(axe.b))
            for (const auto &m : donnes)
                toutes = toutes && garde(m, d);
        if (toutes)
            pentes.compte(pente(axe));
    }
    QCOMPARE(ordonnees, ordonneesPossibles(ymax));
    QVERIFY2(pentes.total() > minimum, qPrintable(QString::number(pentes.total())));
    pentes.verifie(kPartsPentes, ecart);
}

// A rotation's angle as an exercise draws it, over 20000 questions: among the
// draws whose given points would be kept with any angle, the angles come by the
// picking rule. `tire` gives a question's given points, centre and angle;
// `garde(m, o, angle)` tells whether m's image by that rotation is kept.
template <class Tire, class Garde>
void verifieAngles(Tire tire, Garde garde, int minimum, double ecart)
{
    Frequences<double> angles;
    for (int i = 0; i < 20000; ++i) {
        const auto [donnes, centre, angle] = tire();
        bool tous = true;
        for (double a : {90.0, -90.0, 180.0})
            for (const auto &m : donnes)
                tous = tous && garde(m, centre, a);
        if (tous)
            angles.compte(angle);
    }
    QVERIFY2(angles.total() > minimum, qPrintable(QString::number(angles.total())));
    angles.verifie(kPartsAngles, ecart);
}

// The picking rule on the thirteen letters: A and V, first and last, half as often.
inline std::map<QString, double> partsLettres()
{
    std::map<QString, double> p;
    for (const char *l : {"B", "C", "D", "E", "F", "G", "M", "P", "N", "S", "T"})
        p[QString::fromLatin1(l)] = 1 / 12.0;
    p[QStringLiteral("A")] = 1 / 24.0;
    p[QStringLiteral("V")] = 1 / 24.0;
    return p;
}

} // namespace essai
