/*
 * Turns a tiling's JSON resource into a DonneesPavage on first request and hands out that same
 * object by reference afterwards. donneesPavage checks the number and fills a static slot through
 * lire, which builds the path with nomPavage. The motif and point lookups return pointers into the
 * vectors of that slot, so the caller must not delete them.
 */
#include "exercices/pavage/pavagedonnees.h"

#include "platform/log.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <array>

namespace pavage {
namespace {

QPointF pointDe(const QJsonValue &v)
{
    // A value that is not an array converts to an empty one, and a missing entry reads as 0, so
    // malformed input gives (0, 0) rather than an error.
    const QJsonArray a = v.toArray();
    return {a.at(0).toDouble(), a.at(1).toDouble()};
}

QPolygonF polygoneDe(const QJsonValue &v)
{
    QPolygonF p;
    for (const QJsonValue &s : v.toArray())
        p << pointDe(s);
    return p;
}

DonneesPavage lire(int k)
{
    DonneesPavage d;
    QFile f(QStringLiteral(":/pavages/%1.json").arg(nomPavage(k)));
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcExercices) << "Pavage introuvable :" << f.fileName();
        // The result still has numero 0 and no motifs, and donneesPavage keeps it like any other.
        return d;
    }
    const QJsonObject o = QJsonDocument::fromJson(f.readAll()).object();
    d.numero = o.value(QLatin1String("numero")).toInt();
    d.cadre = polygoneDe(o.value(QLatin1String("cadre")));
    const QJsonObject couleurs = o.value(QLatin1String("couleurs")).toObject();
    d.contour = QColor(couleurs.value(QLatin1String("contour")).toString());
    d.fond = QColor(couleurs.value(QLatin1String("fond")).toString());
    for (const QJsonValue &v : o.value(QLatin1String("motifs")).toArray()) {
        const QJsonObject m = v.toObject();
        // File order is kept, and motif(n) looks up by position, so the file must list its motifs
        // as n = 1, 2, 3 and so on without gaps.
        d.motifs.push_back({m.value(QLatin1String("n")).toInt(),
                            polygoneDe(m.value(QLatin1String("polygone"))),
                            QColor(m.value(QLatin1String("couleur")).toString()),
                            pointDe(m.value(QLatin1String("etiquette")))});
    }
    for (const QJsonValue &v : o.value(QLatin1String("points")).toArray()) {
        const QJsonObject p = v.toObject();
        d.points.push_back({p.value(QLatin1String("lettre")).toString(),
                            {p.value(QLatin1String("x")).toDouble(), p.value(QLatin1String("y")).toDouble()},
                            pointDe(p.value(QLatin1String("texte")))});
    }
    for (const QJsonValue &v : o.value(QLatin1String("prolongements")).toArray())
        d.prolongements.push_back(polygoneDe(v));
    d.tables = o.value(QLatin1String("tables")).toObject();
    return d;
}

} // namespace

const MotifDonnees *DonneesPavage::motif(int n) const
{
    // Motif 1 sits at index 0. With 12 motifs, 12 gives the last one, while 0 and 13 give nullptr.
    return n >= 1 && n <= int(motifs.size()) ? &motifs[size_t(n - 1)] : nullptr;
}

const PointDonnees *DonneesPavage::point(const QString &lettre) const
{
    for (const PointDonnees &p : points)
        if (p.lettre == lettre)
            return &p;
    return nullptr;
}

QString nomPavage(int k)
{
    // Pads to two digits in base 10: 3 gives "pavage03".
    return QStringLiteral("pavage%1").arg(k, 2, 10, QLatin1Char('0'));
}

const DonneesPavage &donneesPavage(int k)
{
    static const DonneesPavage vide;
    static std::array<DonneesPavage, kNombrePavages> lus;
    static std::array<bool, kNombrePavages> faits{};
    if (k < 1 || k > kNombrePavages)
        return vide;
    const size_t i = size_t(k - 1);
    // The flag is separate from the data because an empty tiling cannot tell whether reading was
    // tried. A failed read is therefore not repeated and warns once.
    if (!faits[i]) {
        lus[i] = lire(k);
        faits[i] = true;
    }
    return lus[i];
}

} // namespace pavage
