// The class list: the pupils' codes read so far, each code once, in the order of a
// class register (surname, then first name), with the summaries the teacher reads.
import { lirePayload, EXERCICES, TRANSFORMATIONS } from "./lecteur.js";

const ordreFrancais = new Intl.Collator("fr", { sensitivity: "base", numeric: true });

function comparer(a, b) {
  return (
    ordreFrancais.compare(a.nom, b.nom) ||
    ordreFrancais.compare(a.prenom, b.prenom) ||
    EXERCICES.indexOf(a.exercice) - EXERCICES.indexOf(b.exercice) ||
    (a.texte < b.texte ? -1 : a.texte > b.texte ? 1 : 0)
  );
}

export class Classe {
  #eleves = [];

  /** Rebuilds a list from saved payload texts; whatever no longer reads is dropped. */
  static depuisTextes(textes) {
    const classe = new Classe();
    if (Array.isArray(textes)) for (const t of textes) classe.ajouter(t);
    return classe;
  }

  /**
   * @returns {{etat: "nouveau", eleve} | {etat: "deja-lu", eleve} | {etat: "refuse", raison}}
   */
  ajouter(texte) {
    const lu = lirePayload(texte);
    if (!lu.ok) return { etat: "refuse", raison: lu.raison };
    const deja = this.#eleves.find((e) => e.texte === texte);
    if (deja) return { etat: "deja-lu", eleve: deja };
    this.#eleves.push(lu.eleve);
    this.#eleves.sort(comparer);
    return { etat: "nouveau", eleve: lu.eleve };
  }

  get eleves() {
    return this.#eleves.slice();
  }

  get taille() {
    return this.#eleves.length;
  }

  textes() {
    return this.#eleves.map((e) => e.texte);
  }

  vider() {
    this.#eleves = [];
  }

  /** Per exercise and per transformation: how many pupils, and their mean percentage. */
  bilan() {
    const groupe = (libelle, eleves) => ({
      libelle,
      codes: eleves.length,
      eleves: new Set(eleves.map((e) => `${e.nom}\u0000${e.prenom}`)).size,
      moyenne: eleves.length ? eleves.reduce((s, e) => s + e.pourcentage, 0) / eleves.length : null,
    });
    return {
      exercices: EXERCICES.map((x) => groupe(x, this.#eleves.filter((e) => e.exercice === x))),
      transformations: TRANSFORMATIONS.map((c) =>
        groupe(c, this.#eleves.filter((e) => e.codes.includes(c))),
      ),
    };
  }
}
