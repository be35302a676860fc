#pragma once
#include <QString>

// The artwork names and sub-element ids of the results panel, the QR card and the
// about panel.
namespace app::idsResultats {
inline const QString bilan = QStringLiteral("Bilan");
inline const QString exoc = QStringLiteral("exoc");
inline const QString rj = QStringLiteral("rj");
inline const QString rf = QStringLiteral("rf");
inline const QString caseCoche = QStringLiteral("case"); // + 1..5
inline const QString btRetourMenu = QStringLiteral("btRetourMenu");
inline const QString btGenererQR = QStringLiteral("btGenererQR");

// Also the default artwork of CarteQR, both for its constructor and for preparing its pictures
// ahead.
inline const QString qrcode = QStringLiteral("Qrcode");
inline const QString chNom = QStringLiteral("ch_Nom");
inline const QString chPrenom = QStringLiteral("ch_Prenom");
inline const QString btValider = QStringLiteral("btValider");
inline const QString btAnnuler = QStringLiteral("btAnnuler");
inline const QString btMenu = QStringLiteral("btMenu");
inline const QString btModifierQR = QStringLiteral("btModifierQR");
inline const QString cibleQR = QStringLiteral("cibleQR");

inline const QString infos = QStringLiteral("Infos");
inline const QString btMail = QStringLiteral("btMail");
// The high-contrast switch; its states btContraste_1 (off) and btContraste_2 (on).
inline const QString btContraste = QStringLiteral("btContraste");
} // namespace app::idsResultats
