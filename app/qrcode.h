#pragma once
#include <QByteArray>
#include <QGraphicsItem>
#include <QImage>
#include <QString>

#include <vector>

// The QR code of the result card: the encoder and the item that draws it.
namespace app {

// The modules of a QR symbol, row by row, without the quiet zone.
struct MatriceQR {
    int largeur = 0;
    std::vector<bool> modules;

    bool estVide() const { return largeur == 0; }
    bool noir(int x, int y) const { return modules[std::size_t(y) * largeur + x]; }
};

// The light border every scanner expects around the symbol, in modules.
inline constexpr int zoneCalme = 4;

// Whether the text needs the UTF-8 designator in front: any byte outside ASCII.
bool demandeECI(const QByteArray &utf8);

// Encodes the text as UTF-8 in byte mode; when it holds a character outside ASCII,
// an ECI 26 (UTF-8) designator goes in front, since without it scanners guess the
// character set and an accented name reaches the teacher mangled. An empty matrix
// means the encoder failed.
MatriceQR encoderQR(const QString &texte);

// The symbol with its quiet zone, `pixelsParModule` device pixels per module, black
// on white.
QImage imageQR(const MatriceQR &matrice, int pixelsParModule);

// The code as a square item of side `cote` (local units) with its top-left corner at
// the origin. It is painted crisp: each module takes a whole number of device
// pixels, aligned on the device grid, and the code is centred in the square.
class ImageQR : public QGraphicsItem {
public:
    enum { Type = UserType + 0x51 };

    ImageQR(MatriceQR matrice, double cote, QGraphicsItem *parent = nullptr);

    int type() const override { return Type; }
    QRectF boundingRect() const override { return {0, 0, cote_, cote_}; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override;

    const MatriceQR &matrice() const { return matrice_; }

private:
    MatriceQR matrice_;
    double cote_;
    QImage cache_;
};

} // namespace app
