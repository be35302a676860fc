#include "tests/scanner/scanner.h"
#include "tests/support/codes.h"
#include "app/bilan.h"
#include "app/qrcarte.h"
#include "app/qrcode.h"
#include "app/resultats.h"
#include "platform/announcer.h"
#include "platform/artwork.h"
#include "platform/fonts.h"
#include "platform/manualclock.h"
#include "platform/symbol.h"

#include <QClipboard>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QUrl>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QGraphicsView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmapCache>
#include <QtTest>

#include <qrencode.h>
#include <zbar.h>

using namespace app;

namespace {

const QString carteEssai = QStringLiteral("EssaiQrcode");
const Resultat pointParDefaut{TypeExercice::Point, codesDe({"SA", "SC", "T", "R"}), 10, 7};

using essai::scanner;
using essai::scannerZXing;

MatriceQR matriceDe(QRcode *code)
{
    MatriceQR m;
    m.largeur = code->width;
    for (int i = 0; i < code->width * code->width; ++i)
        m.modules.push_back(code->data[i] & 1);
    QRcode_free(code);
    return m;
}

// The whole screen as the pupil sees it, on a screen of `ratio` device pixels
// a pixel.
QImage rendre(QGraphicsScene &scene, QSize taille, qreal ratio = 1)
{
    QImage image(int(std::ceil(taille.width() * ratio)), int(std::ceil(taille.height() * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter p(&image);
    scene.render(&p, QRectF(QPointF(), taille), QRectF(QPointF(), taille));
    return image;
}

// The codes the pupil sees: a closed card may wait for its deletion, hidden.
int nombreImagesQR(const CarteQR &carte)
{
    int n = 0;
    const QList<QGraphicsItem *> items = carte.scene()->items();
    for (const QGraphicsItem *i : items)
        n += i->type() == ImageQR::Type && i->isVisible();
    return n;
}

// The lines a text item is laid out on.
int lignes(const QGraphicsTextItem *t)
{
    int n = 0;
    t->document()->size(); // lays the text out
    for (QTextBlock b = t->document()->begin(); b.isValid(); b = b.next())
        n += b.layout()->lineCount();
    return n;
}

// The results panel in a real view, with the clock in the test's hands: the card
// is opened by the panel's button and used only through clicks and keys, as a
// pupil would.
struct Ecran {
    explicit Ecran(QSize taille = {1920, 1080}, QString nom = {}, QString prenom = {},
                   const QString &symbole = carteEssai, bool carteOuverte = true)
        : taille(taille), scene(0, 0, taille.width(), taille.height()), vue(&scene)
    {
        vue.setFrameShape(QFrame::NoFrame);
        vue.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        vue.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        vue.setFixedSize(taille);
        // What the card says to screen readers, as the program's view has it.
        annonces = new platform::Announcer(&vue);
        bilan = new Bilan(QSizeF(taille), pointParDefaut, nullptr, nullptr, nom, prenom);
        bilan->setSymboleCarte(symbole);
        scene.addItem(bilan);
        // Slid in before the window shows, so the clock does not repaint every frame.
        bilan->setBilan();
        horloge.advanceBy(800);
        vue.show();
        vue.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&vue));
        if (carteOuverte)
            ouvrir();
    }
    void ouvrir()
    {
        cliquer(bilan->part(idsResultats::btGenererQR));
        carte = bilan->carte();
        QVERIFY(carte);
        dits(); // the card's instruction as it opens
    }
    // What screen readers were told since the last call, a turn of the event loop
    // an utterance.
    QStringList dits()
    {
        QCoreApplication::sendPostedEvents();
        const QStringList tout = annonces->spoken();
        const QStringList nouveaux = tout.mid(nbDits);
        nbDits = tout.size();
        return nouveaux;
    }
    void cliquer(const QGraphicsItem *item)
    {
        QVERIFY(item && item->isVisible());
        QTest::mouseClick(vue.viewport(), Qt::LeftButton, {}, vue.mapFromScene(item->sceneBoundingRect().center()));
    }
    void bouton(const QString &id) { cliquer(carte->carte()->part(id)); }
    // One key event a code point, as a keyboard or an input method sends them.
    void taper(const QString &texte)
    {
        for (char32_t c : texte.toUcs4()) {
            const QString t = QString::fromUcs4(&c, 1);
            QTest::sendKeyEvent(QTest::Press, &vue, Qt::Key_unknown, t, Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, &vue, Qt::Key_unknown, t, Qt::NoModifier);
        }
    }
    void touche(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(&vue, k, m); }
    void coller(const QString &texte)
    {
        QGuiApplication::clipboard()->setText(texte);
        touche(Qt::Key_V, Qt::ControlModifier);
    }
    // Into the field that has the keyboard, replacing what it holds.
    void remplacer(const QString &texte)
    {
        touche(Qt::Key_A, Qt::ControlModifier);
        taper(texte);
    }
    // The names typed from the opening's focus on, with Tab between them.
    void remplir(const QString &nom, const QString &prenom)
    {
        remplacer(nom);
        touche(Qt::Key_Tab);
        remplacer(prenom);
    }
    // The code's square on the rendered screen.
    QImage zoneQR()
    {
        // The square's edge pixels may be shared with the card around it.
        const QRect r = carte->image()->sceneBoundingRect().toAlignedRect().adjusted(1, 1, -1, -1);
        return rendre(scene, taille).copy(r);
    }

    // The code's square on a screen of `ratio` device pixels a pixel, in them.
    QRect carreAppareil(qreal ratio) const
    {
        const QRectF r = carte->image()->sceneBoundingRect();
        return QRectF(r.topLeft() * ratio, r.size() * ratio).toAlignedRect().adjusted(1, 1, -1, -1);
    }

    QSize taille;
    platform::ManualClock horloge;
    QGraphicsScene scene;
    QGraphicsView vue;
    Bilan *bilan = nullptr;
    CarteQR *carte = nullptr;
    platform::Announcer *annonces = nullptr;
    qsizetype nbDits = 0;
};

// The code as a screen of `ratio` shows it in `carre` (device pixels): black and
// white only, each module a whole square of pixels of one colour, the same as the
// symbol's, the quiet zone light all round, and read back by both decoders.
void verifierCodeAffiche(const QImage &ecran, const QRect &carre, const MatriceQR &matrice,
                         const QByteArray &attendu)
{
    const QImage zone = ecran.copy(carre);
    QRect noir;
    for (int y = 0; y < zone.height(); ++y)
        for (int x = 0; x < zone.width(); ++x) {
            const QRgb c = zone.pixel(x, y) & 0xFFFFFF;
            QVERIFY2(c == 0 || c == 0xFFFFFF, qPrintable(QStringLiteral("pixel gris en %1,%2").arg(x).arg(y)));
            if (c == 0)
                noir |= QRect(x, y, 1, 1);
        }
    // The finder patterns put black in the symbol's first and last rows and columns.
    QVERIFY(!matrice.estVide() && noir.isValid());
    QCOMPARE(noir.width(), noir.height());
    QCOMPARE(noir.width() % matrice.largeur, 0);
    const int ppm = noir.width() / matrice.largeur;
    QVERIFY(ppm >= 1);
    // One pixel of the square is cut off each side of the copy.
    const int calme = zoneCalme * ppm - 1;
    QVERIFY2(noir.left() >= calme && noir.top() >= calme && zone.width() - 1 - noir.right() >= calme
                 && zone.height() - 1 - noir.bottom() >= calme,
             qPrintable(QStringLiteral("code en %1,%2 de %3 px dans %4x%5, zone calme %6 px")
                            .arg(noir.left()).arg(noir.top()).arg(noir.width()).arg(zone.width())
                            .arg(zone.height()).arg(calme)));
    for (int my = 0; my < matrice.largeur; ++my)
        for (int mx = 0; mx < matrice.largeur; ++mx)
            for (int y = 0; y < ppm; ++y)
                for (int x = 0; x < ppm; ++x) {
                    const bool vu = (zone.pixel(noir.left() + mx * ppm + x, noir.top() + my * ppm + y) & 0xFFFFFF) == 0;
                    if (vu != matrice.noir(mx, my))
                        QFAIL(qPrintable(QStringLiteral("module %1,%2 mal dessiné").arg(mx).arg(my)));
                }
    const QList<QByteArray> zbar = scanner(zone), zxing = scannerZXing(zone);
    QCOMPARE(zbar.size(), 1);
    QCOMPARE(zbar.first(), attendu);
    QCOMPARE(zxing.size(), 1);
    QCOMPARE(zxing.first(), attendu);
}

// The teacher's page's own reader (professeur/src/lecteur.js) run by node on each
// text: for each, whether the page accepts it and the names it reads.
struct LuParLaPage {
    bool ok = false;
    QString nom, prenom, raison;
};
QList<LuParLaPage> lirePage(const QStringList &textes)
{
#ifdef VELMORA_LECTEUR_PAGE
    const QString script = QStringLiteral(
        "const { lirePayload } = await import(process.argv[1]);\n"
        "const { readFileSync } = await import('node:fs');\n"
        "const lus = JSON.parse(readFileSync(0, 'utf8')).map(lirePayload);\n"
        "process.stdout.write(JSON.stringify(lus));\n");
    QProcess node;
    node.start(QStringLiteral(VELMORA_NODE),
               {QStringLiteral("--input-type=module"), QStringLiteral("-e"), script,
                QUrl::fromLocalFile(QStringLiteral(VELMORA_LECTEUR_PAGE)).toString()});
    node.write(QJsonDocument(QJsonArray::fromStringList(textes)).toJson());
    node.closeWriteChannel();
    if (!node.waitForFinished(30000) || node.exitCode() != 0)
        qWarning().noquote() << node.readAllStandardError();
    QList<LuParLaPage> lus;
    for (const QJsonValue v : QJsonDocument::fromJson(node.readAllStandardOutput()).array()) {
        const QJsonObject o = v.toObject();
        lus.append({o[QStringLiteral("ok")].toBool(), o[QStringLiteral("eleve")][QStringLiteral("nom")].toString(),
                    o[QStringLiteral("eleve")][QStringLiteral("prenom")].toString(),
                    o[QStringLiteral("raison")].toString()});
    }
    return lus;
#else
    Q_UNUSED(textes);
    return {};
#endif
}

} // namespace

class TestQr : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(platform::loadEmbeddedFont()); } // as the program does at start
    void encodageRelu_data();
    void encodageRelu();
    void designateurSeulementHorsAscii();
    void carteRelueAuScanner_data();
    void carteRelueAuScanner();
    void champsNettoyes_data();
    void champsNettoyes();
    void limiteDeQuaranteSignalee();
    void nomsTropCourtsRefuses_data();
    void nomsTropCourtsRefuses();
    void nomsLusParLaPage_data();
    void nomsLusParLaPage();
    void tabulationEntreLesChamps();
    void nomLongLisibleSurLaCarte_data();
    void nomLongLisibleSurLaCarte();
    void reouverturePreremplie();
    void modifierPuisRefaireUneSeuleImage();
    void carteSansDessinDArtwork_data();
    void carteSansDessinDArtwork();
    void codeEntierATouteEchelle_data();
    void codeEntierATouteEchelle();
    void codeEntierDansLaVue();
};

