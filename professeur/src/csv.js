// The class table as a CSV file the way French spreadsheets open it: ";" between
// cells, a UTF-8 byte-order mark, CRLF line ends; and as tab-separated text for the
// clipboard. Each row carries the class name and the date the teacher set.

export const ENTETES = Object.freeze([
  "Classe",
  "Date",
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

/**
 * One cell between `separateur`s: guarded against formulas, then quoted when it holds
 * a quote, a separator or a line break, so that it reads back as one cell whole.
 */
export function cellule(valeur, separateur = ";") {
  let texte = String(valeur);
  if (DEBUT_DE_FORMULE.test(texte)) texte = `'${texte}`;
  if (texte.includes(separateur) || /["\r\n]/.test(texte)) texte = `"${texte.replaceAll('"', '""')}"`;
  return texte;
}

function lignes(eleves, { classe = "", date = "" } = {}) {
  return [
    ENTETES,
    ...eleves.map((e) => [classe, date, e.nom, e.prenom, e.exercice, e.codes.join(","), e.questions, e.justes,
      e.pourcentage]),
  ];
}

export function versCsv(eleves, entete) {
  return BOM + lignes(eleves, entete).map((l) => l.map((c) => cellule(c)).join(";") + FIN_DE_LIGNE).join("");
}

// Pasted into a spreadsheet, each tab-separated line fills a row of cells.
export function versPressePapiers(eleves, entete) {
  return lignes(eleves, entete).map((l) => l.map((c) => cellule(c, "\t")).join("\t") + "\n").join("");
}

/** The day of `date` on this device's calendar, as AAAA-MM-JJ. */
export function jourLocal(date) {
  const deux = (n) => String(n).padStart(2, "0");
  return `${date.getFullYear()}-${deux(date.getMonth() + 1)}-${deux(date.getDate())}`;
}

/** velmora-<classe>-AAAA-MM-JJ.csv, without what a file name may not hold. */
export function nomDeFichier(classe, jour) {
  const propre = String(classe ?? "")
    .normalize("NFC")
    .replace(/[\p{Cc}\p{Cf}\\/:*?"<>|.\s]+/gu, "-")
    .replace(/^-+|-+$/g, "");
  return `velmora-${propre ? `${propre}-` : ""}${jour}.csv`;
}
