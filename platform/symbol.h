#pragma once
#include "platform/artwork.h"
#include "platform/partpicture.h"

#include <QGraphicsObject>
#include <QHash>

class QGraphicsTextItem;

namespace platform {

class Symbol;

// One named element of a drawn symbol. Every element of the artwork that carries
// an id (outside <defs>) becomes a part: it is drawn by its own item, nested as
// in the artwork, so it can be shown, hidden, tinted, faded or clicked alone.
// Numbered states of a part P are its sub-parts "P_1", "P_2", ...; the symbol's
// own states are "etat_1", "etat_2", ...
class SymbolPart : public QGraphicsObject {
    Q_OBJECT
public:
    QString id() const { return id_; }
    QRectF boundingRect() const override { return bounds_; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *widget) override;

    // The part with this id anywhere below this one, or nullptr.
    SymbolPart *part(const QString &id) const;
    SymbolPart *part(const QString &prefix, int number) const;

    // Shows sub-part base_k and hides the other numbered ones; k counts from 1.
    void setState(int k);
    int state() const { return state_; }
    int stateCount() const;

    // A text box laid out in the rectangle of this part (the part's own drawing
    // stays beneath it). Created on first use; owned by the part.
    QGraphicsTextItem *textBox();

    // Clicks are taken only while someone listens, so a part nobody wired lets
    // clicks through to what lies beneath.
signals:
    void clicked();

protected:
    SymbolPart(const QString &id, Symbol *owner, QGraphicsItem *parent);
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;
    QString stateBase() const;

    QString id_;
    Symbol *owner_ = nullptr;
    int index_ = -1;     // in the artwork's parts; -1 for the symbol's own drawing
    QRectF bounds_;      // the part with everything nested in it
    PartPicture picture_;
    int state_ = 0;
    int listeners_ = 0;
    QGraphicsTextItem *text_ = nullptr;

    friend class Symbol;
};

// A drawn symbol: an SVG of the program's artwork. Its local coordinates are the
// artwork's user units, so the artwork's (0, 0) is the symbol's origin and the
// program places it by that point.
class Symbol : public SymbolPart {
    Q_OBJECT
public:
    // name is the artwork's file name under :/symbols/ without ".svg".
    explicit Symbol(const QString &name, QGraphicsItem *parent = nullptr);
    ~Symbol() override;

    QString name() const { return name_; }
    bool isValid() const { return built().valid_; }
    // The artwork's viewBox: its size at scale 1.
    QRectF frame() const { return frame_; }
    QSizeF size() const { return frame_.size(); }
    QRectF boundingRect() const override { return built().frame_; }

    // Every part of the symbol, the root excluded, in document order.
    const QList<SymbolPart *> &parts() const { return built().ordered_; }

    // Primes every part with the picture drawn ahead for the symbol resting at
    // `at` (see ArtworkLibrary::prepare).
    void primeAt(const Placement &at);
    // How many of its parts hold a primed picture not reached yet.
    int primedParts() const;
    // For a symbol that stands where no other will, turned or placed its own way:
    // its pictures are its own, kept with it and never in the shared cache.
    void setApart(bool apart) { apart_ = apart; }

private:
    // The artwork is read and the parts are made the first time anything asks for
    // them (a part, a repaint): a screen can lay out symbols it shows later and
    // paint its first frame before their artwork is read.
    const Symbol &built() const;
    void build();

    QString name_;
    const Artwork *artwork_ = nullptr; // the library's, read once for every symbol
    bool built_ = false;
    bool valid_ = false;
    bool apart_ = false;
    QRectF frame_;
    QHash<QString, SymbolPart *> byId_;
    QList<SymbolPart *> ordered_;
    friend class SymbolPart;
};

} // namespace platform
