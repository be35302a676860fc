#pragma once
#include <QString>

// The end of an instruction that names a rotation or a dilation, written once for
// the three exercises, in French typography: a narrow no-break space before the
// colon and the semicolon (so neither starts a line), the typographic apostrophe,
// numbers with the decimal comma and the minus sign.
namespace commun {

// " par la rotation :\n- de centre O ;\n- d’angle 90°, dans ce sens :", the
// angle's size without its sign, where the sense indicator shows the sense;
// "… d’angle 180°." where it is hidden.
QString finRotation(const QString &centre, double angle, bool sensMontre);

// " par l’homothétie :\n- de centre O ;\n- de rapport −2,5."
QString finHomothetie(const QString &centre, double rapport);

} // namespace commun
