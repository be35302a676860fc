#include "app/accueil.h"
#include "app/application.h"
#include "app/bilan.h"
#include "app/cadreexercice.h"
#include "app/infos.h"
#include "app/qrcarte.h"
#include "app/qrcode.h"
#include "exercices/figure/exercicefigure.h"
#include "exercices/point/exercicepoint.h"
#include "exercices/pavage/exercicepavage.h"
#include "exercices/pavage/pavage.h"
#include "exercices/pavage/pavagedonnees.h"
#include "geom/calque.h"
#include "geom/grille.h"
#include "geom/pointclavier.h"
#include "geom/pointmobile.h"
#include "geom/segmentg.h"
#include "platform/accessibility.h"
#include "platform/focusring.h"
#include "platform/announcer.h"
#include "platform/keyboardfocus.h"
#include "platform/symbol.h"
#include "tests/scanner/scanner.h"
#include "tests/support/codes.h"
#include "tests/support/programme.h"

#include <QAccessible>
#include <QGraphicsProxyWidget>
#include <QLineEdit>
#include <QPainter>
#include <QRegularExpression>
#include <QVariantAnimation>
#include <QtTest>

#include <zbar.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>

using app::TypeExercice;
using geom::CodeTransfo;
using platform::KeyboardNavigator;

namespace {

// --- The judges' own maths, in grid squares with y upwards. ---------------------

// The transformation as the pupil reads it on the screen.
struct Lecture {
    CodeTransfo code = CodeTransfo::SA;
    geom::DroiteEquation axe;
    QString lettreP, lettreQ;
    QPointF depart, arrivee, centre;
    double angle = 0;   // degrees, counterclockwise
    double rapport = 0;
};

QPointF image(const Lecture &l, QPointF m)
{
    switch (l.code) {
    case CodeTransfo::SA: {
        if (l.axe.vertical)
            return {2 * l.axe.b - m.x(), m.y()};
        // The foot of m on y = a x + b, then as far again.
        const QPointF p0(0, l.axe.b), u(1, l.axe.a);
        const QPointF h = p0 + QPointF::dotProduct(m - p0, u) / QPointF::dotProduct(u, u) * u;
        return 2 * h - m;
    }
    case CodeTransfo::SC: return 2 * l.centre - m;
    case CodeTransfo::T: return m + l.arrivee - l.depart;
    case CodeTransfo::R: {
        const double r = qDegreesToRadians(l.angle);
        const QPointF d = m - l.centre;
        return l.centre + QPointF(d.x() * std::cos(r) - d.y() * std::sin(r), d.x() * std::sin(r) + d.y() * std::cos(r));
    }
    case CodeTransfo::H: return l.centre + l.rapport * (m - l.centre);
    }
    return m;
}

QPointF arrondi(QPointF p)
{
    return {std::round(p.x()), std::round(p.y())};
}

// Tiling units, y downwards: the motif of tiling k holding the image of motif n's
// centroid, judged from the tiling's geometry alone.
struct LecturePavage {
    int donne = 0;
    QString code, a, b;
    double angle = 0; // on the screen, counterclockwise
};

LecturePavage lirePavage(const QString &texte, int sens)
{
    LecturePavage l;
    const auto d = QRegularExpression(QStringLiteral("^Toucher l’image du motif (\\d+) par (.*)$"),
                                      QRegularExpression::DotMatchesEverythingOption)
                       .match(texte);
    l.donne = d.captured(1).toInt();
    const QString reste = d.captured(2);
    QRegularExpressionMatch m;
    if ((m = QRegularExpression(QStringLiteral("axiale d’axe \\((\\w)(\\w)\\)")).match(reste)).hasMatch())
        l.code = QStringLiteral("SA"), l.a = m.captured(1), l.b = m.captured(2);
    else if ((m = QRegularExpression(QStringLiteral("symétrie de centre (\\w)")).match(reste)).hasMatch())
        l.code = QStringLiteral("SC"), l.a = m.captured(1);
    else if ((m = QRegularExpression(QStringLiteral("transforme (\\w) en (\\w)")).match(reste)).hasMatch())
        l.code = QStringLiteral("T"), l.a = m.captured(1), l.b = m.captured(2);
    else if ((m = QRegularExpression(QStringLiteral("rotation\\x{202F}:\\s*- de centre (\\w)\\x{202F};\\s*- d’angle (\\d+)°"))
                      .match(reste))
                 .hasMatch()) {
        l.code = QStringLiteral("R"), l.a = m.captured(1);
        l.angle = m.captured(2).toDouble() * (texte.endsWith(QLatin1Char(':')) && sens == 2 ? -1 : 1);
    } else if ((m = QRegularExpression(QStringLiteral("homothétie\\x{202F}:\\s*- de centre (\\w)")).match(reste)).hasMatch())
        l.code = QStringLiteral("SC"), l.a = m.captured(1); // ratio -1: a half-turn
    return l;
}

// The centre of mass of the motif's surface, which every isometry carries along
// whatever corner its outline starts from.
QPointF centroide(const QPolygonF &p)
{
    double aire = 0;
    QPointF g;
    for (int i = 0; i < p.size(); ++i) {
        const QPointF a = p[i], b = p[(i + 1) % p.size()];
        const double c = a.x() * b.y() - b.x() * a.y();
        aire += c;
        g += c * (a + b);
    }
    return g / (3 * aire);
}

int motifImage(int k, const LecturePavage &l)
{
    const pavage::DonneesPavage &d = pavage::donneesPavage(k);
    const pavage::MotifDonnees *donne = d.motif(l.donne);
    const pavage::PointDonnees *pa = d.point(l.a);
    if (!donne || !pa)
        return 0;
    const QPointF g = centroide(donne->polygone), a = pa->position;
    QPointF i;
    if (l.code == QLatin1String("SA")) {
        const QPointF u = d.point(l.b)->position - a;
        const QPointF h = a + QPointF::dotProduct(g - a, u) / QPointF::dotProduct(u, u) * u;
        i = 2 * h - g;
    } else if (l.code == QLatin1String("T")) {
        i = g + d.point(l.b)->position - a;
    } else if (l.code == QLatin1String("R")) {
        // y downwards: counterclockwise on the screen is clockwise in these axes.
        const double r = qDegreesToRadians(l.angle);
        const QPointF v = g - a;
        i = a + QPointF(v.x() * std::cos(r) + v.y() * std::sin(r), -v.x() * std::sin(r) + v.y() * std::cos(r));
    } else {
        i = 2 * a - g;
    }
    for (const pavage::MotifDonnees &m : d.motifs)
        if (QLineF(centroide(m.polygone), i).length() < 1)
            return m.numero;
    return 0;
}

using essai::scanner;

// The name a screen reader reads for the item (a field: its line edit's).
QString nomLu(QGraphicsObject *o)
{
    QAccessibleInterface *i = o ? QAccessible::queryAccessibleInterface(platform::accessibleObject(o)) : nullptr;
    return i ? i->text(QAccessible::Name) : QString();
}

// Everything a screen reader reads on the view now, by name.
QStringList lusSurLaVue(QWidget *vue)
{
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(vue);
    QStringList noms;
    for (int k = 0; i && k < i->childCount(); ++k)
        noms << i->child(k)->text(QAccessible::Name);
    return noms;
}

// What the screen reader was told so far, oldest first, each turn of the event
// loop's texts spoken once; the last of them is what its notification reads now.
QStringList dits(QWidget *vue)
{
    QCoreApplication::sendPostedEvents();
    const auto *a = vue->findChild<platform::Announcer *>();
    if (!a)
        return {};
    QAccessibleInterface *i = QAccessible::queryAccessibleInterface(const_cast<platform::Announcer *>(a));
    if (!i || i->role() != QAccessible::Notification || i->text(QAccessible::Name) != a->spoken().value(a->spoken().size() - 1))
        return {QStringLiteral("(the announcer is not a notification reading its last text)")};
    return a->spoken();
}

// Everything a screen reader reaches from the program, depth first.
QList<QAccessibleInterface *> arbre(QAccessibleInterface *racine)
{
    QList<QAccessibleInterface *> tout{racine};
    for (int k = 0; racine && k < racine->childCount(); ++k)
        tout << arbre(racine->child(k));
    return tout;
}

// What is wrong with the QR card's fields as a screen reader finds them, or
// nothing: each field one editable text of the tree under its name, and the
// field `focus` the one object focused, holding `texte`.
QString fautesDesChamps(const QString &focus, const QString &texte)
{
    QStringList fautes, champs, focalises;
    QAccessibleInterface *lu = nullptr;
    for (QAccessibleInterface *i : arbre(QAccessible::queryAccessibleInterface(qApp))) {
        const QString nom = i->text(QAccessible::Name);
        if (i->state().focused)
            focalises << nom, lu = i;
        if (i->role() != QAccessible::EditableText)
            continue;
        champs << nom;
        if (!i->state().editable || i->state().readOnly || !i->textInterface() || !i->editableTextInterface())
            fautes << nom + QStringLiteral(" is not an editable text");
    }
    champs.sort();
    if (champs != QStringList{"Nom", "Prénom"})
        fautes << QStringLiteral("the text objects are ") + champs.join('|');
    if (focalises != QStringList{focus})
        fautes << QStringLiteral("focused: ") + focalises.join('|');
    else if (const QAccessibleTextInterface *t = lu->textInterface(); !t || t->text(0, t->characterCount()) != texte)
        fautes << focus + QStringLiteral(" does not hold ") + texte;
    return fautes.join(QStringLiteral("; "));
}

app::Inscription inscription(TypeExercice t)
{
    switch (t) {
    case TypeExercice::Point: return point::inscription();
    case TypeExercice::Figure: return figure::inscription();
    case TypeExercice::Pavage: return pavage::inscription();
    }
    return {};
}

// --- The program, driven by keys on its view alone. -------------------------------

struct Clavier : essai::ProgrammeGrille {
    // Keeps the animation clock running between tweens (see tests/exercicepavage).
    QVariantAnimation battement;
    TypeExercice type;

