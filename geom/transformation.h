#pragma once
#include <QPointF>
#include <QString>

namespace geom {

// A line as the exercises give it: y = a*x + b, or the vertical line x = b when
// `vertical` is set (a is then ignored).
struct DroiteEquation {
    double a = 0;
    double b = 0;
    bool vertical = false;
};

// The same line in the general form alpha*x + beta*y = gamma, the form the
// reflection formula works with.
struct EquationGenerale {
    double alpha = 0;
    double beta = 1;
    double gamma = 0;

    static EquationGenerale depuis(const DroiteEquation &d);
    // The line through p and q; through two equal points, the vertical line there.
    static EquationGenerale parDeuxPoints(QPointF p, QPointF q);
    friend bool operator==(const EquationGenerale &, const EquationGenerale &) = default;
};

enum class CodeTransfo { SA, SC, T, R, H };

QString texteCode(CodeTransfo code);

// One plane transformation as data. Everything is in grid coordinates (squares,
// y upwards, positive angles counterclockwise).
class Transformation {
public:
    static Transformation symetrieAxiale(const EquationGenerale &axe);
    static Transformation symetrieAxiale(const DroiteEquation &axe);
    static Transformation symetrieCentrale(QPointF centre);
    static Transformation translation(QPointF u, QPointF v); // the one taking u to v
    static Transformation rotation(QPointF centre, double angleDegres);
    static Transformation homothetie(QPointF centre, double rapport);

    CodeTransfo code() const { return code_; }
    const EquationGenerale &axe() const { return axe_; }
    QPointF centre() const { return centre_; }
    QPointF vecteur() const { return arrivee_ - depart_; }
    double angle() const { return angle_; }
    double rapport() const { return rapport_; }

    // The image of p, each coordinate rounded to tenths (halves upwards), so the
    // floating-point residue of cos 90 and friends never reaches a comparison.
    QPointF image(QPointF p) const;
    // The image before rounding.
    QPointF imageExacte(QPointF p) const;

private:
    explicit Transformation(CodeTransfo code) : code_(code) {}

    CodeTransfo code_;
    EquationGenerale axe_;
    QPointF centre_;
    QPointF depart_;
    QPointF arrivee_;
    double angle_ = 0;
    double rapport_ = 1;
};

} // namespace geom
