import { test } from "node:test";
import assert from "node:assert/strict";
import { Classe, trier, COLONNES } from "../../src/classe.js";

const zoe = "6;MARTIN;Zoé;Image d'une figure;SA,H;15;7";
const lucas1 = "6;MARTIN;Lucas;Image d'un point;SA;10;6";
const lucas2 = "6;MARTIN;Lucas;Image d'un point;SA;10;9"; // a namesake in the same class

test("a code counts once; the same code again is added only when the teacher says so", () => {
  const c = new Classe();
  assert.equal(c.ajouter(zoe).etat, "nouveau");
  const encore = c.ajouter(zoe);
  assert.equal(encore.etat, "deja-lu");
  assert.equal(encore.eleve.prenom, "Zoé");
  assert.equal(c.taille, 1);
  // Two namesakes with the same result: the teacher adds the second one.
  const force = c.ajouter(zoe, { memeSiDejaLu: true });
  assert.equal(force.etat, "nouveau");
  assert.notEqual(force.eleve.id, encore.eleve.id);
  assert.equal(c.taille, 2);
  assert.deepEqual(c.textes(), [zoe, zoe]);
  // Kept by the browser and read back: both rows come back.
  assert.equal(Classe.depuisTextes(c.textes()).taille, 2);
  // A refused code never becomes a row, even when forced.
  assert.equal(c.ajouter("6;MARTIN;Zoé;Image d'une figure;SA,H;15;16", { memeSiDejaLu: true }).etat, "refuse");
  assert.equal(c.ajouter("WIFI:S:Salle 12;T:WPA;P:secret;;").etat, "refuse");
  // The same pupil with another result is another row.
  assert.equal(c.ajouter("6;MARTIN;Zoé;Image d'une figure;SA,H;15;9").etat, "nouveau");
  assert.equal(c.taille, 3);
});

test("a refusal names the card's pupil when the names could be read", () => {
  const c = new Classe();
  assert.equal(c.ajouter("6;MARTIN;Zoé;Image d'une figure;SA,H;15;16").qui, "MARTIN Zoé");
  assert.equal(c.ajouter("6;MARTIN;Zoé;Pavages;SA,X;15;1").qui, "MARTIN Zoé");
  assert.equal(c.ajouter("6;\u202eNITRAM;Zoé;Pavages;SA;15;1").qui, null);
  assert.equal(c.ajouter("WIFI:S:Salle 12;T:WPA;P:secret;;").qui, null);
});

test("rows follow the class register: surname, first name, then exercise", () => {
  const c = Classe.depuisTextes([
    "6;MARTIN;Zoé;Pavages;T;10;5",
    "6;ÉTIENNE;Lou;Image d'un point;T;10;5",
    "6;MARTIN;Zoé;Image d'un point;T;10;5",
    "6;DURAND;Émile;Image d'un point;T;10;5",
    "6;DURAND;Eva;Image d'un point;T;10;5",
    "6;MARTIN;Adèle;Image d'une figure;T;10;5",
    "6;ESTÈVE;Paul;Image d'un point;T;10;5",
  ]);
  assert.deepEqual(
    c.eleves.map((e) => `${e.nom} ${e.prenom} ${e.exercice}`),
    [
      "DURAND Émile Image d'un point",
      "DURAND Eva Image d'un point",
      "ESTÈVE Paul Image d'un point",
      "ÉTIENNE Lou Image d'un point",
      "MARTIN Adèle Image d'une figure",
      "MARTIN Zoé Image d'un point",
      "MARTIN Zoé Pavages",
    ],
  );
});

