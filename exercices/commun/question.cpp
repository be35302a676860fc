/*
 * Computes and checks what a grid question needs: image names, solutions, the sense of a rotation,
 * the verdict, and random draws for an axis and letters. Solutions follow the order of the given
 * points, and estJuste relies on that order to pair them with the answers. calculeSolutions must
 * therefore run again whenever donnes or transfo changes.
 */
#include "exercices/commun/question.h"

#include "app/constantes.h"
#include "app/hasard.h"
#include "exercices/commun/tirage.h"

namespace commun {

QStringList QuestionGrille::images() const
{
    QStringList l;
    for (int i = 0; i < nbPoints(); ++i)
        l.append(image(i));
    return l;
}

QStringList QuestionGrille::corriges() const
{
    QStringList l;
    for (int i = 0; i < nbPoints(); ++i)
        l.append(corrige(i));
    return l;
}

void QuestionGrille::calculeSolutions()
{
    solutions.clear();
    for (QPoint p : donnes)
        solutions.append(transfo.image(p));
}

// A half-turn ends at the same place either way, hence 0. Otherwise the sign decides: 270 gives 1,
// -90 gives 2.
int etatSens(const geom::Transformation &t)
{
    if (t.code() != CodeTransfo::R || t.angle() == 180)
        return 0;
    return t.angle() > 0 ? 1 : 2;
}

bool estJuste(const QuestionGrille &q, const QList<QPointF> &reponses)
{
    if (reponses.size() != q.solutions.size())
        return false;
    for (qsizetype i = 0; i < reponses.size(); ++i)
        if (reponses[i].x() != q.solutions[i].x() || reponses[i].y() != q.solutions[i].y())
            return false;
    return true;
}

geom::DroiteEquation tireAxe(platform::RandomSource &hasard, Bornes bornes, int excluB)
{
    // 2 stands for the vertical line.
    static const QList<int> pentes{0, 1, -1, 2};
    const int pente = auHasard(hasard, pentes);
    geom::DroiteEquation axe;
    axe.vertical = pente == 2;
    axe.a = axe.vertical ? 0 : pente;
    axe.b = entier(hasard, 3 - bornes.ymax, bornes.xmax - 3, excluB);
    return axe;
}

// takeAt removes each letter drawn, so none comes twice; n must not exceed the number of letters
// in the list.
QStringList prendsLettres(platform::RandomSource &hasard, int n)
{
    QStringList reste = app::lettres(), prises;
    for (int i = 0; i < n; ++i)
        prises.append(reste.takeAt(qsizetype(app::indiceAuHasard(hasard, std::size_t(reste.size())))));
    return prises;
}

} // namespace commun
