#pragma once
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace app {

// Where the program's window goes on a screen with a window manager: the window
// frame included, the whole window lies in the screen's available area (no edge
// under a panel or off the screen). `voulue` is the drawing area wanted, at least
// `minimum`, cut to what the area leaves inside the frame; the window is centred
// in the area. The rectangle returned is the drawing area itself.
QRect placeFenetre(const QRect &disponible, const QMargins &cadre, QSize voulue, QSize minimum);

// Watches the program's window off Windows: fits it, frame included, in the
// screen's available area once the window manager has framed it; lets the pupil
// maximise it; F11 goes to full screen and back. Each change of the drawing
// area's size is handed to `redimensionne`.
class Fenetre : public QObject {
    Q_OBJECT
public:
    using Zone = std::function<QRect()>;
    using Marges = std::function<QMargins()>;

    Fenetre(QWidget *vue, QSize voulue, std::function<void(QSize)> redimensionne, QObject *parent);

    // Replace where the available area and the frame are read from (the screen
    // and the window manager unless replaced).
    void setZone(Zone zone) { zone_ = std::move(zone); }
    void setMarges(Marges marges) { marges_ = std::move(marges); }
    // Asked when the window's close button (or Alt+F4) would close it: false
    // keeps it open.
    void setFermeture(std::function<bool()> accepte) { fermeture_ = std::move(accepte); }

    // Shows the window at the wanted size, fitted in the available area.
    void montrer();
    // Full screen and back to the window as it was.
    void basculerPleinEcran();

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void ajuster();
    void verifierCadre();

    QWidget *vue_;
    QSize voulue_;
    std::function<void(QSize)> redimensionne_;
    Zone zone_;
    Marges marges_;
    std::function<bool()> fermeture_;
    QMargins margesAjustees_;
    bool ajustee_ = false;
};

} // namespace app
