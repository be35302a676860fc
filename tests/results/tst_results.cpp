/*
 * Checks the results side of the program: the score texts and ring chart, the payload text, the
 * rules for names, and the results and about panels. Slots ending in _data fill a table, and the
 * slot of the same name then runs once per row. The text, name and geometry checks call plain
 * functions and compare what they return. The panel checks put real items in a scene and move a
 * ManualClock by hand, so each slide is looked at after a chosen number of milliseconds, without
 * real waiting.
 */
#include "tests/support/codes.h"
#include "app/bilan.h"
#include "app/couche.h"
#include "app/donutchart.h"
#include "app/infos.h"
#include "app/palette.h"
#include "app/resultats.h"
#include "platform/manualclock.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <numbers>

using namespace app;

namespace {

// Angle in degrees of a point seen from the origin, between -180 and 180, so callers compare
// modulo 360. With y pointing down, positive angles run clockwise on screen: (0, 80), at the
// bottom of the circle, gives 90.
double angleDe(QPointF p)
{
    return std::atan2(p.y(), p.x()) * 180 / std::numbers::pi;
}

} // namespace

class TestResults : public QObject {
    Q_OBJECT
private slots:
    void textesEnMots_data();
    void textesEnMots();
    void pourcentagesToujoursComplementaires();
    void casesDesCodesPratiques_data();
    void casesDesCodesPratiques();
    void payload_data();
    void payload();
    void reglesDesNoms_data();
    void reglesDesNoms();
    void secteurEnCourbesDe45Degres_data();
    void secteurEnCourbesDe45Degres();
    void anneauPerceAuCentre();
    void donutSuitLesPartsDansLeSensHoraire();
    void bilanRetourUneSeuleFois();
    void bilanGlisseParPixelsEntiers();
    void aProposSeFermeAuPremierClic();
    void aProposMailCliqueDansLaVue_data();
    void aProposMailCliqueDansLaVue();
};

// The arc column follows the rounded percentage, not the exact share: 2 out of 15 is 13.33 %,
// shown as 13 %, so the arc is 0.13 * 360 = 46.8 degrees and not 48.
void TestResults::textesEnMots_data()
{
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("rj");
    QTest::addColumn<QString>("rf");
    QTest::addColumn<double>("arc");
    QTest::newRow("7/10") << 7 << 10 << "7 sur 10, soit 70 %." << "3 sur 10, soit 30 %." << 252.0;
    QTest::newRow("2/15") << 2 << 15 << "2 sur 15, soit environ 13 %." << "13 sur 15, soit environ 87 %."
                          << 0.13 * 360;
    QTest::newRow("1/15") << 1 << 15 << "1 sur 15, soit environ 7 %." << "14 sur 15, soit environ 93 %."
                          << 0.07 * 360;
    QTest::newRow("11/20") << 11 << 20 << "11 sur 20, soit 55 %." << "9 sur 20, soit 45 %." << 198.0;
    QTest::newRow("0/10") << 0 << 10 << "0 sur 10, soit 0 %." << "10 sur 10, soit 100 %." << 0.0;
    QTest::newRow("10/10") << 10 << 10 << "10 sur 10, soit 100 %." << "0 sur 10, soit 0 %." << 360.0;
    // 12.5 % and 87.5 %: the half goes upwards on the right answers' side only.
    QTest::newRow("1/8") << 1 << 8 << "1 sur 8, soit environ 13 %." << "7 sur 8, soit environ 87 %."
                         << 0.13 * 360;
    QTest::newRow("7/8") << 7 << 8 << "7 sur 8, soit environ 88 %." << "1 sur 8, soit environ 12 %."
                         << 0.88 * 360;
}

