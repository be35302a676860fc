#include "app/fenetre.h"

#include "platform/platforminfo.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace app {

QRect placeFenetre(const QRect &disponible, const QMargins &cadre, QSize voulue, QSize minimum)
{
    // Never larger than the area, frame included, even below the smallest layout
    // (a netbook, a screen scaled to 150 %): the screens are then shown scaled
    // down rather than cut.
    const QSize place = disponible.size().shrunkBy(cadre);
    const QSize taille = voulue.expandedTo(minimum).boundedTo(place);
    // Centred with its frame.
    const QSize avecCadre = taille.grownBy(cadre);
    const QPoint coin(disponible.x() + std::max(0, (disponible.width() - avecCadre.width()) / 2),
                      disponible.y() + std::max(0, (disponible.height() - avecCadre.height()) / 2));
    return {coin + QPoint(cadre.left(), cadre.top()), taille};
}

Fenetre::Fenetre(QWidget *vue, QSize voulue, std::function<void(QSize)> redimensionne, QObject *parent)
    : QObject(parent), vue_(vue), voulue_(voulue), redimensionne_(std::move(redimensionne)),
      zone_([vue] {
          const QScreen *ecran = vue->screen() ? vue->screen() : QGuiApplication::primaryScreen();
          return ecran ? platform::availableArea(ecran) : QRect(QPoint(), vue->size());
      }),
      marges_([vue] { return vue->windowHandle() ? vue->windowHandle()->frameMargins() : QMargins(); })
{
    vue_->installEventFilter(this);
}

void Fenetre::montrer()
{
    ajuster();
    vue_->show();
    verifierCadre();
}

void Fenetre::ajuster()
{
    margesAjustees_ = marges_();
    const QRect r = placeFenetre(zone_(), margesAjustees_, voulue_, vue_->minimumSize());
    // Where the frame leaves less than the minimum, the window still fits.
    vue_->setMinimumSize(vue_->minimumSize().boundedTo(r.size()));
    vue_->resize(r.size());
    // move() places the frame, not the drawing area.
    vue_->move(r.topLeft() - QPoint(margesAjustees_.left(), margesAjustees_.top()));
    ajustee_ = true;
}

void Fenetre::verifierCadre()
{
    // The frame is known only once the window manager has put it round the
    // window, a moment after it is shown: fit again then, once per change.
    const Qt::WindowStates etat = vue_->windowState();
    if (!ajustee_ || (etat & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    if (marges_() != margesAjustees_)
        ajuster();
}

void Fenetre::basculerPleinEcran()
{
    if (vue_->isFullScreen()) {
        vue_->showNormal();
        // A window manager may hand back the full screen's geometry, frameless
        // (openbox does, on a screen no larger than the window): fit it again.
        if (ajustee_)
            ajuster();
    } else
        vue_->showFullScreen();
}

bool Fenetre::eventFilter(QObject *objet, QEvent *event)
{
    if (objet != vue_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_F11) {
            basculerPleinEcran();
            return true;
        }
        break;
    case QEvent::Close:
        if (fermeture_ && !fermeture_()) {
            event->ignore();
            return true;
        }
        break;
    case QEvent::Move:
    case QEvent::Show:
        verifierCadre();
        break;
    case QEvent::Resize:
        verifierCadre();
        redimensionne_(static_cast<QResizeEvent *>(event)->size());
        break;
    default:
        break;
    }
    return false;
}

} // namespace app
