import { test } from "node:test";
import assert from "node:assert/strict";
import { lirePayload } from "../../src/lecteur.js";

test("a code the pupil's program writes is read field by field", () => {
  const r = lirePayload("6;MARTIN;Zoé;Image d'une figure;SA,H;15;7");
  assert.deepEqual(r, {
    ok: true,
    eleve: {
      texte: "6;MARTIN;Zoé;Image d'une figure;SA,H;15;7",
      nom: "MARTIN",
      prenom: "Zoé",
      exercice: "Image d'une figure",
      codes: ["SA", "H"],
      questions: 15,
      justes: 7,
      pourcentage: 47,
    },
  });
});

// Codes a pupil can make: every exercise, every number of questions, the ends of the
// score range, names with accents, other scripts, spaces and commas.
const acceptes = [
  ["6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;7", "BLEU", "Tom", ["SA", "SC", "T", "R"], 70],
  ["6;LEFÈVRE;Anaïs;Image d'une figure;H;5;0", "LEFÈVRE", "Anaïs", ["H"], 0],
  ["6;N'DIAYE;Aïssatou;Pavages;SA,SC,T,R,H;20;20", "N'DIAYE", "Aïssatou", ["SA", "SC", "T", "R", "H"], 100],
  ["6;ÇELIK;Éloïse;Pavages;R,T;15;1", "ÇELIK", "Éloïse", ["R", "T"], 7],
  ["6;عبد الله;مريم;Image d'un point;T;10;5", "عبد الله", "مريم", ["T"], 50],
  ["6;כהן;נועה;Image d'un point;SC;5;3", "כהן", "נועה", ["SC"], 60],
  ["6;DE LA FONTAINE;Jean, Marie;Image d'un point;SA;10;9", "DE LA FONTAINE", "Jean, Marie", ["SA"], 90],
  ["6;LI ;Zoé;Image d'un point;SA;10;9", "LI ", "Zoé", ["SA"], 90],
  ["6;É€😀;Léa;Image d'un point;SA;10;9", "É€😀", "Léa", ["SA"], 90],
  // Two-letter names, and characters counted as a reader sees them.
  ["6;LÊ;Wu;Image d'un point;SA;10;9", "LÊ", "Wu", ["SA"], 90],
  ["6;😀😀;🇫🇷👨‍👩‍👧;Image d'un point;SA;10;9", "😀😀", "🇫🇷👨‍👩‍👧", ["SA"], 90],
  [`6;${"E\u0301".repeat(40)};Zoé;Image d'un point;SA;10;9`, "E\u0301".repeat(40), "Zoé", ["SA"], 90],
  [`6;${"👍🏽".repeat(40)};Zoé;Image d'un point;SA;10;9`, "👍🏽".repeat(40), "Zoé", ["SA"], 90],
];

test("codes a pupil can make are accepted", () => {
  for (const [texte, nom, prenom, codes, pourcentage] of acceptes) {
    const r = lirePayload(texte);
    assert.equal(r.ok, true, `${texte}: ${r.raison}`);
    assert.equal(r.eleve.nom, nom);
    assert.equal(r.eleve.prenom, prenom);
    assert.deepEqual(r.eleve.codes, codes);
    assert.equal(r.eleve.pourcentage, pourcentage);
  }
});