void TestQr::encodageRelu_data()
{
    QTest::addColumn<QString>("payload");
    QTest::newRow("ascii") << "6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;7";
    QTest::newRow("accents") << "6;MÜLLER-GAËL;Éloïse;Image d'une figure;H;5;0";
    QTest::newRow("hors latin") << "6;ŁUKASZ;Zoë 李;Pavages;SA,SC,T,R,H;20;20";
    QTest::newRow("deux fois 40") << "6;" + QString(40, QChar(0xC9)) + ";" + QString(40, QChar(0xEF))
                                         + ";Pavages;SA,SC,T,R,H;20;20";
}

void TestQr::encodageRelu()
{
    QFETCH(QString, payload);
    const MatriceQR m = encoderQR(payload);
    QVERIFY(!m.estVide());
    for (int ppm : {3, 8}) {
        const QList<QByteArray> lus = scanner(imageQR(m, ppm));
        QCOMPARE(lus.size(), 1);
        QCOMPARE(lus.first(), payload.toUtf8());
    }
}

void TestQr::designateurSeulementHorsAscii()
{
    // An ASCII payload is the library's plain byte-mode symbol, module for module.
    const QByteArray ascii = "6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;7";
    QVERIFY(!demandeECI(ascii));
    const MatriceQR simple = matriceDe(QRcode_encodeString8bit(ascii.constData(), 0, QR_ECLEVEL_M));
    QCOMPARE(encoderQR(QString::fromUtf8(ascii)).modules, simple.modules);

    // With an accent the designator goes in front, so the symbol differs from the
    // plain one of the same bytes.
    const QByteArray accents = QStringLiteral("6;GIRAUD;Éloïse;Image d'un point;SA;10;7").toUtf8();
    QVERIFY(demandeECI(accents));
    const MatriceQR sans = matriceDe(QRcode_encodeString8bit(accents.constData(), 0, QR_ECLEVEL_M));
    QVERIFY(encoderQR(QString::fromUtf8(accents)).modules != sans.modules);
}

