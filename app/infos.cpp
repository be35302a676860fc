#include "app/infos.h"

#include "app/couche.h"
#include "app/palette.h"
#include "app/resultatsids.h"
#include "app/resultatsvue.h"
#include "platform/symbol.h"
#include "platform/tween.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGraphicsScene>

#include <algorithm>

#ifndef VELMORA_CONTACT
#error "VELMORA_CONTACT (the about panel's contact address) is set by CMake"
#endif

namespace app {

Infos::Infos(QSizeF scene, double hauteurTitre, platform::SymbolPart *btInfos, QGraphicsItem *parent)
    : QGraphicsObject(parent), scene_(scene), hauteurTitre_(hauteurTitre), btInfos_(btInfos),
      ouvreur_([](const QUrl &lien) { return QDesktopServices::openUrl(lien); })
{
    setFlag(ItemHasNoContents);
    armer(true);
}

Infos::~Infos()
{
    if (filtre_)
        filtre_->removeEventFilter(this);
    armer(false);
}

QUrl Infos::lienMail()
{
    return QUrl(QStringLiteral("mailto:") + QStringLiteral(VELMORA_CONTACT) + QStringLiteral("?subject=Velmora"));
}

void Infos::armer(bool arme)
{
    disconnect(lienInfos_);
    if (arme && btInfos_)
        lienInfos_ = connect(btInfos_, &platform::SymbolPart::clicked, this, &Infos::showApropos);
}

void Infos::showApropos()
{
    if (etat_ != Etat::Ferme)
        return;
    etat_ = Etat::Ouverture;
    armer(false);
    mettreAuDessus(this);

    const double hR = scene_.height() - hauteurTitre_;
    fond_ = new CoucheClic(QRectF(0, 0, scene_.width(), hR), QColor(couleur::turquoise), this);
    fond_->setPos(0, -hR);

    panneau_ = new platform::Symbol(idsResultats::infos, this);
    const QSizeF t = panneau_->size();
    if (!t.isEmpty())
        panneau_->setScale(std::min(0.98 * hR / t.height(), 0.98 * scene_.width() / t.width()));
    panneau_->setPos(scene_.width() / 2, -hR);

    platform::Tween(fond_, 0.5).y(hauteurTitre_).start();
    platform::Tween(panneau_, 0.5)
        .y(hauteurTitre_ + hR / 2)
        .onDone([this] {
            etat_ = Etat::Ouvert;
            if (QGraphicsScene *s = scene()) {
                s->installEventFilter(this);
                filtre_ = s;
            }
            if (auto *b = panneau_->part(idsResultats::btMail))
                lienMail_ = connect(b, &platform::SymbolPart::clicked, this, &Infos::mail);
        })
        .start();
}

bool Infos::eventFilter(QObject *objet, QEvent *event)
{
    // Any click closes; the event goes on, so the mail button still gets it.
    if (objet == filtre_ && event->type() == QEvent::GraphicsSceneMouseRelease)
        fermer();
    return false;
}

void Infos::mail()
{
    ouvreur_(lienMail());
}

void Infos::fermer()
{
    if (etat_ != Etat::Ouvert)
        return;
    etat_ = Etat::Fermeture;
    if (filtre_)
        filtre_->removeEventFilter(this);
    filtre_ = nullptr;

    const double horsEcran = -fond_->boundingRect().height();
    platform::Tween(fond_, 0.5).y(horsEcran).start();
    platform::Tween(panneau_, 0.5).y(horsEcran).onDone([this] { retirer(); }).start();
}

void Infos::retirer()
{
    disconnect(lienMail_);
    // Taken off now and deleted later: this runs inside the panel's own tween.
    for (QGraphicsObject *o : {static_cast<QGraphicsObject *>(fond_), static_cast<QGraphicsObject *>(panneau_)}) {
        o->hide();
        o->setParentItem(nullptr);
        if (o->scene())
            o->scene()->removeItem(o);
        o->deleteLater();
    }
    fond_ = nullptr;
    panneau_ = nullptr;
    etat_ = Etat::Ferme;
    armer(true);
}

} // namespace app
