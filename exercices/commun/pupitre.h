#pragma once
#include <QGraphicsObject>
#include <QPointer>

#include <functional>

class QGraphicsTextItem;

namespace app {
class CadreExercice;
}

namespace commun {

class Tableau;

// Under the instruction panel while a construction is shown: the sentence of the
// step on the grid, read by screen readers as the verdict is, and the button that
// plays the construction again from its start. It lies above the continue layer,
// so its button takes its own clicks and every other click still continues; the
// arrows step through the construction.
class Pupitre : public QGraphicsObject {
    Q_OBJECT
public:
    // `demande` is what the button does before anything is drawn (after a right
    // answer, the construction is only drawn on request).
    Pupitre(app::CadreExercice &cadre, std::function<Tableau *()> demande);

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

    // Follows the construction's steps from now on.
    void suit(Tableau *tableau);
    QGraphicsTextItem *texte() const { return texte_; }
    QGraphicsObject *bouton() const { return bouton_; }
    QString texteBouton() const;
    // The button's press, as a click or Enter on it does.
    void appuie();
    // An arrow key: one step forward or back. True when it did something.
    bool fleche(int touche);

private:
    void disposer();
    void majPhrase();

    app::CadreExercice &cadre_;
    std::function<Tableau *()> demande_;
    QPointer<Tableau> tableau_;
    QGraphicsTextItem *texte_;
    QGraphicsObject *bouton_;
};

} // namespace commun
