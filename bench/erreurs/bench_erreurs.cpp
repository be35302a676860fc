// bench_erreurs: how often each sentence of the catalogue of mistakes speaks.
// For each code, random questions on the exercise grid (-6..6 x -4..4, the given
// point and its image in the inner area, the exercise's kinds of parameters),
// each with one wrong answer: half a random point of the inner area, half the
// answer of a mistake drawn at random, worked out here by its own maths.
//   bench_erreurs [questions per code, 5000 by default] [seed]
#include "exercices/commun/erreurs.h"
#include "geom/arrondi.h"
#include "platform/randomsource.h"

#include <QCoreApplication>
#include <QList>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

namespace {

using geom::CodeTransfo;
using geom::Transformation;

constexpr int kX = 5, kY = 3; // the inner area
const QPointF kCoin(kX, kY);  // where the image point waits

// Both bounds can come out. From -5 to 5 there are 11 values, so a draw of 0.5 gives 5.5, cut to
// 5, hence 0. The cap keeps the result at max should the product reach the full count.
int entier(platform::RandomSource &h, int min, int max)
{
    return min + std::min(int(h.uniform() * (max - min + 1)), max - min);
}

// The list must hold at least one element: an empty one would give the index -1.
template <class T>
T auHasard(platform::RandomSource &h, const QList<T> &l)
{
    return l[entier(h, 0, int(l.size()) - 1)];
}

QPointF pointInterieur(platform::RandomSource &h)
{
    return QPointF(entier(h, -kX, kX), entier(h, -kY, kY));
}

// The border counts as inside.
bool dedans(QPointF p)
{
    return std::abs(p.x()) <= kX && std::abs(p.y()) <= kY;
}

QPointF arrondi(QPointF p)
{
    return {geom::arrondiDixieme(p.x()), geom::arrondiDixieme(p.y())};
}

// The centre shares neither coordinate with the given point. With equal x, a mistake that mirrors
// only x would leave the point where it was, and could not be told from not moving it at all.
Transformation tireTransformation(CodeTransfo code, QPointF donne, platform::RandomSource &h)
{
    QPointF o;
    do
        o = pointInterieur(h);
    while (o.x() == donne.x() || o.y() == donne.y());
    switch (code) {
    case CodeTransfo::SA: {
        // The value 2 is not a slope but marks the vertical axis: the slope is then passed as 0
        // and the last field is true.
        const int pente = auHasard(h, QList<int>{0, 1, -1, 2});
        return Transformation::symetrieAxiale(geom::DroiteEquation{double(pente == 2 ? 0 : pente),
                                                                   double(entier(h, -1, 3)), pente == 2});
    }
    case CodeTransfo::SC: return Transformation::symetrieCentrale(o);
    case CodeTransfo::T: {
        QPointF q;
        // Both components of the vector are therefore non-zero, so dropping one or changing its
        // sign really moves the answer away from the right image.
        do
            q = pointInterieur(h);
        while (q.x() == o.x() || q.y() == o.y());
        return Transformation::translation(o, q);
    }
    case CodeTransfo::R: return Transformation::rotation(o, auHasard(h, QList<double>{-270, -90, 90, 180, 270}));
    case CodeTransfo::H: {
        const QPointF d = donne - o;
        // Ratios with a half are drawn only when both offsets from the centre are even, which
        // keeps the image on whole coordinates: (4, -2) times 1.5 is (6, -3), while an offset of 3
        // would give 4.5.
        const bool pairs = int(d.x()) % 2 == 0 && int(d.y()) % 2 == 0;
        return Transformation::homothetie(
            o, auHasard(h, pairs ? QList<double>{-3, -2.5, -2, -1.5, -1, -0.5, 0.5, 1.5, 2, 2.5, 3}
                                 : QList<double>{-3, -2, -1, 2, 3, 4}));
    }
    }
    // The five cases above all return, so only a value outside them gets here.
    return Transformation::symetrieCentrale(o);
}

// What a mistake makes of the given point, by this program's own maths, with the
// row of the table that names it; nothing when the mistake does not apply.
struct Faite {
    QPointF point;
    int ligne;
};
using Meprise = std::function<std::optional<Faite>(const Transformation &, QPointF, platform::RandomSource &)>;

// Builds the list of mistakes main() draws from for each code. Each answer carries its own row
// because list position and row can differ: one rotation entry yields row 4 or row 5, which shifts
// those after it. The helpers capture by value, as the functions they return outlive this call.
// Lambdas given to `en` and `dilate` must capture nothing, since they are passed as plain function
// pointers.
std::map<CodeTransfo, QList<Meprise>> meprises()
{
    const Meprise surPlace = [](const Transformation &, QPointF p, platform::RandomSource &) {
        return std::optional<Faite>({p, 1});
    };
    // The last row of every table.
    const auto presque = [](int ligne) -> Meprise {
        // One of the eight neighbours of the right image. The zero step is drawn again, so this
        // mistake applies to any question and misses the right answer.
        return [ligne](const Transformation &t, QPointF p, platform::RandomSource &h) {
            QPointF d;
            do
                d = QPointF(entier(h, -1, 1), entier(h, -1, 1));
            while (d.isNull());
            return std::optional<Faite>({t.image(p) + d, ligne});
        };
    };
    const auto dilate = [](double (*k)(double), int ligne) -> Meprise {
        // Same centre, wrong ratio. With a ratio of -1 the inverse is -1 too, so the answer is the
        // right one and main() draws another mistake.
        return [k, ligne](const Transformation &t, QPointF p, platform::RandomSource &) {
            return std::optional<Faite>({Transformation::homothetie(t.centre(), k(t.rapport())).image(p), ligne});
        };
    };
    // The point put where it waited: the inner area's top-right corner.
    const Meprise nonDeplace = [](const Transformation &, QPointF, platform::RandomSource &) {
        return std::optional<Faite>({kCoin, 0});
    };
    // A point of its own maths, in row `ligne`.
    const auto en = [](QPointF (*m)(const Transformation &, QPointF), int ligne) -> Meprise {
        return [m, ligne](const Transformation &t, QPointF p, platform::RandomSource &) {
            return std::optional<Faite>({m(t, p), ligne});
        };
    };
    const auto tourne = [](const Transformation &t, QPointF p, double angle) {
        return Transformation::rotation(t.centre(), angle).image(p);
    };
    return {
        {CodeTransfo::SA,
         {nonDeplace, surPlace,
          [](const Transformation &t, QPointF p, platform::RandomSource &) -> std::optional<Faite> {
              const auto [a, b, g] = t.axe();
              // Reflects along the horizontal instead of at right angles to the axis ax + by = g.
              // With a = 1, b = -1, g = -2, the point (3, 1) meets the axis at x = -1 and lands on
              // (-5, 1). A horizontal axis has a = 0 and is never met that way.
              if (a == 0)
                  return std::nullopt;
              return Faite{arrondi({2 * (g - b * p.y()) / a - p.x(), p.y()}), 2};
          },
          [](const Transformation &t, QPointF p, platform::RandomSource &) -> std::optional<Faite> {
              const auto [a, b, g] = t.axe();
              // The same along the vertical, which a vertical axis (b = 0) rules out.
              if (b == 0)
                  return std::nullopt;
              return Faite{arrondi({p.x(), 2 * (g - a * p.x()) / b - p.y()}), 3};
          },
          en([](const Transformation &t, QPointF p) { return arrondi((p + t.image(p)) / 2); }, 4), presque(5)}},
        {CodeTransfo::SC,
         {nonDeplace, surPlace, en([](const Transformation &t, QPointF) { return t.centre(); }, 2),
          en([](const Transformation &t, QPointF p) { return 2 * p - t.centre(); }, 3),
          en([](const Transformation &t, QPointF p) { return QPointF(2 * t.centre().x() - p.x(), p.y()); }, 4),
          en([](const Transformation &t, QPointF p) { return QPointF(p.x(), 2 * t.centre().y() - p.y()); }, 5),
          [=](const Transformation &t, QPointF p, platform::RandomSource &h) {
              return std::optional<Faite>({tourne(t, p, h.uniform() < 0.5 ? 90 : -90), 6});
          },
          presque(7)}},
        {CodeTransfo::T,
         {nonDeplace, surPlace, en([](const Transformation &t, QPointF p) { return p - t.vecteur(); }, 2),
          en([](const Transformation &t, QPointF p) { return p + QPointF(t.vecteur().y(), t.vecteur().x()); }, 3),
          en([](const Transformation &t, QPointF p) { return p + QPointF(-t.vecteur().x(), t.vecteur().y()); }, 4),
          en([](const Transformation &t, QPointF p) { return p + QPointF(t.vecteur().x(), -t.vecteur().y()); }, 5),
          en([](const Transformation &t, QPointF p) { return p + QPointF(t.vecteur().x(), 0); }, 6),
          en([](const Transformation &t, QPointF p) { return p + QPointF(0, t.vecteur().y()); }, 7),
          en([](const Transformation &t, QPointF) { return t.arrivee(); }, 8), presque(9)}},
        {CodeTransfo::R,
         {nonDeplace, surPlace,
          [=](const Transformation &t, QPointF p, platform::RandomSource &) -> std::optional<Faite> {
              // Takes 270 degrees for 90 in the same direction; other angles have no such mistake.
              if (std::abs(t.angle()) != 270)
                  return std::nullopt;
              return Faite{tourne(t, p, t.angle() > 0 ? 90 : -90), 2};
          },
          [=](const Transformation &t, QPointF p, platform::RandomSource &) {
              // Turns the wrong way. For 180 degrees that gives the right image, which main()
              // rejects.
              return std::optional<Faite>({tourne(t, p, -t.angle()), 3});
          },
          [=](const Transformation &t, QPointF p, platform::RandomSource &) -> std::optional<Faite> {
              // A half turn is the right answer at 180 degrees, so it is a mistake only for the
              // others: row 4 for quarter turns, row 5 for 270 degrees.
              if (std::abs(t.angle()) == 180)
                  return std::nullopt;
              return Faite{tourne(t, p, 180), std::abs(t.angle()) == 90 ? 4 : 5};
          },
          [=](const Transformation &t, QPointF p, platform::RandomSource &h) -> std::optional<Faite> {
              if (std::abs(t.angle()) != 180)
                  return std::nullopt;
              return Faite{tourne(t, p, h.uniform() < 0.5 ? 90 : -90), 6};
          },
          en([](const Transformation &t, QPointF p) {
              // Swaps the offsets without changing a sign: (3, 1) from the centre becomes (1, 3),
              // where a turn of 90 degrees gives (-1, 3).
              const QPointF d = p - t.centre();
              return t.centre() + QPointF(d.y(), d.x());
          }, 7),
          en([](const Transformation &t, QPointF) { return t.centre(); }, 8), presque(9)}},
        {CodeTransfo::H,
         {nonDeplace, surPlace,
          [](const Transformation &t, QPointF, platform::RandomSource &) -> std::optional<Faite> {
              // Answering with the centre has two rows: this one for a ratio of -1, the next entry
              // for other ratios. Exactly one of them applies to a question.
              if (t.rapport() != -1)
                  return std::nullopt;
              return Faite{t.centre(), 2};
          },
          [](const Transformation &t, QPointF, platform::RandomSource &) -> std::optional<Faite> {
              if (t.rapport() == -1)
                  return std::nullopt;
              return Faite{t.centre(), 3};
          },
          dilate([](double k) { return -k; }, 4),
          [](const Transformation &t, QPointF p, platform::RandomSource &) -> std::optional<Faite> {
              // A half turn in place of a negative ratio. At -1 the two are the same
              // transformation, so there is no mistake to make.
              if (t.rapport() >= 0 || t.rapport() == -1)
                  return std::nullopt;
              return Faite{2 * t.centre() - p, 5};
          },
          dilate([](double k) { return 1 / k; }, 6),
          en([](const Transformation &t, QPointF p) {
              // The ratio reaches x alone: at 1.5, an offset of (4, -2) becomes (6, -2). The next
              // entry does the same to y and gives (4, -3).
              const QPointF d = p - t.centre();
              return arrondi(t.centre() + QPointF(t.rapport() * d.x(), d.y()));
          }, 7),
          en([](const Transformation &t, QPointF p) {
              const QPointF d = p - t.centre();
              return arrondi(t.centre() + QPointF(d.x(), t.rapport() * d.y()));
          }, 8),
          dilate([](double k) { return k + 1; }, 9), presque(10)}},
    };
}

} // namespace