// Checks one score twice: through the function that writes the texts, then through the panel that
// shows them.
void TestResults::textesEnMots()
{
    QFETCH(int, r);
    QFETCH(int, n);
    QFETCH(QString, rj);
    QFETCH(QString, rf);
    QFETCH(double, arc);
    // Mind the order: right answers come first here, while Resultat takes the number of questions
    // before the right answers.
    const TextesBilan t = textesBilan(r, n);
    QCOMPARE(t.rj, rj);
    QCOMPARE(t.rf, rf);

    // The chart the panel builds shows the same whole percentage.
    Bilan bilan({1920, 1080}, Resultat{TypeExercice::Point, {geom::CodeTransfo::SA}, n, r});
    QCOMPARE(bilan.textes().rj, rj);
    const auto &wedges = bilan.donut()->wedges();
    // Only the right answers have a wedge, even at 0 out of 10 where its arc is 0. The wrong share
    // is the background disc left uncovered.
    QCOMPARE(wedges.size(), std::size_t(1));
    QVERIFY(std::abs(wedges[0]->arc() - arc) < 1e-9);
    QCOMPARE(wedges[0]->rotation(), 0.0);
    // A wedge starts at angle 0, which points right; turning the whole chart back by a quarter
    // brings that start to 12 o'clock.
    QCOMPARE(bilan.donut()->rotation(), -90.0);
    QCOMPARE(bilan.donut()->fond()->brush().color(), QColor(couleur::corail));
    QCOMPARE(wedges[0]->brush().color(), QColor(couleur::vert));
}

// Goes through every score of the four series lengths and rebuilds the wrong answers' sentence
// from the right answers' percentage.
void TestResults::pourcentagesToujoursComplementaires()
{
    // Rounding each share on its own would give 13 % + 88 % for 1/8; the wrong share
    // is always what the right share leaves.
    for (int n : {5, 10, 15, 20})
        for (int r = 0; r <= n; ++r) {
            const TextesBilan t = textesBilan(r, n);
            const double exact = 100.0 * r / n;
            // Rounding to a whole percentage moves the value by half a point at most: 1 out of 15
            // is 6.67 %, shown as 7. The sentence is printed on failure to tell which score broke.
            QVERIFY2(std::abs(t.pourcentage - exact) <= 0.5, qPrintable(t.rj));
            // "environ" must appear exactly when the percentage is not whole: 3 out of 15 is 20 %
            // without it, 1 out of 15 needs it.
            QCOMPARE(t.environ, exact != std::floor(exact));
            // For 1 out of 15 this gives "14 sur 15, soit environ 93 %.", from 100 - 7. The last
            // percent sign has no digit after it, so arg() leaves it alone.
            const QString attendu = QStringLiteral("%1 sur %2, soit %3%4 %.")
                                        .arg(n - r)
                                        .arg(n)
                                        .arg(t.environ ? "environ " : "")
                                        .arg(100 - t.pourcentage);
            QCOMPARE(t.rf, attendu);
        }
}

// The five flags stand for SA, SC, T, R and H in that order; "H" alone therefore ticks only the
// last one.
void TestResults::casesDesCodesPratiques_data()
{
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QList<bool>>("cochees");
    QTest::newRow("défaut") << QStringList{"SA", "SC", "T", "R"} << QList<bool>{true, true, true, true, false};
    QTest::newRow("H seul") << QStringList{"H"} << QList<bool>{false, false, false, false, true};
    QTest::newRow("tous") << QStringList{"SA", "SC", "T", "R", "H"} << QList<bool>{true, true, true, true, true};
}

void TestResults::casesDesCodesPratiques()
{
    QFETCH(QStringList, codes);
    QFETCH(QList<bool>, cochees);
    // The fixed array is copied into a QList so that it can be compared with the table's column.
    const std::array<bool, 5> cases = casesCochees(codesDe(codes));
    QCOMPARE(QList<bool>(cases.begin(), cases.end()), cochees);
}