void TestQr::carteRelueAuScanner_data()
{
    QTest::addColumn<QString>("symbole");
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("attendu");
    QTest::newRow("bleu Tom") << carteEssai << QSize(1920, 1080) << "bleu" << "Tom"
                              << "6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;7";
    QTest::newRow("accents 1366") << carteEssai << QSize(1366, 768) << "Giraud-Bézier" << "Éloïse"
                                  << "6;GIRAUD-BÉZIER;Éloïse;Image d'un point;SA,SC,T,R;10;7";
    QTest::newRow("virgule") << carteEssai << QSize(1920, 1080) << "Le Gall, Yann" << "Anne, Marie"
                             << "6;LE GALL, YANN;Anne, Marie;Image d'un point;SA,SC,T,R;10;7";
    const QString long40 = QStringLiteral("Françoise-Élodie de La Motte-Bérénger ïo"); // 40
    QTest::newRow("40 caractères") << carteEssai << QSize(1366, 768) << long40 + "xyz" << "Anaïs"
                                   << "6;" + long40.toUpper() + ";Anaïs;Image d'un point;SA,SC,T,R;10;7";
    QTest::newRow("41 caractères") << carteEssai << QSize(1920, 1080) << long40 + "z" << "Lou"
                                   << "6;" + long40.toUpper() + ";Lou;Image d'un point;SA,SC,T,R;10;7";
    QTest::newRow("emoji") << carteEssai << QSize(1366, 768) << "Zoë 🦊" << "Léo 😀"
                           << "6;ZOË 🦊;Léo 😀;Image d'un point;SA,SC,T,R;10;7";
    QTest::newRow("droite à gauche") << carteEssai << QSize(1920, 1080) << "حداد" << "מרים"
                                     << "6;حداد;מרים;Image d'un point;SA,SC,T,R;10;7";
    QTest::newRow("accents combinés") << carteEssai << QSize(1920, 1080) << "Mu\u0308ller" << "E\u0301lise"
                                      << "6;MU\u0308LLER;E\u0301lise;Image d'un point;SA,SC,T,R;10;7";
    // The program's own card, at both screen sizes.
    QTest::newRow("carte du programme 1920") << idsResultats::qrcode << QSize(1920, 1080) << long40 << "Éloïse"
                                             << "6;" + long40.toUpper() + ";Éloïse;Image d'un point;SA,SC,T,R;10;7";
    QTest::newRow("carte du programme 1366") << idsResultats::qrcode << QSize(1366, 768) << "bleu" << "Tom"
                                             << "6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;7";
}