// A count that is not a number, zero or negative becomes 1. One generator serves the codes in
// turn, so the same seed and count repeat a run, while another count also changes the questions of
// the later codes.
int main(int argc, char **argv)
{
    QCoreApplication qt(argc, argv);
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5000;
    platform::RandomSource h(argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1);
    const std::map<CodeTransfo, QList<Meprise>> tables = meprises();
    int toutesAleatoires = 0, toutesMeprises = 0, parlantAleatoires = 0, parlantMeprises = 0;
    for (const auto &[code, liste] : tables) {
        std::map<QString, std::pair<int, int>> compte; // sentence -> (random points, mistakes' answers)
        int aleatoires = 0, deMeprises = 0, autre = 0;
        for (int i = 0; i < n; ++i) {
            QPointF donne, juste;
            Transformation t = Transformation::symetrieCentrale({});
            // Point and transformation are drawn again together until the image falls in the inner
            // area. The value given to t above is only a placeholder.
            do {
                donne = pointInterieur(h);
                t = tireTransformation(code, donne, h);
                juste = t.image(donne);
            } while (!dedans(juste));
            const bool parMeprise = h.uniform() < 0.5;
            // A mistake that applies and does not land on the right answer, or a random point.
            std::optional<Faite> f;
            // Draws again when the mistake does not apply or hits the right answer. This can end
            // because every list holds `presque`, which does neither. The empty case must be
            // tested first, before f->point is read. Row -1 marks a random point, whose row is not
            // looked up below.
            do
                f = parMeprise ? liste[entier(h, 0, int(liste.size()) - 1)](t, donne, h) : Faite{pointInterieur(h), -1};
            while (!f || f->point == juste);
            // An answer without a sentence is counted under its own label, so it gets a line in
            // the table like the others.
            const QString phrase = commun::erreurPoint(t, donne, f->point, kCoin).value_or(QStringLiteral("(none)"));
            (parMeprise ? compte[phrase].second : compte[phrase].first) += 1;
            (parMeprise ? deMeprises : aleatoires) += 1;
            // An earlier row on the same point speaks instead.
            if (parMeprise && phrase != commun::phrasesPoint(code).value(f->ligne))
                ++autre;
        }
        std::printf("%s: %d wrong answers, %d random points, %d answers of mistakes\n",
                    qPrintable(geom::texteCode(code)), n, aleatoires, deMeprises);
        std::printf("  %7s %7s  sentence\n", "random", "mistake");
        // Follows the catalogue's order, not the map's alphabetical one. A sentence that never
        // spoke still gets its line, as looking it up in compte adds a zero pair.
        QStringList ordre = commun::phrasesPoint(code);
        ordre.append(QStringLiteral("(none)"));
        for (const QString &p : ordre) {
            const auto [a, m] = compte[p];
            // Each column is a share of its own kind of answer: 30 out of 2,500 random points
            // shows 1.2%. A small run may have none of one kind, and the floor of 1 then avoids
            // dividing by zero.
            std::printf("  %6.1f%% %6.1f%%  %s\n", 100.0 * a / std::max(1, aleatoires), 100.0 * m / std::max(1, deMeprises),
                        qPrintable(p));
        }
        std::printf("  a mistake's answer named by an earlier row of the table: %.1f%%\n",
                    100.0 * autre / std::max(1, deMeprises));
        toutesAleatoires += aleatoires;
        toutesMeprises += deMeprises;
        // Answers that got a sentence are the total less the "(none)" count, kept apart for the
        // two kinds.
        parlantAleatoires += aleatoires - compte[QStringLiteral("(none)")].first;
        parlantMeprises += deMeprises - compte[QStringLiteral("(none)")].second;
    }
    std::printf("all codes: a sentence for %.1f%% of random points, %.1f%% of mistakes' answers\n",
                100.0 * parlantAleatoires / std::max(1, toutesAleatoires),
                100.0 * parlantMeprises / std::max(1, toutesMeprises));
    return 0;
}
