#pragma once
#include <QString>

// The artwork names and sub-element ids the application shell reaches.
namespace app::ids {
inline const QString titre = QStringLiteral("Titre");
inline const QString btInfos = QStringLiteral("btInfos");
inline const QString menu01 = QStringLiteral("Menu01");
inline const QString btq = QStringLiteral("btq");        // + 5, 10, 15, 20
inline const QString bt = QStringLiteral("bt0");         // + 1..6: check boxes
inline const QString fond = QStringLiteral("fond0");     // + 1..6: setting rows
// Ids are unique in an artwork file, so the tick and the empty box of check box k
// are "coche" + k and "nonCoche" + k.
inline const QString coche = QStringLiteral("coche");
inline const QString nonCoche = QStringLiteral("nonCoche");
inline const QString boutonExercice = QStringLiteral("Bt0");   // + 1..3
inline const QString bandeau = QStringLiteral("BdEx0");        // + 1..3
inline const QString btQuit = QStringLiteral("btQuit");
inline const QString consigne = QStringLiteral("ConsigneEx");  // + 1..3
inline const QString txtConsigne = QStringLiteral("txtConsigne");
inline const QString question = QStringLiteral("question");
inline const QString clipReussite = QStringLiteral("clipReussite");
inline const QString reponseJ = QStringLiteral("reponseJ");
inline const QString reponseF = QStringLiteral("reponseF");
inline const QString explication = QStringLiteral("explication");       // in etat_3
inline const QString txtExplication = QStringLiteral("txtExplication");
inline const QString sensRotation = QStringLiteral("sensRotation");
inline const QString btValider = QStringLiteral("btValider");
inline const QString erreurValidation = QStringLiteral("erreurValidation");
inline const QString motif = QStringLiteral("motif");
inline const QString symboleValider = QStringLiteral("BtValider");
inline const QString popup = QStringLiteral("Popup");
inline const QString btAnnuler = QStringLiteral("btAnnuler");
inline const QString graduations = QStringLiteral("Graduations");
inline const QString clipPavage = QStringLiteral("Clip_pavage"); // the tiling button's decoration
} // namespace app::ids