void TestQr::carteRelueAuScanner()
{
    QFETCH(QString, symbole);
    QFETCH(QSize, ecran);
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, attendu);
    Ecran e(ecran, {}, {}, symbole);
    QVERIFY(e.carte->carte()->isValid());
    e.remplir(nom, prenom);
    e.bouton(idsResultats::btValider);
    QCOMPARE(e.carte->etat(), 2);
    QCOMPARE(e.carte->payload(), attendu);
    QCOMPARE(e.carte->champNom()->text(), attendu.section(';', 1, 1));
    QCOMPARE(e.carte->champPrenom()->text(), prenom);

    const QImage zone = e.zoneQR();
    // Crisp: whole pixels per module, so nothing but black and white.
    for (int y = 0; y < zone.height(); ++y)
        for (int x = 0; x < zone.width(); ++x) {
            const QRgb c = zone.pixel(x, y) & 0xFFFFFF;
            QVERIFY2(c == 0 || c == 0xFFFFFF, qPrintable(QStringLiteral("pixel gris en %1,%2").arg(x).arg(y)));
        }
    const QList<QByteArray> lus = scanner(zone);
    QCOMPARE(lus.size(), 1);
    QCOMPARE(lus.first(), attendu.toUtf8());
}

void TestQr::champsNettoyes_data()
{
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("colle");
    QTest::addColumn<QString>("attendu");
    QTest::addColumn<QStringList>("dit"); // to screen readers while it is typed or pasted
    const QStringList pointVirgule{"Le nom ne prend pas de point-virgule."};
    QTest::newRow("point-virgule tapé") << "Du;pont" << "" << "Dupont" << pointVirgule;
    QTest::newRow("ligne et tabulation collées") << "" << "Du;pont\nLe\troy" << "Dupont Le roy" << pointVirgule;
    QTest::newRow("fin de ligne Windows") << "Le" << "\r\nGall" << "Le Gall" << QStringList();
    QTest::newRow("suite de sauts") << "" << "Anne\t\t\n\r\nMarie" << "Anne Marie" << QStringList();
    QTest::newRow("séparateur de ligne") << "Zoé" << "\u2028Lou" << "Zoé Lou" << QStringList();
    QTest::newRow("sauts et point-virgule mêlés") << "" << "x\r;\ny;" << "x y" << pointVirgule;
    QTest::newRow("caractère de contrôle") << "" << "Cloche\u0007" << "Cloche"
                                           << QStringList{"Le nom ne prend pas ce caractère."};
    QTest::newRow("renversement collé") << "" << "\u202ENITRAM" << "NITRAM"
                                        << QStringList{"Le nom ne prend pas ce caractère."};
}

// What is typed or pasted into a field, as the card keeps it and as the teacher
// scans it; what it refuses is said.
void TestQr::champsNettoyes()
{
    QFETCH(QString, tape);
    QFETCH(QString, colle);
    QFETCH(QString, attendu);
    QFETCH(QStringList, dit);
    Ecran e;
    e.taper(tape);
    if (!colle.isEmpty())
        e.coller(colle);
    QCOMPARE(e.carte->champNom()->text(), attendu);
    QCOMPARE(e.dits(), dit);
    e.touche(Qt::Key_Tab);
    e.taper("Léa");
    e.touche(Qt::Key_Return);
    QCOMPARE(e.carte->etat(), 2);
    const QByteArray lu = scanner(e.zoneQR()).value(0);
    QCOMPARE(lu, ("6;" + attendu.toUpper() + ";Léa;Image d'un point;SA,SC,T,R;10;7").toUtf8());
}

