/*
 * Turns a text into a QR symbol with libqrencode and paints it. encoderQR feeds the UTF-8 bytes to
 * the encoder and copies the result into a MatriceQR, imageQR rasterises that matrix with its
 * quiet zone, and ImageQR::paint keeps the raster in cache_ between paints. An encoding failure
 * travels as an empty matrix, which paint draws as a plain white square.
 */
#include "app/qrcode.h"

#include "platform/devicepixels.h"

#include <QPainter>

#include <qrencode.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace app {
namespace {

// Level M: a smudge or a glare on the screen still reads.
constexpr QRecLevel niveau = QR_ECLEVEL_M;
constexpr unsigned int eciUtf8 = 26;

struct LibereEntree {
    void operator()(QRinput *i) const { QRinput_free(i); }
};
struct LibereCode {
    void operator()(QRcode *c) const { QRcode_free(c); }
};

} // namespace

bool demandeECI(const QByteArray &utf8)
{
    return std::any_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
}

MatriceQR encoderQR(const QString &texte)
{
    const QByteArray octets = texte.toUtf8();
    // Version 0 lets the library pick the smallest symbol that fits; a text too long for the
    // largest one makes the encoding below return null.
    std::unique_ptr<QRinput, LibereEntree> entree(QRinput_new2(0, niveau));
    if (!entree)
        return {};
    // The designator must be appended before the data, as it applies to what follows it.
    if (demandeECI(octets) && QRinput_appendECIheader(entree.get(), eciUtf8) != 0)
        return {};
    if (QRinput_append(entree.get(), QR_MODE_8, int(octets.size()),
                       reinterpret_cast<const unsigned char *>(octets.constData())) != 0)
        return {};
    std::unique_ptr<QRcode, LibereCode> code(QRcode_encodeInput(entree.get()));
    if (!code || code->width <= 0)
        return {};

    MatriceQR m;
    m.largeur = code->width;
    m.modules.resize(std::size_t(m.largeur) * m.largeur);
    for (std::size_t i = 0; i < m.modules.size(); ++i)
        m.modules[i] = code->data[i] & 1; // the low bit is the module's colour
    return m;
}

QImage imageQR(const MatriceQR &matrice, int pixelsParModule)
{
    const int total = matrice.largeur + 2 * zoneCalme;
    const int ppm = std::max(1, pixelsParModule);
    QImage image(total * ppm, total * ppm, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int y = 0; y < matrice.largeur; ++y)
        for (int x = 0; x < matrice.largeur; ++x)
            if (matrice.noir(x, y))
                p.fillRect((x + zoneCalme) * ppm, (y + zoneCalme) * ppm, ppm, ppm, Qt::black);
    return image;
}

ImageQR::ImageQR(MatriceQR matrice, double cote, QGraphicsItem *parent)
    : QGraphicsItem(parent), matrice_(std::move(matrice)), cote_(cote)
{
}

void ImageQR::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QTransform versAppareil = painter->deviceTransform();
    const QRectF zone = versAppareil.mapRect(boundingRect());
    const int total = matrice_.largeur + 2 * zoneCalme;
    // Rounding down keeps modules equal: 21 modules plus the border make 29, so a 100-pixel zone
    // gives 3 pixels each, an 87-pixel image and 13 pixels left over as white margin.
    const int ppm = int(std::floor(std::min(zone.width(), zone.height()) / total));
    const bool alignable = versAppareil.type() <= QTransform::TxScale && ppm >= 1 && !matrice_.estVide();

    if (!alignable) {
        // Turned or too small to give each module a pixel: draw it scaled, as sharp
        // as the transform allows.
        if (cache_.isNull() || cache_.width() != total)
            cache_ = imageQR(matrice_, 1);
        painter->fillRect(boundingRect(), Qt::white);
        painter->drawImage(boundingRect(), cache_);
        return;
    }
    // The matrix never changes after construction, so the width alone tells whether the raster
    // still fits; a null image has width 0 and is built here.
    if (cache_.width() != total * ppm)
        cache_ = imageQR(matrice_, ppm);

    const platform::DevicePixels appareil(painter);
    painter->fillRect(zone, Qt::white);
    // Whole coordinates, since a half-pixel offset would blur the module edges.
    const QPoint coin(int(std::lround(zone.center().x() - cache_.width() / 2.0)),
                      int(std::lround(zone.center().y() - cache_.height() / 2.0)));
    painter->drawImage(coin, cache_);
}

} // namespace app
