#include "app/resultats.h"

#include "app/reglages.h"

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

bool refuse(char32_t c)
{
    if (c == U';')
        return true;
    const QChar::Category cat = QChar::category(c);
    return cat == QChar::Other_Control || cat == QChar::Separator_Line
        || cat == QChar::Separator_Paragraph;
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
        return QStringLiteral("Image d'un point par une transformation.");
    case TypeExercice::Figure:
        return QStringLiteral("Image d'une figure par une transformation.");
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

std::array<bool, 5> casesCochees(const QStringList &codes)
{
    std::array<bool, 5> cases{};
    for (int k = 0; k < 5; ++k)
        cases[k] = codes.contains(Reglages::codes().at(k));
    return cases;
}

int longueurNom(const QString &texte)
{
    return int(texte.toUcs4().size());
}

QString nettoyerNom(const QString &texte)
{
    QList<char32_t> gardes;
    for (char32_t c : texte.toUcs4())
        if (!refuse(c) && gardes.size() < longueurMaxNom)
            gardes.append(c);
    return QString::fromUcs4(gardes.constData(), gardes.size());
}

bool nomAccepte(const QString &texte)
{
    return longueurNom(texte) >= longueurMinNom;
}

QString payloadQR(const QString &nom, const QString &prenom, const Resultat &resultat)
{
    return QStringList{QStringLiteral("6"),
                       nettoyerNom(nom).toUpper(),
                       nettoyerNom(prenom),
                       identifiantExercice(resultat.exercice),
                       resultat.codes.join(QLatin1Char(',')),
                       QString::number(resultat.nbQuestions),
                       QString::number(resultat.nbRepJuste)}
        .join(QLatin1Char(';'));
}

} // namespace app