    explicit Clavier(TypeExercice t, std::uint64_t graine = 11, QSize taille = {1366, 768})
        : ProgrammeGrille(t, inscription(t), graine, taille), type(t)
    {
        battement.setDuration(1000);
        battement.setLoopCount(-1);
        battement.start();
        app.vue()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.vue()));
    }

    KeyboardNavigator &nav() const { return *KeyboardNavigator::of(app.scene()); }
    QGraphicsObject *focus() const { return nav().focused(); }
    QString nomFocus() const { return nomLu(focus()); }

    void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier, int ms = 50)
    {
        QTest::keyClick(app.vue(), k, m);
        // Each key a turn of the event loop of its own, as a pupil's presses are.
        QCoreApplication::sendPostedEvents();
        horloge.advanceBy(ms);
    }
    void ecrire(const QString &texte)
    {
        for (const QChar c : texte) {
            QTest::sendKeyEvent(QTest::Press, app.vue(), Qt::Key_unknown, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, app.vue(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
    // Tab until the focus is on what `voulu` accepts; false after a whole round.
    bool tabulerJusqua(const std::function<bool(QGraphicsObject *)> &voulu)
    {
        for (int i = 0; i < 60; ++i) {
            touche(Qt::Key_Tab, Qt::NoModifier, 0);
            if (focus() && voulu(focus()))
                return true;
        }
        return false;
    }
    bool tabulerVers(const QString &nom)
    {
        return tabulerJusqua([nom](QGraphicsObject *o) { return nomLu(o) == nom; });
    }

    // The home screen's settings chosen by keys, then the exercise opened by Enter.
    void ouvrirAuClavier(int nb, const QStringList &codes)
    {
        QVERIFY(tabulerVers(QStringLiteral("%1 questions").arg(nb)));
        touche(Qt::Key_Space, Qt::NoModifier, 600);
        const QStringList lignes{"Symétrie axiale", "Symétrie centrale", "Translation", "Rotation", "Homothétie"};
        for (int k = 0; k < 5; ++k) {
            QVERIFY(tabulerVers(lignes[k]));
            const bool coche = QAccessible::queryAccessibleInterface(focus())->state().checked;
            if (coche != codes.contains(kCodes[k]))
                touche(Qt::Key_Space, Qt::NoModifier, 600);
            QCOMPARE(bool(QAccessible::queryAccessibleInterface(focus())->state().checked), codes.contains(kCodes[k]));
        }
        QVERIFY(tabulerVers(QStringLiteral("Exercice %1").arg(int(type)) + nomExercice()));
        touche(Qt::Key_Return, Qt::NoModifier, 800);
        QVERIFY(app.cadre());
    }
    QString nomExercice() const
    {
        switch (type) {
        case TypeExercice::Point: return QStringLiteral("\u202F: image d’un point par une transformation");
        case TypeExercice::Figure: return QStringLiteral("\u202F: image d’une figure par une transformation");
        case TypeExercice::Pavage: return QStringLiteral("\u202F: pavage du plan");
        }
        return {};
    }

    // The ends of segments and the centres of circles drawn at pixel position `ici`.
    int extremitesEn(QPointF ici) const
    {
        const auto en = [ici](QPointF q) { return QLineF(ici, q).length() < 0.5; };
        int k = 0;
        for (const geom::SegmentG *s : grille().arraySegment())
            k += en(s->getLigne().p1()) + en(s->getLigne().p2());
        for (const geom::CercleG *c : grille().arrayCercle())
            k += en(c->getGeometrie().centre);
        return k;
    }

    // Tab to the draggable point n, then the arrows to grid point g; the figures
    // drawn on the point follow it, as in a drag.
    void amener(const QString &n, QPointF g)
    {
        QVERIFY2(tabulerJusqua([this, n](QGraphicsObject *o) { return o == grille().pointMobile(n); }), qPrintable(n));
        // What already lies where it goes is counted apart.
        const QPointF arrivee = grille().getCoordoXY(g.x(), g.y());
        const int extremites = extremitesEn(grille().getCoordoPointXY(n)) + extremitesEn(arrivee);
        const QPointF d = g - grille().getCoordoPoint(n);
        const int dx = int(std::lround(d.x())), dy = int(std::lround(d.y()));
        for (int i = 0; i < std::abs(dx); ++i)
            touche(dx > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier, 0);
        for (int i = 0; i < std::abs(dy); ++i)
            touche(dy > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier, 0);
        QCOMPARE(grille().getCoordoPoint(n), g);
        QCOMPARE(extremitesEn(grille().getCoordoPointXY(n)), extremites);
    }

    // The verdict shown, then Enter to go on.
    void continuerAuClavier()
    {
        horloge.advanceBy(300);
        touche(Qt::Key_Return, Qt::NoModifier, 700);
    }

    // --- The tiling screen.
    pavage::Pavage *pavages() const
    {
        for (QGraphicsItem *i : cadre().zonePavage()->childItems())
            if (auto *p = dynamic_cast<pavage::Pavage *>(i))
                return p;
        return nullptr;
    }
    int sensAffiche() const
    {
        platform::SymbolPart *s = cadre().consigne()->part(QStringLiteral("sensRotation"));
        return s->isVisible() ? s->state() : 0;
    }
    pavage::Motif *motifFocus() const { return qobject_cast<pavage::Motif *>(focus()); }

    // From the motif in focus to motif n by the arrows alone. The arrows' moves
    // are learnt as they are pressed: a known way to n is taken; else an arrow
    // not tried here yet (the one pointing best at n first); else the way to the
    // nearest motif with an arrow untried.
    bool allerAuMotif(int n)
    {
        const Qt::Key fleches[] = {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up};
        const QPointF sens[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        const QPointF cible = pavages()->motif(n)->sceneBoundingRect().center();
        std::map<int, std::map<int, int>> appris; // motif -> arrow -> motif reached
        // The first arrow of a known way from `depart` to a motif `but` accepts, or -1.
        const auto chemin = [&appris](int depart, const std::function<bool(int)> &but) {
            std::map<int, int> premiere{{depart, -1}};
            std::vector<int> file{depart};
            for (std::size_t i = 0; i < file.size(); ++i) {
                const int u = file[i];
                if (u != depart && but(u))
                    return premiere[u];
                for (const auto &[f, v] : appris[u])
                    if (!premiere.count(v)) {
                        premiere[v] = premiere[u] < 0 ? f : premiere[u];
                        file.push_back(v);
                    }
            }
            return -1;
        };
        for (int pas = 0; pas < 300; ++pas) {
            pavage::Motif *m = motifFocus();
            if (!m)
                return false;
            const int ici = m->numero();
            if (ici == n)
                return true;
            int fleche = chemin(ici, [n](int u) { return u == n; });
            if (fleche < 0) {
                const QPointF d = cible - m->sceneBoundingRect().center();
                double meilleur = -2;
                for (int f = 0; f < 4; ++f)
                    if (!appris[ici].count(f)) {
                        const double c = QPointF::dotProduct(d, sens[f]) / std::max(1e-9, std::hypot(d.x(), d.y()));
                        if (c > meilleur)
                            meilleur = c, fleche = f;
                    }
            }
            if (fleche < 0)
                fleche = chemin(ici, [&appris](int u) { return appris[u].size() < 4; });
            if (fleche < 0)
                return false; // every arrow of every motif reached tried: n is out of reach
            touche(fleches[fleche], Qt::NoModifier, 0);
            appris[ici][fleche] = motifFocus() ? motifFocus()->numero() : 0;
        }
        return false;
    }
};

// What the pupil reads of a point question, and the answer worked out.
struct QuestionPoints {
    QStringList images;
    QList<QPointF> solutions;
};

QuestionPoints lirePoints(const Clavier &p)
{
    const QString t = p.cadre().texteConsigne();
    QStringList lettres;
    const auto un = QRegularExpression(QStringLiteral("^Déplacer le point (\\w)'")).match(t);
    const auto deux = QRegularExpression(QStringLiteral("^Déplacer les points (\\w)' et (\\w)'")).match(t);
    const auto trois = QRegularExpression(QStringLiteral("^Déplacer les (?:3 )?points (\\w)', ?(\\w)' et (\\w)'")).match(t);
    const QRegularExpressionMatch &m = trois.hasMatch() ? trois : deux.hasMatch() ? deux : un;
    for (int i = 1; i <= m.lastCapturedIndex(); ++i)
        lettres << m.captured(i);
    Lecture l;
    if (p.type == TypeExercice::Point)
        p.lireTransformation(l, QStringLiteral("symétrique"), QStringLiteral("symétrie centrale"));
    else
        p.lireTransformation(l, QStringLiteral("la droite rouge"), QStringLiteral("au point O"));
    QuestionPoints q;
    for (const QString &x : lettres) {
        q.images << x + QStringLiteral("'");
        q.solutions << arrondi(image(l, p.grille().getCoordoPoint(x)));
    }
    return q;
}


// --- What a pupil who hears the screen knows, from its words alone. ----------------

QPointF lirePointDit(const QString &x, const QString &y)
{
    const auto nombre = [](QString t) { return t.replace(QChar(0x2212), QLatin1Char('-')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    return {nombre(x), nombre(y)};
}

// A number as said: "-2", "−2", "0,5".
const QString kNombre = QStringLiteral("([−-]?\\d+(?:,\\d+)?)");

// The transformation and the given points, from what a screen reader reads on
// the view (the instruction, with the rotation's sense in words, and the grid).
Lecture lireALOreille(const QString &texte, CodeTransfo code, std::map<QString, QPointF> &points)
{
    Lecture l;
    l.code = code;
    const QRegularExpression point(QStringLiteral("(Point|Centre) (\\w)\\x{202F}: ") + kNombre + QStringLiteral("\\x{202F}; ") + kNombre);
    for (auto it = point.globalMatch(texte); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        points[m.captured(2)] = lirePointDit(m.captured(3), m.captured(4));
    }
    l.centre = points[QStringLiteral("O")];
    const auto axe = QRegularExpression(QStringLiteral("La droite rouge passe par les points de coordonnées ") + kNombre +
                                        QStringLiteral("\\x{202F}; ") + kNombre + QStringLiteral(" et ") + kNombre +
                                        QStringLiteral("\\x{202F}; ") + kNombre)
                         .match(texte);
    if (axe.hasMatch()) {
        const QPointF a = lirePointDit(axe.captured(1), axe.captured(2)), b = lirePointDit(axe.captured(3), axe.captured(4));
        l.axe.vertical = a.x() == b.x();
        l.axe.a = l.axe.vertical ? 0 : (b.y() - a.y()) / (b.x() - a.x());
        l.axe.b = l.axe.vertical ? a.x() : a.y() - l.axe.a * a.x();
    }
    const auto vecteur = QRegularExpression(QStringLiteral("Le vecteur va de (\\w) à (\\w)")).match(texte);
    l.depart = points[vecteur.captured(1)];
    l.arrivee = points[vecteur.captured(2)];
    const auto angle = QRegularExpression(QStringLiteral("d’angle (\\d+)°")).match(texte);
    l.angle = angle.captured(1).toDouble();
    if (texte.contains(QStringLiteral("dans le sens des aiguilles d’une montre")))
        l.angle = -l.angle;
    const auto rapport = QRegularExpression(QStringLiteral("de rapport ") + kNombre).match(texte);
    if (rapport.hasMatch())
        l.rapport = lirePointDit(rapport.captured(1), QStringLiteral("0")).x();
    return l;
}
} // namespace

class TestClavier : public QObject {
    Q_OBJECT
private slots:
    void directionDesFleches_data();
    void directionDesFleches();
    void descriptionDuPoint_data();
    void descriptionDuPoint();
    void accueilAuClavier();
    void arbreAccessibleDeLAccueil();
    void anneauSeulementApresLeClavier();
    void exerciceGrilleAuClavier_data();
    void exerciceGrilleAuClavier();
    void pointAuClavier();
    void resoluALOreille_data();
    void resoluALOreille();
    void motifsTousAtteignables_data();
    void motifsTousAtteignables();
    void pavageAuClavier_data();
    void pavageAuClavier();
    void confirmationAuClavier();
    void infosAuClavier();
    void bilanEtCarteAuClavier();
    void focusSuitLEleve();
    void touchesSansEffet_data();
    void touchesSansEffet();
    void ordreDeLectureDeLExercice();
};

void TestClavier::directionDesFleches_data()
{
    QTest::addColumn<QPointF>("direction");
    QTest::addColumn<QList<QPointF>>("centres");
    QTest::addColumn<int>("attendu");
    const QPointF droite(1, 0), haut(0, -1);
    QTest::newRow("nearest of two ahead") << droite << QList<QPointF>{{5, 0}, {2, 1}} << 1;
    QTest::newRow("just inside 45 degrees") << droite << QList<QPointF>{{3, 2.9}} << 0;
    QTest::newRow("just outside 45 degrees") << droite << QList<QPointF>{{3, 3.1}} << -1;
    QTest::newRow("on the diagonal") << droite << QList<QPointF>{{2, -2}} << 0;
    QTest::newRow("nearer but behind") << droite << QList<QPointF>{{-1, 0}, {4, 0}} << 1;
    QTest::newRow("up is the screen's up") << haut << QList<QPointF>{{0, 2}, {0, -3}} << 1;
    QTest::newRow("nothing that way") << haut << QList<QPointF>{{1, 1}, {-2, 0}} << -1;
    QTest::newRow("as near, nearer the direction") << droite << QList<QPointF>{{3, 4}, {5, 0}} << 1;
    QTest::newRow("both diagonals, right turns down") << droite << QList<QPointF>{{20, -20}, {20, 20}} << 1;
    QTest::newRow("both diagonals, up turns right") << haut << QList<QPointF>{{-20, -20}, {20, -20}} << 1;
}

// The arrow goes to the nearest centre within 45 degrees of its direction.
void TestClavier::directionDesFleches()
{
    QFETCH(QPointF, direction);
    QFETCH(QList<QPointF>, centres);
    QFETCH(int, attendu);
    QCOMPARE(platform::nearestInDirection(QPointF(0, 0), direction, centres), attendu);
}

void TestClavier::descriptionDuPoint_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QPointF>("coordonnees");
    QTest::addColumn<QString>("lu");
    QTest::newRow("a given point") << "A" << QPointF(3, -2) << "A, 3\u202F; -2";
    QTest::newRow("an image") << "A'" << QPointF(3, -2) << "A prime, 3\u202F; -2";
    QTest::newRow("a second image") << "B''" << QPointF(0, 5) << "B seconde, 0\u202F; 5";
    QTest::newRow("halves and quarters") << "C'" << QPointF(0.5, -1.25) << "C prime, 0,5\u202F; -1,25";
    QTest::newRow("no minus zero") << "D'" << QPointF(-0.001, 2.0004) << "D prime, 0\u202F; 2";
}

// How a screen reader says a point and where it stands.
void TestClavier::descriptionDuPoint()
{
    QFETCH(QString, nom);
    QFETCH(QPointF, coordonnees);
    QFETCH(QString, lu);
    QCOMPARE(geom::descriptionPoint(nom, coordonnees), lu);
}

// Tab goes through the home screen in reading order; Space chooses a count and
// ticks a row as a click does; Shift+Tab comes back.
void TestClavier::accueilAuClavier()
{
    Clavier p(TypeExercice::Point);
    const QStringList ordre{"5 questions",     "10 questions", "15 questions", "20 questions", "Symétrie axiale",
                            "Symétrie centrale", "Translation", "Rotation",     "Homothétie",
                            "Toutes les transformations",
                            "Exercice 1\u202F: image d’un point par une transformation",
                            "Exercice 2\u202F: image d’une figure par une transformation", "Exercice 3\u202F: pavage du plan",
                            "À propos"};
    QStringList lus;
    for (int i = 0; i < ordre.size() + 1; ++i) {
        p.touche(Qt::Key_Tab);
        lus << p.nomFocus();
    }
    QCOMPARE(lus.mid(0, ordre.size()), ordre);
    QCOMPARE(lus.last(), ordre.first()); // round again
    p.touche(Qt::Key_Backtab);
    QCOMPARE(p.nomFocus(), ordre.last());

    QVERIFY(p.tabulerVers(QStringLiteral("15 questions")));
    p.touche(Qt::Key_Space, Qt::NoModifier, 600);
    QCOMPARE(p.app.reglages.nbQuestions, 15);
    QVERIFY(p.tabulerVers(QStringLiteral("Homothétie")));
    p.touche(Qt::Key_Return, Qt::NoModifier, 600);
    QCOMPARE(p.app.reglages.tabTransfo[5], 1);
    QVERIFY(QAccessible::queryAccessibleInterface(p.focus())->state().checked);
    QVERIFY(p.tabulerVers(QStringLiteral("Symétrie axiale")));
    p.touche(Qt::Key_Space, Qt::NoModifier, 600);
    QCOMPARE(p.app.reglages.tabTransfo[1], 0);
    QVERIFY(!QAccessible::queryAccessibleInterface(p.focus())->state().checked);
    QCOMPARE(p.app.reglages.recapTransfo(), codesDe({"SC", "T", "R", "H"}));
    // The all toggle ticks every row.
    QVERIFY(p.tabulerVers(QStringLiteral("Toutes les transformations")));
    QVERIFY(!QAccessible::queryAccessibleInterface(p.focus())->state().checked);
    p.touche(Qt::Key_Space, Qt::NoModifier, 600);
    QVERIFY(QAccessible::queryAccessibleInterface(p.focus())->state().checked);
    QCOMPARE(p.app.reglages.recapTransfo(), codesDe(kCodes));
}

// A screen reader finds every button of the home screen with its role.
void TestClavier::arbreAccessibleDeLAccueil()
{
    Clavier p(TypeExercice::Point);
    QAccessibleInterface *vue = QAccessible::queryAccessibleInterface(p.app.vue());
    QVERIFY(vue);
    QMap<QString, QAccessible::Role> roles;
    for (int i = 0; i < vue->childCount(); ++i) {
        QAccessibleInterface *c = vue->child(i);
        QVERIFY(c && c->isValid());
        QCOMPARE(c->parent()->object(), p.app.vue());
        QCOMPARE(vue->indexOfChild(c), i);
        roles.insert(c->text(QAccessible::Name), c->role());
    }
    QCOMPARE(roles.value("10 questions", QAccessible::NoRole), QAccessible::RadioButton);
    QCOMPARE(roles.value("Translation", QAccessible::NoRole), QAccessible::CheckBox);
    QCOMPARE(roles.value("Exercice 3\u202F: pavage du plan", QAccessible::NoRole), QAccessible::Button);
    QCOMPARE(roles.value("À propos", QAccessible::NoRole), QAccessible::Button);
    QCOMPARE(roles.size(), 14);

    // The press action does what a click does.
    QAccessibleInterface *cinq = nullptr;
    for (int i = 0; i < vue->childCount(); ++i)
        if (vue->child(i)->text(QAccessible::Name) == QLatin1String("5 questions"))
            cinq = vue->child(i);
    QVERIFY(cinq && cinq->actionInterface());
    QVERIFY(!cinq->state().checked);
    cinq->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(p.app.reglages.nbQuestions, 5);
    QVERIFY(cinq->state().checked);
}

// The ring shows once a key is used, goes round the focused item, and goes away
// at the next mouse press, which still does what it always did.
void TestClavier::anneauSeulementApresLeClavier()
{
    Clavier p(TypeExercice::Point);
    QVERIFY(!p.nav().ringShown());
    p.touche(Qt::Key_Tab);
    QVERIFY(p.nav().ringShown());
    const QRectF anneau = p.nav().ring()->outline().boundingRect();
    QVERIFY(anneau.contains(p.focus()->sceneBoundingRect()));
    p.cliquer(p.app.accueil()->boutonNombre(20));
    p.horloge.advanceBy(600);
    QVERIFY(!p.nav().ringShown());
    QCOMPARE(p.app.reglages.nbQuestions, 20);
}

void TestClavier::exerciceGrilleAuClavier_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("point, all five") << int(TypeExercice::Point) << kCodes;
    QTest::newRow("point, rotation") << int(TypeExercice::Point) << QStringList{"R"};
    QTest::newRow("figure, all five") << int(TypeExercice::Figure) << kCodes;
    QTest::newRow("figure, dilation") << int(TypeExercice::Figure) << QStringList{"H"};
}

// Whole exercises played by keys: settings, points moved by the arrows, Enter to
// validate and to go on, each answer judged right by the test's own maths; the
// last one a square off, judged wrong.
void TestClavier::exerciceGrilleAuClavier()
{
    QFETCH(int, type);
    QFETCH(QStringList, codes);
    Clavier p(TypeExercice(type), std::uint64_t(type * 17 + codes.size()));
    const int nb = 5;
    p.ouvrirAuClavier(nb, codes);
    app::CadreExercice &c = p.cadre();
    for (int k = 1; k <= nb; ++k) {
        QCOMPARE(c.texteCompteur(), QStringLiteral("%1 sur %2").arg(k).arg(nb));
        const QuestionPoints q = lirePoints(p);
        QVERIFY2(!q.images.isEmpty(), qPrintable(c.texteConsigne()));
        const bool faux = k == nb;
        for (int i = 0; i < q.images.size(); ++i) {
            QPointF cible = q.solutions[i];
            if (faux && i == 0)
                cible += QPointF(cible.x() < c.xmax() - 1 ? 1 : -1, 0);
            p.amener(q.images[i], cible);
        }
        p.touche(Qt::Key_Return, Qt::NoModifier, 300);
        QVERIFY2(c.consigne()->state() == (faux ? 3 : 2), qPrintable(c.texteConsigne()));
        QCOMPARE(p.app.cadre()->progres().nbRepJuste, faux ? k - 1 : k);
        // The verdict and the score are read out.
        const QStringList lus = lusSurLaVue(p.app.vue());
        QVERIFY2(lus.contains(faux ? QStringLiteral("Ce n’est pas juste. Regarde la correction, puis clique.")
                                   : QStringLiteral("Bravo, c’est juste\u202F! Clique pour continuer.")),
                 qPrintable(lus.join('|')));
        QVERIFY2(lus.contains(QStringLiteral("Réussite\u202F: %1 %").arg(faux ? 80 : 100)), qPrintable(lus.join('|')));
        // Told too, at once, without the focus moving: the verdict, then the score.
        const QString verdict = dits(p.app.vue()).constLast();
        QVERIFY2(verdict.startsWith(faux ? QStringLiteral("Ce n’est pas juste.") : QStringLiteral("Bravo, c’est juste\u202F!")),
                 qPrintable(verdict));
        QVERIFY2(verdict.endsWith(QStringLiteral("Réussite\u202F: %1 %.").arg(faux ? 80 : 100)), qPrintable(verdict));
        // The corrected points are fixed ones: the focus has gone on to Continuer.
        QCOMPARE(p.nomFocus(), QStringLiteral("Continuer"));
        p.continuerAuClavier();
    }
    QVERIFY(c.bilan());
}

// The focused point: its halo, its name and coordinates read out, and the grid's
// edge stopping the arrows; the instruction and the counter are read too.
void TestClavier::pointAuClavier()
{
    Clavier p(TypeExercice::Point, 5);
    p.ouvrirAuClavier(5, {"T"});
    app::CadreExercice &c = p.cadre();
    QAccessibleInterface *vue = QAccessible::queryAccessibleInterface(p.app.vue());
    const QStringList noms = lusSurLaVue(p.app.vue());
    QVERIFY2(noms.contains(QStringLiteral("Question 1 sur 5")), qPrintable(noms.join('|')));
    QVERIFY2(noms.contains(platform::oneLine(c.texteConsigne())), qPrintable(noms.join('|')));
    QVERIFY(noms.contains(QStringLiteral("Quitter l’exercice")));
    // The new question is told once: its number, its instruction, then how the
    // grid counts and what is given on it.
    const QStringList ditsAvant = dits(p.app.vue());
    QCOMPARE(ditsAvant.filter(QStringLiteral("Déplacer")).size(), 1);
    QVERIFY2(ditsAvant.constLast().startsWith(
                 QStringLiteral("Question 1 sur 5. ") + platform::oneLine(c.texteConsigne()) +
                 QStringLiteral(" Sur la grille, les coordonnées se comptent en carreaux depuis son centre\u202F: "
                                "l’abscisse vers la droite, l’ordonnée vers le haut. Point ")),
             qPrintable(ditsAvant.constLast()));

    const QString lettre = lirePoints(p).images.value(0).left(1);
    const QString image = lettre + QStringLiteral("'");
    geom::PointMobile *m = p.grille().pointMobile(image);
    QVERIFY(p.tabulerJusqua([m](QGraphicsObject *o) { return o == m; }));
    QCOMPARE(nomLu(m), QStringLiteral("Point %1 prime").arg(lettre));
    // It starts at (xmax - 1, ymax - 1): two to the left, one down.
    p.touche(Qt::Key_Left);
    QCOMPARE(dits(p.app.vue()).constLast(), QStringLiteral("%1 prime, %2\u202F; %3.").arg(lettre).arg(c.xmax() - 2).arg(c.ymax() - 1));
    p.touche(Qt::Key_Left);
    p.touche(Qt::Key_Down);
    const int x = c.xmax() - 3, y = c.ymax() - 2;
    // Each press told as it moves the point.
    QCOMPARE(dits(p.app.vue()).constLast(), QStringLiteral("%1 prime, %2\u202F; %3.").arg(lettre).arg(x).arg(y));
    QCOMPARE(QAccessible::queryAccessibleInterface(m)->text(QAccessible::Description),
             QStringLiteral("%1 prime, %2\u202F; %3").arg(lettre).arg(x).arg(y));
    QCOMPARE(vue->focusChild()->object(), m);
    // The ring went along.
    const QPointF centre = p.nav().ring()->outline().boundingRect().center();
    QVERIFY(QLineF(centre, p.scenePoint(image)).length() < 1);
    // Its halo: the touch disc filled over its clear base, as under a finger, and
    // gone with the focus.
    const geom::Calque *zone = p.grille().idPoint(image)->zone_tactile();
    QCOMPARE(zone->nbFormes(), 2);
    QVERIFY(p.tabulerJusqua([m](QGraphicsObject *o) { return o != m; }));
    QCOMPARE(zone->nbFormes(), 1);
    QVERIFY(p.tabulerJusqua([m](QGraphicsObject *o) { return o == m; }));
    // Up against the grid's top edge, and no further: the highest line still inside it.
    int haut = y;
    while (p.grille().getCoordoXY(x, haut + 1).y() >= 0)
        ++haut;
    for (int i = 0; i < 3 * c.ymax(); ++i)
        p.touche(Qt::Key_Up, Qt::NoModifier, 0);
    QCOMPARE(p.grille().getCoordoPoint(image), QPointF(x, haut));
    QCOMPARE(dits(p.app.vue()).constLast(), QStringLiteral("Bord de la grille."));
}

void TestClavier::resoluALOreille_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("faux");
    for (const TypeExercice t : {TypeExercice::Point, TypeExercice::Figure})
        for (const char *c : {"SA", "SC", "T", "R", "H"})
            for (const bool faux : {false, true})
                QTest::addRow("%s %s %s", t == TypeExercice::Point ? "point" : "figure", c, faux ? "wrong" : "right")
                    << int(t) << QString::fromLatin1(c) << faux;
}

// A pupil who only hears the screen solves a question: the given elements and the
// start of each image point come from what is read, the answer from the test's own
// maths, the points moved by the arrows; the verdict, then the correction in words.
// Put one square off, the first point is said to be wrong, with where its image is.
void TestClavier::resoluALOreille()
{
    QFETCH(int, type);
    QFETCH(QString, code);
    QFETCH(bool, faux);
    for (std::uint64_t graine = 1; graine <= 3; ++graine) {
        Clavier p(TypeExercice(type), graine);
        p.ouvrirAuClavier(5, {code});
        const QString lu = lusSurLaVue(p.app.vue()).join(QLatin1Char(' '));
        std::map<QString, QPointF> points;
        const Lecture l = lireALOreille(lu, *geom::codeDepuisTexte(code), points);
        // The letters of the images asked for, from the instruction.
        QStringList images;
        for (auto it = QRegularExpression(QStringLiteral("(\\w)'")).globalMatch(p.cadre().texteConsigne()); it.hasNext();)
            images << it.next().captured(1);
        images.removeDuplicates();
        QVERIFY2(!images.isEmpty(), qPrintable(lu));
        QStringList attendus;
        for (int i = 0; i < images.size(); ++i) {
            const QString &x = images[i];
            QVERIFY2(points.count(x), qPrintable(x + QStringLiteral(" not read in: ") + lu));
            QPointF cible = arrondi(image(l, points[x]));
            const QPointF juste = cible;
            if (faux && i == 0)
                cible += QPointF(cible.x() > 0 ? -1 : 1, 0);
            const QString nom = QStringLiteral("Point %1 prime").arg(x);
            QVERIFY2(p.tabulerVers(nom), qPrintable(nom));
            // Its start, as read with its name.
            const auto depart = QRegularExpression(QStringLiteral("prime, ") + kNombre + QStringLiteral("\u202F; ") + kNombre)
                                    .match(QAccessible::queryAccessibleInterface(p.focus())->text(QAccessible::Description));
            QVERIFY(depart.hasMatch());
            const QPointF d = cible - lirePointDit(depart.captured(1), depart.captured(2));
            for (int k = 0; k < std::abs(int(d.x())); ++k)
                p.touche(d.x() > 0 ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier, 0);
            for (int k = 0; k < std::abs(int(d.y())); ++k)
                p.touche(d.y() > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier, 0);
            if (d != QPointF())
                QCOMPARE(dits(p.app.vue()).constLast(),
                         QStringLiteral("%1 prime, %2\u202F; %3.").arg(x, geom::nombreParle(cible.x()), geom::nombreParle(cible.y())));
            attendus << (cible == juste ? QStringLiteral("%1 prime est à sa place, en %2\u202F; %3.")
                                              .arg(x, geom::nombreParle(juste.x()), geom::nombreParle(juste.y()))
                                        : QStringLiteral("L’image de %1 est en %2\u202F; %3\u202F; ton point %1 prime est en %4\u202F; %5.")
                                              .arg(x, geom::nombreParle(juste.x()), geom::nombreParle(juste.y()),
                                                   geom::nombreParle(cible.x()), geom::nombreParle(cible.y())));
        }
        p.touche(Qt::Key_Return, Qt::NoModifier, 300);
        QVERIFY2(p.cadre().consigne()->state() == (faux ? 3 : 2), qPrintable(QStringLiteral("seed %1: %2").arg(graine).arg(lu)));
        const QString verdict = dits(p.app.vue()).constLast();
        QVERIFY2(verdict.startsWith(faux ? QStringLiteral("Ce n’est pas juste.") : QStringLiteral("Bravo, c’est juste\u202F!")),
                 qPrintable(verdict));
        for (const QString &a : attendus) {
            QVERIFY2(verdict.contains(a), qPrintable(a + QStringLiteral(" | ") + verdict));
            QVERIFY2(p.cadre().lecture().contains(a), qPrintable(a + QStringLiteral(" | ") + p.cadre().lecture()));
        }
    }
}

// Whole tiling exercises by keys: the arrows take the choice ring to the motif the
// test's geometry names, Space chooses it, the validate button pressed by Enter;
// the last one wrong.
void TestClavier::motifsTousAtteignables_data()
{
    QTest::addColumn<int>("pavage");
    for (int k = 1; k <= 5; ++k)
        QTest::addRow("tiling %d", k) << k;
}

// On each tiling as the screen draws it, the arrows lead from every motif to
// every other one.
void TestClavier::motifsTousAtteignables()
{
    QFETCH(int, pavage);
    Clavier p(TypeExercice::Pavage, 3);
    p.ouvrir(5, {"SA"});
    auto *exercice = dynamic_cast<pavage::ExercicePavage *>(p.cadre().exercice());
    exercice->imposeQuestion(pavage, pavage::CodeTransfo::SA);
    p.horloge.advanceBy(600);
    pavage::DessinPavage *d = p.pavages()->dessin();
    QCOMPARE(d->numero(), pavage);
    QList<QPointF> centres;
    for (int n = 1; n <= d->nombreMotifs(); ++n)
        centres << d->motif(n)->sceneBoundingRect().center();
    const QPointF sens[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int depart = 0; depart < centres.size(); ++depart) {
        QList<int> vus{depart}, file{depart};
        while (!file.isEmpty()) {
            const int u = file.takeFirst();
            for (QPointF s : sens) {
                const int v = platform::nearestInDirection(centres[u], s, centres);
                if (v >= 0 && !vus.contains(v))
                    vus << v, file << v;
            }
        }
        QVERIFY2(vus.size() == centres.size(),
                 qPrintable(QStringLiteral("from motif %1: %2 of %3").arg(depart + 1).arg(vus.size()).arg(centres.size())));
    }
}

void TestClavier::pavageAuClavier_data()
{
    QTest::addColumn<int>("graine");
    QTest::addColumn<int>("nb");
    QTest::newRow("5 questions") << 23 << 5;
    QTest::newRow("10 questions") << 4 << 10;
    QTest::newRow("10 more") << 77 << 10;
}

void TestClavier::pavageAuClavier()
{
    QFETCH(int, graine);
    QFETCH(int, nb);
    Clavier p(TypeExercice::Pavage, std::uint64_t(graine));
    p.ouvrirAuClavier(nb, kCodes);
    app::CadreExercice &c = p.cadre();
    for (int k = 1; k <= nb; ++k) {
        const int pav = p.pavages()->state() - 1;
        const LecturePavage l = lirePavage(c.texteConsigne(), p.sensAffiche());
        int attendu = motifImage(pav, l);
        QVERIFY2(attendu > 0, qPrintable(c.texteConsigne()));
        const bool faux = k == nb;
        if (faux)
            attendu = attendu % p.pavages()->dessin()->nombreMotifs() + 1;
        // The given motif is read with its shape and neighbours.
        QVERIFY2(c.lecture().startsWith(QStringLiteral("Le motif %1\u202F: ").arg(l.donne)), qPrintable(c.lecture()));
        QVERIFY(p.tabulerJusqua([](QGraphicsObject *o) { return qobject_cast<pavage::Motif *>(o); }));
        QVERIFY2(p.allerAuMotif(attendu), qPrintable(QStringLiteral("tiling %1, motif %2").arg(pav).arg(attendu)));
        QCOMPARE(p.nomFocus(), QStringLiteral("Motif %1").arg(attendu));
        QVERIFY(p.nav().ringShown());
        QAccessibleInterface *motif = QAccessible::queryAccessibleInterface(p.focus());
        QVERIFY(!motif->state().checked);
        QVERIFY(!motif->text(QAccessible::Description).isEmpty());
        // Space chooses, and the chosen motif reads as such; Enter chooses and validates.
        if (k % 2) {
            p.touche(Qt::Key_Space, Qt::NoModifier, 500);
            QCOMPARE(dynamic_cast<pavage::ExercicePavage *>(p.cadre().exercice())->motifChoisi(), attendu);
            QVERIFY(motif->state().checked);
            QVERIFY(c.consigne()->state() == 1);
        }
        p.touche(Qt::Key_Return, Qt::NoModifier, 300);
        QVERIFY2(c.consigne()->state() == (faux ? 3 : 2), qPrintable(c.texteConsigne()));
        QCOMPARE(p.app.cadre()->progres().nbRepJuste, faux ? k - 1 : k);
        // The correction names the right motif by its number.
        const int juste = motifImage(pav, l);
        const QString correction = faux ? QStringLiteral("Le bon motif est le motif %1\u202F; tu as touché le motif %2.").arg(juste).arg(attendu)
                                        : QStringLiteral("Le motif %1 est le bon.").arg(juste);
        QVERIFY2(dits(p.app.vue()).constLast().contains(correction), qPrintable(dits(p.app.vue()).constLast()));
        p.continuerAuClavier();
    }
    QVERIFY(c.bilan());
}

// Escape opens the confirmation and cancels it, and so does Enter alone; Enter on
// Quitter quits; the screen behind takes no key while it is open.
void TestClavier::confirmationAuClavier()
{
    Clavier p(TypeExercice::Point, 3);
    p.ouvrirAuClavier(5, {"SC"});
    QVERIFY(p.tabulerJusqua([](QGraphicsObject *o) { return qobject_cast<geom::PointMobile *>(o); }));
    QGraphicsObject *point = p.focus();
    p.touche(Qt::Key_Escape, Qt::NoModifier, 400);
    QVERIFY(p.cadre().popup());
    // It opens on Annuler, staying being the default.
    QStringList lus{p.nomFocus()};
    for (int i = 0; i < 2; ++i) {
        p.touche(Qt::Key_Tab);
        lus << p.nomFocus();
    }
    QCOMPARE(lus, (QStringList{"Annuler", "Quitter", "Annuler"}));
    p.touche(Qt::Key_Escape, Qt::NoModifier, 400);
    QVERIFY(!p.cadre().popup());
    // Back in the exercise, on the point it left, which takes the keys again.
    QCOMPARE(p.focus(), point);
    QVERIFY(p.nav().ringShown());

    p.touche(Qt::Key_Escape, Qt::NoModifier, 400);
    QVERIFY(p.cadre().popup());
    p.touche(Qt::Key_Return, Qt::NoModifier, 800);
    QVERIFY(p.app.cadre());
    QVERIFY(!p.cadre().popup());

    p.touche(Qt::Key_Escape, Qt::NoModifier, 400);
    QVERIFY(p.tabulerVers(QStringLiteral("Quitter")));
    p.touche(Qt::Key_Return, Qt::NoModifier, 800);
    QVERIFY(!p.app.cadre());
    QVERIFY(p.app.accueil());
}

// The about panel opens from its button by Enter and closes by Escape.
void TestClavier::infosAuClavier()
{
    Clavier p(TypeExercice::Point);
    QVERIFY(p.tabulerVers(QStringLiteral("À propos")));
    p.touche(Qt::Key_Return, Qt::NoModifier, 700);
    app::Infos *infos = p.app.accueil()->infos();
    QCOMPARE(infos->etat(), app::Infos::Etat::Ouvert);
    // The focus went into the panel, on its first stop, and only the panel is
    // reached now: its high-contrast switch, then the mail button.
    QCOMPARE(p.nomFocus(), QStringLiteral("Couleurs contrastées"));
    p.touche(Qt::Key_Tab);
    QCOMPARE(p.nomFocus(), QStringLiteral("Envoyer un courriel"));
    p.touche(Qt::Key_Tab);
    QCOMPARE(p.nomFocus(), QStringLiteral("Couleurs contrastées"));
    p.touche(Qt::Key_Escape, Qt::NoModifier, 700);
    QCOMPARE(infos->etat(), app::Infos::Etat::Ferme);
    // Back on the button that opened it.
    QCOMPARE(p.nomFocus(), QStringLiteral("À propos"));
    p.touche(Qt::Key_Tab);
    QCOMPARE(p.nomFocus(), QStringLiteral("5 questions"));
}

// After a whole exercise by keys: the results read out, the QR card opened, the
// names typed, a name too short refused and said, the fields read as one
// editable text each, focused alone, the code made by Enter, said and scanned
// back, the card closed by Escape and home by the panel's button.
void TestClavier::bilanEtCarteAuClavier()
{
    Clavier p(TypeExercice::Point, 9);
    p.ouvrirAuClavier(5, {"T"});
    for (int k = 1; k <= 5; ++k) {
        const QuestionPoints q = lirePoints(p);
        p.amener(q.images[0], k <= 3 ? q.solutions[0] : q.solutions[0] + QPointF(q.solutions[0].x() > 0 ? -1 : 1, 0));
        p.touche(Qt::Key_Return, Qt::NoModifier, 300);
        p.continuerAuClavier();
    }
    app::Bilan *bilan = p.cadre().bilan();
    QVERIFY(bilan);
    const QStringList noms = lusSurLaVue(p.app.vue());
    const QString justes = QStringLiteral("Réponses justes\u202F: ") + platform::oneLine(bilan->textes().rj);
    QVERIFY2(noms.contains(justes), qPrintable(noms.join('|')));
    // Told as the panel comes in: its title, the exercise, right then wrong.
    const QString dit = dits(p.app.vue()).constLast();
    QVERIFY2(dit.startsWith(QStringLiteral("Bilan de l’exercice. ")), qPrintable(dit));
    QVERIFY2(dit.contains(justes + QStringLiteral(" Réponses fausses\u202F: ")), qPrintable(dit));
    QVERIFY(noms.contains(QStringLiteral("Mon QR code")));
    QVERIFY(noms.contains(QStringLiteral("Translation\u202F: travaillée")));
    QVERIFY(noms.contains(QStringLiteral("Rotation\u202F: non travaillée")));
    QVERIFY(!noms.contains(QStringLiteral("Quitter l’exercice")));

    QVERIFY(p.tabulerVers(QStringLiteral("Mon QR code")));
    p.touche(Qt::Key_Return, Qt::NoModifier, 300);
    app::CarteQR *carte = bilan->carte();
    QVERIFY(carte);
    QString fautes = fautesDesChamps(QStringLiteral("Nom"), QString());
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes));
    p.ecrire(QStringLiteral("M"));
    p.touche(Qt::Key_Tab);
    QCOMPARE(p.nomFocus(), QStringLiteral("Prénom"));
    p.ecrire(QStringLiteral("Zoé"));
    // Refused: said, and the keyboard back in the surname, which alone is focused.
    p.touche(Qt::Key_Return, Qt::NoModifier, 300);
    QVERIFY(!carte->contientQR());
    QCOMPARE(dits(p.app.vue()).constLast(), QStringLiteral("Le nom est trop court\u202F: 2 lettres au moins."));
    fautes = fautesDesChamps(QStringLiteral("Nom"), QStringLiteral("M"));
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes));
    p.ecrire(QStringLiteral("artin"));
    p.touche(Qt::Key_Tab);
    QCOMPARE(p.nomFocus(), QStringLiteral("Prénom"));
    fautes = fautesDesChamps(QStringLiteral("Prénom"), QStringLiteral("Zoé"));
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes));
    // Written into through the screen reader, as a braille display does, under
    // the field's own rules.
    QAccessibleEditableTextInterface *ecrit =
        QAccessible::queryAccessibleInterface(carte->champPrenom())->editableTextInterface();
    ecrit->insertText(3, QStringLiteral("s;"));
    QCOMPARE(carte->champPrenom()->text(), QStringLiteral("Zoés"));
    QCOMPARE(dits(p.app.vue()).constLast(), QStringLiteral("Le prénom ne prend pas de point-virgule."));
    ecrit->deleteText(3, 4);
    QCOMPARE(carte->champNom()->text(), QStringLiteral("Martin"));
    QCOMPARE(carte->champPrenom()->text(), QStringLiteral("Zoé"));
    p.touche(Qt::Key_Return, Qt::NoModifier, 300);
    QVERIFY(carte->contientQR());
    QCOMPARE(dits(p.app.vue()).constLast(),
             QStringLiteral("QR code prêt pour MARTIN Zoé. Montre ce code à ton professeur."));
    const QSize taille(1366, 768);
    QImage ecran(taille, QImage::Format_RGB32);
    ecran.fill(Qt::black);
    {
        QPainter peintre(&ecran);
        p.app.scene()->render(&peintre, QRectF(QPointF(), taille), QRectF(QPointF(), taille));
    }
    const QRect r = carte->image()->sceneBoundingRect().toAlignedRect().adjusted(1, 1, -1, -1);
    const QList<QByteArray> lus = scanner(ecran.copy(r));
    QCOMPARE(lus.size(), 1);
    QVERIFY2(lus[0].contains("MARTIN;Zoé;") && lus[0].endsWith(";5;3"), lus[0].constData());

    p.touche(Qt::Key_Escape, Qt::NoModifier, 300);
    QVERIFY(!bilan->carte());
    QVERIFY(p.tabulerVers(QStringLiteral("Retour au menu")));
    p.touche(Qt::Key_Space, Qt::NoModifier, 800);
    QVERIFY(p.app.accueil());
    QVERIFY(!p.app.cadre());
}