// At 40 characters a field takes nothing more, and the card says why while it
// happens, on the card and to screen readers.
void TestQr::limiteDeQuaranteSignalee()
{
    Ecran e({1366, 768});
    const QString trente9 = QStringLiteral("Françoise-Élodie de La Motte-Bérénger ï"); // 39
    e.taper(trente9);
    QVERIFY(!e.carte->avisLimite() || !e.carte->avisLimite()->isVisible());
    e.taper("o");
    QCOMPARE(longueurNom(e.carte->champNom()->text()), 40);
    QVERIFY(!e.carte->avisLimite() || !e.carte->avisLimite()->isVisible()); // full, but nothing refused yet
    QCOMPARE(e.dits(), QStringList());
    e.taper("z");
    QCOMPARE(e.carte->champNom()->text(), trente9 + "o");
    QVERIFY(e.carte->avisLimite() && e.carte->avisLimite()->isVisible());
    QCOMPARE(e.dits(), QStringList{"Le nom est complet\u202F: 40 caractères au plus."});
    QString dit;
    for (const QGraphicsItem *i : e.carte->avisLimite()->childItems())
        if (auto *t = dynamic_cast<const QGraphicsTextItem *>(i))
            dit += t->toPlainText();
    QVERIFY2(dit.contains(QStringLiteral("40")) && dit.contains(QStringLiteral("nom")), qPrintable(dit));
    // Inside the card, clear of its fields and buttons.
    const QRectF avis = e.carte->avisLimite()->sceneBoundingRect();
    QVERIFY(e.carte->carte()->sceneBoundingRect().contains(avis));
    for (const QGraphicsItem *autre : {static_cast<const QGraphicsItem *>(e.carte->champNom()->graphicsProxyWidget()),
                                       static_cast<const QGraphicsItem *>(e.carte->champPrenom()->graphicsProxyWidget()),
                                       static_cast<const QGraphicsItem *>(e.carte->carte()->part(idsResultats::btValider)),
                                       static_cast<const QGraphicsItem *>(e.carte->carte()->part(idsResultats::btAnnuler))})
        QVERIFY(!avis.intersects(autre->sceneBoundingRect()));
    // It speaks of the surname only while the surname has the keyboard.
    e.cliquer(e.carte->champPrenom()->graphicsProxyWidget());
    QVERIFY(!e.carte->avisLimite()->isVisible());
    e.cliquer(e.carte->champNom()->graphicsProxyWidget());
    e.taper("z");
    QVERIFY(e.carte->avisLimite()->isVisible());
    QCOMPARE(e.dits(), QStringList{"Le nom est complet\u202F: 40 caractères au plus."});
    e.touche(Qt::Key_Backspace);
    QCOMPARE(longueurNom(e.carte->champNom()->text()), 39);
    QVERIFY(!e.carte->avisLimite()->isVisible());

    // A long paste into the first name is cut the same way, and said so too.
    e.touche(Qt::Key_Tab);
    e.coller(QString(50, QChar('a')));
    QCOMPARE(e.carte->champPrenom()->text(), QString(40, QChar('a')));
    QVERIFY(e.carte->avisLimite()->isVisible());
    QCOMPARE(e.dits(), QStringList{"Le prénom est complet\u202F: 40 caractères au plus."});
    e.touche(Qt::Key_Return);
    QCOMPARE(e.carte->etat(), 2);
    QVERIFY(!e.carte->avisLimite()->isVisible());
    QCOMPARE(scanner(e.zoneQR()).value(0).split(';').size(), 7);
}

void TestQr::nomsTropCourtsRefuses_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<bool>("refuse");
    QTest::addColumn<QString>("ensuite"); // typed after the refusal, then Enter
    QTest::addColumn<QString>("payload"); // empty: the names are accepted at once
    QTest::addColumn<QString>("dit");     // to screen readers by Valider
    QTest::newRow("nom de 1") << "L" << "Tom" << true << "i" << "6;LI;Tom;Image d'un point;SA,SC,T,R;10;7"
                              << "Le nom est trop court\u202F: 2 lettres au moins.";
    QTest::newRow("prénom de 1") << "Bleu" << "A" << true << "l" << "6;BLEU;Al;Image d'un point;SA,SC,T,R;10;7"
                                 << "Le prénom est trop court\u202F: 2 lettres au moins.";
    QTest::newRow("vides") << "" << "" << true << "Lou" << "" << "Le nom est vide\u202F: 2 lettres au moins.";
    QTest::newRow("espaces seuls") << "   " << "Tom" << true << "x" << "6;   X;Tom;Image d'un point;SA,SC,T,R;10;7"
                                   << "Le nom est vide\u202F: 2 lettres au moins.";
    QTest::newRow("accents seuls") << "\u0301\u0301\u0301" << "Tom" << true << "x"
                                   << "6;\u0301\u0301\u0301X;Tom;Image d'un point;SA,SC,T,R;10;7"
                                   << "Le nom est vide\u202F: 2 lettres au moins.";
    QTest::newRow("2 et 2") << "Lê" << "Wu" << false << "" << ""
                            << "QR code prêt pour LÊ Wu. Montre ce code à ton professeur.";
    QTest::newRow("espaces comptés") << "Ba" << "A " << false << "" << ""
                                     << "QR code prêt pour BA A. Montre ce code à ton professeur.";
}

