/*
 * Registers the two embedded font faces and maps the program's family name to the family they
 * report. Fonts from embeddedFont carry just that name, so loadEmbeddedFont has to succeed first
 * for the mapping to apply.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QResource>
#include <QString>
#include <QStringList>

namespace platform {

bool loadEmbeddedFont()
{
    // Set on full success alone, so later calls return at once but a failed load is tried again.
    static bool loaded = false;
    if (loaded)
        return true;
    bool ok = true;
    QString family;
    for (const char *file : {":/fonts/Carlito-Regular.ttf", ":/fonts/Carlito-Bold.ttf"}) {
        // Stored uncompressed, the font is read where the program holds it rather
        // than copied: a megabyte and more less at start-up.
        const QResource r(QString::fromLatin1(file));
        const int id = r.isValid() && r.compressionAlgorithm() == QResource::NoCompression
            ? QFontDatabase::addApplicationFontFromData(
                  QByteArray::fromRawData(reinterpret_cast<const char *>(r.data()), qsizetype(r.size())))
            : QFontDatabase::addApplicationFont(QString::fromLatin1(file));
        if (id < 0) {
            // One bad face fails the whole load, though the loop still registers the other.
            ok = false;
            continue;
        }
        family = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    if (!ok || family.isEmpty())
        return false;
    QFont::insertSubstitution(QString::fromLatin1(kFontFamily), family);
    loaded = true;
    return true;
}

QFont embeddedFont(int pixels, bool bold)
{
    QFont f(QString::fromLatin1(kFontFamily));
    // Pixels rather than points, so the size does not vary with the screen's DPI.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

} // namespace platform