// Each row breaks one rule; the reason names what is wrong.
const refuses = [
  ["", /vide/],
  ["https://exemple.fr/menu", /7 champs.*en a 1/],
  ["6;MARTIN;Zoé;Image d'un point;SA;10", /7 champs.*en a 6/],
  ["6;MARTIN;Zoé;Image d'un point;SA;10;7;", /7 champs.*en a 8/],
  ["6;MAR;TIN;Zoé;Image d'un point;SA;10;7", /7 champs.*en a 8/],
  ["5;MARTIN;Zoé;Image d'un point;SA;10;7", /commence pas par « 6; »/],
  [" 6;MARTIN;Zoé;Image d'un point;SA;10;7", /commence pas/],
  ["6;L;Zoé;Image d'un point;SA;10;7", /nom « L » est trop court/],
  ["6;MARTIN;Z;Image d'un point;SA;10;7", /prénom « Z » est trop court/],
  ["6;;Zoé;Image d'un point;SA;10;7", /Le nom est vide/],
  ["6;😀;Zoé;Image d'un point;SA;10;7", /nom « 😀 » est trop court/],
  ["6;👨‍👩‍👧;Zoé;Image d'un point;SA;10;7", /trop court/],
  ["6;E\u0301;Zoé;Image d'un point;SA;10;7", /trop court/],
  [`6;${"A".repeat(41)};Zoé;Image d'un point;SA;10;7`, /nom est trop long/],
  [`6;${"A".repeat(39)}SS;Zoé;Image d'un point;SA;10;7`, /nom est trop long/],
  // What shows blank, or shows another name than the code holds.
  ["6;   ;Zoé;Image d'un point;SA;10;7", /nom ne contient aucune lettre visible/],
  ["6;\u200B\u200B\u200B;Zoé;Image d'un point;SA;10;7", /aucune lettre visible/],
  ["6;\u0301\u0301\u0301;Zoé;Image d'un point;SA;10;7", /aucune lettre visible/],
  ["6;MARTIN;\u2060\uFEFF\u200D;Image d'un point;SA;10;7", /prénom ne contient aucune lettre visible/],
  ["6;\u202ENITRAM;Zoé;Image d'un point;SA;10;7", /nom contient un caractère qui renverse/],
  ["6;MARTIN;Zo\u2067é\u2069;Image d'un point;SA;10;7", /prénom contient un caractère qui renverse/],
  ["6;MARTIN;Zo\té;Image d'un point;SA;10;7", /prénom contient un caractère de contrôle/],
  ["6;MARTIN;Zoé\n;Image d'un point;SA;10;7", /prénom contient un caractère de contrôle/],
  ["6;MARTIN;Zoé;Image d'un pion;SA;10;7", /Exercice inconnu\u202f: « Image d'un pion »/],
  ["6;MARTIN;Zoé;image d'un point;SA;10;7", /Exercice inconnu/],
  ["6;MARTIN;Zoé;Pavage;SA;10;7", /Exercice inconnu/],
  ["6;MARTIN;Zoé;Pavages;;10;7", /Aucune transformation/],
  ["6;MARTIN;Zoé;Pavages;SA,;10;7", /Transformation inconnue\u202f: «  »/],
  ["6;MARTIN;Zoé;Pavages;S;10;7", /Transformation inconnue\u202f: « S »/],
  ["6;MARTIN;Zoé;Pavages;sa;10;7", /Transformation inconnue\u202f: « sa »/],
  ["6;MARTIN;Zoé;Pavages;SA, SC;10;7", /Transformation inconnue\u202f: «  SC »/],
  ["6;MARTIN;Zoé;Pavages;T,R,T;10;7", /T est indiquée deux fois/],
  ["6;MARTIN;Zoé;Pavages;SA;12;7", /questions impossible\u202f: « 12 »/],
  ["6;MARTIN;Zoé;Pavages;SA;0;0", /questions impossible/],
  ["6;MARTIN;Zoé;Pavages;SA;010;7", /questions impossible\u202f: « 010 »/],
  ["6;MARTIN;Zoé;Pavages;SA;10.0;7", /questions impossible/],
  ["6;MARTIN;Zoé;Pavages;SA;+5;3", /questions impossible/],
  ["6;MARTIN;Zoé;Pavages;SA;;3", /questions impossible/],
  ["6;MARTIN;Zoé;Pavages;SA;10;11", /justes impossible\u202f: « 11 » \(de 0 à 10\)/],
  ["6;MARTIN;Zoé;Pavages;SA;5;6", /justes impossible\u202f: « 6 » \(de 0 à 5\)/],
  ["6;MARTIN;Zoé;Pavages;SA;10;-1", /justes impossible/],
  ["6;MARTIN;Zoé;Pavages;SA;10;7.5", /justes impossible/],
  ["6;MARTIN;Zoé;Pavages;SA;10;07", /justes impossible/],
  ["6;MARTIN;Zoé;Pavages;SA;10; 7", /justes impossible/],
  ["6;MARTIN;Zoé;Pavages;SA;10;", /justes impossible/],
  ["6;MARTIN;Zoé;Pavages;SA;10;1e1", /justes impossible/],
];

test("anything else is refused with its reason", () => {
  for (const [texte, raison] of refuses) {
    const r = lirePayload(texte);
    assert.equal(r.ok, false, `accepted: ${JSON.stringify(texte)}`);
    assert.match(r.raison, raison, JSON.stringify(texte));
  }
});

test("the limits of the names and of the score are inclusive", () => {
  assert.equal(lirePayload("6;LEA;Zoé;Pavages;SA;20;20").ok, true);
  assert.equal(lirePayload("6;LÉA;Zoé;Pavages;SA;20;0").ok, true);
  assert.equal(lirePayload(`6;${"A".repeat(40)};Zoé;Pavages;SA;20;0`).ok, true);
});