// Each expected text has seven fields parted by semicolons: a leading 6, the surname in capitals,
// the first name, the exercise's title, the codes joined by commas, the number of questions and
// the right answers.
void TestResults::payload_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<int>("exercice");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("r");
    QTest::addColumn<QString>("attendu");
    // The exercise type travels through the table as an int and is cast back in payload().
    QTest::newRow("point") << "bleu" << "Tom" << int(TypeExercice::Point) << QStringList{"SA", "SC", "T", "R"}
                           << 10 << 7 << "6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;7";
    QTest::newRow("figure") << "Dupont" << "Léa" << int(TypeExercice::Figure) << QStringList{"H"} << 5 << 0
                            << "6;DUPONT;Léa;Image d'une figure;H;5;0";
    QTest::newRow("pavages") << "Martin" << "Zoé" << int(TypeExercice::Pavage)
                             << QStringList{"SA", "SC", "T", "R", "H"} << 20 << 20
                             << "6;MARTIN;Zoé;Pavages;SA,SC,T,R,H;20;20";
    QTest::newRow("accents en majuscules") << "bérénice-ëlle" << "Éloïse" << int(TypeExercice::Point)
                                           << QStringList{"T"} << 10 << 3
                                           << "6;BÉRÉNICE-ËLLE;Éloïse;Image d'un point;T;10;3";
    // Whatever reaches the builder, no field can shift.
    QTest::newRow("point-virgule") << "a;b;c" << "x\ny;z" << int(TypeExercice::Point) << QStringList{"SA"}
                                   << 10 << 1 << "6;ABC;x yz;Image d'un point;SA;10;1";
    // A comma in a name is harmless because only semicolons part the fields; the codes use commas
    // inside their own field too.
    QTest::newRow("virgule gardée") << "Le Gall, Yann" << "Anne, Marie" << int(TypeExercice::Point)
                                    << QStringList{"SA"} << 10 << 1
                                    << "6;LE GALL, YANN;Anne, Marie;Image d'un point;SA;10;1";
    // Put in capitals, then cut: the code never holds more than 40 characters.
    QTest::newRow("ß au bout de 40") << QString(39, QLatin1Char('m')) + "ß" << "Zoé" << int(TypeExercice::Point)
                                     << QStringList{"SA"} << 10 << 1
                                     << "6;" + QString(39, QLatin1Char('M')) + ";Zoé;Image d'un point;SA;10;1";
}

void TestResults::payload()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(int, exercice);
    QFETCH(QStringList, codes);
    QFETCH(int, n);
    QFETCH(int, r);
    QFETCH(QString, attendu);
    const QString p = payloadQR(nom, prenom, Resultat{TypeExercice(exercice), codesDe(codes), n, r});
    QCOMPARE(p, attendu);
    // Six separators, whatever was typed in the names: one more or one less would shift the fields
    // after it for whoever splits the text.
    QCOMPARE(p.split(';').size(), 7);
}

// "garde" is what cleaning leaves of the typed text, and "accepte" tells whether the name as
// displayed is then good enough. Cleaning may keep a text that is refused, as the rows of blanks
// show.
void TestResults::reglesDesNoms_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("majuscules"); // the surname, measured in capitals
    QTest::addColumn<QString>("garde");
    QTest::addColumn<bool>("accepte");
    const QString a39(39, QLatin1Char('a'));
    QTest::newRow("vide") << "" << false << "" << false;
    QTest::newRow("espaces seuls") << "   " << false << "   " << false; // blank on the card
    QTest::newRow("1 caractère") << "L" << false << "L" << false;
    QTest::newRow("2 caractères") << "Lê" << true << "Lê" << true;
    // The trailing space is kept by the cleaning, and the two letters are enough for the name to
    // be accepted.
    QTest::newRow("2 + espace") << "Al " << false << "Al " << true;
    // A letter and its accent are one character, composed or not.
    QTest::newRow("accent décomposé") << "E\u0301v" << false << "E\u0301v" << true;
    // Two code units but a single character, so it falls short like the single letter above.
    QTest::newRow("accents décomposés seuls") << "E\u0301" << false << "E\u0301" << false;
    QTest::newRow("accents combinants seuls") << "\u0301\u0301\u0301" << false << "\u0301\u0301\u0301" << false;
    QTest::newRow("espaces sans largeur") << "\u200B\u200B\u200B" << false << "\u200B\u200B\u200B" << false;
    // The semicolon goes before the name is judged, so it cannot serve as the second character.
    QTest::newRow("point-virgule retiré") << "A;" << false << "A" << false;
    // Each run of breaks stands between two words: one space.
    QTest::newRow("retours et tabulations en une espace") << "Jo\r\n\tl\u2028e" << false << "Jo l e" << true;
    QTest::newRow("virgule gardée") << "A,b" << false << "A,b" << true;
    // The direction controls are dropped and the letters stay in the order they were typed.
    QTest::newRow("renversement retiré") << "\u202ENITRAM\u202C" << true << "NITRAM" << true;
    QTest::newRow("isolat retiré") << "Zo\u2067é\u2069" << false << "Zoé" << true;
    QTest::newRow("emoji, un caractère") << "\U0001F600" << false << "\U0001F600" << false;
    QTest::newRow("emoji et lettre") << "A\U0001F600" << false << "A\U0001F600" << true;
    // Three emoji held together by zero-width joiners make one character, so the name is refused;
    // the joiners themselves are kept.
    QTest::newRow("famille, un caractère") << "\U0001F468\u200D\U0001F469\u200D\U0001F467" << false
                                           << "\U0001F468\u200D\U0001F469\u200D\U0001F467" << false;
    QTest::newRow("coupé à 40") << QString(45, QChar(0xE9)) << true << QString(40, QChar(0xE9)) << true;
    // The limit counts characters and not code units: 41 pairs are cut to 40, which still takes 80
    // code units.
    QTest::newRow("40 accents décomposés gardés") << QString("e\u0301").repeated(41) << false
                                                 << QString("e\u0301").repeated(40) << true;
    // In capitals "ß" is "SS": one too many at the end of a full surname, so it goes
    // whole; a first name keeps it.
    QTest::newRow("ß de trop au nom") << a39 + "ß" << true << a39 << true;
    // Not put in capitals, the "ß" counts for one: 39 + 1 = 40, which just fits.
    QTest::newRow("ß au prénom") << a39 + "ß" << false << a39 + "ß" << true;
    // In capitals the leading "ß" counts for two, so 2 + 39 = 41 is one too many and the last "a"
    // goes: 2 + 38 = 40.
    QTest::newRow("ß avant la fin du nom") << "ß" + a39 << true << "ß" + a39.left(38) << true;
}