// A whole exercise by keys, the focus never lost and never under a panel: on the
// first image point of each question, on Continuer after each verdict, on the
// results panel's "Mon QR code", in the card, back on "Mon QR code" once the card
// closes.
void TestClavier::focusSuitLEleve()
{
    Clavier p(TypeExercice::Figure, 4);
    const auto surLeDessus = [&p](const QString &ou) {
        QGraphicsObject *f = p.focus();
        QVERIFY2(f, qPrintable(ou + QStringLiteral(": nothing focused")));
        QVERIFY2(p.nav().reachable(f), qPrintable(ou + QStringLiteral(": focus under a layer on ") + nomLu(f)));
        QVERIFY2(p.nav().ringShown(), qPrintable(ou));
    };
    p.ouvrirAuClavier(5, {"SC", "R"});
    for (int k = 1; k <= 5; ++k) {
        const QuestionPoints q = lirePoints(p);
        surLeDessus(QStringLiteral("question %1").arg(k));
        QCOMPARE(p.focus(), p.grille().pointMobile(q.images[0]));
        for (int i = 0; i < q.images.size(); ++i)
            p.amener(q.images[i], q.solutions[i]);
        p.touche(Qt::Key_Return, Qt::NoModifier, 300);
        surLeDessus(QStringLiteral("verdict %1").arg(k));
        QCOMPARE(p.nomFocus(), QStringLiteral("Continuer"));
        p.continuerAuClavier();
    }
    QVERIFY(p.cadre().bilan());
    p.horloge.advanceBy(1000);
    surLeDessus(QStringLiteral("results"));
    QCOMPARE(p.nomFocus(), QStringLiteral("Mon QR code"));
    p.touche(Qt::Key_Return, Qt::NoModifier, 600);
    QVERIFY(p.cadre().bilan()->carte());
    surLeDessus(QStringLiteral("card"));
    QCOMPARE(p.nomFocus(), QStringLiteral("Nom"));
    p.touche(Qt::Key_Escape, Qt::NoModifier, 1000);
    QVERIFY(!p.cadre().bilan()->carte());
    surLeDessus(QStringLiteral("card closed"));
    QCOMPARE(p.nomFocus(), QStringLiteral("Mon QR code"));
}

