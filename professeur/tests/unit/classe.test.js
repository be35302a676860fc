import { test } from "node:test";
import assert from "node:assert/strict";
import { Classe } from "../../src/classe.js";

const zoe = "6;MARTIN;Zoé;Image d'une figure;SA,H;15;7";

test("each code counts once, and a refused code never becomes a row", () => {
  const c = new Classe();
  assert.equal(c.ajouter(zoe).etat, "nouveau");
  const encore = c.ajouter(zoe);
  assert.equal(encore.etat, "deja-lu");
  assert.equal(encore.eleve.prenom, "Zoé");
  const refus = c.ajouter("6;MARTIN;Zoé;Image d'une figure;SA,H;15;16");
  assert.equal(refus.etat, "refuse");
  assert.match(refus.raison, /justes impossible/);
  assert.equal(c.ajouter("WIFI:S:Salle 12;T:WPA;P:secret;;").etat, "refuse");
  // The same pupil with another result is another row.
  assert.equal(c.ajouter("6;MARTIN;Zoé;Image d'une figure;SA,H;15;9").etat, "nouveau");
  assert.deepEqual(c.textes(), [zoe, "6;MARTIN;Zoé;Image d'une figure;SA,H;15;9"]);
});

test("rows follow the class register: surname, first name, then exercise", () => {
  const c = new Classe();
  for (const t of [
    "6;MARTIN;Zoé;Pavages;T;10;5",
    "6;ÉTIENNE;Lou;Image d'un point;T;10;5",
    "6;MARTIN;Zoé;Image d'un point;T;10;5",
    "6;DURAND;Émile;Image d'un point;T;10;5",
    "6;DURAND;Eva;Image d'un point;T;10;5",
    "6;MARTIN;Adèle;Image d'une figure;T;10;5",
    "6;ESTÈVE;Paul;Image d'un point;T;10;5",
  ])
    c.ajouter(t);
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

test("the summary counts pupils and averages percentages per exercise and per transformation", () => {
  const c = Classe.depuisTextes([
    "6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;7", // 70
    "6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;8", // 80, same pupil again
    "6;ROUGE;Léa;Image d'un point;SA;20;11", // 55
    "6;VERT;Ana;Pavages;T,H;15;15", // 100
    "pas un code", // dropped when the list is read back
  ]);
  assert.equal(c.taille, 4);
  const { exercices, transformations } = c.bilan();
  assert.deepEqual(exercices, [
    { libelle: "Image d'un point", codes: 3, eleves: 2, moyenne: (70 + 80 + 55) / 3 },
    { libelle: "Image d'une figure", codes: 0, eleves: 0, moyenne: null },
    { libelle: "Pavages", codes: 1, eleves: 1, moyenne: 100 },
  ]);
  assert.deepEqual(
    transformations.map((g) => [g.libelle, g.eleves, g.moyenne]),
    [
      ["SA", 2, (70 + 80 + 55) / 3],
      ["SC", 1, 75],
      ["T", 2, (70 + 80 + 100) / 3],
      ["R", 1, 75],
      ["H", 1, 100],
    ],
  );
  c.vider();
  assert.equal(c.taille, 0);
});
