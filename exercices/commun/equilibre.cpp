#include "exercices/commun/equilibre.h"

#include "exercices/commun/tirage.h"

#include <algorithm>

namespace commun {

geom::CodeTransfo choisirCode(const QList<geom::CodeTransfo> &codes, std::map<geom::CodeTransfo, int> &compteurs,
                              int nbQuestions, platform::RandomSource &hasard)
{
    const double k = double(codes.size());
    // Questions imposed from outside (a tool showing one question, a test) count
    // too and may use up every share: then the least asked comes next, rather
    // than drawing for ever.
    const auto moinsPosee = std::min_element(codes.begin(), codes.end(), [&](geom::CodeTransfo a, geom::CodeTransfo b) {
        return compteurs[a] < compteurs[b];
    });
    Q_ASSERT(moinsPosee != codes.end()); // the settings never leave the list empty
    if (moinsPosee == codes.end())
        return {};
    if (compteurs[*moinsPosee] >= nbQuestions / k) {
        ++compteurs[*moinsPosee];
        return *moinsPosee;
    }
    for (;;) {
        const geom::CodeTransfo code = auHasard(hasard, codes);
        int &n = compteurs[code];
        if (n < nbQuestions / k) {
            ++n;
            return code;
        }
    }
}

} // namespace commun
