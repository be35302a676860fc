#pragma once
#include <QPointF>
#include <QString>

#include <array>
#include <optional>

namespace geom {

// A line as the exercises give it: y = a*x + b, or the vertical line x = b when
// `vertical` is set (a is then ignored).
struct DroiteEquation {
    double a = 0;
    double b = 0;
    bool vertical = false;
};

// The same line in the general form alpha*x + beta*y = gamma, the form the
// reflection formula works with; alpha and beta are never both zero.
struct EquationGenerale {
    double alpha = 0;
    double beta = 1;
    double gamma = 0;

    static EquationGenerale depuis(const DroiteEquation &d);
    // The line as y = a*x + b, or x = b where it is vertical.
    DroiteEquation droite() const;
    // The line through p and q; through two equal points, the vertical line there.
    static EquationGenerale parDeuxPoints(QPointF p, QPointF q);
    friend bool operator==(const EquationGenerale &, const EquationGenerale &) = default;
};

enum class CodeTransfo { SA, SC, T, R, H };

// The five codes in their order: SA, SC, T, R, H.
inline constexpr std::array<CodeTransfo, 5> kCodes{CodeTransfo::SA, CodeTransfo::SC, CodeTransfo::T, CodeTransfo::R,
                                                   CodeTransfo::H};

// "SA", "SC", "T", "R", "H": the texts a code takes where it is shown or stored.
QString texteCode(CodeTransfo code);
std::optional<CodeTransfo> codeDepuisTexte(const QString &texte);

// One plane transformation as data. Everything is in grid coordinates (squares,
// y upwards, positive angles counterclockwise).
class Transformation {
public:
    // The identity (the translation by the null vector), until a question is drawn.
    Transformation() : code_(CodeTransfo::T) {}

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
    // The translation's points: the vector goes from depart to arrivee.
    QPointF depart() const { return depart_; }
    QPointF arrivee() const { return arrivee_; }
    // The axis as y = a x + b or x = b, the form the grid draws.
    DroiteEquation droite() const { return axe_.droite(); }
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
