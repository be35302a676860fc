#pragma once
#include <QGraphicsItem>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace geom {

// One figure registry of a grid: the figures of one kind in creation order, each
// under its registry name, with a hash so that a lookup by name costs the same
// with ten figures or a thousand. The registry does not own the figures.
template <class T>
class Registre {
public:
    void ajoute(const QString &nom, T *figure)
    {
        ordre_.append(figure);
        noms_.insert(figure, nom);
        index_[nom].append(figure);
    }

    bool contient(const QString &nom) const { return index_.contains(nom); }

    // The figure of that name lowest in the grid's stack, or nullptr.
    T *premier(const QString &nom) const
    {
        const auto it = index_.constFind(nom);
        if (it == index_.cend())
            return nullptr;
        T *bas = nullptr;
        for (T *f : *it)
            if (!bas || f->zValue() < bas->zValue())
                bas = f;
        return bas;
    }

    // Takes every figure of that name out of the registry and hands them back.
    QList<T *> retire(const QString &nom)
    {
        const QList<T *> pris = index_.take(nom);
        for (T *f : pris) {
            ordre_.removeOne(f);
            noms_.remove(f);
        }
        return pris;
    }

    // Takes one figure out of the registry; false when it was not there.
    bool retireObjet(T *figure)
    {
        const auto it = noms_.constFind(figure);
        if (it == noms_.cend())
            return false;
        QList<T *> &l = index_[*it];
        l.removeOne(figure);
        if (l.isEmpty())
            index_.remove(*it);
        noms_.erase(it);
        ordre_.removeOne(figure);
        return true;
    }

    // Empties the registry and hands back every figure, in creation order.
    QList<T *> vide()
    {
        QList<T *> tout;
        tout.swap(ordre_);
        noms_.clear();
        index_.clear();
        return tout;
    }

    void renomme(T *figure, const QString &nouveau)
    {
        const QString ancien = noms_.value(figure);
        QList<T *> &l = index_[ancien];
        l.removeOne(figure);
        if (l.isEmpty())
            index_.remove(ancien);
        noms_.insert(figure, nouveau);
        index_[nouveau].append(figure);
    }

    QString nomDe(const T *figure) const { return noms_.value(const_cast<T *>(figure)); }
    const QList<T *> &objets() const { return ordre_; }
    QStringList noms() const
    {
        QStringList l;
        l.reserve(ordre_.size());
        for (T *f : ordre_)
            l.append(noms_.value(f));
        return l;
    }
    qsizetype taille() const { return ordre_.size(); }
    bool estVide() const { return ordre_.isEmpty(); }

private:
    QList<T *> ordre_;
    QHash<T *, QString> noms_;
    QHash<QString, QList<T *>> index_;
};

void journal(const QString &ligne);

// Takes every figure of that name off the grid, or writes the line when there
// is none.
template <class T>
void retireOuSignale(Registre<T> &registre, const QString &nom, const QString &ligne)
{
    const QList<T *> pris = registre.retire(nom);
    if (pris.isEmpty())
        journal(ligne);
    qDeleteAll(pris);
}

} // namespace geom
