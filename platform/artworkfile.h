#pragma once
#include "platform/scheme.h"

#include <QRectF>
#include <QString>

#include <algorithm>
#include <memory>
#include <vector>

class QPainter;
class QSvgRenderer;

// An artwork file read and rewritten for drawing: its frame, its named parts and
// a renderer for each part's own drawing, the nested parts cut out.
namespace platform {

// One named element of an artwork, as its file describes it.
struct ArtworkPart {
    QString id;
    int parent = -1;     // the enclosing part's index in Artwork::parts, -1 for the symbol itself
    QRectF drawBounds;   // what the part draws itself, its nested parts cut out
    QRectF bounds;       // drawBounds, the room its text needs and its nested parts
    bool hidden = false; // display="none" in the artwork
};

// An artwork read once for every symbol drawn from it: its frame, its parts in
// document order and a renderer for each part's own drawing. Index -1 is the
// symbol's own drawing, every part cut out.
class Artwork {
public:
    QString name;
    Scheme scheme = Scheme::Usual;
    bool valid = false;
    QRectF frame;
    std::vector<ArtworkPart> parts;

    QSvgRenderer *renderer(int part) const;
    // Draws the part's own drawing with the painter as it stands.
    void draw(QPainter *painter, int part) const;
    // The symbol's own drawing in pieces, drawn one after the other as it is drawn
    // at once: a large drawing drawn ahead takes one piece a frame. One piece
    // unless the drawing is large.
    int pieces() const { return std::max<int>(1, int(pieces_.size())); }
    void drawPiece(QPainter *painter, int piece) const;

    // Reads `name` from the program's artwork in `scheme` ("<folder>/<name>.svg",
    // see artworkFolder) and cuts it into its parts' drawings; not valid if it
    // cannot be read.
    static std::shared_ptr<Artwork> read(const QString &name, Scheme scheme = Scheme::Usual);

private:
    std::unique_ptr<QSvgRenderer> whole_;
    std::vector<std::unique_ptr<QSvgRenderer>> pieces_;
    std::vector<std::unique_ptr<QSvgRenderer>> renderers_;
};

// The artwork's viewBox, or its width and height from (0, 0).
QRectF artworkFrame(const QString &viewBox, const QString &width, const QString &height);

} // namespace platform
