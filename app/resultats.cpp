#include "app/resultats.h"

#include "app/reglages.h"

#include <algorithm>

namespace app {
namespace {

QString ligneBilan(int compte, int nbQuestions, int pourcentage, bool environ)
{
    return QStringLiteral("%1 sur %2, soit %3%4 %.")
        .arg(compte)
        .arg(nbQuestions)
        .arg(environ ? QStringLiteral("environ ") : QString())
        .arg(pourcentage);
}

// Tabs and line breaks of every system.
bool saut(char32_t c)
{
    const QChar::Category cat = QChar::category(c);
    return c == U'\t' || c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85
        || cat == QChar::Separator_Line || cat == QChar::Separator_Paragraph;
}

bool refuse(char32_t c)
{
    return c == U';' || QChar::category(c) == QChar::Other_Control;
}

// The characters a field keeps, before any cut.
QList<char32_t> gardes(const QString &texte)
{
    QList<char32_t> g;
    bool dansSaut = false;
    for (char32_t c : texte.toUcs4()) {
        if (saut(c)) {
            if (!dansSaut)
                g.append(U' ');
            dansSaut = true;
        } else if (!refuse(c)) {
            g.append(c);
            dansSaut = false;
        }
    }
    return g;
}

} // namespace

TextesBilan textesBilan(int nbRepJuste, int nbQuestions)
{
    TextesBilan t;
    if (nbQuestions > 0) {
        // Whole numbers only, so halves go upwards exactly: round(100·R / N).
        t.environ = (100 * nbRepJuste) % nbQuestions != 0;
        t.pourcentage = (200 * nbRepJuste + nbQuestions) / (2 * nbQuestions);
    }
    t.rj = ligneBilan(nbRepJuste, nbQuestions, t.pourcentage, t.environ);
    t.rf = ligneBilan(nbQuestions - nbRepJuste, nbQuestions, 100 - t.pourcentage, t.environ);
    return t;
}

QString titreExercice(TypeExercice exercice)
{
    switch (exercice) {
    case TypeExercice::Point:
        return QStringLiteral("Image d’un point par une transformation.");
    case TypeExercice::Figure:
        return QStringLiteral("Image d’une figure par une transformation.");
    case TypeExercice::Pavage:
        break;
    }
    return QStringLiteral("Pavage du plan.");
}

QString identifiantExercice(TypeExercice exercice)
{
    switch (exercice) {
    case TypeExercice::Point:
        return QStringLiteral("Image d'un point");
    case TypeExercice::Figure:
        return QStringLiteral("Image d'une figure");
    case TypeExercice::Pavage:
        break;
    }
    return QStringLiteral("Pavages");
}

std::array<bool, 5> casesCochees(const QList<geom::CodeTransfo> &codes)
{
    std::array<bool, 5> cases{};
    for (int k = 0; k < 5; ++k)
        cases[k] = codes.contains(geom::kCodes[k]);
    return cases;
}

int longueurNom(const QString &texte)
{
    return int(texte.toUcs4().size());
}

QString nettoyerNom(const QString &texte)
{
    const QList<char32_t> g = gardes(texte);
    return QString::fromUcs4(g.constData(), std::min<qsizetype>(g.size(), longueurMaxNom));
}

bool nomTropLong(const QString &texte)
{
    return gardes(texte).size() > longueurMaxNom;
}

bool nomAccepte(const QString &texte)
{
    return longueurNom(texte) >= longueurMinNom;
}

namespace {
QStringList textesCodes(const QList<geom::CodeTransfo> &codes)
{
    QStringList t;
    for (geom::CodeTransfo c : codes)
        t << geom::texteCode(c);
    return t;
}
} // namespace

QString payloadQR(const QString &nom, const QString &prenom, const Resultat &resultat)
{
    return QStringList{QStringLiteral("6"),
                       nettoyerNom(nom).toUpper(),
                       nettoyerNom(prenom),
                       identifiantExercice(resultat.exercice),
                       textesCodes(resultat.codes).join(QLatin1Char(',')),
                       QString::number(resultat.nbQuestions),
                       QString::number(resultat.nbRepJuste)}
        .join(QLatin1Char(';'));
}

} // namespace app
