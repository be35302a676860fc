// The drawn symbols: each loads, carries the sub-elements and states the program
// reaches, keeps to what the renderer draws (no transforms above a named
// element, no filters), and the rotation arrow's start tick can meet its target.
//
// Set VELMORA_ARTWORK_PNG to a folder to also get every symbol, in each of its
// states, as a PNG there.
#include "platform/fonts.h"
#include "platform/symbol.h"

#include <QDomDocument>
#include <QFile>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

using platform::Symbol;
using platform::SymbolPart;

namespace {

const QStringList kSymbols = {
    QStringLiteral("Titre"), QStringLiteral("Menu01"), QStringLiteral("Bt01"), QStringLiteral("Bt02"),
    QStringLiteral("Bt03"), QStringLiteral("BdEx01"), QStringLiteral("BdEx02"), QStringLiteral("BdEx03"),
    QStringLiteral("ConsigneEx1"), QStringLiteral("ConsigneEx2"), QStringLiteral("ConsigneEx3"),
    QStringLiteral("BtValider"), QStringLiteral("Popup"), QStringLiteral("Graduations"), QStringLiteral("Bilan"),
    QStringLiteral("Qrcode"), QStringLiteral("Infos"), QStringLiteral("Fleche"), QStringLiteral("rond"),
};

// Where each symbol's origin lies, the point the program places it by.
enum class Origine {
    HautGauche,
    Centre,
    HautMilieu,   // the QR card
    AxeVertical,  // exercise buttons: centred across, their grid window lower than the middle
    CentreDuTour, // the rotation arrow: the centre it turns about, inside its first state's extent
};

Origine origineAttendue(const QString &name)
{
    static const QStringList centre = {"BtValider", "Popup", "Bilan", "Infos", "rond"};
    if (centre.contains(name))
        return Origine::Centre;
    if (name.startsWith(QLatin1String("Bt0")))
        return Origine::AxeVertical;
    if (name == QLatin1String("Qrcode"))
        return Origine::HautMilieu;
    if (name == QLatin1String("Fleche"))
        return Origine::CentreDuTour;
    return Origine::HautGauche;
}

QImage rendu(QGraphicsScene &scene, const QRectF &zone, double echelle = 1)
{
    QImage img((zone.size() * echelle).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    scene.render(&p, QRectF(QPointF(), img.size()), zone);
    return img;
}

int pixelsVisibles(const QImage &img)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

QDomDocument lireSvg(const QString &name)
{
    QFile file(QStringLiteral(":/symbols/%1.svg").arg(name));
    QDomDocument doc;
    if (file.open(QIODevice::ReadOnly))
        doc.setContent(&file);
    return doc;
}

bool dansDefs(const QDomElement &e)
{
    for (QDomNode n = e.parentNode(); !n.isNull(); n = n.parentNode())
        if (n.nodeName() == QLatin1String("defs"))
            return true;
    return false;
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(platform::loadEmbeddedFont()); }

    void loads_data();
    void loads();
    void parts_data();
    void parts();
    void states_data();
    void states();
    void bannersAreWide_data();
    void bannersAreWide();
    void drawableByTheRenderer_data() { loads_data(); }
    void drawableByTheRenderer();
    void textZonesAreInvisible_data();
    void textZonesAreInvisible();
    void placesTheProgramUses();
    void arrowStartMeetsTarget_data();
    void arrowStartMeetsTarget();
};

void TestArtwork::loads_data()
{
    QTest::addColumn<QString>("name");
    for (const QString &name : kSymbols)
        QTest::newRow(qPrintable(name)) << name;
}

void TestArtwork::loads()
{
    QFETCH(QString, name);
    QGraphicsScene scene;
    auto *s = new Symbol(name);
    scene.addItem(s);
    QVERIFY(s->isValid());
    const QRectF f = s->frame();
    QVERIFY(f.width() > 0 && f.height() > 0);
    switch (origineAttendue(name)) {
    case Origine::HautGauche:
        QCOMPARE(f.topLeft(), QPointF(0, 0));
        break;
    case Origine::Centre:
        QCOMPARE(f.center(), QPointF(0, 0));
        break;
    case Origine::HautMilieu:
        QCOMPARE(f.top(), 0.0);
        QCOMPARE(f.center().x(), 0.0);
        break;
    case Origine::AxeVertical:
        QCOMPARE(f.center().x(), 0.0);
        QVERIFY(f.contains(QPointF(0, 0)));
        break;
    case Origine::CentreDuTour:
        QVERIFY(f.contains(QPointF(0, 0)));
        break;
    }
    // Something is drawn, and drawn mostly inside the frame.
    const QImage img = rendu(scene, f);
    QVERIFY2(pixelsVisibles(img) > img.width() * img.height() / 50, "almost nothing drawn in the frame");

    if (const QByteArray dir = qgetenv("VELMORA_ARTWORK_PNG"); !dir.isEmpty()) {
        const double e = std::max(1.0, 600 / f.width());
        const QRectF zone = scene.itemsBoundingRect().united(f);
        const int n = std::max(1, s->stateCount());
        for (int k = 1; k <= n; ++k) {
            if (s->stateCount() > 0)
                s->setState(k);
            const QString file = n > 1 ? QStringLiteral("%1/%2_%3.png").arg(dir, name).arg(k)
                                       : QStringLiteral("%1/%2.png").arg(dir, name);
            rendu(scene, zone, e).save(file);
        }
    }
}

void TestArtwork::parts_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("within"); // the part that must hold it, or empty
    auto row = [](const QString &s, const QString &id, const QString &within = {}) {
        QTest::addRow("%s %s", qPrintable(s), qPrintable(id)) << s << id << within;
    };
    row("Titre", "btInfos");
    for (int n : {5, 10, 15, 20})
        row("Menu01", QStringLiteral("btq%1").arg(n));
    for (int k = 1; k <= 6; ++k) {
        const QString box = QStringLiteral("bt0%1").arg(k);
        row("Menu01", box);
        row("Menu01", QStringLiteral("fond0%1").arg(k));
        row("Menu01", QStringLiteral("coche%1").arg(k), box);
        row("Menu01", QStringLiteral("nonCoche%1").arg(k), box);
    }
    for (int n = 1; n <= 3; ++n) {
        row(QStringLiteral("BdEx0%1").arg(n), "btQuit");
        const QString c = QStringLiteral("ConsigneEx%1").arg(n);
        for (const char *id : {"txtConsigne", "question", "clipReussite", "sensRotation"})
            row(c, id);
        row(c, "reponseJ", "etat_2");
        row(c, "reponseF", "etat_3");
    }
    for (const char *id : {"btValider", "erreurValidation", "motif"})
        row("ConsigneEx3", id);
    row("Popup", "btAnnuler");
    row("Popup", "btValider");
    for (const char *id : {"exoc", "rj", "rf", "btRetourMenu", "btGenererQR"})
        row("Bilan", id);
    for (int k = 1; k <= 5; ++k)
        row("Bilan", QStringLiteral("case%1").arg(k));
    row("Qrcode", "ch_Nom");
    row("Qrcode", "ch_Prenom");
    row("Qrcode", "btValider", "etat_1");
    row("Qrcode", "btAnnuler", "etat_1");
    row("Qrcode", "btMenu", "etat_2");
    row("Qrcode", "btModifierQR", "etat_2");
    row("Qrcode", "cibleQR", "etat_2");
    row("Infos", "btMail");
    row("Fleche", "cible");
}

