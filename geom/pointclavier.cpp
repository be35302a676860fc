/*
 * Lets a movable point be focused and moved from the keyboard, and puts its name and coordinates
 * into French words to be spoken. pointAuClavier hands over callbacks that read the point when
 * they run, so the text follows its current name and place. An arrow calls avance first, then
 * speaks the new description or the edge message.
 */
#include "geom/pointclavier.h"

#include "geom/grille.h"
#include "geom/pointmobile.h"
#include "platform/announcer.h"
#include "platform/keyboardfocus.h"

#include <cmath>

namespace geom {

// Counts the apostrophes at the end: A'' is said "A seconde", and A with four of them "A 4
// primes".
QString nomParle(const QString &nom)
{
    int primes = 0;
    while (primes < nom.size() && nom.at(nom.size() - 1 - primes) == QLatin1Char('\''))
        ++primes;
    const QString lettre = nom.left(nom.size() - primes);
    switch (primes) {
    case 0: return lettre;
    case 1: return lettre + QStringLiteral(" prime");
    case 2: return lettre + QStringLiteral(" seconde");
    case 3: return lettre + QStringLiteral(" tierce");
    default: return lettre + QStringLiteral(" ") + QString::number(primes) + QStringLiteral(" primes");
    }
}

QString nombreParle(qreal v)
{
    // Rounding first makes -0.004 read "0" and not "-0". For 2.5 the 250 hundredths divide by 10
    // but not by 100, so one decimal is kept: "2,5".
    const qreal centiemes = std::round(v * 100);
    if (centiemes == 0)
        return QStringLiteral("0");
    QString s = QString::number(centiemes / 100, 'f', std::fmod(centiemes, 100) == 0 ? 0 : std::fmod(centiemes, 10) == 0 ? 1 : 2);
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

QString coordonneesParlees(QPointF c)
{
    return nombreParle(c.x()) + QStringLiteral("\u202F; ") + nombreParle(c.y());
}

QString descriptionPoint(const QString &nom, QPointF c)
{
    return nomParle(nom) + QStringLiteral(", ") + coordonneesParlees(c);
}

void pointAuClavier(PointMobile &mobile)
{
    // The callbacks keep this bare pointer, so they must not run after the point is destroyed.
    PointMobile *m = &mobile;
    platform::Focusable f;
    f.name = [m] { return QStringLiteral("Point ") + nomParle(m->point().getName()); };
    f.description = [m] { return descriptionPoint(m->point().getName(), m->coordonnees()); };
    f.role = QAccessible::Graphic;
    f.roundRing = true;
    f.ringItem = m;
    f.focusChanged = [m](bool focus) { m->setFocusClavier(focus); };
    f.arrow = [m](int key) {
        const int dx = key == Qt::Key_Right ? 1 : key == Qt::Key_Left ? -1 : 0;
        const int dy = key == Qt::Key_Up ? 1 : key == Qt::Key_Down ? -1 : 0;
        if (m->avance(dx, dy)) {
            platform::KeyboardNavigator::announce(m, QAccessible::DescriptionChanged);
            platform::Announcer::say(m, descriptionPoint(m->point().getName(), m->coordonnees()));
        } else {
            platform::Announcer::say(m, QStringLiteral("Bord de la grille"));
        }
        // An arrow stopped by the grid's edge is still the point's: the view must not scroll.
        return true;
    };
    platform::setFocusable(m, std::move(f));
}

} // namespace geom
