#include "exercices/pavage/clavierpavage.h"

#include "exercices/pavage/pavage.h"
#include "platform/keyboardfocus.h"

namespace pavage {

void motifsAuClavier(DessinPavage &dessin)
{
    for (int n = 1; n <= dessin.nombreMotifs(); ++n) {
        Motif *m = dessin.motif(n);
        if (!m)
            continue;
        platform::Focusable f;
        f.name = [n] { return QStringLiteral("Motif %1").arg(n); };
        f.press = [m] { emit m->touche(m->numero()); };
        f.ring = [m] { return m->mapToScene(m->shape()); };
        f.group = QStringLiteral("motifs");
        platform::setFocusable(m, std::move(f));
    }
}

} // namespace pavage
