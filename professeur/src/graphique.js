// The summary as bars: each group's mean percentage as a bar out of 100 %, laid out
// here and drawn as SVG by the page (the table beside it says the same in words).

/**
 * @param {{libelle: string, lignes: number, moyenne: number | null}[]} groupes
 * @returns {{largeur, hauteur, debutBarres, finBarres, barres: {libelle, y, longueur, moyenne, lignes}[]}}
 */
export function barres(groupes, { largeur = 360, epaisseur = 20, ecart = 10, etiquettes = 130, valeurs = 70 } = {}) {
  const debutBarres = etiquettes;
  const finBarres = largeur - valeurs;
  return {
    largeur,
    hauteur: groupes.length * (epaisseur + ecart) + ecart,
    debutBarres,
    finBarres,
    epaisseur,
    barres: groupes.map((g, k) => ({
      libelle: g.libelle,
      lignes: g.lignes,
      moyenne: g.moyenne,
      y: ecart + k * (epaisseur + ecart),
      longueur: g.moyenne === null ? 0 : ((finBarres - debutBarres) * g.moyenne) / 100,
    })),
  };
}