void TestArtwork::parts()
{
    QFETCH(QString, symbol);
    QFETCH(QString, id);
    QFETCH(QString, within);
    Symbol s(symbol);
    SymbolPart *p = s.part(id);
    QVERIFY2(p, qPrintable(id + " missing"));
    QVERIFY(!p->boundingRect().isEmpty());
    if (!within.isEmpty()) {
        SymbolPart *holder = s.part(within);
        QVERIFY(holder);
        QCOMPARE(holder->part(id), p);
    }
}

void TestArtwork::states_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("base"); // empty: the symbol's own states
    QTest::addColumn<int>("count");
    for (int n = 1; n <= 3; ++n) {
        const QString c = QStringLiteral("ConsigneEx%1").arg(n);
        QTest::addRow("%s", qPrintable(c)) << c << QString() << 3;
        QTest::addRow("%s sensRotation", qPrintable(c)) << c << QStringLiteral("sensRotation") << 2;
    }
    QTest::newRow("ConsigneEx3 motif") << "ConsigneEx3" << "motif" << 6;
    for (int k = 1; k <= 5; ++k)
        QTest::addRow("Bilan case%d", k) << "Bilan" << QStringLiteral("case%1").arg(k) << 2;
    QTest::newRow("Qrcode") << "Qrcode" << QString() << 2;
    QTest::newRow("Fleche") << "Fleche" << QString() << 5;
}