// A refused name keeps the card in name entry with the keyboard in the field to
// finish, says why, so the pupil goes on typing and Enter makes the code, which
// is said once.
void TestQr::nomsTropCourtsRefuses()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(bool, refuse);
    QFETCH(QString, ensuite);
    QFETCH(QString, payload);
    QFETCH(QString, dit);
    Ecran e;
    QSignalSpy retenus(e.carte, &CarteQR::nomsRetenus);
    e.remplir(nom, prenom);
    e.bouton(idsResultats::btValider);
    QCOMPARE(e.dits(), QStringList{dit});
    QCOMPARE(e.carte->etat(), refuse ? 1 : 2);
    QCOMPARE(e.carte->contientQR(), !refuse);
    QCOMPARE(nombreImagesQR(*e.carte), refuse ? 0 : 1);
    QCOMPARE(retenus.count(), refuse ? 0 : 1);
    if (!refuse)
        return;
    QCOMPARE(e.carte->champNom()->text(), nom);
    QCOMPARE(e.carte->champPrenom()->text(), prenom);
    e.taper(ensuite);
    e.touche(Qt::Key_Return);
    if (nom.isEmpty()) {
        // Both empty: the surname first, then the first name's turn.
        QCOMPARE(e.carte->champNom()->text(), ensuite);
        QCOMPARE(e.carte->etat(), 1);
        QCOMPARE(e.dits(), QStringList{"Le prénom est vide\u202F: 2 lettres au moins."});
        e.taper("Max");
        e.touche(Qt::Key_Enter);
        payload = "6;LOU;Max;Image d'un point;SA,SC,T,R;10;7";
    }
    QCOMPARE(e.carte->etat(), 2);
    QCOMPARE(e.dits().filter(QStringLiteral("QR code prêt")).size(), 1);
    QCOMPARE(scanner(e.zoneQR()), QList<QByteArray>{payload.toUtf8()});
}

void TestQr::nomsLusParLaPage_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<QString>("nomCarte"); // empty: the card refuses the names
    const QString a39(39, QLatin1Char('a')), A39(39, QLatin1Char('A'));
    QTest::newRow("ß au bout de 40") << a39 + "ß" << "Zoé" << A39;
    QTest::newRow("ß dans 40") << QStringLiteral("Straße") + QString(33, QLatin1Char('x')) << "Lou"
                               << QStringLiteral("STRASSE") + QString(33, QLatin1Char('X'));
    QTest::newRow("deux lettres") << "Lê" << "Bo" << "LÊ";
    QTest::newRow("Wu Ly") << "wu" << "Ly" << "WU";
    QTest::newRow("emoji") << "Zoë 🦊" << "😀😀" << "ZOË 🦊";
    QTest::newRow("famille et drapeau") << "Ba👨‍👩‍👧" << "🇫🇷🇸🇳" << "BA👨‍👩‍👧";
    QTest::newRow("peau et accents décomposés") << "E\u0301lise👍🏽" << "Mu\u0308" << "E\u0301LISE👍🏽";
    QTest::newRow("40 accents décomposés") << QString("e\u0301").repeated(40) << "Léa"
                                           << QString("E\u0301").repeated(40);
    QTest::newRow("renversement retiré") << "\u202ENITRAM" << "Léa" << "NITRAM";
    QTest::newRow("espaces sans largeur") << "\u200B\u200B\u200B" << "Léa" << "";
    QTest::newRow("accents seuls") << "Martin" << "\u0301\u0301" << "";
    QTest::newRow("emoji seul") << "🦊" << "Léa" << "";
}

// Every name the card lets through, the teacher's page reads back as the card shows
// it; every name it refuses, the page refuses too. The program and the page count
// characters the same way.
void TestQr::nomsLusParLaPage()
{
#ifndef VELMORA_LECTEUR_PAGE
    QSKIP("node is missing: the page's reader cannot run");
#endif
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(QString, nomCarte);
    Ecran e;
    e.remplir(nom, prenom);
    e.bouton(idsResultats::btValider);
    if (nomCarte.isEmpty()) {
        QCOMPARE(e.carte->etat(), 1);
        // The page refuses the same names, whatever wrote them into a code.
        const QList<LuParLaPage> lus = lirePage({payloadQR(nom, prenom, pointParDefaut)});
        QCOMPARE(lus.size(), 1);
        QVERIFY2(!lus[0].ok, qPrintable(lus[0].nom));
        return;
    }
    QCOMPARE(e.carte->etat(), 2);
    QCOMPARE(e.carte->affichageNom()->toPlainText(), nomCarte);
    const QList<QByteArray> scanne = scannerZXing(e.zoneQR());
    QCOMPARE(scanne.size(), 1);
    const QList<LuParLaPage> lus = lirePage({QString::fromUtf8(scanne[0])});
    QCOMPARE(lus.size(), 1);
    QVERIFY2(lus[0].ok, qPrintable(lus[0].raison));
    QCOMPARE(lus[0].nom, nomCarte);
    QCOMPARE(lus[0].prenom, e.carte->affichagePrenom()->toPlainText());
}

