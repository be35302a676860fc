import { test } from "node:test";
import assert from "node:assert/strict";
import { lirePayload } from "../../src/lecteur.js";
import { versCsv, versPressePapiers, nomDeFichier, jourLocal, cellule } from "../../src/csv.js";

const eleve = (texte) => lirePayload(texte).eleve;
const entete = "Classe;Date;Nom;Prénom;Exercice;Transformations;Questions;Réussies;%\r\n";

test("the CSV file: BOM, ';' between cells, CRLF after every line, the class and date on each row", () => {
  const csv = versCsv(
    [eleve("6;LEFÈVRE;Anaïs;Image d'une figure;SA,H;15;7"), eleve("6;عبد الله;مريم;Pavages;T;5;5")],
    { classe: "5e B", date: "2027-01-04" },
  );
  assert.deepEqual([...Buffer.from(csv, "utf8").subarray(0, 3)], [0xef, 0xbb, 0xbf]);
  assert.equal(
    csv,
    "\uFEFF" + entete +
      "5e B;2027-01-04;LEFÈVRE;Anaïs;Image d'une figure;SA,H;15;7;47\r\n" +
      "5e B;2027-01-04;عبد الله;مريم;Pavages;T;5;5;100\r\n",
  );
  assert.equal(versCsv([]), "\uFEFF" + entete);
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
    versCsv([eleve("6;=1+2;@Zoé;Pavages;SA;10;3")], { classe: "=cmd", date: "2027-01-04" }).split("\r\n")[1],
    "'=cmd;2027-01-04;'=1+2;'@Zoé;Pavages;SA;10;3;30",
  );
});

// Text split into cells the way a spreadsheet reads a paste: a cell that begins with
// a quote runs to the closing quote, "" inside standing for one.
function lireCommeUnTableur(texte, separateur) {
  const lignes = [];
  let ligne = [];
  let i = 0;
  while (i < texte.length) {
    let cellule = "";
    if (texte[i] === '"') {
      i++;
      while (i < texte.length && !(texte[i] === '"' && texte[i + 1] !== '"')) {
        cellule += texte[i];
        i += texte[i] === '"' ? 2 : 1;
      }
      i++;
    }
    while (i < texte.length && texte[i] !== separateur && texte[i] !== "\n") cellule += texte[i++];
    ligne.push(cellule);
    if (texte[i] === "\n" || i >= texte.length) {
      lignes.push(ligne);
      ligne = [];
    }
    i++;
  }
  return lignes;
}

test("the clipboard: pasted back, each name is one cell, as text, never a formula", () => {
  const noms = [
    ["-DUPONT", 'Zoé "Zo"'],
    ['"=1+1"', '"Léa'],
    ['Noé"', '"@x"'],
    ['"+33"', '=A1&"'],
  ];
  const eleves = noms.map(([n, p]) => eleve(`6;${n};${p};Image d'un point;SA,SC;10;10`));
  const copie = versPressePapiers(eleves, { classe: '"5e"', date: "2027-01-04" });
  const lu = lireCommeUnTableur(copie.replace(/\n$/, ""), "\t");
  assert.deepEqual(lu[0], ["Classe", "Date", "Nom", "Prénom", "Exercice", "Transformations", "Questions", "Réussies", "%"]);
  assert.equal(lu.length, 1 + noms.length);
  noms.forEach(([n, p], k) => {
    const [classe, , nom, prenom, ...reste] = lu[k + 1];
    assert.equal(classe, '"5e"');
    // What reaches the cell is the name, or the name after the guard's "'".
    assert.ok(nom === n || nom === `'${n}`, `${nom} ≠ ${n}`);
    assert.ok(prenom === p || prenom === `'${p}`, `${prenom} ≠ ${p}`);
    for (const c of [nom, prenom]) assert.doesNotMatch(c, /^[=+\-@]/, c);
    assert.deepEqual(reste, ["Image d'un point", "SA,SC", "10", "10", "100"]);
  });
});

test("the file is named after the class and the day, without what a file name may not hold", () => {
  const cas = [
    ["", "2026-12-23", "velmora-2026-12-23.csv"],
    ["5e B", "2027-01-05", "velmora-5e-B-2027-01-05.csv"],
    ["  4e/3 : groupe «A»  ", "2027-01-05", "velmora-4e-3-groupe-«A»-2027-01-05.csv"],
    ["../..", "2027-01-05", "velmora-2027-01-05.csv"],
    ["Cinquième\u202eB", "2027-01-05", "velmora-Cinquième-B-2027-01-05.csv"],
  ];
  for (const [classe, jour, attendu] of cas) assert.equal(nomDeFichier(classe, jour), attendu, classe);
  assert.equal(jourLocal(new Date(2026, 11, 23, 23, 59)), "2026-12-23");
  assert.equal(jourLocal(new Date(2027, 0, 5, 0, 0)), "2027-01-05");
});