// Follows the path of a typed name: cleaned first, then put in its displayed form, then judged on
// that form.
void TestResults::reglesDesNoms()
{
    QFETCH(QString, tape);
    QFETCH(bool, majuscules);
    QFETCH(QString, garde);
    QFETCH(bool, accepte);
    const QString propre = nettoyerNom(tape, majuscules);
    QCOMPARE(propre, garde);
    QCOMPARE(nomAccepte(nomAffiche(propre, majuscules)), accepte);
    // Measured on the displayed form, since capitals can lengthen a name after it was typed.
    QVERIFY(longueurNom(nomAffiche(propre, majuscules)) <= longueurMaxNom);
}

// A sector takes as many curves as it needs to keep each within 45 degrees: 252 / 45 = 5.6, hence
// 6. Arcs beyond a full turn are held to 360, hence 8 for 500, and a negative arc counts by its
// size.
void TestResults::secteurEnCourbesDe45Degres_data()
{
    QTest::addColumn<double>("arc");
    QTest::addColumn<int>("courbes");
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("30") << 30.0 << 1;
    QTest::newRow("45") << 45.0 << 1;
    QTest::newRow("46.8 (13 %)") << 46.8 << 2;
    QTest::newRow("252 (70 %)") << 252.0 << 6;
    QTest::newRow("360") << 360.0 << 8;
    QTest::newRow("au-delà d'un tour") << 500.0 << 8;
    QTest::newRow("sens inverse") << -90.0 << 2;
}

// Walks along the curves of a sector and checks that they are equal, follow one another and touch
// the circle properly.
void TestResults::secteurEnCourbesDe45Degres()
{
    QFETCH(double, arc);
    QFETCH(int, courbes);
    const double r = 80;
    const std::vector<CourbeArc> c = courbesSecteur(r, arc);
    QCOMPARE(int(c.size()), courbes);
    // An empty sector has no curve to check, and the step below would divide by zero.
    if (courbes == 0)
        return;
    const double a = std::clamp(arc, -360.0, 360.0);
    // Every curve covers the same angle: 252 degrees in 6 curves makes steps of 42.
    const double pas = a / courbes;
    QVERIFY(std::abs(pas) <= 45 + 1e-9);
    for (int i = 0; i < courbes; ++i) {
        // Each curve ends on the circle, clockwise as seen, and its control point
        // lies where the tangents at both ends meet.
        const QPointF debut = i == 0 ? QPointF(r, 0) : c[i - 1].fin;
        QVERIFY(std::abs(std::hypot(c[i].fin.x(), c[i].fin.y()) - r) < 1e-9);
        // Brings the expected angle into the range angleDe() gives: 225 becomes -135.
        const double attendu = std::remainder((i + 1) * pas, 360.0);
        // The second remainder is for the half turn, where 180 and -180 are the same direction but
        // differ by 360.
        QVERIFY(std::abs(std::remainder(angleDe(c[i].fin) - attendu, 360.0)) < 1e-9);
        const QPointF k = c[i].controle;
        // A tangent is perpendicular to the radius at its point, so both products must be zero.
        // They are sums of terms of the order of 80 * 80, hence a looser tolerance than for
        // lengths.
        QVERIFY(std::abs(QPointF::dotProduct(k - debut, debut)) < 1e-6);
        QVERIFY(std::abs(QPointF::dotProduct(k - c[i].fin, c[i].fin)) < 1e-6);
    }
    // Screen y points down: a positive arc turns clockwise, through positive y.
    if (a > 0 && a < 180)
        QVERIFY(c.front().fin.y() > 0);
}

