/*
 * Builds the texts of an exercise's result (score lines, titles, QR payload) and holds the rules
 * for typed names. A name goes through gardes, which drops or replaces characters, then through
 * nettoyerNom, which cuts it to length; nomTropLong and nomAvecRefuses tell those two causes of a
 * change apart, and nomAccepte judges length and visibility. The functions keep no state, and
 * payloadQR cleans the names itself, whatever its caller did.
 */
#include "app/resultats.h"

#include "app/reglages.h"

#include <QTextBoundaryFinder>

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

// The embeddings, overrides and isolates of bidirectional text.
bool direction(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// The semicolon is refused because payloadQR separates its fields with it. Tabs and line feeds are
// control characters too, so callers test saut first to treat them as breaks.
bool refuse(char32_t c)
{
    return c == U';' || QChar::category(c) == QChar::Other_Control || direction(c);
}

// A letter, digit, punctuation mark or symbol: what makes a name show.
bool visible(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Number_DecimalDigit:
    case QChar::Number_Letter:
    case QChar::Number_Other:
    case QChar::Punctuation_Connector:
    case QChar::Punctuation_Dash:
    case QChar::Punctuation_Open:
    case QChar::Punctuation_Close:
    case QChar::Punctuation_InitialQuote:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
    case QChar::Symbol_Math:
    case QChar::Symbol_Currency:
    case QChar::Symbol_Modifier:
    case QChar::Symbol_Other:
        return true;
    // Spaces, combining marks and format characters such as the zero-width joiner end here: alone
    // they would leave a name that looks empty.
    default:
        return false;
    }
}

// Where each character a reader sees ends, in UTF-16 units.
QList<qsizetype> finsDeCaracteres(const QString &texte)
{
    QList<qsizetype> fins;
    QTextBoundaryFinder f(QTextBoundaryFinder::Grapheme, texte);
    while (f.toNextBoundary() > 0)
        fins.append(f.position());
    return fins;
}

// The characters a field keeps, before any cut.
QString gardes(const QString &texte)
{
    QList<char32_t> g;
    bool dansSaut = false;
    for (char32_t c : texte.toUcs4()) {
        // A run of breaks becomes one space, so "A\r\n\tB" gives "A B". A refused character inside
        // the run is dropped without ending it; an ordinary space is kept and does end it.
        if (saut(c)) {
            if (!dansSaut)
                g.append(U' ');
            dansSaut = true;
        } else if (!refuse(c)) {
            g.append(c);
            dansSaut = false;
        }
    }
    return QString::fromUcs4(g.constData(), g.size());
}

} // namespace

TextesBilan textesBilan(int nbRepJuste, int nbQuestions)
{
    TextesBilan t;
    if (nbQuestions > 0) {
        // Whole numbers only, so halves go upwards exactly: round(100·R / N).
        t.environ = (100 * nbRepJuste) % nbQuestions != 0;
        // Adding half the divisor before dividing rounds to nearest: 7 out of 9 gives 1409 / 18 =
        // 78, and 1 out of 8 (12.5) gives 208 / 16 = 13.
        t.pourcentage = (200 * nbRepJuste + nbQuestions) / (2 * nbQuestions);
    }
    t.rj = ligneBilan(nbRepJuste, nbQuestions, t.pourcentage, t.environ);
    // Taken as the complement so both lines add up to 100: with 1 right out of 8 the wrong ones
    // show 87, where rounding 87.5 separately would give 88.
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

// Written in ASCII with a straight apostrophe, unlike titreExercice, so this payload field never
// makes demandeECI true by itself.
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

// Counts graphemes, not UTF-16 units: an "e" followed by a combining accent is one character here
// but has size 2.
int longueurNom(const QString &texte)
{
    return int(finsDeCaracteres(texte).size());
}

QString nomAffiche(const QString &texte, bool majuscules)
{
    return majuscules ? texte.toUpper() : texte;
}

QString nettoyerNom(const QString &texte, bool majuscules)
{
    const QString propre = gardes(texte);
    const QList<qsizetype> fins = finsDeCaracteres(propre);
    // Capitals never make fewer characters, so the cut is at most the 40th; "ß" at
    // the end of a full surname would be one too many and goes whole.
    qsizetype n = std::min<qsizetype>(fins.size(), longueurMaxNom);
    // The length is measured on the capitals while the cut is made on the text as typed: 39
    // letters and a final "ß" become 41 characters in capitals, so n drops from 40 to 39.
    while (n > 0 && longueurNom(nomAffiche(propre.left(fins[n - 1]), majuscules)) > longueurMaxNom)
        --n;
    return n == fins.size() ? propre : propre.left(n > 0 ? fins[n - 1] : 0);
}

// Compares with gardes rather than the raw text, so characters dropped as refused don't count as
// excess length. The cleaned name is a prefix of it, hence shorter exactly when something was cut.
bool nomTropLong(const QString &texte, bool majuscules)
{
    return nettoyerNom(texte, majuscules).size() < gardes(texte).size();
}

bool nomAvecRefuses(const QString &texte)
{
    const auto points = texte.toUcs4();
    return std::any_of(points.begin(), points.end(), [](char32_t c) { return !saut(c) && refuse(c); });
}

bool nomVisible(const QString &texte)
{
    const auto points = texte.toUcs4();
    return std::any_of(points.begin(), points.end(), [](char32_t c) { return visible(c); });
}

bool nomAccepte(const QString &texte)
{
    return longueurNom(texte) >= longueurMinNom && nomVisible(texte);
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
    // The field order and count are fixed; cleaning removes semicolons from the names, so they
    // can't shift the fields after them. Capitals are applied after cleaning, which returns the
    // name in its typed case.
    return QStringList{QStringLiteral("6"),
                       nomAffiche(nettoyerNom(nom, true), true),
                       nettoyerNom(prenom),
                       identifiantExercice(resultat.exercice),
                       textesCodes(resultat.codes).join(QLatin1Char(',')),
                       QString::number(resultat.nbQuestions),
                       QString::number(resultat.nbRepJuste)}
        .join(QLatin1Char(';'));
}

} // namespace app
