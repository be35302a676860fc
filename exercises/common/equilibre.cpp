/*
 * Picks the next question's transformation at random while holding each code to its share.
 */
#include "exercises/common/equilibre.h"

#include "exercises/common/tirage.h"

namespace commun {

geom::CodeTransfo choisirCode(const QList<geom::CodeTransfo> &codes, std::map<geom::CodeTransfo, int> &compteurs,
                              int nbQuestions, platform::RandomSource &hasard)
{
    const double k = double(codes.size());
    for (;;) {
        const geom::CodeTransfo code = auHasard(hasard, codes);
        int &n = compteurs[code];
        // With 10 questions and 4 codes the limit is 2.5, so a code passes at counts 0, 1 and 2
        // and is refused at 3.
        if (n < nbQuestions / k) {
            ++n;
            return code;
        }
    }
}

} // namespace commun
