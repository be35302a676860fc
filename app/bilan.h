#pragma once
#include "app/qrcarte.h"
#include "app/resultats.h"

#include "platform/symbol.h"

#include <QPointer>
#include <QSizeF>
#include <QTransform>

#include <functional>

class QGraphicsView;

namespace app {

class DonutChart;

// The results panel: slides down over the dimmed exercise screen, shows the
// exercise's title, the right and wrong answers in words, the ticks of the
// practised transformations and the donut chart; its buttons open the QR card or
// lead back home. The panel's origin is its centre.
class Bilan : public platform::Symbol {
    Q_OBJECT
public:
    // `fondAssombri` is the dim layer beneath (may be null): it fades out with the
    // panel on the way home. `nom` and `prenom` prefill the QR card.
    Bilan(QSizeF scene, Resultat resultat, QGraphicsItem *parent = nullptr,
          QGraphicsObject *fondAssombri = nullptr, QString nom = {}, QString prenom = {});
    ~Bilan() override;

    // Slides the panel in (0.3 s) and fades the chart in (0.7 s); the buttons are
    // wired at once.
    void setBilan();
    // The screen's new size: the panel rests (or goes on sliding) where the new
    // layout has it; an open QR card, laid out for the size it opened at, is
    // shown whole and centred in the new one.
    void mettreEnPage(QSizeF scene);

    // Where the panel rests once it has slid in, in scene coordinates.
    static QTransform transformRepos(QSizeF scene);
    // Draws the panel's pictures for its resting place in `vue`, one a frame while
    // `calme` says there are frames to spare, so that its opening draws no artwork.
    static void preparer(QObject *proprietaire, QSizeF scene, QGraphicsView *vue, std::function<bool()> calme);

    const Resultat &resultat() const { return resultat_; }
    const TextesBilan &textes() const { return textes_; }
    DonutChart *donut() const { return donut_; }
    CarteQR *carte() const { return carte_; }
    QString nom() const { return nom_; }
    QString prenom() const { return prenom_; }

    // The artwork the QR card is drawn from (the program's card unless changed).
    void setSymboleCarte(const QString &symbole) { symboleCarte_ = symbole; }

    // What the buttons do, also reachable without a click.
    void ouvrirCarte();
    void retourMenu();

signals:
    // The slide out has ended: time to remove the exercise screen and enter the
    // home screen. Remove the panel with deleteLater, not from inside this signal.
    void retourAccueil();

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;

private:
    void preparerCarte();
    void fermerCarte();
    void suivreDonut();
    QPointF pixelEntier(QPointF p) const;

    QSizeF scene_;
    Resultat resultat_;
    TextesBilan textes_;
    QPointer<QGraphicsObject> fondAssombri_;
    QString nom_, prenom_;
    QString symboleCarte_ = idsResultats::qrcode;
    // Beside the panel, not in it, and kept in its place: a chart fading in inside
    // the panel would have the whole shadowed panel drawn again in every frame.
    DonutChart *donut_ = nullptr;
    QPointer<CarteQR> carte_;
    QSizeF sceneCarte_; // the size the card was laid out for
    bool retour_ = false;
    QList<QMetaObject::Connection> liens_;
};

} // namespace app