// What the screen is in, as far as a pupil can tell: which screen, the settings,
// the points' places, the panel's state, what is open over it.
QString etat(const Clavier &p)
{
    QStringList t{QString::number(p.app.reglages.nbQuestions)};
    for (int k = 1; k <= 5; ++k)
        t << QString::number(p.app.reglages.tabTransfo[std::size_t(k)]);
    if (p.app.accueil())
        t << QStringLiteral("accueil") << QString::number(int(p.app.accueil()->infos()->etat()));
    if (const app::CadreExercice *c = p.app.cadre()) {
        t << QStringLiteral("cadre") << QString::number(c->consigne()->state()) << c->texteCompteur()
          << QString::number(c->popup() != nullptr) << QString::number(c->bilan() != nullptr);
        if (c->grille())
            for (const geom::PointG *pt : c->grille()->arrayPoint())
                t << pt->getName() + QStringLiteral("@%1,%2").arg(c->grille()->getCoordoPoint(pt->getName()).x()).arg(c->grille()->getCoordoPoint(pt->getName()).y());
        if (auto *e = dynamic_cast<const pavage::ExercicePavage *>(c->exercice()))
            t << QString::number(e->motifChoisi());
    }
    return t.join(QLatin1Char('|'));
}

void TestClavier::touchesSansEffet_data()
{
    QTest::addColumn<QString>("ecran");
    QTest::addColumn<bool>("avecFocus");
    QTest::addColumn<int>("touche");
    const std::pair<const char *, Qt::Key> touches[] = {{"Left", Qt::Key_Left}, {"Up", Qt::Key_Up},
                                                        {"Space", Qt::Key_Space}, {"Escape", Qt::Key_Escape},
                                                        {"a letter", Qt::Key_A}, {"Delete", Qt::Key_Delete}};
    // The home screen: nothing focused, arrows, Space, Escape and letters change nothing.
    for (const auto &[nom, k] : touches)
        QTest::addRow("home, nothing focused, %s", nom) << "home" << false << int(k);
    // A question with nothing focused yet (the mouse was used): no key moves a point or
    // chooses a motif; Escape alone asks (its own row elsewhere), so it is left out.
    for (const auto &[nom, k] : touches)
        if (k != Qt::Key_Escape) {
            QTest::addRow("point exercise, nothing focused, %s", nom) << "point" << false << int(k);
            QTest::addRow("tiling, nothing focused, %s", nom) << "tiling" << false << int(k);
        }
    // On the quit button: arrows and letters do nothing.
    for (const auto &[nom, k] : touches)
        if (k != Qt::Key_Space && k != Qt::Key_Escape)
            QTest::addRow("point exercise, on Quitter, %s", nom) << "quit button" << true << int(k);
    // The results panel: arrows, Space without focus, Escape and letters do nothing.
    for (const auto &[nom, k] : touches)
        QTest::addRow("results, nothing focused, %s", nom) << "results" << false << int(k);
}