test("a row taken out can be put back, the last one first, and the summary follows", () => {
  const c = Classe.depuisTextes([zoe, lucas1, lucas2]);
  const [l1, l2] = c.eleves.filter((e) => e.prenom === "Lucas");
  assert.equal(c.retirer(l2.id).texte, lucas2);
  assert.equal(c.retirer(l1.id).texte, lucas1);
  assert.equal(c.retirer(l1.id), null); // already out
  assert.equal(c.retirer(9999), null);
  assert.deepEqual(c.textes(), [zoe]);
  assert.equal(c.bilan().transformations[0].lignes, 1); // SA: Zoé alone
  assert.equal(c.derniereRetiree.texte, lucas1);
  assert.equal(c.remettre().texte, lucas1);
  assert.deepEqual(c.textes(), [lucas1, zoe]);
  assert.equal(c.remettre().texte, lucas2);
  assert.equal(c.remettre(), null);
  assert.deepEqual(c.textes(), [lucas1, lucas2, zoe]);
  // Emptying the list forgets what could be put back.
  c.retirer(c.eleves[0].id);
  c.vider();
  assert.equal(c.remettre(), null);
  assert.equal(c.taille, 0);
});

test("the summary counts the rows it averages, namesakes included", () => {
  const c = Classe.depuisTextes([
    "6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;7", // 70
    "6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;8", // 80, Tom again
    "6;MARTIN;Lucas;Image d'un point;SA;20;11", // 55
    "6;MARTIN;Lucas;Image d'un point;SA;20;11", // 55, his namesake with the same result
    "6;VERT;Ana;Pavages;T,H;15;15", // 100
    "pas un code", // dropped when the list is read back
  ]);
  assert.equal(c.taille, 5);
  const { exercices, transformations } = c.bilan();
  assert.deepEqual(exercices, [
    { libelle: "Image d'un point", lignes: 4, moyenne: (70 + 80 + 55 + 55) / 4 },
    { libelle: "Image d'une figure", lignes: 0, moyenne: null },
    { libelle: "Pavages", lignes: 1, moyenne: 100 },
  ]);
  assert.deepEqual(
    transformations.map((g) => [g.libelle, g.lignes, g.moyenne]),
    [
      ["SA", 4, (70 + 80 + 55 + 55) / 4],
      ["SC", 2, 75],
      ["T", 3, (70 + 80 + 100) / 3],
      ["R", 2, 75],
      ["H", 1, 100],
    ],
  );
});

test("any column sorts both ways; rows that tie keep the register's order", () => {
  const c = Classe.depuisTextes([
    "6;BLEU;Tom;Pavages;SA,SC;10;7", // 70
    "6;ADAM;Zoé;Image d'un point;T;20;14", // 70
    "6;CARRÉ;Ana;Image d'une figure;H;5;1", // 20
    "6;ÉCHO;Léo;Image d'un point;R;15;15", // 100
  ]);
  const noms = (colonne, sens) => trier(c.eleves, colonne, sens).map((e) => e.nom);
  const cas = [
    [null, "croissant", ["ADAM", "BLEU", "CARRÉ", "ÉCHO"]],
    ["nom", "decroissant", ["ÉCHO", "CARRÉ", "BLEU", "ADAM"]],
    ["prenom", "croissant", ["CARRÉ", "ÉCHO", "BLEU", "ADAM"]],
    ["exercice", "croissant", ["ADAM", "ÉCHO", "CARRÉ", "BLEU"]],
    ["codes", "croissant", ["CARRÉ", "ÉCHO", "BLEU", "ADAM"]],
    ["questions", "decroissant", ["ADAM", "ÉCHO", "BLEU", "CARRÉ"]],
    ["justes", "croissant", ["CARRÉ", "BLEU", "ADAM", "ÉCHO"]],
    ["pourcentage", "croissant", ["CARRÉ", "ADAM", "BLEU", "ÉCHO"]],
    ["pourcentage", "decroissant", ["ÉCHO", "ADAM", "BLEU", "CARRÉ"]],
  ];
  for (const [colonne, sens, attendu] of cas) assert.deepEqual(noms(colonne, sens), attendu, `${colonne} ${sens}`);
  assert.deepEqual(Object.keys(COLONNES), ["nom", "prenom", "exercice", "codes", "questions", "justes", "pourcentage"]);
});
