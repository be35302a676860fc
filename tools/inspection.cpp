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
    QJsonArray textes, symboles;
    const QList<QGraphicsItem *> items = application.scene()->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : items) {
        if (auto *t = dynamic_cast<QGraphicsTextItem *>(item)) {
            if (t->isVisible() && !t->toPlainText().isEmpty())
                textes.append(t->toPlainText());
        }
        if (auto *p = dynamic_cast<platform::SymbolPart *>(item)) {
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
    return out;
}

} // namespace outils
