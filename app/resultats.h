#pragma once
#include "app/exercice.h"
#include "geom/transformation.h"

#include <QString>
#include <QStringList>

#include <array>

// What the results panel and the QR card decide without drawing anything: the
// texts in words, the ticks, the name rules and the payload the teacher scans.
namespace app {

// The outcome of a finished exercise, as the results panel and the QR card show it.
struct Resultat {
    TypeExercice exercice = TypeExercice::Point;
    QList<geom::CodeTransfo> codes; // the chosen codes in slot order (Application::codesChoisis)
    int nbQuestions = 0; // numQuestion after the last question
    int nbRepJuste = 0;
};

// The two lines of the results panel and the share of right answers they show.
struct TextesBilan {
    QString rj;          // "7 sur 10, soit 70 %."
    QString rf;          // "3 sur 10, soit 30 %."
    int pourcentage = 0; // whole, halves upwards; the wrong share is 100 minus it
    bool environ = false;
};

TextesBilan textesBilan(int nbRepJuste, int nbQuestions);

// The panel's title ("Image d'un point par une transformation.") and the short
// identifier carried by the payload ("Image d'un point").
QString titreExercice(TypeExercice exercice);
QString identifiantExercice(TypeExercice exercice);

// Tick box k (case1 .. case5) is ticked when the code of slot k was practised.
std::array<bool, 5> casesCochees(const QList<geom::CodeTransfo> &codes);

// Names typed on the QR card. The payload has no escaping, so ";" would shift every
// later field for the teacher's scanner: it never enters a field, nor do control
// characters, nor the marks that reverse the direction of text (the card would show
// one name while its code holds another). Tabs and line breaks, as a paste brings
// them, stand between words: each run of them becomes one space. A field keeps at
// most 40 characters so the code stays small enough to scan on a phone.
//
// A character is what a reader sees as one: a letter with its accents, an emoji with
// its skin tone, a flag; the teacher's page counts the same way. The surname is
// measured in the capitals the card and the code write it in ("ß" is "SS").
inline constexpr int longueurMinNom = 2;
inline constexpr int longueurMaxNom = 40;

// The characters a reader sees in the text.
int longueurNom(const QString &texte);
// The name as the card shows it and its code holds it: the surname in capitals.
QString nomAffiche(const QString &texte, bool majuscules);
// The text with the refused characters taken out, breaks turned into spaces and cut,
// whole characters only, so that nomAffiche fits longueurMaxNom.
QString nettoyerNom(const QString &texte, bool majuscules = false);
// Whether nettoyerNom has to cut the text to make it fit.
bool nomTropLong(const QString &texte, bool majuscules = false);
// Whether the text holds characters a field never takes (";", controls, direction
// marks); breaks are not among them, they become spaces.
bool nomAvecRefuses(const QString &texte);
// Whether the text holds something a reader sees: a name of spaces, invisible
// characters or accents alone would show blank.
bool nomVisible(const QString &texte);
// 2 characters or more, spaces included, and visible.
bool nomAccepte(const QString &texte);

// "6;NOM;prenom;identifier;codes;N;R". The names go through nettoyerNom again, so
// nothing that reaches the payload can shift a field or pass 40 characters.
QString payloadQR(const QString &nom, const QString &prenom, const Resultat &resultat);

} // namespace app
