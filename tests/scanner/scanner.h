#pragma once
// What a teacher's scanner reads in an image: the text of every QR symbol found,
// as UTF-8 bytes, by the two decoders phones are built on, zbar and ZXing. Tests
// that use it link velmora_scanner.
#include <QByteArray>
#include <QImage>
#include <QList>

#include <zbar.h>

#include <cstring>
#include <vector>

namespace essai {

inline QList<QByteArray> scanner(const QImage &image)
{
    const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = gris.width(), h = gris.height();
    std::vector<unsigned char> y800(std::size_t(w) * h);
    for (int row = 0; row < h; ++row)
        std::memcpy(y800.data() + std::size_t(row) * w, gris.constScanLine(row), std::size_t(w));
    zbar::ImageScanner s;
    s.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image z(unsigned(w), unsigned(h), "Y800", y800.data(), y800.size());
    s.scan(z);
    QList<QByteArray> lus;
    for (auto sym = z.symbol_begin(); sym != z.symbol_end(); ++sym)
        lus << QByteArray::fromStdString(sym->get_data());
    return lus;
}

// The text as ZXing gives it, its ECI designator applied. (Apart: ZXing's
// headers define macros that break zbar's.)
QList<QByteArray> scannerZXing(const QImage &image);

} // namespace essai
