#pragma once

namespace pavage {

class DessinPavage;

// The motifs of a drawn tiling as one stop of the keyboard: the arrows move the
// choice ring to the neighbouring motif in their direction, Space or Enter
// chooses it as a touch does. Each motif is read as "Motif n".
void motifsAuClavier(DessinPavage &dessin);

} // namespace pavage
