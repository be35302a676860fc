#include "app/qrcarte.h"
#include "app/qrcode.h"
#include "app/resultats.h"
#include "platform/symbol.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QtTest>

#include <qrencode.h>
#include <zbar.h>

using namespace app;

namespace {

const QString carteEssai = QStringLiteral("EssaiQrcode");
const Resultat pointParDefaut{TypeExercice::Point, {"SA", "SC", "T", "R"}, 10, 7};

// What a teacher's scanner reads in the image: the raw bytes of every symbol found.
QList<QByteArray> scanner(const QImage &image)
{
    const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
    const int w = gris.width(), h = gris.height();
    std::vector<unsigned char> y800(std::size_t(w) * h);
    for (int row = 0; row < h; ++row)
        std::memcpy(y800.data() + std::size_t(row) * w, gris.constScanLine(row), std::size_t(w));
    zbar::ImageScanner s;
    s.set_config(zbar::ZBAR_QRCODE, zbar::ZBAR_CFG_ENABLE, 1);
    zbar::Image z(unsigned(w), unsigned(h), "Y800", y800.data(), y800.size());
    s.scan(z);
    QList<QByteArray> lus;
    for (auto sym = z.symbol_begin(); sym != z.symbol_end(); ++sym)
        lus << QByteArray::fromStdString(sym->get_data());
    return lus;
}

MatriceQR matriceDe(QRcode *code)
{
    MatriceQR m;
    m.largeur = code->width;
    for (int i = 0; i < code->width * code->width; ++i)
        m.modules.push_back(code->data[i] & 1);
    QRcode_free(code);
    return m;
}

// The whole screen as the pupil sees it.
QImage rendre(QGraphicsScene &scene, QSize taille)
{
    QImage image(taille, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    scene.render(&p, QRectF(QPointF(), taille), QRectF(QPointF(), taille));
    return image;
}

int nombreImagesQR(const CarteQR &carte)
{
    int n = 0;
    const QList<QGraphicsItem *> items = carte.scene()->items();
    for (const QGraphicsItem *i : items)
        n += i->type() == ImageQR::Type;
    return n;
}

// A scene with a card, made active so that typing reaches the field with focus the
// way the keyboard's keys do.
struct Ecran {
    explicit Ecran(QSize taille = {1920, 1080}, QString nom = {}, QString prenom = {},
                   const QString &symbole = carteEssai)
        : taille(taille)
    {
        QEvent active(QEvent::WindowActivate);
        QApplication::sendEvent(&scene, &active);
        carte = new CarteQR(QSizeF(taille), pointParDefaut, nom, prenom, nullptr, symbole);
        scene.addItem(carte);
        carte->champNom()->setFocus(); // as at opening, now that the card is in the scene
        scene.setFocusItem(carte->champNom()->graphicsProxyWidget());
    }
    void taper(const QString &texte)
    {
        for (char32_t c : texte.toUcs4()) {
            const QString t = QString::fromUcs4(&c, 1);
            QKeyEvent appui(QEvent::KeyPress, c == U'\n' ? Qt::Key_Return : Qt::Key_unknown, Qt::NoModifier, t);
            QApplication::sendEvent(&scene, &appui);
        }
    }
    void allerAuPrenom() { scene.setFocusItem(carte->champPrenom()->graphicsProxyWidget()); }
    void remplir(const QString &nom, const QString &prenom)
    {
        scene.setFocusItem(carte->champNom()->graphicsProxyWidget());
        carte->champNom()->selectAll();
        taper(nom);
        allerAuPrenom();
        carte->champPrenom()->selectAll();
        taper(prenom);
    }
    // The code's square on the rendered screen.
    QImage zoneQR()
    {
        // The square's edge pixels may be shared with the card around it.
        const QRect r = carte->image()->sceneBoundingRect().toAlignedRect().adjusted(1, 1, -1, -1);
        return rendre(scene, taille).copy(r);
    }

    QSize taille;
    QGraphicsScene scene;
    CarteQR *carte = nullptr;
};

} // namespace

class TestQr : public QObject {
    Q_OBJECT
private slots:
    void encodageRelu_data();
    void encodageRelu();
    void designateurSeulementHorsAscii();
    void carteRelueAuScanner_data();
    void carteRelueAuScanner();
    void champsRefusentPointVirgule();
    void nomsTropCourtsRefuses_data();
    void nomsTropCourtsRefuses();
    void reouverturePreremplie();
    void modifierPuisRefaireUneSeuleImage();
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
    QTest::newRow("espaces seulement") << carteEssai << QSize(1920, 1080) << "   " << "    "
                                       << "6;   ;    ;Image d'un point;SA,SC,T,R;10;7";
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
    e.carte->validerCode();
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

void TestQr::champsRefusentPointVirgule()
{
    Ecran e;
    e.taper("Du;pont\n");
    QCOMPARE(e.carte->champNom()->text(), QStringLiteral("Dupont"));
    // Pasting goes through the same rules.
    e.carte->champNom()->insert(QStringLiteral(";x\r\ny\t;"));
    QCOMPARE(e.carte->champNom()->text(), QStringLiteral("Dupontxy"));
    e.allerAuPrenom();
    e.taper("Léa;");
    e.carte->champPrenom()->insert(QString(50, QChar('a')));
    QCOMPARE(longueurNom(e.carte->champPrenom()->text()), longueurMaxNom);
    QVERIFY(e.carte->champPrenom()->text().startsWith(QStringLiteral("Léaaa")));
    e.carte->validerCode();
    QCOMPARE(e.carte->payload().count(';'), 6);
    QCOMPARE(scanner(e.zoneQR()).value(0).split(';').size(), 7);
}

void TestQr::nomsTropCourtsRefuses_data()
{
    QTest::addColumn<QString>("nom");
    QTest::addColumn<QString>("prenom");
    QTest::addColumn<int>("etat");
    QTest::newRow("nom de 2") << "Li" << "Tom" << 1;
    QTest::newRow("prénom de 2") << "Bleu" << "Al" << 1;
    QTest::newRow("vides") << "" << "" << 1;
    QTest::newRow("3 et 3") << "Lin" << "Tom" << 2;
    QTest::newRow("espaces comptés") << "   " << "Al " << 2;
}

void TestQr::nomsTropCourtsRefuses()
{
    QFETCH(QString, nom);
    QFETCH(QString, prenom);
    QFETCH(int, etat);
    Ecran e;
    QSignalSpy retenus(e.carte, &CarteQR::nomsRetenus);
    e.remplir(nom, prenom);
    e.carte->validerCode();
    QCOMPARE(e.carte->etat(), etat);
    QCOMPARE(e.carte->contientQR(), etat == 2);
    QCOMPARE(nombreImagesQR(*e.carte), etat == 2 ? 1 : 0);
    QCOMPARE(retenus.count(), etat == 2 ? 1 : 0);
    if (etat == 1) // the pupil may go on typing
        QCOMPARE(e.carte->champPrenom()->text(), prenom);
}

void TestQr::reouverturePreremplie()
{
    QString nom, prenom;
    {
        Ecran e;
        QCOMPARE(e.carte->champNom()->text(), QString());
        QObject::connect(e.carte, &CarteQR::nomsRetenus, [&](const QString &n, const QString &p) {
            nom = n;
            prenom = p;
        });
        e.remplir("bleu", "Tom");
        e.carte->validerCode();
        QSignalSpy fermee(e.carte, &CarteQR::fermee);
        e.carte->fermer();
        QCOMPARE(fermee.count(), 1);
        QVERIFY(!e.carte->isVisible());
    }
    Ecran e({1920, 1080}, nom, prenom);
    QCOMPARE(e.carte->etat(), 1);
    QCOMPARE(e.carte->champNom()->text(), QStringLiteral("BLEU"));
    QCOMPARE(e.carte->champPrenom()->text(), QStringLiteral("Tom"));
    QVERIFY(!e.carte->champNom()->isReadOnly());
    QCOMPARE(nombreImagesQR(*e.carte), 0);
}

void TestQr::modifierPuisRefaireUneSeuleImage()
{
    Ecran e({1366, 768});
    e.remplir("bleu", "Tom");
    e.carte->validerCode();
    QVERIFY(e.carte->champNom()->isReadOnly());
    e.carte->modifier();
    QCOMPARE(e.carte->etat(), 1);
    QVERIFY(!e.carte->contientQR());
    QCOMPARE(nombreImagesQR(*e.carte), 0);
    QCOMPARE(e.carte->champNom()->text(), QStringLiteral("BLEU"));
    QVERIFY(!e.carte->champNom()->isReadOnly());
    // The buttons of the card state are off while names are entered.
    e.carte->modifier();
    QCOMPARE(e.carte->etat(), 1);

    e.allerAuPrenom();
    e.carte->champPrenom()->selectAll();
    e.taper("Noé");
    e.carte->validerCode();
    e.carte->validerCode(); // the make button belongs to name entry only
    QCOMPARE(nombreImagesQR(*e.carte), 1);
    QCOMPARE(scanner(e.zoneQR()), QList<QByteArray>{QStringLiteral("6;BLEU;Noé;Image d'un point;SA,SC,T,R;10;7").toUtf8()});
}

QTEST_MAIN(TestQr)
#include "tst_qr.moc"
