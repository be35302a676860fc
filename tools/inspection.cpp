#include "tools/inspection.h"

#include "app/application.h"
#include "app/cadreexercice.h"
#include "platform/symbol.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QJsonArray>

namespace outils {

QJsonObject inspecter(const app::Application &application)
{
    QJsonObject out;
    QJsonArray textes, symboles, cibles;
    const QList<QGraphicsItem *> items = application.scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(item)) {
            if (t->isVisible() && !t->toPlainText().isEmpty())
                textes.append(t->toPlainText());
        }
        if (auto *p = dynamic_cast<platform::SymbolPart *>(item)) {
            // What a pupil can press, with its place on the screen, for scripts
            // that drive the real program.
            if (p->isVisible() && p->isEnabled() && p->acceptedMouseButtons() != Qt::NoButton) {
                const auto *sym = dynamic_cast<platform::Symbol *>(p);
                const QRectF r = p->sceneBoundingRect();
                cibles.append(QJsonObject{{QStringLiteral("name"), sym ? sym->name() : p->id()},
                                          {QStringLiteral("rect"), QJsonArray{r.x(), r.y(), r.width(), r.height()}}});
            }
            if (p->stateCount() == 0)
                continue;
            const auto *s = dynamic_cast<platform::Symbol *>(p);
            QJsonObject o;
            o[QStringLiteral("name")] = s ? s->name() : p->id();
            o[QStringLiteral("state")] = p->state();
            o[QStringLiteral("visible")] = p->isVisible();
            symboles.append(o);
        }
    }
    out[QStringLiteral("texts")] = textes;
    out[QStringLiteral("symbols")] = symboles;
    out[QStringLiteral("targets")] = cibles;
    return out;
}

} // namespace outils