// Keys that must do nothing, with and without focus, on each kind of screen.
void TestClavier::touchesSansEffet()
{
    QFETCH(QString, ecran);
    QFETCH(bool, avecFocus);
    QFETCH(int, touche);
    const TypeExercice type = ecran == QLatin1String("tiling") ? TypeExercice::Pavage : TypeExercice::Point;
    Clavier p(type, 6);
    if (ecran != QLatin1String("home")) {
        p.ouvrirAuClavier(5, {"SC"});
        if (ecran == QLatin1String("results")) {
            for (int k = 1; k <= 5; ++k) {
                p.touche(Qt::Key_Return, Qt::NoModifier, 300);
                p.continuerAuClavier();
            }
            QVERIFY(p.cadre().bilan());
            p.horloge.advanceBy(1000);
        }
        if (ecran == QLatin1String("quit button"))
            QVERIFY(p.tabulerVers(QStringLiteral("Quitter l’exercice")));
    }
    if (!avecFocus) {
        // A mouse press takes the focus away, as a pupil's click does.
        QTest::mouseClick(p.app.vue()->viewport(), Qt::LeftButton, {}, QPoint(2, p.app.vue()->viewport()->height() - 2));
        p.horloge.advanceBy(300);
        QVERIFY(!p.focus());
    }
    const QString avant = etat(p);
    p.touche(Qt::Key(touche), Qt::NoModifier, 600);
    QCOMPARE(etat(p), avant);
}

