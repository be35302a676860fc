import { test } from "node:test";
import assert from "node:assert/strict";
import { lirePayload } from "../../src/lecteur.js";
import { versCsv, versPressePapiers, nomDeFichier, cellule } from "../../src/csv.js";

const eleve = (texte) => lirePayload(texte).eleve;

test("the CSV file: BOM, ';' between cells, CRLF after every line, UTF-8 names", () => {
  const csv = versCsv([
    eleve("6;LEFÈVRE;Anaïs;Image d'une figure;SA,H;15;7"),
    eleve("6;عبد الله;مريم;Pavages;T;5;5"),
  ]);
  assert.deepEqual(
    [...Buffer.from(csv, "utf8").subarray(0, 3)],
    [0xef, 0xbb, 0xbf],
  );
  assert.equal(
    csv,
    "\uFEFFNom;Prénom;Exercice;Transformations;Questions;Réussies;%\r\n" +
      "LEFÈVRE;Anaïs;Image d'une figure;SA,H;15;7;47\r\n" +
      "عبد الله;مريم;Pavages;T;5;5;100\r\n",
  );
  assert.equal(versCsv([]), "\uFEFFNom;Prénom;Exercice;Transformations;Questions;Réussies;%\r\n");
});

test("cells are quoted when needed and never start a spreadsheet formula", () => {
  const cas = [
    ["Zoé", "Zoé"],
    ['Le "Grand"', '"Le ""Grand"""'],
    ["a;b", '"a;b"'],
    ["=SOMME(A1:A9)", "'=SOMME(A1:A9)"],
    ["+33 6", "'+33 6"],
    ["-Anne", "'-Anne"],
    ["@moi", "'@moi"],
    ["\tcaché", "'\tcaché"],
    ['=HYPERLINK("x";"y")', `"'=HYPERLINK(""x"";""y"")"`],
    ["Marie-Anne", "Marie-Anne"],
    [47, "47"],
  ];
  for (const [valeur, attendu] of cas) assert.equal(cellule(valeur), attendu, String(valeur));
  assert.equal(
    versCsv([eleve("6;=1+2;@Zoé;Pavages;SA;10;3")]).split("\r\n")[1],
    "'=1+2;'@Zoé;Pavages;SA;10;3;30",
  );
});

test("the clipboard holds tab-separated lines a spreadsheet splits into cells", () => {
  assert.equal(
    versPressePapiers([eleve("6;-DUPONT;Zoé \"Zo\";Image d'un point;SA,SC;10;10")]),
    "Nom\tPrénom\tExercice\tTransformations\tQuestions\tRéussies\t%\n" +
      "'-DUPONT\tZoé \"Zo\"\tImage d'un point\tSA,SC\t10\t10\t100\n",
  );
});

test("the file is named after the local date", () => {
  assert.equal(nomDeFichier(new Date(2026, 11, 23, 23, 59)), "velmora-2026-12-23.csv");
  assert.equal(nomDeFichier(new Date(2027, 0, 5, 0, 0)), "velmora-2027-01-05.csv");
});
