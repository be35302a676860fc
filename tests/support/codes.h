#pragma once
// Codes written as the pupil and the teacher read them, "SA" to "H".
#include "geom/transformation.h"

#include <QList>
#include <QStringList>

// The five codes in slot order.
inline const QStringList kCodes{"SA", "SC", "T", "R", "H"};

inline QList<geom::CodeTransfo> codesDe(const QStringList &textes)
{
    QList<geom::CodeTransfo> codes;
    for (const QString &t : textes)
        codes << geom::codeDepuisTexte(t).value();
    return codes;
}
