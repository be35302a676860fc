// The class table as a CSV file the way French spreadsheets open it: ";" between
// cells, a UTF-8 byte-order mark, CRLF line ends.

export const ENTETES = Object.freeze([
  "Nom",
  "Prénom",
  "Exercice",
  "Transformations",
  "Questions",
  "Réussies",
  "%",
]);

const BOM = "\uFEFF";
const FIN_DE_LIGNE = "\r\n";

// A spreadsheet would run a cell that begins with one of these as a formula.
const DEBUT_DE_FORMULE = /^[=+\-@\t\r]/;

export function cellule(valeur) {
  let texte = String(valeur);
  if (DEBUT_DE_FORMULE.test(texte)) texte = `'${texte}`;
  if (/[;"\r\n]/.test(texte)) texte = `"${texte.replaceAll('"', '""')}"`;
  return texte;
}

export function ligneEleve(e) {
  return [e.nom, e.prenom, e.exercice, e.codes.join(","), e.questions, e.justes, e.pourcentage];
}

export function versCsv(eleves) {
  const lignes = [ENTETES, ...eleves.map(ligneEleve)];
  return BOM + lignes.map((l) => l.map(cellule).join(";") + FIN_DE_LIGNE).join("");
}

// Tab-separated text for the clipboard: pasted into a spreadsheet it fills the cells.
export function versPressePapiers(eleves) {
  const propre = (v) => {
    const texte = String(v).replace(/[\t\r\n]+/g, " ");
    return DEBUT_DE_FORMULE.test(texte) ? `'${texte}` : texte;
  };
  return [ENTETES, ...eleves.map(ligneEleve)].map((l) => l.map(propre).join("\t") + "\n").join("");
}

export function nomDeFichier(date) {
  const deux = (n) => String(n).padStart(2, "0");
  return `velmora-${date.getFullYear()}-${deux(date.getMonth() + 1)}-${deux(date.getDate())}.csv`;
}