void TestArtwork::states()
{
    QFETCH(QString, symbol);
    QFETCH(QString, base);
    QFETCH(int, count);
    Symbol s(symbol);
    SymbolPart *p = base.isEmpty() ? &s : s.part(base);
    QVERIFY(p);
    QCOMPARE(p->stateCount(), count);
    // As drawn, one state shows (the first, or for the motif picture the first
    // tiling's); setState shows exactly the one asked for.
    const QString prefix = (base.isEmpty() ? QStringLiteral("etat") : base) + QLatin1Char('_');
    int shown = 0;
    for (int k = 1; k <= count; ++k)
        shown += p->part(prefix + QString::number(k))->isVisible();
    QCOMPARE(shown, 1);
    p->setState(count);
    for (int k = 1; k <= count; ++k)
        QCOMPARE(p->part(prefix + QString::number(k))->isVisible(), k == count);
}

void TestArtwork::bannersAreWide_data()
{
    QTest::addColumn<QString>("name");
    for (const char *n : {"BdEx01", "BdEx02", "BdEx03"})
        QTest::newRow(n) << QString::fromLatin1(n);
}

void TestArtwork::bannersAreWide()
{
    QFETCH(QString, name);
    Symbol s(name);
    QCOMPARE(s.size().width() / s.size().height(), 19.2);
}

// The program draws each named element by itself: a transform on it or above it,
// a repeated id, or an effect the SVG Tiny renderer ignores would draw it wrongly.
void TestArtwork::drawableByTheRenderer()
{
    QFETCH(QString, name);
    const QDomDocument doc = lireSvg(name);
    QVERIFY(!doc.isNull());
    QSet<QString> ids;
    const QDomNodeList all = doc.elementsByTagName(QStringLiteral("*"));
    for (int i = 0; i < all.size(); ++i) {
        const QDomElement e = all.at(i).toElement();
        for (const char *tag : {"filter", "mask", "clipPath", "image"})
            QVERIFY2(e.tagName() != QLatin1String(tag), tag);
        if (!e.hasAttribute(QStringLiteral("id")) || dansDefs(e))
            continue;
        const QString id = e.attribute(QStringLiteral("id"));
        QVERIFY2(!ids.contains(id), qPrintable("id repeated: " + id));
        ids.insert(id);
        for (QDomNode n = e; !n.isNull() && n.isElement(); n = n.parentNode())
            QVERIFY2(!n.toElement().hasAttribute(QStringLiteral("transform")), qPrintable("transform above " + id));
    }
}

void TestArtwork::textZonesAreInvisible_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("id");
    for (int n = 1; n <= 3; ++n)
        for (const char *id : {"txtConsigne", "question"})
            QTest::addRow("ConsigneEx%d %s", n, id) << QStringLiteral("ConsigneEx%1").arg(n) << QString::fromLatin1(id);
    for (const char *id : {"exoc", "rj", "rf"})
        QTest::addRow("Bilan %s", id) << "Bilan" << QString::fromLatin1(id);
    for (const char *id : {"ch_Nom", "ch_Prenom"})
        QTest::addRow("Qrcode %s", id) << "Qrcode" << QString::fromLatin1(id);
}

