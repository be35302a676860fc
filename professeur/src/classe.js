// The class list: one row per result a pupil handed in, in the order of a class
// register (surname, then first name) unless the teacher sorts by a column, with the
// summaries the teacher reads. Everything here counts rows, so the counter, the
// summary and the emptying dialog always agree with the table.
import { lirePayload, EXERCICES, TRANSFORMATIONS } from "./lecteur.js";

const ordreFrancais = new Intl.Collator("fr", { sensitivity: "base", numeric: true });

const texte = (a, b) => ordreFrancais.compare(a, b);
const nombre = (a, b) => a - b;

// The columns the table sorts by, each with how two rows compare.
export const COLONNES = Object.freeze({
  nom: (a, b) => texte(a.nom, b.nom),
  prenom: (a, b) => texte(a.prenom, b.prenom),
  exercice: (a, b) => EXERCICES.indexOf(a.exercice) - EXERCICES.indexOf(b.exercice),
  codes: (a, b) => texte(a.codes.join(","), b.codes.join(",")),
  questions: (a, b) => nombre(a.questions, b.questions),
  justes: (a, b) => nombre(a.justes, b.justes),
  pourcentage: (a, b) => nombre(a.pourcentage, b.pourcentage),
});

function ordreDuRegistre(a, b) {
  return (
    COLONNES.nom(a, b) ||
    COLONNES.prenom(a, b) ||
    COLONNES.exercice(a, b) ||
    (a.texte < b.texte ? -1 : a.texte > b.texte ? 1 : 0) ||
    a.id - b.id
  );
}

/**
 * The rows sorted by `colonne` (one of COLONNES, or null for the register's order),
 * rising or falling; rows that tie stay in the register's order.
 */
export function trier(lignes, colonne = null, sens = "croissant") {
  const signe = sens === "decroissant" ? -1 : 1;
  const par = colonne ? COLONNES[colonne] : null;
  return lignes.slice().sort((a, b) => (par ? signe * par(a, b) : 0) || ordreDuRegistre(a, b));
}

export class Classe {
  #lignes = [];
  #retirees = []; // the rows taken out, the last one last, each with where it stood
  #prochainId = 1;

  /** Rebuilds a list from saved payload texts; whatever no longer reads is dropped. */
  static depuisTextes(textes) {
    const classe = new Classe();
    // A text saved twice was added twice on purpose: it comes back twice.
    if (Array.isArray(textes)) for (const t of textes) classe.ajouter(t, { memeSiDejaLu: true });
    return classe;
  }

  /**
   * A code read, by the camera, from a picture or typed. A code identical to a row's
   * is the same reading and is not added, unless `memeSiDejaLu` (two namesakes with
   * the same result, as the teacher knows and the code cannot tell).
   * @returns {{etat: "nouveau", eleve} | {etat: "deja-lu", eleve} | {etat: "refuse", raison, qui}}
   */
  ajouter(texte, { memeSiDejaLu = false } = {}) {
    const lu = lirePayload(texte);
    if (!lu.ok) return { etat: "refuse", raison: lu.raison, qui: lu.qui };
    const deja = this.#lignes.find((e) => e.texte === texte);
    if (deja && !memeSiDejaLu) return { etat: "deja-lu", eleve: deja };
    const eleve = { ...lu.eleve, id: this.#prochainId++ };
    this.#lignes.push(eleve);
    return { etat: "nouveau", eleve };
  }

  /** Takes the row out; it can be put back with remettre(). */
  retirer(id) {
    const index = this.#lignes.findIndex((e) => e.id === id);
    if (index < 0) return null;
    const [eleve] = this.#lignes.splice(index, 1);
    this.#retirees.push({ eleve, index });
    return eleve;
  }

  /** Puts back the row taken out last, where it stood. */
  remettre() {
    const r = this.#retirees.pop();
    if (!r) return null;
    this.#lignes.splice(Math.min(r.index, this.#lignes.length), 0, r.eleve);
    return r.eleve;
  }

  /** The row remettre() would put back. */
  get derniereRetiree() {
    return this.#retirees.at(-1)?.eleve ?? null;
  }

  /** The rows in the register's order. */
  get eleves() {
    return trier(this.#lignes);
  }

  get taille() {
    return this.#lignes.length;
  }

  /** What the browser keeps: the codes' texts, a text once per row. */
  textes() {
    return this.eleves.map((e) => e.texte);
  }

  vider() {
    this.#lignes = [];
    this.#retirees = [];
  }

  /** Per exercise and per transformation: how many rows, and their mean percentage. */
  bilan() {
    const groupe = (libelle, eleves) => ({
      libelle,
      lignes: eleves.length,
      moyenne: eleves.length ? eleves.reduce((s, e) => s + e.pourcentage, 0) / eleves.length : null,
    });
    return {
      exercices: EXERCICES.map((x) => groupe(x, this.#lignes.filter((e) => e.exercice === x))),
      transformations: TRANSFORMATIONS.map((c) => groupe(c, this.#lignes.filter((e) => e.codes.includes(c)))),
    };
  }
}