// A question is read in the order a pupil meets it: the quit button, the counter,
// the instruction, the grid with what is given on it, the score, the image point,
// then Valider; the point with its place as its description.
void TestClavier::ordreDeLectureDeLExercice()
{
    Clavier p(TypeExercice::Point, 2);
    p.ouvrirAuClavier(5, {"R"});
    const QStringList lus = lusSurLaVue(p.app.vue());
    const auto ou = [&lus](const QString &debut) {
        for (int i = 0; i < lus.size(); ++i)
            if (lus[i].startsWith(debut))
                return i;
        return -1;
    };
    const QList<int> ordre{ou(QStringLiteral("Quitter l’exercice")), ou(QStringLiteral("Question 1 sur 5")),
                           ou(QStringLiteral("Déplacer le point")), ou(QStringLiteral("Sur la grille")),
                           ou(QStringLiteral("Réussite")), ou(QStringLiteral("Point ")),
                           ou(QStringLiteral("Valider"))};
    QVERIFY2(!ordre.contains(-1), qPrintable(lus.join('|')));
    QVERIFY2(std::is_sorted(ordre.begin(), ordre.end()), qPrintable(lus.join('|')));
    // The instruction ends with the sense in words, not at « dans ce sens : ».
    QVERIFY2(lus[ordre[2]].endsWith(QStringLiteral("dans le sens inverse des aiguilles d’une montre")) ||
                 lus[ordre[2]].endsWith(QStringLiteral("dans le sens des aiguilles d’une montre")) ||
                 lus[ordre[2]].endsWith(QStringLiteral("°.")),
             qPrintable(lus[ordre[2]]));
    QVERIFY(!lus[ordre[2]].endsWith(QStringLiteral(":")));
}

QTEST_MAIN(TestClavier)
#include "tst_clavier.moc"