// Tab and Shift+Tab go from one name field to the other and nowhere else.
void TestQr::tabulationEntreLesChamps()
{
    Ecran e;
    e.taper("Bleu");
    e.touche(Qt::Key_Tab);
    e.taper("Tom");
    e.touche(Qt::Key_Tab); // from the first name back to the surname
    e.touche(Qt::Key_End);
    e.taper("x");
    QCOMPARE(e.carte->champNom()->text(), QStringLiteral("Bleux"));
    e.touche(Qt::Key_Backtab, Qt::ShiftModifier);
    e.touche(Qt::Key_End);
    e.taper("y");
    QCOMPARE(e.carte->champPrenom()->text(), QStringLiteral("Tomy"));
    e.touche(Qt::Key_Backtab, Qt::ShiftModifier);
    e.touche(Qt::Key_End);
    e.touche(Qt::Key_Backspace);
    QCOMPARE(e.carte->champNom()->text(), QStringLiteral("Bleu"));
    QCOMPARE(e.carte->champPrenom()->text(), QStringLiteral("Tomy"));
}

void TestQr::nomLongLisibleSurLaCarte_data()
{
    QTest::addColumn<QSize>("ecran");
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<int>("lignesNom"); // 0: one or two
    const QString long40 = QStringLiteral("Françoise-Élodie de La Motte-Bérénger ïo");
    const QString w40(40, QChar('W')); // the widest letters: never on one line at 21
    QTest::newRow("40 caractères 1366") << QSize(1366, 768) << long40 << "Marie-Alexandrine Éléonore" << 0;
    QTest::newRow("40 W 1920") << QSize(1920, 1080) << w40 << w40 << 2;
    QTest::newRow("40 W 1366") << QSize(1366, 768) << w40 << "Tom" << 2;
    QTest::newRow("nom court") << QSize(1366, 768) << "bleu" << "Tom" << 1;
}

// On the card the whole of each name shows, never smaller than the card's hint
// lines (21 units), on two lines if it must, clear of the code and of each other.
void TestQr::nomLongLisibleSurLaCarte()
{
    QFETCH(QSize, ecran);
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(int, lignesNom);
    Ecran e(ecran, {}, {}, idsResultats::qrcode);
    e.remplir(nom, prenom);
    e.bouton(idsResultats::btValider);
    QCOMPARE(e.carte->etat(), 2);
    const platform::Symbol *carte = e.carte->carte();
    const QRectF code = carte->part(idsResultats::cibleQR)->sceneBoundingRect();
    // The hint line "Montre ce code à ton professeur." has its baseline at 148 in
    // the card's units: its tallest letters rise to about 133.
    const double hautIndication = carte->mapToScene(QPointF(0, 133)).y();
    const QGraphicsTextItem *n = e.carte->affichageNom(), *p = e.carte->affichagePrenom();
    QVERIFY(n->isVisible() && p->isVisible());
    QVERIFY(!e.carte->champNom()->graphicsProxyWidget()->isVisible());
    QCOMPARE(n->toPlainText(), nom.toUpper());
    QCOMPARE(p->toPlainText(), prenom);
    if (lignesNom > 0)
        QCOMPARE(lignes(n), lignesNom);
    QVERIFY(lignes(n) <= 2);
    QVERIFY(lignes(p) <= 2);
    for (const QGraphicsTextItem *t : {n, p}) {
        const double pixels = t->font().pixelSize() * t->sceneTransform().m22();
        QVERIFY2(pixels >= 21 * carte->scale() - 0.5, qPrintable(QString::number(pixels)));
        const QRectF r = t->sceneBoundingRect();
        QVERIFY(carte->sceneBoundingRect().contains(r));
        QVERIFY(!r.intersects(code));
        QVERIFY2(r.bottom() <= hautIndication + 0.5, qPrintable(QString::number(r.bottom() - hautIndication)));
    }
    QVERIFY(n->sceneBoundingRect().intersected(p->sceneBoundingRect()).height() < 0.5);
    if (lignesNom == 1) // a short name keeps the field's own size
        QVERIFY(n->font().pixelSize() >= 26);
}

void TestQr::reouverturePreremplie()
{
    Ecran e;
    QCOMPARE(e.carte->champNom()->text(), QString());
    e.remplir("bleu", "Tom");
    e.bouton(idsResultats::btValider);
    QSignalSpy fermee(e.carte, &CarteQR::fermee);
    e.bouton(idsResultats::btMenu);
    QCOMPARE(fermee.count(), 1);
    QVERIFY(!e.carte->isVisible());
    QVERIFY(!e.bilan->carte());

    e.ouvrir();
    QCOMPARE(e.carte->etat(), 1);
    QCOMPARE(e.carte->champNom()->text(), QStringLiteral("BLEU"));
    QCOMPARE(e.carte->champPrenom()->text(), QStringLiteral("Tom"));
    QVERIFY(!e.carte->champNom()->isReadOnly());
    QCOMPARE(nombreImagesQR(*e.carte), 0);
    // The keyboard is in the surname at opening.
    e.touche(Qt::Key_End);
    e.taper("s");
    QCOMPARE(e.carte->champNom()->text(), QStringLiteral("BLEUs"));
}

