#pragma once
#include <QGraphicsObject>
#include <QPointer>
#include <QSizeF>
#include <QUrl>

#include <functional>

class QGraphicsTextItem;

namespace platform {
class Symbol;
class SymbolPart;
}

namespace app {

class CoucheClic;

// The about panel of the home screen. It arms the title banner's info button; a
// press slides a turquoise background and the `Infos` panel down below the banner,
// then any click closes them again, and the mail button also writes to the
// program's contact address. The address is written on the panel too, and when no
// mail program takes the link the panel stays open and says so beside it.
// The item draws nothing itself; it lies at (0, 0).
class Infos : public QGraphicsObject {
    Q_OBJECT
public:
    using OuvreurLien = std::function<bool(const QUrl &)>;

    // `btInfos` is the banner's info button (may be null: call showApropos instead);
    // `hauteurTitre` the banner's height.
    Infos(QSizeF scene, double hauteurTitre, platform::SymbolPart *btInfos, QGraphicsItem *parent = nullptr);
    ~Infos() override;

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    enum class Etat { Ferme, Ouverture, Ouvert, Fermeture };
    Etat etat() const { return etat_; }

    // Draws the panel's pictures for where it rests, a piece a frame while `calme`
    // says the screen has frames to spare, so that it opens without drawing its
    // large artwork.
    void preparer(std::function<bool()> calme);

    // The screen's new size and title height: the panel, open or not, rests where
    // the new layout has it.
    void mettreEnPage(QSizeF scene, double hauteurTitre);

    // Opens the panel; does nothing unless it is closed.
    void showApropos();
    void fermer();
    // Opens the mail link; closes the panel if a mail program took it, else keeps
    // it open with the address and a word about the failure.
    void mail();

    static QString adresse();

    // The link the mail button opens: "mailto:" + address + "?subject=Velmora".
    static QUrl lienMail();
    // How links are opened; QDesktopServices::openUrl unless replaced.
    void setOuvreurLien(OuvreurLien ouvreur) { ouvreur_ = std::move(ouvreur); }

    CoucheClic *fond() const { return fond_; }
    platform::Symbol *panneau() const { return panneau_; }
    // The address written on the panel, and the note shown when the link failed
    // (null until then).
    QGraphicsTextItem *texteAdresse() const { return texteAdresse_; }
    QGraphicsObject *avisEchec() const { return avisEchec_; }

protected:
    bool eventFilter(QObject *objet, QEvent *event) override;

private:
    void armer(bool arme);
    // Where the panel rests once open, in this item's coordinates.
    QTransform repos() const;
    void placer();
    void retirer();
    void ecrireAdresse();
    void montrerEchec();
    bool clicSurMail(const QEvent *event) const;

    QSizeF scene_;
    double hauteurTitre_;
    QPointer<platform::SymbolPart> btInfos_;
    OuvreurLien ouvreur_;
    Etat etat_ = Etat::Ferme;
    CoucheClic *fond_ = nullptr;
    platform::Symbol *panneau_ = nullptr;
    QGraphicsTextItem *texteAdresse_ = nullptr;
    QGraphicsObject *avisEchec_ = nullptr;
    QMetaObject::Connection lienInfos_, lienMail_;
    QPointer<QObject> filtre_; // the scene while a click anywhere closes the panel
};

} // namespace app
