#include "exercises/common/equilibre.h"

#include "exercises/common/tirage.h"

namespace commun {

QString choisirCode(const QStringList &codes, std::map<QString, int> &compteurs, int nbQuestions,
                    platform::RandomSource &hasard)
{
    const double k = double(codes.size());
    for (;;) {
        const QString code = auHasard(hasard, codes);
        int &n = compteurs[code];
        if (n < nbQuestions / k) {
            ++n;
            return code;
        }
    }
}

geom::CodeTransfo codeDepuisTexte(const QString &texte)
{
    using geom::CodeTransfo;
    for (CodeTransfo c : {CodeTransfo::SA, CodeTransfo::SC, CodeTransfo::T, CodeTransfo::R, CodeTransfo::H})
        if (geom::texteCode(c) == texte)
            return c;
    return CodeTransfo::SA;
}

} // namespace commun