void TestQr::modifierPuisRefaireUneSeuleImage()
{
    Ecran e({1366, 768});
    e.remplir("bleu", "Tom");
    e.bouton(idsResultats::btValider);
    QVERIFY(e.carte->champNom()->isReadOnly());
    e.bouton(idsResultats::btModifierQR);
    QCOMPARE(e.carte->etat(), 1);
    QVERIFY(!e.carte->contientQR());
    QCOMPARE(nombreImagesQR(*e.carte), 0);
    QCOMPARE(e.carte->champNom()->text(), QStringLiteral("BLEU"));
    QVERIFY(!e.carte->champNom()->isReadOnly());
    // The buttons of the card state are off while names are entered.
    QVERIFY(!e.carte->carte()->part(idsResultats::btModifierQR)->isVisible());

    e.touche(Qt::Key_Tab);
    e.remplacer("Noé");
    e.bouton(idsResultats::btValider);
    QCOMPARE(e.carte->etat(), 2);
    e.touche(Qt::Key_Return); // the make key belongs to name entry only
    QCOMPARE(nombreImagesQR(*e.carte), 1);
    QCOMPARE(scanner(e.zoneQR()), QList<QByteArray>{QStringLiteral("6;BLEU;Noé;Image d'un point;SA,SC,T,R;10;7").toUtf8()});
}

void TestQr::carteSansDessinDArtwork_data()
{
    QTest::addColumn<QSize>("taille");
    QTest::newRow("1920x1080") << QSize(1920, 1080);
    QTest::newRow("1366x768") << QSize(1366, 768);
}

// The panel has rested a moment: the card opens, and shows its code, from
// pictures drawn in those quiet frames, none in the frames that show them.
void TestQr::carteSansDessinDArtwork()
{
    QFETCH(QSize, taille);
    // Room for three screens of pictures, less than the program keeps: the card's
    // pictures drawn ahead survive even that.
    QPixmapCache::setCacheLimit(3 * 4 * taille.width() * taille.height() / 1024);
    const platform::ArtworkLibrary &bibliotheque = platform::ArtworkLibrary::instance();
    Ecran e(taille, {}, {}, idsResultats::qrcode, false);
    e.vue.viewport()->repaint();
    const int avant = bibliotheque.picturesDrawn();
    e.ouvrir();
    e.vue.viewport()->repaint();
    QCOMPARE(bibliotheque.picturesDrawn() - avant, 0);
    e.remplir("Martin", "Zoé");
    e.bouton(idsResultats::btValider);
    QCOMPARE(e.carte->etat(), 2);
    e.vue.viewport()->repaint();
    QCOMPARE(bibliotheque.picturesDrawn() - avant, 0);
}

void TestQr::codeEntierATouteEchelle_data()
{
    // Screens scaled to 100 % to 200 %, where the window's size in pixels is often
    // fractional in device pixels (1093 at 125 %: 1366.25).
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("taille");
    QTest::newRow("100 %, 1366x768") << 1.0 << QSize(1366, 768);
    QTest::newRow("125 %, 1093x614") << 1.25 << QSize(1093, 614);
    QTest::newRow("125 %, 1536x864") << 1.25 << QSize(1536, 864);
    QTest::newRow("150 %, 911x512") << 1.5 << QSize(911, 512);
    QTest::newRow("150 %, 1280x720") << 1.5 << QSize(1280, 720);
    QTest::newRow("175 %, 1097x617") << 1.75 << QSize(1097, 617);
    QTest::newRow("200 %, 960x540") << 2.0 << QSize(960, 540);
    QTest::newRow("200 %, 1366x768") << 2.0 << QSize(1366, 768);
}

// The card as a screen of each pixel ratio shows it: the code in device pixels.
void TestQr::codeEntierATouteEchelle()
{
    QFETCH(qreal, ratio);
    QFETCH(QSize, taille);
    Ecran e(taille, {}, {}, idsResultats::qrcode);
    e.remplir("Giraud", "Zoé");
    e.bouton(idsResultats::btValider);
    QCOMPARE(e.carte->etat(), 2);
    verifierCodeAffiche(rendre(e.scene, taille, ratio), e.carreAppareil(ratio), e.carte->image()->matrice(),
                        e.carte->payload().toUtf8());
}

// The card in the program's own view, at the ratio of the screen the tests run
// on (run again with QT_SCALE_FACTOR at 1.25 to 2).
void TestQr::codeEntierDansLaVue()
{
    Ecran e({1366, 768}, {}, {}, idsResultats::qrcode);
    e.remplir("Giraud", "Zoé");
    e.bouton(idsResultats::btValider);
    QCOMPARE(e.carte->etat(), 2);
    const QImage vue = e.vue.viewport()->grab().toImage();
    const qreal ratio = vue.devicePixelRatio();
    QCOMPARE(ratio, e.vue.devicePixelRatioF());
    if (const QByteArray f = qgetenv("QT_SCALE_FACTOR"); !f.isEmpty())
        QCOMPARE(ratio, f.toDouble());
    verifierCodeAffiche(vue, e.carreAppareil(ratio), e.carte->image()->matrice(), e.carte->payload().toUtf8());
}

QTEST_MAIN(TestQr)
#include "tst_qr.moc"
