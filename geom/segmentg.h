#pragma once
#include <QGraphicsItem>
#include <QLineF>
#include <QRgb>

#include <array>
#include <optional>

class QGraphicsLineItem;
class QGraphicsPathItem;
class QGraphicsRectItem;

namespace geom {

// The style of a segment: [dashed flag, colour, opacity]. The colour and the
// opacity serve the line and its coding marks alike. The default is the neutral
// design the grid hands back for a segment it cannot find: [false, 0, 1].
struct SegmentDesign {
    bool pointille = false;
    QRgb couleur = 0x000000;
    qreal opacite = 1;

    friend bool operator==(const SegmentDesign &, const SegmentDesign &) = default;
};

// The six coding marks, in the order getCode() reports them.
enum class Codage { Un1, Un2, Deux1, Deux2, Deux3, Un3 };

// A drawn segment of the grid, with its coding marks and its right-angle mark.
// It sits at the grid's origin and draws in the grid's pixels (y down); the
// dashes start at the first end point, the one whose name comes first. The end
// points are copies: setExtremites moves them and carries every mark along. The
// registry name is the grid's; the item does not keep it.
class SegmentG : public QGraphicsItem {
public:
    static constexpr qreal kEpaisseur = 3;
    static constexpr qreal kTiret = 6;
    static constexpr qreal kEspace = 6;
    static constexpr QRgb kCouleurAngleDroit = 0xFF0000;
    static constexpr qreal kOpaciteAngleDroit = 0.6;

    SegmentG(qreal x1, qreal y1, qreal x2, qreal y2, const SegmentDesign &design,
             QGraphicsItem *parent = nullptr);

    // Moves the end points and redraws the line and every mark already added.
    void setExtremites(qreal x1, qreal y1, qreal x2, qreal y2);

    SegmentDesign getDesign() const { return _design; }
    QLineF getLigne() const { return QLineF(_x1, _y1, _x2, _y2); }
    qreal getLongueur() const;

    void add1code1() { addCode(Codage::Un1); }
    void add1code2() { addCode(Codage::Un2); }
    void add1code3() { addCode(Codage::Un3); }
    void add2code1() { addCode(Codage::Deux1); }
    void add2code2() { addCode(Codage::Deux2); }
    void add2code3() { addCode(Codage::Deux3); }
    void addCode(Codage codage);
    bool hasCode(Codage codage) const { return _codes[std::size_t(codage)]; }
    // [1code1, 1code2, 2code1, 2code2, 2code3, 1code3]
    std::array<bool, 6> getCode() const { return _codes; }

    // A red square of that side at the middle, on the clockwise side of the
    // segment's direction (below a horizontal segment, left of a vertical one).
    void addAngleDroit(qreal cote);
    bool getAngleDroit() const { return _angleDroit.has_value(); }

    // The segment's direction in degrees in pixel space (y down), between -90
    // and 90; 90 for a vertical segment or one reduced to a point.
    qreal getAnglePourCode() const;

    // The drawing layers, for whoever needs to read the drawing back.
    const QGraphicsLineItem *ligne() const { return _background; }
    const QGraphicsPathItem *marque1() const { return _background1; }
    const QGraphicsPathItem *marque2() const { return _background2; }
    const QGraphicsRectItem *angleDroit() const { return _backgroundAngle; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void traceLigne();
    void placeMarques();
    void placeAngleDroit();
    QGraphicsPathItem *nouvelleCouche();

    qreal _x1, _y1, _x2, _y2;
    std::array<bool, 6> _codes{};
    std::optional<qreal> _angleDroit; // the square's side, once the mark is added
    SegmentDesign _design;
    std::optional<Codage> _dernierCode; // the mark the mark layers show
    QGraphicsLineItem *_background = nullptr;
    QGraphicsRectItem *_backgroundAngle = nullptr;
    QGraphicsPathItem *_background1 = nullptr;
    QGraphicsPathItem *_background2 = nullptr;
};

} // namespace geom