// Probes the mask at the centre, in the middle of the band and just outside, all the way round.
// With radius 80 and thickness 70, the band runs from 10 to 80 and its middle is at 45.
void TestResults::anneauPerceAuCentre()
{
    const QPainterPath m = masqueAnneau(80, 70);
    // With this rule a point inside both circles counts as outside, which is what opens the hole.
    QCOMPARE(m.fillRule(), Qt::OddEvenFill);
    QVERIFY(!m.contains(QPointF(0, 0)));
    QVERIFY(!m.contains(QPointF(5, 5)));   // inside the hole, radius 10
    for (double angle = 0; angle < 360; angle += 7.5) {
        const double t = angle * std::numbers::pi / 180;
        QVERIFY(m.contains(QPointF(45 * std::cos(t), 45 * std::sin(t))));
        QVERIFY(!m.contains(QPointF(81 * std::cos(t), 81 * std::sin(t))));
    }
}

// Checks the chart first by its items' angles, then by the pixels it paints.
void TestResults::donutSuitLesPartsDansLeSensHoraire()
{
    DonutChart d(80, 70, couleur::corail,
                 {ChartWedgeInfo(0.25, couleur::vert), ChartWedgeInfo(0.5, couleur::turquoise),
                  ChartWedgeInfo(0.1, couleur::ambre)});
    QCOMPARE(d.wedges().size(), std::size_t(3));
    // Each share starts where those before it end: 0, then 90, then 90 + 180 = 270. The last
    // covers 36 degrees, so the background shows from 306 to 360.
    const QList<double> rotations{0, 90, 270};
    const QList<double> arcs{90, 180, 36};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(d.wedges()[i]->rotation(), rotations[i]);
        QVERIFY(std::abs(d.wedges()[i]->arc() - arcs[i]) < 1e-9);
        QVERIFY(d.wedges()[i]->zValue() >= d.fond()->zValue());
    }
    // The background is a full disc under the shares, all clipped by the ring.
    QCOMPARE(d.fond()->arc(), 360.0);
    QCOMPARE(int(courbesSecteur(80, d.fond()->arc()).size()), 8);
    // The wedges are full sectors; it is their parent's shape that cuts the hole out of them.
    QVERIFY(d.fond()->parentItem()->flags() & QGraphicsItem::ItemClipsChildrenToShape);
    QCOMPARE(d.fond()->parentItem()->shape(), d.masque());

    // Seen on screen, the first share starts at 12 o'clock and runs clockwise: just
    // right of the top of the ring is green, just left of it is not.
    QGraphicsScene scene;
    scene.addItem(&d);
    // The ring of radius 80 is centred in the 200 by 200 picture. Source and target areas are
    // equal, so one scene unit is one pixel.
    d.setPos(100, 100);
    QImage image(200, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    scene.render(&p, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
    p.end();
    // The chart lives on the stack: left in the scene, it would be deleted by the scene's
    // destructor.
    scene.removeItem(&d);
    QCOMPARE(image.pixelColor(110, 45).rgb(), QColor(couleur::vert).rgb());       // 12 to 3 o'clock
    QCOMPARE(image.pixelColor(155, 110).rgb(), QColor(couleur::turquoise).rgb()); // 3 to 9 o'clock
    QCOMPARE(image.pixelColor(45, 110).rgb(), QColor(couleur::turquoise).rgb());
    // 43 left of the centre and 14 above it, about 288 degrees clockwise from the top: the middle
    // of the third share.
    QCOMPARE(image.pixelColor(57, 86).rgb(), QColor(couleur::ambre).rgb());  // 270° to 306°
    QCOMPARE(image.pixelColor(90, 45).rgb(), QColor(couleur::corail).rgb()); // the rest
    // Nothing is painted there, so the transparent fill is still visible.
    QCOMPARE(qAlpha(image.pixel(100, 100)), 0);                              // the hole
}

// Asks twice to go back to the home screen and expects a single signal, sent only when the panel
// has gone.
void TestResults::bilanRetourUneSeuleFois()
{
    platform::ManualClock clock;
    QGraphicsScene scene;
    auto *sombre = new CoucheClic(QRectF(0, 0, 1920, 1080), QColor(couleur::bleuGris), nullptr);
    scene.addItem(sombre);
    auto *bilan = new Bilan({1920, 1080}, Resultat{TypeExercice::Pavage, {geom::CodeTransfo::SA}, 10, 7}, nullptr, sombre);
    scene.addItem(bilan);
    bilan->setBilan();
    // Lets the panel slide in before the way back is asked for.
    clock.advanceBy(400);
    QSignalSpy retour(bilan, &Bilan::retourAccueil);
    bilan->retourMenu();
    bilan->retourMenu(); // a second click during the slide out is ignored
    bilan->ouvrirCarte();
    QVERIFY(!bilan->carte());
    clock.advanceBy(250);
    // 250 ms into the slide out, nothing may be announced yet; 300 ms later the signal must have
    // come once.
    QCOMPARE(retour.count(), 0);
    clock.advanceBy(300);
    QCOMPARE(retour.count(), 1);
    QCOMPARE(bilan->y(), -bilan->scale() * bilan->size().height()); // just above the screen
    QCOMPARE(sombre->opacity(), 0.0);
    // Deleting an item takes it out of its scene, so the scene will not delete it again. The dark
    // layer is left to the scene.
    delete bilan;
}

// In a view that scales the scene, the panel slides in and out by whole screen
// pixels (its picture and shadow are then only moved along) and rests exactly at
// the centre.
void TestResults::bilanGlisseParPixelsEntiers()
{
    platform::ManualClock clock;
    QGraphicsScene scene(0, 0, 1920, 1080);
    QGraphicsView vue(&scene);
    // Without frame or scroll bars the viewport is exactly 1366 by 768, so the scale set below
    // fills it with the scene.
    vue.setFrameShape(QFrame::NoFrame);
    vue.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.setFixedSize(1366, 768);
    vue.setTransform(QTransform::fromScale(1366.0 / 1920, 768.0 / 1080));
    auto *sombre = new CoucheClic(QRectF(0, 0, 1920, 1080), QColor(couleur::bleuGris), nullptr);
    scene.addItem(sombre);
    auto *bilan = new Bilan({1920, 1080}, Resultat{TypeExercice::Pavage, {geom::CodeTransfo::SA}, 10, 7}, nullptr, sombre);
    scene.addItem(bilan);
    // In device pixels (on a scaled screen a whole pixel of the scene is not one):
    // y on a whole pixel, x where the slide started, so its picture is only moved
    // along.
    auto appareil = [&] { return vue.viewportTransform().map(bilan->pos()) * vue.devicePixelRatioF(); };
    // Captured by reference below, so it can be set anew at the start of each slide.
    QPointF depart;
    auto surPixelEntier = [&] {
        const QPointF d = appareil();
        return std::abs(d.x() - depart.x()) < 1e-6 && std::abs(d.y() - std::round(d.y())) < 1e-6;
    };
    bilan->setBilan();
    // Read after setBilan(), which starts the slide; read earlier, it would not be the slide's own
    // starting point.
    depart = appareil();
    // One step per 16 ms frame, 19 in all, up to 304 ms. The failure message gives the time
    // already elapsed, hence t + 16.
    for (int t = 0; t < 300; t += 16) {
        clock.advanceBy(16);
        QVERIFY2(surPixelEntier(), qPrintable(QStringLiteral("%1 ms: y = %2").arg(t + 16).arg(bilan->y(), 0, 'f', 4)));
    }
    clock.advanceBy(100);
    // The resting place is the exact centre of the scene, not a position rounded to the pixel.
    QCOMPARE(bilan->pos(), QPointF(960, 540));
    bilan->retourMenu();
    depart = appareil();
    for (int t = 0; t < 500; t += 16) {
        clock.advanceBy(16);
        QVERIFY(surPixelEntier());
    }
    delete bilan;
}

// Follows the about panel through its states, from closed to open and back, and tries the button
// and a click at moments when they must do nothing.
void TestResults::aProposSeFermeAuPremierClic()
{
    platform::ManualClock clock;
    QGraphicsScene scene;
    auto clic = [&scene] {
        // A press and a release handed straight to the scene, with no view and no position: a
        // click that aims at no item in particular.
        QGraphicsSceneMouseEvent appui(QEvent::GraphicsSceneMousePress);
        appui.setButton(Qt::LeftButton);
        QApplication::sendEvent(&scene, &appui);
        QGraphicsSceneMouseEvent relache(QEvent::GraphicsSceneMouseRelease);
        relache.setButton(Qt::LeftButton);
        QApplication::sendEvent(&scene, &relache);
    };
    // Never added to the scene, so it does not count among the scene's items later on. It must
    // outlive the Infos object that listens to it.
    platform::Symbol btInfos(QStringLiteral("Titre"));
    auto *infos = new Infos({1366, 768}, 100, &btInfos);
    scene.addItem(infos);
    QList<QUrl> ouverts;
    // Records the link in place of opening it and answers that it was taken, so no mail program
    // starts during the test.
    infos->setOuvreurLien([&ouverts](const QUrl &lien) {
        ouverts << lien;
        return true;
    });

    emit btInfos.clicked();
    QCOMPARE(infos->etat(), Infos::Etat::Ouverture);
    auto *panneau = infos->panneau();
    emit btInfos.clicked(); // disarmed while it slides in
    clic();                 // and clicks do not close it yet
    // The same panel as before: the second signal did not build another one and the click did not
    // remove it.
    QCOMPARE(infos->panneau(), panneau);
    clock.advanceBy(520);
    QCOMPARE(infos->etat(), Infos::Etat::Ouvert);
    QCOMPARE(infos->fond()->y(), 100.0);
    // The panel is centred in what the 100 high title leaves of the screen: 768 - 100 = 668, so
    // 100 + 334 = 434.
    QCOMPARE(panneau->y(), 100 + 668 / 2.0);

    infos->mail();
    QCOMPARE(ouverts, QList<QUrl>{QUrl(QStringLiteral("mailto:" VELMORA_CONTACT "?subject=Velmora"))});
    QCOMPARE(Infos::lienMail().toString(), QStringLiteral("mailto:" VELMORA_CONTACT "?subject=Velmora"));

    clic();
    QCOMPARE(infos->etat(), Infos::Etat::Fermeture);
    emit btInfos.clicked(); // still disarmed while it slides out
    clock.advanceBy(520);
    QCOMPARE(infos->etat(), Infos::Etat::Ferme);
    // The one item left is the Infos object itself.
    QCOMPARE(scene.items().size(), 1); // background and panel gone
    clic();                            // clicks belong to the home screen again
    QCOMPARE(infos->etat(), Infos::Etat::Ferme);
    emit btInfos.clicked(); // and the info button is armed again
    QCOMPARE(infos->etat(), Infos::Etat::Ouverture);
    delete infos;
}

// The flag is what the replaced link opener will answer.
void TestResults::aProposMailCliqueDansLaVue_data()
{
    QTest::addColumn<bool>("courrierOuvert");
    QTest::newRow("un logiciel de courrier prend le lien") << true;
    QTest::newRow("aucun logiciel de courrier") << false;
}

// The home screen's title banner and the about panel in a real view, clicked as a
// pupil would; only the system's link opener is replaced.
void TestResults::aProposMailCliqueDansLaVue()
{
    QFETCH(bool, courrierOuvert);
    const QString adresse = QStringLiteral(VELMORA_CONTACT);
    const QUrl lien(QStringLiteral("mailto:") + adresse + QStringLiteral("?subject=Velmora"));
    platform::ManualClock clock;
    QGraphicsScene scene(0, 0, 1366, 768);
    QGraphicsView vue(&scene);
    vue.setFrameShape(QFrame::NoFrame);
    vue.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    vue.setFixedSize(1366, 768);
    auto *titre = new platform::Symbol(QStringLiteral("Titre"));
    // Stretches the banner over the whole width; its height on screen follows from that scale and
    // is where the about panel's area begins.
    titre->setScale(1366 / titre->size().width());
    scene.addItem(titre);
    const double hauteurTitre = titre->scale() * titre->size().height();
    auto *infos = new Infos({1366, 768}, hauteurTitre, titre->part(QStringLiteral("btInfos")));
    scene.addItem(infos);
    QList<QUrl> ouverts;
    infos->setOuvreurLien([&](const QUrl &l) {
        ouverts << l;
        return courrierOuvert;
    });
    vue.show();
    // Mouse events sent through the view need a window that is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&vue));
    auto cliquer = [&vue](QPointF p) {
        QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, vue.mapFromScene(p));
    };

    cliquer(titre->part(QStringLiteral("btInfos"))->sceneBoundingRect().center());
    clock.advanceBy(520);
    QCOMPARE(infos->etat(), Infos::Etat::Ouvert);
    const QRectF ecran(0, 0, 1366, 768);
    platform::SymbolPart *btMail = infos->panneau()->part(QStringLiteral("btMail"));
    // The address can be read and copied by hand, whatever happens to the link.
    const QGraphicsTextItem *texte = infos->texteAdresse();
    QVERIFY(texte && texte->isVisible());
    QCOMPARE(texte->toPlainText(), adresse);
    // The address must lie on the screen and inside the panel, and clear of the mail button so
    // that the two can be clicked apart.
    QVERIFY(ecran.contains(texte->sceneBoundingRect()));
    QVERIFY(infos->panneau()->sceneBoundingRect().contains(texte->sceneBoundingRect()));
    QVERIFY(!texte->sceneBoundingRect().intersects(btMail->sceneBoundingRect()));
    QVERIFY(texte->font().pixelSize() >= 18);

    cliquer(btMail->sceneBoundingRect().center());
    // One click gives exactly one link, whether or not a program takes it.
    QCOMPARE(ouverts, QList<QUrl>{lien});
    // When the link is taken, the same click also closes the panel, and the test ends there.
    if (courrierOuvert) {
        QCOMPARE(infos->etat(), Infos::Etat::Fermeture);
        clock.advanceBy(520);
        QCOMPARE(infos->etat(), Infos::Etat::Ferme);
        return;
    }
    // Nothing took the link: the panel stays, says so and gives the address.
    clock.advanceBy(1000);
    // A closing slide would be over after 520 ms, so being open after 1000 ms shows that none was
    // started.
    QCOMPARE(infos->etat(), Infos::Etat::Ouvert);
    const QGraphicsObject *avis = infos->avisEchec();
    QVERIFY(avis && avis->isVisible());
    QVERIFY(ecran.contains(avis->sceneBoundingRect()));
    QStringList lignes;
    for (const QGraphicsItem *i : avis->childItems())
        if (auto *t = dynamic_cast<const QGraphicsTextItem *>(i)) {
            QVERIFY(avis->sceneBoundingRect().contains(t->sceneBoundingRect()));
            lignes << t->toPlainText();
        }
    // The two lines are joined before the search, so it does not matter which one holds the
    // address.
    QCOMPARE(lignes.size(), 2);
    QVERIFY(lignes.join(' ').contains(QStringLiteral("pas pu")));
    QVERIFY(lignes.join(' ').contains(adresse));
    // The next click anywhere closes it as usual.
    cliquer({100, 700});
    QCOMPARE(infos->etat(), Infos::Etat::Fermeture);
    clock.advanceBy(520);
    QCOMPARE(infos->etat(), Infos::Etat::Ferme);
}

// Views and graphics items need a QApplication, which this macro creates when the widgets module
// is linked.
QTEST_MAIN(TestResults)
#include "tst_results.moc"
