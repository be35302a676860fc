/*
 * Builds the plane transformations as plain data and computes where they send a point. Lines are
 * turned into alpha*x + beta*y = gamma on the way in, so one reflection formula serves vertical
 * and sloped axes alike. Each factory fills just the fields its code reads, imageExacte switches
 * on that code, and image rounds the result.
 */
#include "geom/transformation.h"

#include "geom/arrondi.h"

#include <cmath>
#include <numbers>

namespace geom {

EquationGenerale EquationGenerale::depuis(const DroiteEquation &d)
{
    if (d.vertical)
        return {1, 0, d.b};
    // y = 2x + 3 becomes -2x + y = 3, that is {-2, 1, 3}.
    return {-d.a, 1, d.b};
}

DroiteEquation EquationGenerale::droite() const
{
    // Without a y term the line is x = gamma / alpha; the other branch would divide by zero.
    if (beta == 0)
        return {0, gamma / alpha, true};
    return {-alpha / beta, gamma / beta, false};
}

EquationGenerale EquationGenerale::parDeuxPoints(QPointF p, QPointF q)
{
    // Equal abscissas go first, since the slope below divides by their difference.
    if (p.x() == q.x())
        return {1, 0, p.x()};
    const double m = (q.y() - p.y()) / (q.x() - p.x());
    return {-m, 1, q.y() - m * q.x()};
}

QString texteCode(CodeTransfo code)
{
    switch (code) {
    case CodeTransfo::SA: return QStringLiteral("SA");
    case CodeTransfo::SC: return QStringLiteral("SC");
    case CodeTransfo::T: return QStringLiteral("T");
    case CodeTransfo::R: return QStringLiteral("R");
    case CodeTransfo::H: return QStringLiteral("H");
    }
    return {};
}

std::optional<CodeTransfo> codeDepuisTexte(const QString &texte)
{
    // The match is exact and case-sensitive: "sa" or an empty text gives nullopt.
    for (CodeTransfo c : kCodes)
        if (texteCode(c) == texte)
            return c;
    return std::nullopt;
}

Transformation Transformation::symetrieAxiale(const EquationGenerale &axe)
{
    Transformation t(CodeTransfo::SA);
    t.axe_ = axe;
    return t;
}

Transformation Transformation::symetrieAxiale(const DroiteEquation &axe)
{
    return symetrieAxiale(EquationGenerale::depuis(axe));
}

Transformation Transformation::symetrieCentrale(QPointF centre)
{
    Transformation t(CodeTransfo::SC);
    t.centre_ = centre;
    return t;
}

Transformation Transformation::translation(QPointF u, QPointF v)
{
    Transformation t(CodeTransfo::T);
    t.depart_ = u;
    t.arrivee_ = v;
    return t;
}

Transformation Transformation::rotation(QPointF centre, double angleDegres)
{
    Transformation t(CodeTransfo::R);
    t.centre_ = centre;
    t.angle_ = angleDegres;
    return t;
}

Transformation Transformation::homothetie(QPointF centre, double rapport)
{
    Transformation t(CodeTransfo::H);
    t.centre_ = centre;
    t.rapport_ = rapport;
    return t;
}

QPointF Transformation::imageExacte(QPointF p) const
{
    const double x = p.x();
    const double y = p.y();
    const double cx = centre_.x();
    const double cy = centre_.y();
    switch (code_) {
    case CodeTransfo::SA: {
        const auto [a, b, g] = axe_;
        const double d = a * a + b * b;
        const double s = a * x + b * y;
        // (g - s) / d scales the normal (a, b) to reach the axis from the point; going twice as
        // far lands on the mirror image. For the axis x = 3 and the point (1, 4), s = 1 and d = 1,
        // which gives (1 + 2 * 2, 4) = (5, 4).
        return {x + 2 * a * (g - s) / d, y + 2 * b * (g - s) / d};
    }
    case CodeTransfo::SC:
        return {2 * cx - x, 2 * cy - y};
    case CodeTransfo::T:
        return {x + arrivee_.x() - depart_.x(), y + arrivee_.y() - depart_.y()};
    case CodeTransfo::R: {
        const double rad = angle_ * std::numbers::pi / 180;
        const double c = std::cos(rad);
        const double s = std::sin(rad);
        return {cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c};
    }
    case CodeTransfo::H:
        return {cx + rapport_ * (x - cx), cy + rapport_ * (y - cy)};
    }
    return p;
}

QPointF Transformation::image(QPointF p) const
{
    const QPointF q = imageExacte(p);
    return {arrondiDixieme(q.x()), arrondiDixieme(q.y())};
}

} // namespace geom
