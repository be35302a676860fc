// The high-contrast scheme as a pupil sees it: every screen rendered in it, the
// contrast of each text and of the grid's lines, the axis, the points and the
// focus ring measured from the pixels; and the switch of the about panel, by keys
// and by the mouse, read by screen readers as a check box.
#include "app/accueil.h"
#include "app/bilan.h"
#include "app/infos.h"
#include "app/qrcarte.h"
#include "exercices/figure/exercicefigure.h"
#include "exercices/installation.h"
#include "exercices/pavage/exercicepavage.h"
#include "exercices/pavage/pavage.h"
#include "exercices/point/exercicepoint.h"
#include "geom/pointg.h"
#include "platform/fonts.h"
#include "platform/keyboardfocus.h"
#include "platform/scheme.h"
#include "platform/symbol.h"
#include "tests/support/programme.h"

#include <QDomDocument>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QPainter>
#include <QVariantAnimation>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using app::TypeExercice;
using geom::CodeTransfo;

namespace {

// --- WCAG 2.1: relative luminance and contrast ratio --------------------------------

double composante(int c8)
{
    const double c = c8 / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(QRgb p)
{
    return 0.2126 * composante(qRed(p)) + 0.7152 * composante(qGreen(p)) + 0.0722 * composante(qBlue(p));
}

double rapport(QRgb a, QRgb b)
{
    double la = luminance(a), lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// --- Reading the pixels ---------------------------------------------------------------

// The most frequent colour of the frame between `r` grown by `de` and by `a`
// pixels: what a text or a mark stands on.
QRgb dominante(const QImage &img, const QRect &r, int de, int a)
{
    std::map<QRgb, int> compte;
    const QRect dehors = r.adjusted(-a, -a, a, a) & img.rect();
    const QRect dedans = r.adjusted(-de, -de, de, de);
    for (int y = dehors.top(); y <= dehors.bottom(); ++y)
        for (int x = dehors.left(); x <= dehors.right(); ++x)
            if (!dedans.contains(x, y))
                ++compte[img.pixel(x, y) & 0xFFFFFF];
    if (compte.empty())
        return 0;
    return std::max_element(compte.begin(), compte.end(), [](auto &u, auto &v) { return u.second < v.second; })
        ->first;
}

// The pixel of `r` that stands out most from `fond`: a glyph's or a line's full
// ink, where antialiasing leaves the edges paler.
QRgb encre(const QImage &img, const QRect &r, QRgb fond)
{
    QRgb meilleure = fond;
    double max = 1;
    const QRect dans = r & img.rect();
    for (int y = dans.top(); y <= dans.bottom(); ++y)
        for (int x = dans.left(); x <= dans.right(); ++x)
            if (const double c = rapport(img.pixel(x, y), fond); c > max)
                max = c, meilleure = img.pixel(x, y);
    return meilleure;
}

struct Mesure {
    QString quoi;
    double rapport;
    double seuil;
};

QString enTexte(const QList<Mesure> &m)
{
    QStringList l;
    for (const Mesure &x : m)
        l << QStringLiteral("%1 %2:1 (%3:1 voulu)").arg(x.quoi).arg(x.rapport, 0, 'f', 2).arg(x.seuil);
    return l.join(QStringLiteral("; "));
}

// A text's measure: its ink inside its glyph box against the colour round it.
// Large text (24 px, or 18.66 px bold) needs 3 : 1, other text 4.5 : 1.
Mesure mesureTexte(const QImage &img, const QString &texte, const QRectF &boite, double pixels, bool gras)
{
    // The colour round it close by, within a quarter of its size: a small label on
    // a patch stands on the patch, not on what lies round the patch.
    const QRect r = boite.toAlignedRect();
    const QRgb fond = dominante(img, r, 1, std::max(3, int(pixels / 4)));
    const bool grand = pixels >= 24 || (gras && pixels >= 18.66);
    return {QStringLiteral("« %1 »").arg(texte.left(30)), rapport(encre(img, r, fond), fond), grand ? 3.0 : 4.5};
}

// A mark's measure at one place: the pixel most unlike what lies round it, within
// `rayon` pixels, against the colour of the frame from `de` to `a` pixels away.
double mesureMarque(const QImage &img, QPointF ici, int rayon, int de, int a)
{
    const QRect r(QPoint(int(ici.x()) - rayon, int(ici.y()) - rayon), QSize(2 * rayon + 1, 2 * rayon + 1));
    const QRect centre(QPoint(int(ici.x()), int(ici.y())), QSize(1, 1));
    const QRgb fond = dominante(img, centre, de, a);
    return rapport(encre(img, r, fond), fond);
}

double mediane(QList<double> v)
{
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool visible(const QGraphicsItem *i)
{
    for (; i; i = i->parentItem())
        if (!i->isVisible())
            return false;
    return true;
}

// --- The program in the high-contrast scheme ------------------------------------------

struct Programme : essai::ProgrammeGrille {
    // Keeps the animation clock running between tweens (see tests/exercicepavage).
    QVariantAnimation battement;

    Programme() : ProgrammeGrille(42, {1366, 768}, exercices::installer)
    {
        battement.setDuration(1000);
        battement.setLoopCount(-1);
        battement.start();
        attendre(3000);
    }

    void touche(Qt::Key k, int ms = 50)
    {
        QTest::keyClick(app.vue(), k);
        QCoreApplication::sendPostedEvents();
        attendre(ms);
    }

    QImage ecranRendu() const
    {
        const QSize taille = app.vue()->viewport()->size();
        QImage img(taille, QImage::Format_RGB32);
        img.fill(app.vue()->backgroundBrush().color());
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        app.scene()->render(&p, QRectF(QPointF(), taille), app.scene()->sceneRect());
        return img;
    }
    // From scene coordinates to the rendered picture's pixels.
    QTransform versImage() const
    {
        const QRectF s = app.scene()->sceneRect();
        const QSize taille = app.vue()->viewport()->size();
        return QTransform::fromTranslate(-s.left(), -s.top())
            * QTransform::fromScale(taille.width() / s.width(), taille.height() / s.height());
    }

    void choisir(const QList<CodeTransfo> &codes)
    {
        for (int k = 1; k <= 5; ++k)
            app.reglages.tabTransfo[std::size_t(k)] = codes.contains(geom::kCodes[std::size_t(k - 1)]) ? 1 : 0;
    }
    void ouvrirExo(TypeExercice t, const QList<CodeTransfo> &codes)
    {
        choisir(codes);
        app.ouvrirExercice(t);
        attendre(1500);
    }
    void valider()
    {
        emit cadre().valider()->clicked();
        attendre(1500);
    }
};

// The screens, each reached as velmora-shot reaches it; each returns the items
// whose texts are measured (none: the whole screen), the others lying dimmed
// under a dialog.
using Ecran = std::function<QList<QGraphicsItem *>(Programme &)>;

QList<QGraphicsItem *> accueil(Programme &) { return {}; }

QList<QGraphicsItem *> apropos(Programme &p)
{
    app::Infos *infos = p.app.accueil()->infos();
    infos->showApropos();
    p.attendre(1000);
    return {infos->panneau(), p.app.accueil()->titre()};
}

QList<QGraphicsItem *> questionPoint(Programme &p)
{
    p.ouvrirExo(TypeExercice::Point, {CodeTransfo::SA});
    return {};
}

QList<QGraphicsItem *> correctionPoint(Programme &p)
{
    p.ouvrirExo(TypeExercice::Point, {CodeTransfo::R});
    auto *e = dynamic_cast<point::ExercicePoint *>(p.cadre().exercice());
    const QPointF juste = e->question().solution();
    const QPointF faux = juste + QPointF(juste.x() > 0 ? -1 : 1, 0);
    p.grille().idPoint(e->question().image())->setPos(p.grille().getCoordoXY(faux.x(), faux.y()));
    p.valider();
    return {};
}

QList<QGraphicsItem *> correctionFigure(Programme &p)
{
    p.ouvrirExo(TypeExercice::Figure, {CodeTransfo::SA});
    auto *e = dynamic_cast<figure::ExerciceFigure *>(p.cadre().exercice());
    e->nouvelleQuestion(CodeTransfo::SA, figure::genreDepuisTexte(QStringLiteral("triangle")));
    p.attendre(1000);
    const figure::Question &q = e->question();
    for (int i = 0; i < q.nbPoints(); ++i) {
        const QPointF c = q.solutions[i] + (i == 0 ? QPointF(q.solutions[i].x() > 0 ? -1 : 1, 0) : QPointF());
        p.grille().idPoint(q.image(i))->setPos(p.grille().getCoordoXY(c.x(), c.y()));
        p.grille().reconstruitFiguresDe(q.image(i));
    }
    p.valider();
    return {};
}

QList<QGraphicsItem *> correctionPavage(Programme &p)
{
    p.ouvrirExo(TypeExercice::Pavage, {CodeTransfo::R});
    auto *e = dynamic_cast<pavage::ExercicePavage *>(p.cadre().exercice());
    e->imposeQuestion(3, CodeTransfo::R, std::nullopt);
    p.attendre(600);
    const int faux = e->solution() % e->pavages()->dessin()->nombreMotifs() + 1;
    emit e->pavages()->motif(faux)->touche(faux);
    p.attendre(100);
    p.valider();
    return {};
}

QList<QGraphicsItem *> bilan(Programme &p)
{
    p.ouvrirExo(TypeExercice::Point, {CodeTransfo::SA, CodeTransfo::T});
    p.cadre().imposerProgres(p.app.reglages.nbQuestions, 7);
    p.cadre().finExercice();
    p.attendre(1500);
    return {p.cadre().bilan()};
}

QList<QGraphicsItem *> carteQR(Programme &p)
{
    bilan(p);
    app::Bilan *b = p.cadre().bilan();
    b->ouvrirCarte();
    p.attendre(1000);
    app::CarteQR *c = b->carte();
    c->champNom()->insert(QStringLiteral("Martin"));
    c->champPrenom()->insert(QStringLiteral("Zoé"));
    c->validerCode();
    p.attendre(1500);
    return {c->carte()};
}

QList<QGraphicsItem *> confirmation(Programme &p)
{
    p.ouvrirExo(TypeExercice::Point, {CodeTransfo::SA});
    p.cadre().quitteExo();
    p.attendre(1000);
    return {p.cadre().popup()};
}

bool dans(const QGraphicsItem *i, const QList<QGraphicsItem *> &racines)
{
    if (racines.isEmpty())
        return true;
    for (const QGraphicsItem *r : racines)
        if (r == i || r->isAncestorOf(i))
            return true;
    return false;
}

// The texts the artwork draws of a symbol shown, read from its file in the scheme
// shown: each with the part that draws it, its glyph box in the part's units, its
// size and weight.
struct TexteDessine {
    const platform::SymbolPart *part;
    QString texte;
    QRectF boite;
    double taille;
    bool gras;
};

void lireTextes(const platform::Symbol *s, const QDomElement &e, const platform::SymbolPart *part,
                QList<TexteDessine> &out)
{
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (c.tagName() == QLatin1String("defs"))
            continue;
        const platform::SymbolPart *ici = part;
        if (c.hasAttribute(QStringLiteral("id")))
            ici = s->part(c.attribute(QStringLiteral("id")));
        if (!ici)
            continue;
        if (c.tagName() != QLatin1String("text")) {
            lireTextes(s, c, ici, out);
            continue;
        }
        const double taille = c.attribute(QStringLiteral("font-size")).toDouble();
        const bool gras = c.attribute(QStringLiteral("font-weight")) == QLatin1String("bold");
        const int px = qMax(1, int(std::lround(taille)));
        const QFontMetricsF m(platform::embeddedFont(px, gras));
        const double k = taille / px;
        const QString t = c.text();
        const double l = m.horizontalAdvance(t) * k;
        const QString ancre = c.attribute(QStringLiteral("text-anchor"));
        const double x = c.attribute(QStringLiteral("x")).toDouble();
        const double gauche = ancre == QLatin1String("middle") ? x - l / 2 : ancre == QLatin1String("end") ? x - l : x;
        const QRectF serre = m.tightBoundingRect(t);
        const QRectF boite(gauche + serre.left() * k, c.attribute(QStringLiteral("y")).toDouble() + serre.top() * k,
                           serre.width() * k, serre.height() * k);
        out.append({ici, t, boite, taille, gras});
    }
}

QList<TexteDessine> textesDessines(const platform::Symbol *s)
{
    QFile f(platform::artworkFolder(platform::scheme()) + QLatin1Char('/') + s->name() + QStringLiteral(".svg"));
    QDomDocument doc;
    QList<TexteDessine> out;
    if (f.open(QIODevice::ReadOnly) && doc.setContent(&f))
        lireTextes(s, doc.documentElement(), s, out);
    return out;
}

double echelle(const QTransform &t)
{
    return std::sqrt(std::abs(t.determinant()));
}

// Every text shown among `racines`: the text items and the artwork's texts.
QList<Mesure> mesurerTextes(const Programme &p, const QImage &img, const QList<QGraphicsItem *> &racines)
{
    QList<Mesure> out;
    const QTransform versImage = p.versImage();
    const QRectF ecran = img.rect();
    auto ajouter = [&](const QGraphicsItem *i, const QString &texte, const QRectF &local, double pixels, bool gras) {
        if (texte.trimmed().isEmpty() || i->effectiveOpacity() < 0.01 || (i->isClipped() && !i->clipPath().contains(local.center())))
            return;
        const QTransform t = i->sceneTransform() * versImage;
        const QRectF boite = t.mapRect(local);
        if (!ecran.contains(boite.center()))
            return;
        out.append(mesureTexte(img, texte, boite, pixels * echelle(t), gras));
    };
    for (QGraphicsItem *i : p.app.scene()->items()) {
        if (!visible(i) || !dans(i, racines))
            continue;
        if (auto *s = qgraphicsitem_cast<QGraphicsSimpleTextItem *>(i)) {
            const QFontMetricsF m(s->font());
            const QRectF serre = m.tightBoundingRect(s->text()).translated(0, m.ascent());
            ajouter(s, s->text(), serre, s->font().pixelSize(), s->font().bold());
        } else if (auto *t = qgraphicsitem_cast<QGraphicsTextItem *>(i)) {
            ajouter(t, t->toPlainText(), t->boundingRect(), t->font().pixelSize(), t->font().bold());
        } else if (auto *s = dynamic_cast<platform::Symbol *>(i)) {
            for (const TexteDessine &d : textesDessines(s))
                if (visible(d.part))
                    ajouter(d.part, d.texte, d.boite, d.taille, d.gras);
        }
    }
    return out;
}

// The grid's lines at the middle of each square's side, the points at their
// centres, the axis of a reflection along its length. A line's measure is the
// median of its places: a point or a figure drawn over a few of them is no line.
QList<Mesure> mesurerMarques(const Programme &p, const QImage &img)
{
    QList<Mesure> out;
    const QTransform versImage = p.versImage();
    const app::CadreExercice *cadre = p.app.cadre();
    geom::Grille *g = cadre ? cadre->grille() : nullptr;
    if (!g || !visible(g))
        return out;
    const QTransform t = g->sceneTransform() * versImage;
    QList<double> lignes;
    const QList<qreal> &xs = g->arrayGrilleX(), &ys = g->arrayGrilleY();
    for (int i = 1; i + 2 < xs.size(); ++i)
        for (int j = 0; j + 2 < ys.size(); ++j)
            lignes << mesureMarque(img, t.map(QPointF(xs[i], (ys[j] + ys[j + 1]) / 2)), 1, 8, 12);
    out.append({QStringLiteral("quadrillage"), mediane(lignes), 3});
    // The exercises' crosses reach 10 pixels from their centre: what they stand on
    // is measured just beyond.
    const int bras = int(10 * echelle(t));
    for (const geom::PointG *pt : g->arrayPoint())
        if (visible(pt))
            out.append(Mesure{QStringLiteral("point %1").arg(pt->getName()),
                              mesureMarque(img, t.map(g->getCoordoPointXY(pt->getName())), 1, bras + 5, bras + 9), 3});
    if (const QStringList axes = g->nomsDroitesE(); !axes.isEmpty()) {
        const QString d = axes.first();
        const double a = geom::Grille::getCoeffDirecteurDroiteEquation(d), b = geom::Grille::getOrdonneeDroiteEquation(d);
        const bool vertical = geom::Grille::getVerticalDroiteEquation(d);
        QList<double> places;
        for (double u = -12.63; u < 12; u += 1) {
            const QPointF c = vertical ? QPointF(b, u) : QPointF(u, a * u + b);
            const QPointF ici = t.map(g->getCoordoXY(c.x(), c.y()));
            if (t.mapRect(QRectF(0, 0, g->largeur(), g->hauteur())).adjusted(12, 12, -12, -12).contains(ici))
                places << mesureMarque(img, ici, 1, 8, 12);
        }
        out.append({QStringLiteral("axe"), mediane(places), 3});
    }
    return out;
}

// The ring as the first Tab shows it, each place of it against what lay there
// before it showed: somewhere across its width one of its two colours stands out.
Mesure mesurerAnneau(Programme &p, const QImage &avant)
{
    p.touche(Qt::Key_Tab);
    const QImage apres = p.ecranRendu();
    const platform::FocusRing *anneau = platform::KeyboardNavigator::of(p.app.scene())->ring();
    double pire = 21;
    if (!anneau || !anneau->isVisible())
        return {QStringLiteral("anneau de focus absent"), 0, 3};
    const QPainterPath contour = p.versImage().map(anneau->outline());
    for (int k = 0; k < 32; ++k) {
        const QPoint ici = contour.pointAtPercent(k / 32.0).toPoint();
        double meilleur = 1;
        for (int dy = -5; dy <= 5; ++dy)
            for (int dx = -5; dx <= 5; ++dx)
                if (const QPoint q = ici + QPoint(dx, dy); avant.rect().contains(q))
                    meilleur = std::max(meilleur, rapport(apres.pixel(q), avant.pixel(q)));
        pire = std::min(pire, meilleur);
    }
    return {QStringLiteral("anneau de focus"), pire, 3};
}

} // namespace

class TestContraste : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { app::Application::lireOptions({QString(), QStringLiteral("--contraste")}); }
    void cleanupTestCase() { app::Application::lireOptions({}); }

    void formule_data();
    void formule();
    void ecrans_data();
    void ecrans();
    void bascule_data();
    void bascule();
};

// The formula against hand-worked values: black on white is (1 + 0.05) / (0 +
// 0.05) = 21; #767676 has the component ((118/255 + 0.055) / 1.055)^2.4 = 0.1812,
// so (1.05) / (0.2312) = 4.54; a colour on itself is 1.
void TestContraste::formule_data()
{
    QTest::addColumn<QRgb>("a");
    QTest::addColumn<QRgb>("b");
    QTest::addColumn<double>("attendu");
    QTest::newRow("noir sur blanc") << QRgb(0x000000) << QRgb(0xFFFFFF) << 21.0;
    QTest::newRow("gris 767676 sur blanc") << QRgb(0x767676) << QRgb(0xFFFFFF) << 4.54;
    QTest::newRow("blanc sur gris, dans l’autre ordre") << QRgb(0xFFFFFF) << QRgb(0x767676) << 4.54;
    QTest::newRow("une couleur sur elle-même") << QRgb(0x3366CC) << QRgb(0x3366CC) << 1.0;
}

void TestContraste::formule()
{
    QFETCH(QRgb, a);
    QFETCH(QRgb, b);
    QFETCH(double, attendu);
    QVERIFY2(std::abs(rapport(a, b) - attendu) < 0.005, qPrintable(QString::number(rapport(a, b))));
}

void TestContraste::ecrans_data()
{
    QTest::addColumn<Ecran>("ecran");
    QTest::newRow("accueil") << Ecran(accueil);
    QTest::newRow("à propos") << Ecran(apropos);
    QTest::newRow("question d’un point") << Ecran(questionPoint);
    QTest::newRow("correction d’un point") << Ecran(correctionPoint);
    QTest::newRow("correction d’une figure") << Ecran(correctionFigure);
    QTest::newRow("correction d’un pavage") << Ecran(correctionPavage);
    QTest::newRow("bilan") << Ecran(bilan);
    QTest::newRow("carte QR") << Ecran(carteQR);
    QTest::newRow("confirmation de sortie") << Ecran(confirmation);
}

// Every text at 4.5 : 1 or more (3 : 1 large), every line, point, axis and the
// focus ring at 3 : 1 or more, measured on the rendered screen.
void TestContraste::ecrans()
{
    QFETCH(Ecran, ecran);
    Programme p;
    const QList<QGraphicsItem *> racines = ecran(p);
    const QImage img = p.ecranRendu();
    const QList<Mesure> textes = mesurerTextes(p, img, racines);
    // Under a dialog the screen lies dimmed: its marks are not what the pupil works with.
    QList<Mesure> marques = racines.isEmpty() ? mesurerMarques(p, img) : QList<Mesure>();
    marques.append(mesurerAnneau(p, img));
    QVERIFY2(textes.size() >= 3, "too few texts found");
    QList<Mesure> faibles;
    for (const Mesure &m : textes + marques)
        if (m.rapport < m.seuil)
            faibles << m;
    const auto pire = [](const QList<Mesure> &l) {
        return *std::min_element(l.begin(), l.end(), [](auto &u, auto &v) { return u.rapport < v.rapport; });
    };
    qInfo("%lld textes, pire %s ; %lld marques, pire %s", qlonglong(textes.size()), qPrintable(enTexte({pire(textes)})),
          qlonglong(marques.size()), qPrintable(enTexte({pire(marques)})));
    QVERIFY2(faibles.isEmpty(), qPrintable(enTexte(faibles)));
}

// The switch of the about panel, by Tab and Space or by a click: the scheme turns
// on, the screen shows the other colours, the panel stays open with the switch
// read as a checked box; pressed again, the usual colours come back exactly.
void TestContraste::bascule_data()
{
    QTest::addColumn<bool>("clavier");
    QTest::newRow("au clavier") << true;
    QTest::newRow("à la souris") << false;
}

void TestContraste::bascule()
{
    QFETCH(bool, clavier);
    app::Application::lireOptions({});
    Programme p;
    // A setting chosen before the switch is still chosen after it.
    emit p.app.accueil()->boutonNombre(15)->clicked();
    p.attendre(600);
    platform::KeyboardNavigator *nav = platform::KeyboardNavigator::of(p.app.scene());
    // A place of the about panel's background, below its card.
    const QPoint fond = p.versImage().map(QPointF(6, p.app.hauteurScene - 4)).toPoint();
    auto ouvrir = [&] { p.app.accueil()->infos()->showApropos(); p.attendre(1000); };
    auto basculer = [&] {
        platform::SymbolPart *b = p.app.accueil()->infos()->boutonContraste();
        QVERIFY(b);
        if (clavier) {
            for (int i = 0; i < 4 && nav->focused() != b; ++i)
                p.touche(Qt::Key_Tab);
            QCOMPARE(nav->focused(), b);
            QAccessibleInterface *lu = QAccessible::queryAccessibleInterface(b);
            QCOMPARE(lu->text(QAccessible::Name), QStringLiteral("Couleurs contrastées"));
            QCOMPARE(lu->role(), QAccessible::CheckBox);
            QCOMPARE(bool(lu->state().checked), platform::highContrast());
            p.touche(Qt::Key_Space);
        } else {
            p.cliquer(b);
        }
        p.attendre(4000);
    };
    ouvrir();
    // And a place of its artwork, drawn ahead and kept: the mail button, left of its words.
    const auto artwork = [&] {
        const platform::SymbolPart *m = p.app.accueil()->infos()->panneau()->part(QStringLiteral("btMail"));
        const QRectF r = m->sceneBoundingRect();
        return p.ecranRendu().pixel(p.versImage().map(QPointF(r.left() + 0.2 * r.width(), r.center().y() + 12)).toPoint());
    };
    const QRgb usuel = p.ecranRendu().pixel(fond), usuelArtwork = artwork();

    basculer();
    QCOMPARE(platform::scheme(), platform::Scheme::Contrast);
    app::Infos *infos = p.app.accueil()->infos();
    QCOMPARE(infos->etat(), app::Infos::Etat::Ouvert);
    // The switch shows its state by its box: ticked now.
    QVERIFY(visible(infos->boutonContraste()->part(QStringLiteral("btContraste_2"))));
    QVERIFY(!visible(infos->boutonContraste()->part(QStringLiteral("btContraste_1"))));
    QCOMPARE(p.app.reglages.nbQuestions, 15);
    if (clavier) {
        QCOMPARE(nav->focused(), infos->boutonContraste());
        QVERIFY(QAccessible::queryAccessibleInterface(nav->focused())->state().checked);
    }
    const QRgb contraste = p.ecranRendu().pixel(fond);
    QVERIFY2(rapport(contraste, 0xFFFFFF) > rapport(usuel, 0xFFFFFF) + 1,
             qPrintable(QStringLiteral("%1 then %2").arg(usuel, 0, 16).arg(contraste, 0, 16)));
    const QRgb contrasteArtwork = artwork();
    QVERIFY2(rapport(contrasteArtwork, 0xFFFFFF) > rapport(usuelArtwork, 0xFFFFFF) + 1,
             qPrintable(QStringLiteral("%1 then %2").arg(usuelArtwork, 0, 16).arg(contrasteArtwork, 0, 16)));

    basculer();
    QCOMPARE(platform::scheme(), platform::Scheme::Usual);
    QVERIFY(visible(p.app.accueil()->infos()->boutonContraste()->part(QStringLiteral("btContraste_1"))));
    QVERIFY(!visible(p.app.accueil()->infos()->boutonContraste()->part(QStringLiteral("btContraste_2"))));
    QCOMPARE(p.ecranRendu().pixel(fond), usuel);
    QCOMPARE(artwork(), usuelArtwork);
    app::Application::lireOptions({QString(), QStringLiteral("--contraste")});
}

QTEST_MAIN(TestContraste)
#include "tst_contraste.moc"
