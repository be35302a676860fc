#pragma once
#include "app/resultats.h"
#include "app/resultatsids.h"

#include <QGraphicsObject>
#include <QPointer>
#include <QSizeF>
#include <QTransform>

#include <functional>

class QGraphicsProxyWidget;
class QGraphicsView;
class QGraphicsTextItem;
class QLineEdit;

namespace platform {
class Symbol;
class SymbolPart;
}

namespace app {

class ImageQR;

// The QR result card over the results panel: a grey layer that takes the clicks,
// and the card in its two states, name entry (1) and the code with the names (2).
// In name entry the keyboard does it all: Tab and Shift+Tab go from one field to
// the other, Enter makes the code, and a refused name gets the keyboard back.
// The item draws nothing itself; it lies on top of the screen at (0, 0).
class CarteQR : public QGraphicsObject {
    Q_OBJECT
public:
    // `nom` and `prenom` are the names of an earlier card of the same results panel
    // (empty the first time); `symbole` is the card's artwork.
    CarteQR(QSizeF scene, Resultat resultat, QString nom, QString prenom,
            QGraphicsItem *parent = nullptr, const QString &symbole = idsResultats::qrcode);
    ~CarteQR() override;

    // Where the card of artwork `symbole` rests, in scene coordinates.
    static QTransform transformRepos(QSizeF scene, const QString &symbole = idsResultats::qrcode);
    // Draws the card's pictures, both states, for where it rests in `vue`, one a
    // frame while `calme` says there are frames to spare, so that it opens and shows
    // its code without drawing artwork.
    static void preparer(QObject *proprietaire, QSizeF scene, QGraphicsView *vue, std::function<bool()> calme,
                         const QString &symbole = idsResultats::qrcode);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    int etat() const { return etat_; }
    bool contientQR() const { return image_ != nullptr; }
    ImageQR *image() const { return image_; }
    // The text of the code now shown (empty in name entry).
    QString payload() const { return payload_; }
    QString nom() const { return nom_; }
    QString prenom() const { return prenom_; }

    platform::Symbol *carte() const { return carte_; }
    QLineEdit *champNom() const { return champs_[0].saisie; }
    QLineEdit *champPrenom() const { return champs_[1].saisie; }
    // The names as the card shows them once the code is made (hidden in name entry).
    QGraphicsTextItem *affichageNom() const { return champs_[0].affichage; }
    QGraphicsTextItem *affichagePrenom() const { return champs_[1].affichage; }
    // The note shown while a field refuses what was typed, or after the card
    // refused a name (null until that first happens); screen readers hear it.
    QGraphicsObject *avisLimite() const { return avisLimite_; }

    // The card's three buttons and its close, also reachable without a click.
    void validerCode();
    void modifier();
    void fermer();

signals:
    // A code was made: the names to remember for the next opening.
    void nomsRetenus(const QString &nom, const QString &prenom);
    // The card and its grey layer are off the screen; the item may be deleted.
    void fermee();

private:
    struct Champ {
        platform::SymbolPart *part = nullptr;
        QGraphicsObject *porteur = nullptr; // the part, or a stand-in without artwork
        QGraphicsProxyWidget *proxy = nullptr;
        QLineEdit *saisie = nullptr;
        QGraphicsTextItem *affichage = nullptr; // the name on the card, wrapped if long
    };
    Champ creerChamp(const QString &id);
    void mettreEtat(int etat);
    void ajusterPolice(Champ &c);
    void afficherNoms();
    static double ajusterTexte(QGraphicsTextItem *t, const QString &texte, double largeur, double hauteurMax,
                               double grande);
    void focusChamp(int i, Qt::FocusReason raison);
    // Shows and says why field i did not take a change or a name; `garde` is what
    // the field holds then, the note goes with the field's next change.
    void refuser(int i, const QString &phrase, const QString &garde);
    void retirerAvis();
    // The handlers of each state, attached on entry and detached on exit.
    void attacherEtat1();
    void attacherEtat2();
    void detacher();
    void preremplir(const QString &nom);
    void focusNom();
    void retirerImage();

    QSizeF scene_;
    Resultat resultat_;
    QString nom_, prenom_, payload_;
    int etat_ = 0;
    bool fermee_ = false;
    platform::Symbol *carte_ = nullptr;
    Champ champs_[2];
    ImageQR *image_ = nullptr;
    QGraphicsObject *avisLimite_ = nullptr;
    int champLimite_ = 0; // the field the note speaks of
    QString texteAvis_;   // and what that field held
    QList<QMetaObject::Connection> liens_; // handlers of the current state
};

} // namespace app
