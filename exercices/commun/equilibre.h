#pragma once
#include "geom/transformation.h"
#include "platform/randomsource.h"

#include <QList>

#include <map>

// The balancing rule of the question cycles: each exercise asks every chosen
// transformation about as often as the others.
namespace commun {

// Draws codes of the list until one has been asked fewer than nbQuestions / k
// times (k codes, a real quotient), counts it and hands it back; the least asked
// once every code has had its share.
geom::CodeTransfo choisirCode(const QList<geom::CodeTransfo> &codes, std::map<geom::CodeTransfo, int> &compteurs,
                              int nbQuestions, platform::RandomSource &hasard);

} // namespace commun
