import { test } from "node:test";
import assert from "node:assert/strict";
import { lirePayload } from "../../src/lecteur.js";
import { texteSaisi } from "../../src/saisie.js";
import { Classe } from "../../src/classe.js";

const base = { nom: "Durand", prenom: "Léa", exercice: "Image d'un point", codes: ["SA", "SC"], questions: "10", justes: "7" };
const attendu = "6;DURAND;Léa;Image d'un point;SA,SC;10;7";

test("what is typed is tidied as the pupil's program would have written it", () => {
  const cas = [
    [{}, attendu],
    [{ nom: "durand" }, attendu],
    [{ nom: "  Durand " , prenom: "\tLéa  " }, attendu],
    [{ prenom: "Le\u0301a" }, attendu], // the accent typed as a second character
    [{ codes: ["SC", "SA"] }, attendu],
    [{ questions: " 10", justes: "7 " }, attendu],
    [{ nom: "N\u2019Diaye", prenom: "Aïssatou" }, "6;N'DIAYE;Aïssatou;Image d'un point;SA,SC;10;7"],
    [{ nom: "Straße" }, "6;STRASSE;Léa;Image d'un point;SA,SC;10;7"],
    [{ nom: "de la Tour", prenom: "Jean Marie" }, "6;DE LA TOUR;Jean Marie;Image d'un point;SA,SC;10;7"],
  ];
  for (const [change, texte] of cas) {
    const t = texteSaisi({ ...base, ...change });
    assert.equal(t, texte, JSON.stringify(change));
    assert.equal(lirePayload(t).ok, true, t);
  }
});

test("typed twice in two ways, a result is one row", () => {
  const c = new Classe();
  assert.equal(c.ajouter(texteSaisi(base)).etat, "nouveau");
  assert.equal(c.ajouter(texteSaisi({ ...base, nom: "DURAND ", prenom: "Le\u0301a", codes: ["SC", "SA"] })).etat, "deja-lu");
});

test("what the program cannot have written is still refused, with its reason", () => {
  const cas = [
    [{ nom: " " }, /nom est vide/],
    [{ prenom: "L" }, /prénom « L » est trop court/],
    [{ codes: [] }, /Aucune transformation/],
    [{ questions: "12" }, /questions impossible/],
    [{ justes: "11" }, /justes impossible/],
    [{ justes: "" }, /justes impossible/],
    [{ nom: "Du;rand" }, /7 champs/],
  ];
  for (const [change, raison] of cas) {
    const r = lirePayload(texteSaisi({ ...base, ...change }));
    assert.equal(r.ok, false, JSON.stringify(change));
    assert.match(r.raison, raison);
  }
});
