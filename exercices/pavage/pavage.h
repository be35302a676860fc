#pragma once
#include <QColor>
#include <QGraphicsObject>
#include <QPolygonF>

#include <functional>

#include <vector>

namespace pavage {

struct ImageGardee;

struct DonneesPavage;

// One tile of a drawn tiling, named "m" + its number. It answers touches inside
// its exact outline only, so a touch near a border picks the motif it falls in.
class Motif : public QGraphicsObject {
    Q_OBJECT
public:
    Motif(int numero, const QPolygonF &polygone, const QColor &couleur, QGraphicsItem *parent);
    int numero() const { return numero_; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
    // The picture it keeps in the pixmap cache.
    ImageGardee image() const;

signals:
    void touche(int numero);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int numero_;
    QPolygonF polygone_;
    QColor couleur_;
};

// A drawn tiling, the child "pavage01" .. "pavage05" of the container: the board,
// the motifs "m1".."mN", their outlines, the number labels "num1".."numN" and the
// point marks "p1".."p8". Created afresh each time it is shown; on creation every
// label is hidden and, like every point mark, lets touches through.
class DessinPavage : public QGraphicsObject {
    Q_OBJECT
public:
    DessinPavage(int numero, QGraphicsItem *parent);
    int numero() const { return numero_; }
    int nombreMotifs() const { return int(motifs_.size()); }
    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;
    // The picture it keeps in the pixmap cache.
    ImageGardee image() const;

    Motif *motif(int n) const;
    QGraphicsObject *etiquette(int n) const;
    QGraphicsObject *marque(int n) const;
    // A sub-element by its name: "m7", "num7" or "p3"; nullptr if there is none.
    QGraphicsObject *element(const QString &nom) const;

    // Moves the shown numbers within their motifs and the points' letters about
    // their points, from where the data put them, each the least that clears
    // `traits` (filled outlines, in the tiling's units), the points' discs and the
    // names placed before it. Returns the boxes of the names `traits` still cross.
    QList<QRectF> degageNoms(const QPainterPath &traits);

    // Whether the tiling shows nothing yet on the screen `painter` draws: a tiling
    // whose pictures are not drawn yet has them drawn over the next frames, then
    // appears whole. Pictures of the screen, or of the tiling alone, show it at once.
    bool enAttente(const QPainter *painter) const;

signals:
    void motifTouche(int numero);

private:
    const DonneesPavage &donnees_;
    int numero_;
    bool vu_ = false;      // drawn on the screen once
    bool attente_ = false; // its pictures being drawn ahead
    std::vector<Motif *> motifs_;
    std::vector<QGraphicsObject *> etiquettes_;
    std::vector<QGraphicsObject *> marques_;
};

// Draws ahead, a few pieces a frame, the pictures tiling `numero` shows once drawn
// with `monde` (the device transform of the tiling where it will stand, the
// screen's pixel ratio included): its board, its outlines and its motifs, into
// the pixmap cache the drawn tiling reads.
// A tiling then appears without drawing a single tile. It stops with `proprietaire`.
// `ensuite`, if given, is called once the last is drawn.
void preparerDessin(QObject *proprietaire, int numero, const QTransform &monde,
                    std::function<void()> ensuite = {});

// The tiling container "Pavage" of the tiling screen, 500 x 680 at scale 1.
// State 1 shows no tiling; states 2 to 6 show tilings 1 to 5, each time built anew,
// so tints, a shown label and touch handlers never outlive a question.
class Pavage : public QGraphicsObject {
    Q_OBJECT
public:
    static constexpr qreal kLargeur = 500;
    static constexpr qreal kHauteur = 680;

    explicit Pavage(QGraphicsItem *parent = nullptr);
    QRectF boundingRect() const override;
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    void setState(int etat);
    int state() const { return etat_; }
    // The tiling shown (1 to 5), 0 in state 1.
    int pavageAffiche() const { return etat_ - 1; }

    // The shown tiling, "pavage01" .. "pavage05", or nullptr in state 1.
    DessinPavage *dessin() const { return dessin_; }
    // A sub-element of the shown tiling by name ("pavage03" itself, "m7", "num7", "p3").
    QGraphicsObject *element(const QString &nom) const;
    Motif *motif(int n) const;
    QGraphicsObject *etiquette(int n) const;
    QGraphicsObject *marque(int n) const;

    // For pictures of the catalogue: every number label of the shown tiling on or off.
    void showAllLabels(bool visibles);

signals:
    // A touch on motif n of the shown tiling (also through its label or a point mark).
    void motifTouche(int numero);

private:
    int etat_ = 1;
    DessinPavage *dessin_ = nullptr;
};

} // namespace pavage
