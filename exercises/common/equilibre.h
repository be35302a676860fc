#pragma once
#include "geom/transformation.h"
#include "platform/randomsource.h"

#include <QString>
#include <QStringList>

#include <map>

// The balancing rule of the question cycles: each exercise asks every chosen
// transformation about as often as the others.
namespace commun {

// Draws codes of the list until one has been asked fewer than nbQuestions / k
// times (k codes, a real quotient), counts it and hands it back.
QString choisirCode(const QStringList &codes, std::map<QString, int> &compteurs, int nbQuestions,
                    platform::RandomSource &hasard);

geom::CodeTransfo codeDepuisTexte(const QString &texte);

} // namespace commun
