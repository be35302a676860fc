/*
 * Reads the QR symbols of an image with ZXing and returns the text of the valid ones. The macro
 * must precede ZXing's headers: it makes text() return UTF-8 in a std::string.
 */
#define ZX_USE_UTF8
#include "tests/scanner/scanner.h"

#include <ZXing/ReadBarcode.h>

namespace essai {

QList<QByteArray> scannerZXing(const QImage &image)
{
    const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints consignes;
    consignes.setFormats(ZXing::BarcodeFormat::QRCode);
    // The row length in bytes is passed along because QImage may pad its rows.
    const ZXing::ImageView vue(gris.constBits(), gris.width(), gris.height(), ZXing::ImageFormat::Lum,
                               int(gris.bytesPerLine()));
    QList<QByteArray> lus;
    for (const ZXing::Result &r : ZXing::ReadBarcodes(vue, consignes))
        if (r.isValid())
            lus << QByteArray::fromStdString(r.text());
    return lus;
}

} // namespace essai