// The program writes its own text there; the zone itself must not show.
void TestArtwork::textZonesAreInvisible()
{
    QFETCH(QString, symbol);
    QFETCH(QString, id);
    QGraphicsScene scene;
    auto *s = new Symbol(symbol);
    scene.addItem(s);
    SymbolPart *zone = s->part(id);
    QVERIFY(zone);
    QVERIFY(zone->boundingRect().width() >= 240 && zone->boundingRect().height() >= 36);
    // Render the zone alone.
    QImage img(zone->boundingRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.translate(-zone->boundingRect().topLeft());
    zone->paint(&p, nullptr, nullptr);
    p.end();
    QCOMPARE(pixelsVisibles(img), 0);
}

// Places the program relies on: the exercise buttons' grid window inside the
// card, the QR card's name fields where the card lays them out in name entry,
// the tiling panel's warning clear of its validate button when it rises.
void TestArtwork::placesTheProgramUses()
{
    for (const char *n : {"Bt01", "Bt02", "Bt03"}) {
        Symbol b(QString::fromLatin1(n));
        QVERIFY(b.frame().contains(QRectF(-285, -95, 570, 213.75)));
    }
    Symbol qr(QStringLiteral("Qrcode"));
    QCOMPARE(qr.part(QStringLiteral("ch_Nom"))->boundingRect().topLeft(), QPointF(-305.2, 64));
    QCOMPARE(qr.part(QStringLiteral("ch_Prenom"))->boundingRect().topLeft(), QPointF(28.8, 64));
    const QRectF cible = qr.part(QStringLiteral("cibleQR"))->boundingRect();
    QCOMPARE(cible.width(), cible.height());
    QVERIFY(qr.frame().contains(cible));

    Symbol c3(QStringLiteral("ConsigneEx3"));
    SymbolPart *alerte = c3.part(QStringLiteral("erreurValidation"));
    const QRectF valider = c3.part(QStringLiteral("btValider"))->boundingRect();
    QCOMPARE(alerte->boundingRect().top(), 0.0);
    const QRectF montee = alerte->boundingRect().translated(0, 520);
    QVERIFY(!montee.intersects(valider));
    QVERIFY(c3.frame().contains(montee));
    QVERIFY(!montee.intersects(c3.part(QStringLiteral("motif"))->boundingRect()));
}

void TestArtwork::arrowStartMeetsTarget_data()
{
    QTest::addColumn<int>("etat");
    QTest::addColumn<double>("f");
    QTest::addColumn<double>("direction"); // degrees on screen, of the ray from O to the given point
    for (int etat = 1; etat <= 5; ++etat)
        for (double f : {0.9, 0.95, 1.0})
            for (double dir : {0.0, 63.4, 135.0, 270.0})
                QTest::addRow("etat %d f %.2f ray %.1f", etat, f, dir) << etat << f << dir;
}

// Sized so that its first state is one square wide, the arrow turned one degree
// at a time must bring its start tick onto the 1-pixel target at 0.9, 0.95 or 1
// square from O, whatever the ray.
void TestArtwork::arrowStartMeetsTarget()
{
    QFETCH(int, etat);
    QFETCH(double, f);
    QFETCH(double, direction);
    const double espaceH = 96;
    QGraphicsScene scene;
    auto *fleche = new Symbol(QStringLiteral("Fleche"));
    scene.addItem(fleche);
    fleche->setState(1);
    fleche->setScale(espaceH / fleche->size().width());
    fleche->setPos(400, 400);
    fleche->setState(etat);
    const double a = qDegreesToRadians(direction);
    const QRectF target(400 + f * espaceH * std::cos(a), 400 + f * espaceH * std::sin(a), 1, 1);
    SymbolPart *cible = fleche->part(QStringLiteral("cible"));
    QVERIFY(cible);
    bool touche = false;
    for (int step = 1; step <= 360 && !touche; ++step) {
        fleche->setRotation(step);
        touche = cible->sceneBoundingRect().intersects(target);
    }
    QVERIFY(touche);
}

QTEST_MAIN(TestArtwork)
#include "tst_artwork.moc"
