// The page in Debian's Chromium with a fake camera: a video made from the program's own
// QR cards for a class of eleven, one card shown twice and a foreign code in between.
//   node --test tests/e2e/      (VELMORA_SHOT: velmora-shot, default build/bin/velmora-shot;
//                                PROFESSEUR_CAPTURES: folder for the screenshots)
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createServer } from "node:http";
import { mkdtempSync, writeFileSync, readFileSync, readdirSync, rmSync, mkdirSync, symlinkSync, existsSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { paquet, fichierDuPaquet } from "../modules.mjs";

const { default: puppeteer } = await paquet("puppeteer-core");

const ici = path.dirname(fileURLToPath(import.meta.url));
const page_ = path.resolve(ici, "../..");
const racine = path.resolve(page_, "..");
const velmoraShot = process.env.VELMORA_SHOT ?? path.join(racine, "build/bin/velmora-shot");
const captures = process.env.PROFESSEUR_CAPTURES;
const index = pathToFileURL(path.join(process.env.PROFESSEUR_PAGE ?? page_, "index.html")).href;

// The class of thirty as the pupils typed their names into the program: namesakes,
// two-letter names, a surname of 40 characters once in capitals ("ß" is "SS"), other
// scripts, an emoji.
const classe = [
  { nom: "Martin", prenom: "Lucas", exercise: "point", transfos: "SA,SC", questions: 10, right: 6 },
  { nom: "Martin", prenom: "Lucas", exercise: "figure", transfos: "SA", questions: 10, right: 9 },
  { nom: "Lê", prenom: "Minh", exercise: "point", transfos: "T", questions: 5, right: 4 },
  { nom: "Ba", prenom: "Awa", exercise: "tiling", transfos: "SA,SC,T,R,H", questions: 20, right: 15 },
  { nom: "Straßburger-Lindenau de la Motte-Vallée", prenom: "Marie-Éléonore", exercise: "figure", transfos: "H", questions: 15, right: 11 },
  { nom: "Sy", prenom: "Fatou", exercise: "tiling", transfos: "T,R", questions: 10, right: 10 },
  { nom: "Wu", prenom: "Chen", exercise: "point", transfos: "R", questions: 20, right: 13 },
  { nom: "Dubois", prenom: 'Noé "Nono"', exercise: "figure", transfos: "SC,R", questions: 10, right: 10 },
  { nom: "García", prenom: "Íñigo", exercise: "tiling", transfos: "T,R", questions: 20, right: 13 },
  { nom: "O'Brien", prenom: "Siobhán", exercise: "point", transfos: "H", questions: 15, right: 14 },
  { nom: "Nguyễn", prenom: "Thị Hương", exercise: "figure", transfos: "SA,SC,T,R,H", questions: 20, right: 9 },
  { nom: "Leroy", prenom: "Jean-Baptiste", exercise: "tiling", transfos: "SA", questions: 5, right: 3 },
  { nom: "de la Tour", prenom: "Maëlle", exercise: "point", transfos: "SC", questions: 10, right: 6 },
  { nom: "Çelik", prenom: "Éloïse", exercise: "point", transfos: "T", questions: 5, right: 0 },
  { nom: "حداد", prenom: "مريم", exercise: "figure", transfos: "SC,T", questions: 10, right: 4 },
  { nom: "Petit", prenom: "Louis", exercise: "point", transfos: "SA,SC,T,R", questions: 10, right: 7 },
  { nom: "Moreau", prenom: "Chloé", exercise: "figure", transfos: "SA", questions: 10, right: 8 },
  { nom: "Bernard", prenom: "Hugo", exercise: "tiling", transfos: "SA,SC,T,R,H", questions: 20, right: 12 },
  { nom: "Durand", prenom: "Inès", exercise: "point", transfos: "T", questions: 5, right: 5 },
  { nom: "Lefèvre", prenom: "Anaïs", exercise: "point", transfos: "SA,SC,T,R", questions: 10, right: 8 },
  { nom: "N'Diaye", prenom: "Aïssatou", exercise: "tiling", transfos: "SA,SC,T,R,H", questions: 20, right: 20 },
  { nom: "Roux", prenom: "Théo", exercise: "figure", transfos: "H", questions: 5, right: 2 },
  { nom: "Fournier", prenom: "Jade", exercise: "point", transfos: "SA,R", questions: 15, right: 9 },
  { nom: "Girard", prenom: "Nathan", exercise: "figure", transfos: "SC", questions: 10, right: 3 },
  { nom: "Bonnet", prenom: "Lina", exercise: "tiling", transfos: "T", questions: 10, right: 6 },
  { nom: "Mercier", prenom: "Adam", exercise: "point", transfos: "SA", questions: 20, right: 17 },
  { nom: "Blanc", prenom: "Zoé 🦊", exercise: "figure", transfos: "R", questions: 10, right: 5 },
  { nom: "Guérin", prenom: "Emma", exercise: "point", transfos: "H", questions: 10, right: 10 },
  { nom: "Faure", prenom: "Léo", exercise: "tiling", transfos: "SA,SC", questions: 15, right: 7 },
  // The third MARTIN Lucas, with the same result as the first: the same code.
  { nom: "Martin", prenom: "Lucas", exercise: "point", transfos: "SA,SC", questions: 10, right: 6 },
];
const NOM_40 = "STRASSBURGER-LINDENAU DE LA MOTTE-VALLÉE";
const EXERCICES = { point: "Image d'un point", figure: "Image d'une figure", tiling: "Pavages" };

// What the teacher must see for a pupil: the row as the page shows it.
const ligneDe = (e) => [
  e.nom.toUpperCase(),
  e.prenom,
  EXERCICES[e.exercise],
  e.transfos.split(",").join(", "),
  String(e.questions),
  String(e.right),
  `${Math.round((100 * e.right) / e.questions)}\u202f%`,
  "✕",
];
const parNom = (a, b) => a.join(" ").localeCompare(b.join(" "), "fr");
// What the video shows, card after card: the class, a foreign code, a Velmora code no
// program can make, a card shown again and two cards in one frame.
const sequence = [
  ...[0, 1, 2].map((k) => ({ carte: k })),
  { etranger: "WIFI:S:Salle 12;T:WPA;P:velmora2026;;" },
  ...[3, 4, 5, 6, 7, 8, 9].map((k) => ({ carte: k })),
  { etranger: "6;ROUX;Théo;Image d'une figure;H;5;6" },
  ...[10, 11, 12, 13, 14].map((k) => ({ carte: k })),
  { carte: 7 }, // DUBOIS again
  ...[15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26].map((k) => ({ carte: k })),
  { cartes: [27, 28] },
  { carte: 29 },
];
const LARGEUR = 1280;
const HAUTEUR = 720;

let dossier;
let navigateur;
const sortants = [];
let serveur;
let local; // the address of the page served from this machine, as a phone would load it
const fautes = [];

// Polls fn in the page until it returns a truthy value.
async function attendre(page, fn, quoi, delaiMs = 120_000) {
  try {
    return await page.waitForFunction(fn, { timeout: delaiMs, polling: 200 });
  } catch (e) {
    const journal = await page.$$eval("#journal li", (l) => l.map((x) => x.textContent));
    throw new Error(`${quoi} : rien après ${delaiMs} ms. Journal : ${journal.join(" | ")}`, { cause: e });
  }
}

async function attendreFichier(motif, delaiMs = 20_000) {
  const fin = Date.now() + delaiMs;
  while (Date.now() < fin) {
    const f = readdirSync(dossier).find((n) => motif.test(n));
    if (f) return path.join(dossier, f);
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`aucun fichier ${motif} dans ${delaiMs} ms`);
}

function carte(eleve, png, taille = `${LARGEUR}x${HAUTEUR}`) {
  execFileSync(velmoraShot, ["qr", "--size", taille,
    "--set", `nom=${eleve.nom}`, "--set", `prenom=${eleve.prenom}`, "--set", `exercise=${eleve.exercise}`,
    "--set", `transfos=${eleve.transfos}`, "--set", `questions=${eleve.questions}`,
    "--set", `right=${eleve.right}`, "--png", png], { stdio: ["ignore", "ignore", "inherit"],
    env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  return png;
}

function fabriquerVideo() {
  const vide = path.join(dossier, "vide.png");
  execFileSync("ffmpeg", ["-v", "error", "-f", "lavfi", "-i", `color=c=0x5a646b:s=${LARGEUR}x${HAUTEUR}`,
    "-frames:v", "1", vide]);
  classe.forEach((e, k) => carte(e, path.join(dossier, `carte-${k}.png`)));
  const images = sequence.map((vue, k) => {
    const png = path.join(dossier, `vue-${k}.png`);
    if (vue.carte !== undefined) return path.join(dossier, `carte-${vue.carte}.png`);
    if (vue.etranger) {
      const brut = path.join(dossier, `brut-${k}.png`);
      execFileSync("qrencode", ["-s", "6", "-m", "4", "-o", brut, vue.etranger]);
      execFileSync("ffmpeg", ["-v", "error", "-i", brut, "-vf",
        `pad=${LARGEUR}:${HAUTEUR}:(ow-iw)/2:(oh-ih)/2:color=0x5a646b`, png]);
    } else {
      // Two pupils hold their screens up side by side.
      const [a, b] = vue.cartes.map((c) => carte(classe[c], path.join(dossier, `moitie-${c}.png`), "640x720"));
      execFileSync("ffmpeg", ["-v", "error", "-i", a, "-i", b, "-filter_complex", "hstack=inputs=2", png]);
    }
    return png;
  });
  // Each card is held up for a while, with a moment of nothing between two pupils:
  // a numbered sequence at 5 images a second, 8 of a card and 2 blank.
  const suite = path.join(dossier, "sequence");
  mkdirSync(suite);
  let n = 0;
  for (const f of images)
    for (const [source, fois] of [[f, 8], [vide, 2]])
      for (let k = 0; k < fois; k++) symlinkSync(source, path.join(suite, `${String(n++).padStart(4, "0")}.png`));
  const video = path.join(dossier, "classe.mjpeg");
  // Chromium plays a fake MJPEG camera at 30 frames a second.
  execFileSync("ffmpeg", ["-v", "error", "-framerate", "5", "-i", path.join(suite, "%04d.png"),
    "-vf", "fps=30,format=yuvj420p", "-q:v", "4", "-f", "mjpeg", video]);
  return video;
}

before(async () => {
  dossier = mkdtempSync(path.join(tmpdir(), "velmora-professeur-"));
  const video = fabriquerVideo();
  navigateur = await puppeteer.launch({
    executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    userDataDir: path.join(dossier, "profil"),
    args: [
      "--no-sandbox",
      "--use-fake-device-for-media-stream",
      "--use-fake-ui-for-media-stream",
      `--use-file-for-fake-video-capture=${video}`,
      "--autoplay-policy=no-user-gesture-required",
      "--no-first-run",
      "--lang=fr-FR",
      "--disable-background-networking",
      "--disable-component-update",
    ],
  });
  const cdp = await navigateur.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: dossier, eventsEnabled: true });
});

after(async () => {
  serveur?.close();
  await navigateur?.close();
  if (dossier && !process.env.PROFESSEUR_GARDER) rmSync(dossier, { recursive: true, force: true });
});

async function ouvrir(largeur, hauteur, adresse = index) {
  const page = await navigateur.newPage();
  await page.setViewport({ width: largeur, height: hauteur });
  await page.setRequestInterception(true);
  page.on("request", (r) => {
    const url = r.url();
    if (/^(file|data|blob):/.test(url) || (local && url.startsWith(local))) return r.continue();
    sortants.push(url);
    r.abort();
  });
  // Every tone the page plays, by frequency: the audible sign of each reading.
  await page.evaluateOnNewDocument(() => {
    globalThis.tons = [];
    const demarrer = OscillatorNode.prototype.start;
    OscillatorNode.prototype.start = function (...args) {
      globalThis.tons.push(this.frequency.value);
      return demarrer.apply(this, args);
    };
  });
  page.on("pageerror", (e) => fautes.push(`erreur : ${e.message}`));
  page.on("console", (m) => {
    if (m.type() === "error" || /Content Security Policy|Refused/.test(m.text())) fautes.push(m.text());
  });
  await page.goto(adresse, { waitUntil: "load" });
  await page.waitForSelector("body.prete", { timeout: 10_000 });
  return page;
}

const lignes = (page) =>
  page.$$eval("#lignes tr", (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));

async function sansViolation(page, quoi) {
  await page.evaluate(readFileSync(fichierDuPaquet("axe-core/axe.min.js"), "utf8"));
  const r = await page.evaluate(() => globalThis.axe.run(document, { resultTypes: ["violations"], preload: false }));
  assert.deepEqual(
    r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`),
    [],
    quoi,
  );
}

// Whether each score column of the table, its header and every row's, is whole
// inside the window, and the page never scrolls sideways.
async function scoresEnVue(page) {
  return page.evaluate(() => {
    const hors = [];
    const largeur = document.documentElement.clientWidth;
    if (document.documentElement.scrollWidth > largeur) hors.push(`page de ${document.documentElement.scrollWidth} px`);
    for (const c of document.querySelectorAll("#tableau :is(th, td):is(.c-questions, .c-justes, .c-pourcentage)")) {
      const r = c.getBoundingClientRect();
      // On a phone the header row is there for screen readers only, clipped to a pixel.
      if (c.tagName === "TH" && getComputedStyle(c.closest("thead")).position === "absolute") continue;
      if (r.left < 0 || r.right > largeur + 0.5 || r.width === 0) hors.push(`${c.className} « ${c.textContent} »`);
    }
    return hors;
  });
}

const jourAttendu = "2027-01-04";

test("a class of thirty scanned with the camera, mended, sorted, exported, printed, kept and emptied", async () => {
  const page = await ouvrir(1366, 768);
  await sansViolation(page, "page vide");
  await page.type("#nom-classe", "5e B");
  await page.$eval("#date-classe", (e, jour) => {
    e.value = jour;
    e.dispatchEvent(new Event("input", { bubbles: true }));
  }, jourAttendu);
  await page.click("#bouton-camera");

  // The last card is the third MARTIN Lucas, the same code as the first one's.
  await attendre(
    page,
    () =>
      document.querySelectorAll("#lignes tr").length >= 29 &&
      [...document.querySelectorAll("#journal li.deja-lu")].some((li) => /MARTIN Lucas, Image d'un point/.test(li.textContent)),
    "la classe entière",
    200_000,
  );
  await page.click("#bouton-camera"); // stop, so nothing more comes in
  const uneFois = classe.slice(0, 29).map(ligneDe).sort(parNom);
  assert.deepEqual((await lignes(page)).slice().sort(parNom), uneFois);
  assert.equal(await page.$eval("#compteur", (e) => e.textContent), "29 résultats");
  // The card shown twice is one row; a sign that it was seen again.
  const journal = await page.$$eval("#journal li, #refus li", (l) => l.map((x) => x.textContent).join("\n"));
  assert.equal((await lignes(page)).filter((l) => l[0] === "DUBOIS").length, 1);

  // Refusals stay, each saying whose card it was when that could be read.
  const refus = await page.$$eval("#refus li span", (l) => l.map((x) => x.textContent));
  assert.deepEqual(refus.slice().sort(), [
    "Carte de ROUX Théo\u202f: Nombre de réponses justes impossible\u202f: « 6 » (de 0 à 5).",
    "Code\u202f: Ce n’est pas un code Velmora\u202f: il faut 7 champs séparés par « ; », celui-ci en a 5.",
  ], journal);

  // The namesake with the same result: the teacher adds him anyway.
  await page.click("#journal li.deja-lu .ajouter-quand-meme");
  await attendre(page, () => document.querySelectorAll("#lignes tr").length === 30, "le troisième MARTIN Lucas", 5000);
  const trente = classe.map(ligneDe).sort(parNom);
  assert.deepEqual((await lignes(page)).slice().sort(parNom), trente);
  assert.equal(await page.$eval("#compteur", (e) => e.textContent), "30 résultats");

  // A new pupil for each new row, and only for them: two tones rising.
  assert.equal(await page.evaluate(() => globalThis.tons.filter((f) => f === 1320).length), 30);
  assert.ok(await page.evaluate(() => globalThis.tons.includes(220)), "no tone for the refused code");

  // The summary counts the rows its mean is taken over, worked out from the class.
  const moyenne = (eleves) => {
    if (eleves.length === 0) return "—";
    const m = eleves.reduce((s, e) => s + Math.round((100 * e.right) / e.questions), 0) / eleves.length;
    return `${String(Math.round(m * 10) / 10).replace(".", ",")}\u202f%`;
  };
  const bilanAttendu = (eleves) => [
    ...Object.entries(EXERCICES).map(([x, nom]) => {
      const g = eleves.filter((e) => e.exercise === x);
      return `${nom} | ${g.length} | ${moyenne(g)}`;
    }),
    ...["SA", "SC", "T", "R", "H"].map((c) => {
      const g = eleves.filter((e) => e.transfos.split(",").includes(c));
      return `${c} | ${g.length} | ${moyenne(g)}`;
    }),
  ];
  const bilan = (p) =>
    p.$$eval("#bilan-exercices tr, #bilan-transformations tr", (trs) =>
      trs.map((tr) => [...tr.cells].map((c) => c.textContent).join(" | ")));
  assert.deepEqual(await bilan(page), bilanAttendu(classe));
  // The bars say the same as the table: each as long as its mean, out of 100 %.
  const barres = await page.$$eval("#graphique-transformations", ([svg]) => {
    const fonds = [...svg.querySelectorAll(".fond-barre")].map((r) => Number(r.getAttribute("width")));
    const pleines = [...svg.querySelectorAll(".barre")].map((r) => Number(r.getAttribute("width")));
    return pleines.map((w, k) => Math.round((1000 * w) / fonds[k]) / 10);
  });
  assert.deepEqual(barres.map((b) => `${String(b).replace(".", ",")}\u202f%`), bilanAttendu(classe).slice(3).map((l) => l.split(" | ")[2]));

  // Two rows taken out, the last one put back.
  const retirer = (nom) =>
    page.$$eval("#lignes tr", (trs, nom) => trs.find((tr) => tr.cells[0].textContent === nom).querySelector("button.retirer").click(), nom);
  await retirer("GIRARD");
  await retirer("ROUX");
  assert.equal((await lignes(page)).length, 28);
  assert.match(await page.$eval("#retrait-texte", (e) => e.textContent), /ROUX Théo/);
  await page.click("#bouton-remettre");
  assert.match(await page.$eval("#retrait-texte", (e) => e.textContent), /GIRARD Nathan/);
  const restants = classe.filter((e) => e.nom !== "Girard");
  assert.deepEqual((await lignes(page)).slice().sort(parNom), restants.map(ligneDe).sort(parNom));
  assert.equal(await page.$eval("#compteur", (e) => e.textContent), "29 résultats");
  assert.deepEqual(await bilan(page), bilanAttendu(restants));

  // Sorted by the score, highest first; then by name again.
  await page.click('th[data-colonne="pourcentage"] button');
  await page.click('th[data-colonne="pourcentage"] button');
  assert.equal(await page.$eval('th[data-colonne="pourcentage"]', (t) => t.getAttribute("aria-sort")), "descending");
  const pourcents = (await lignes(page)).map((l) => parseInt(l[6], 10));
  assert.deepEqual(pourcents, pourcents.slice().sort((x, y) => y - x));
  await page.click('th[data-colonne="nom"] button');
  const noms = (await lignes(page)).map((l) => l[0]);
  assert.deepEqual(noms, noms.slice().sort((x, y) => x.localeCompare(y, "fr", { sensitivity: "base" })));

  // Every score in view with a name of 40 characters, and the header stays on top.
  assert.ok((await lignes(page)).some((l) => l[0] === NOM_40));
  assert.deepEqual(await scoresEnVue(page), []);
  await page.evaluate(() => document.querySelector("#lignes tr:last-child").scrollIntoView());
  const haut = await page.$eval("#tableau thead th", (th) => th.getBoundingClientRect().top);
  assert.ok(Math.abs(haut) < 1, `en-tête à ${haut} px`);
  await page.evaluate(() => window.scrollTo(0, 0));
  await sansViolation(page, "classe remplie");
  if (captures) {
    mkdirSync(captures, { recursive: true });
    await page.screenshot({ path: path.join(captures, "professeur-1366x768.png") });
    await page.evaluate(() => document.querySelector(`#lignes tr:nth-child(12)`).scrollIntoView());
    await page.screenshot({ path: path.join(captures, "professeur-1366x768-tableau.png") });
    await page.screenshot({ path: path.join(captures, "professeur-1366x768-entiere.png"), fullPage: true });
    await page.evaluate(() => window.scrollTo(0, 0));
  }

  // The CSV and the clipboard hold exactly the rows on screen, with the class and its date.
  const aLEcran = await lignes(page);
  const csvCellule = (c) => (/[";]/.test(c) ? `"${c.replaceAll('"', '""')}"` : c);
  const csvAttendu =
    "\uFEFFClasse;Date;Nom;Prénom;Exercice;Transformations;Questions;Réussies;%\r\n" +
    aLEcran
      .map((l) => ["5e B", jourAttendu, l[0], l[1], l[2], l[3].replaceAll(", ", ","), l[4], l[5], parseInt(l[6], 10)]
        .map((c) => csvCellule(String(c))).join(";") + "\r\n")
      .join("");
  await page.click("#bouton-csv");
  const csv = await attendreFichier(new RegExp(`^velmora-5e-B-${jourAttendu}\\.csv$`));
  // The file lists the class in the register's order; the screen, sorted by name, too.
  assert.equal(readFileSync(csv, "utf8"), csvAttendu);

  // A page opened as a file has no origin to name: grant reading the clipboard to all.
  const cdp = await navigateur.target().createCDPSession();
  await cdp.send("Browser.grantPermissions", { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
  await page.click("#bouton-copier");
  await attendre(page, () => /copié/.test(document.querySelector("#annonce").textContent), "la copie", 5000);
  const copie = (await page.evaluate(() => navigator.clipboard.readText())).split("\n");
  assert.equal(copie[0], "Classe\tDate\tNom\tPrénom\tExercice\tTransformations\tQuestions\tRéussies\t%");
  assert.equal(copie.length, 1 + aLEcran.length + 1);
  assert.ok(copie.includes(`5e B\t${jourAttendu}\tDUBOIS\t"Noé ""Nono"""\tImage d'une figure\tSC,R\t10\t10\t100`), copie.join("\n"));

  // On paper: the class, its date, every row on screen and the summary; no camera, no form.
  const pdf = path.join(dossier, "classe.pdf");
  await page.pdf({ path: pdf, format: "A4", printBackground: true });
  const texte = execFileSync("pdftotext", ["-layout", pdf, "-"], { encoding: "utf8" });
  assert.match(texte, /Classe 5e B — lundi 4 janvier 2027 — 29 résultats/);
  // Names in plain letters, beside the first word of the first name (the PDF's text
  // leaves emoji out).
  for (const l of aLEcran.filter((l) => /^[A-Z' ]+$/.test(l[0])))
    assert.match(texte, new RegExp(`${l[0]}\\s+${l[1].split(" ")[0]}`), l[0]);
  assert.match(texte, /Par transformation/);
  for (const absent of ["Démarrer la caméra", "Saisir un résultat", "Télécharger le CSV", "Codes refusés"])
    assert.doesNotMatch(texte, new RegExp(absent));
  const pages = execFileSync("pdfinfo", [pdf], { encoding: "utf8" }).match(/Pages:\s+(\d+)/)[1];
  assert.ok(Number(pages) <= 3, `${pages} pages`);
  if (captures) execFileSync("pdftoppm", ["-r", "70", "-png", pdf, path.join(captures, "professeur-a4")]);

  // On a phone: every score in view, nothing sideways; the order chosen from a list.
  await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
  assert.deepEqual(await scoresEnVue(page), []);
  // (Puppeteer reloads the page to make it a phone's: the register's order again.)
  assert.equal(await page.$eval("#choix-tri", (c) => c.value), "");
  await page.select("#choix-tri", "pourcentage croissant");
  const auTelephone = (await lignes(page)).map((l) => parseInt(l[6], 10));
  assert.deepEqual(auTelephone, auTelephone.slice().sort((x, y) => x - y));
  await sansViolation(page, "téléphone");
  if (captures) {
    await page.screenshot({ path: path.join(captures, "professeur-390x844.png") });
    await page.evaluate(() => document.querySelector("#tableau").scrollIntoView());
    await page.screenshot({ path: path.join(captures, "professeur-390x844-tableau.png") });
  }
  await page.setViewport({ width: 1366, height: 768 });

  // Refusals go only when the teacher dismisses them.
  await page.click("#refus li button");
  assert.equal(await page.$$eval("#refus li", (l) => l.length), 1);

  // The list, its class, its date and the refusal left live on: a new visit shows the same.
  await page.close();
  const revue = await ouvrir(1366, 768);
  assert.deepEqual((await lignes(revue)).slice().sort(parNom), restants.map(ligneDe).sort(parNom));
  assert.equal(await revue.$eval("#nom-classe", (e) => e.value), "5e B");
  assert.equal(await revue.$eval("#date-classe", (e) => e.value), jourAttendu);
  assert.equal(await revue.$$eval("#refus li", (l) => l.length), 1);

  // Emptying, by keyboard alone: a first refusal keeps the list, the confirmation empties it.
  await revue.focus("#bouton-vider");
  await revue.keyboard.press("Enter");
  await attendre(revue, () => document.querySelector("#confirmation").open, "la confirmation", 5000);
  assert.match(await revue.$eval("#texte-vider", (e) => e.textContent), /Les 29 résultats/);
  await revue.keyboard.press("Enter"); // the focused default: keep the list
  await attendre(revue, () => !document.querySelector("#confirmation").open, "confirmation fermée", 5000);
  assert.equal((await lignes(revue)).length, 29);
  await revue.focus("#bouton-vider");
  await revue.keyboard.press("Enter");
  await attendre(revue, () => document.querySelector("#confirmation").open, "la confirmation", 5000);
  await revue.keyboard.press("Tab");
  await revue.keyboard.press("Enter");
  await attendre(revue, () => document.querySelectorAll("#lignes tr").length === 0, "liste vidée", 5000);
  assert.equal(await revue.evaluate(() => localStorage.getItem("velmora-professeur.classe")), "[]");
  assert.equal(await revue.$eval("#compteur", (e) => e.textContent), "0 résultat");

  assert.deepEqual(sortants, [], "requêtes sorties de la page");
  assert.deepEqual(fautes, [], "erreurs de la page");
  await revue.close();
});

// Types a result into the form, as a teacher would from a pupil's screen.
async function taperResultat(page, { nom, prenom, exercice, codes, questions, justes }) {
  if (!(await page.$eval("#bloc-saisie", (d) => d.open))) await page.click("#bloc-saisie summary");
  for (const [id, valeur] of [["#saisie-nom", nom], ["#saisie-prenom", prenom], ["#saisie-justes", justes]]) {
    await page.$eval(id, (e) => (e.value = ""));
    await page.type(id, valeur);
  }
  await page.select("#saisie-exercice", exercice);
  await page.select("#saisie-questions", questions);
  await page.$$eval('#saisie input[name="codes"]', (cases) => cases.forEach((c) => (c.checked = false)));
  for (const c of codes) await page.click(`#saisie input[name="codes"][value="${c}"]`);
  await page.click('#saisie button[type="submit"]');
}

async function saisieALaMain(adresse) {
  const page = await ouvrir(390, 844, adresse);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForSelector("body.prete");
  const lea = { nom: "  durand ", prenom: "Le\u0301a ", exercice: "Image d'un point", codes: ["SC", "SA"], questions: "10", justes: "7" };
  // Refused with its reason; what was typed stays to be mended.
  await taperResultat(page, { ...lea, justes: "11" });
  await attendre(page, () => document.querySelector("#annonce").classList.contains("refuse"), "le refus", 5000);
  assert.match(await page.$eval("#annonce", (e) => e.textContent), /Code refusé \(saisie\)\u202f: carte de DURAND Léa\. Nombre de réponses justes impossible/);
  assert.equal(await page.$eval("#saisie-nom", (e) => e.value), "  durand ");
  assert.equal((await lignes(page)).length, 0);
  assert.equal(await page.$$eval("#refus li", (l) => l.length), 0); // typed: said, not kept

  // Tidied as the pupil's program writes it: capitals, no spaces at the ends, one "é".
  await taperResultat(page, lea);
  await attendre(page, () => document.querySelectorAll("#lignes tr").length === 1, "la ligne", 5000);
  assert.deepEqual(await lignes(page), [["DURAND", "Léa", "Image d'un point", "SA, SC", "10", "7", "70\u202f%", "✕"]]);
  assert.equal(await page.$eval("#saisie-nom", (e) => e.value), "");
  // The same result typed another way is the same reading.
  await taperResultat(page, { ...lea, nom: "DURAND", prenom: "Léa", codes: ["SA", "SC"] });
  await attendre(page, () => document.querySelector("#annonce").classList.contains("deja-lu"), "déjà lu", 5000);
  assert.equal((await lignes(page)).length, 1);

  // Markup in a name stays text; the typographic apostrophe becomes the program's.
  await taperResultat(page, { ...lea, nom: "<img src=x onerror=\"document.title=1\">", prenom: "N\u2019Golo" });
  await attendre(page, () => document.querySelectorAll("#lignes tr").length === 2, "la ligne", 5000);
  assert.deepEqual((await lignes(page))[0], ['<IMG SRC=X ONERROR="DOCUMENT.TITLE=1">', "N'Golo", "Image d'un point", "SA, SC", "10", "7", "70\u202f%", "✕"]);
  assert.equal(await page.$$eval("#lignes img", (i) => i.length), 0);
  assert.deepEqual(sortants, []);
  assert.deepEqual(fautes, []);
  await page.close();
}

test("a result typed by hand: tidied, refused with its reason, or added once", () => saisieALaMain(index));

test("photos of codes: each code read, a foreign one refused, an image without a code said so", async () => {
  const page = await ouvrir(1366, 768);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForSelector("body.prete");
  // One photo of two screens side by side.
  const deux = path.join(dossier, "deux.png");
  execFileSync("ffmpeg", ["-v", "error", "-y", "-i", path.join(dossier, "carte-7.png"), "-i",
    path.join(dossier, "carte-8.png"), "-filter_complex", "hstack=inputs=2", deux]);
  const champ = await page.$("#images-codes");
  await champ.uploadFile(
    ...["carte-2.png", "vue-3.png", "vide.png", "deux.png", "carte-13.png"].map((f) => path.join(dossier, f)),
  );
  await attendre(
    page,
    () => [...document.querySelectorAll("#journal li")].some((li) => /ÇELIK/.test(li.textContent)),
    "les images",
    30_000,
  );
  assert.deepEqual((await lignes(page)).sort(parNom), [2, 7, 8, 13].map((k) => ligneDe(classe[k])).sort(parNom));
  const journal = await page.$$eval("#journal li", (l) => l.map((x) => `${x.className} ${x.textContent}`));
  assert.deepEqual(journal.sort(), [
    'nouveau Ajouté\u202f: DUBOIS Noé "Nono", Image d\'une figure, 10 sur 10.',
    "nouveau Ajouté\u202f: GARCÍA Íñigo, Pavages, 13 sur 20.",
    "nouveau Ajouté\u202f: LÊ Minh, Image d'un point, 4 sur 5.",
    "nouveau Ajouté\u202f: ÇELIK Éloïse, Image d'un point, 0 sur 5.",
    "refuse Aucun code QR lisible dans « vide.png ».",
    "refuse Code refusé (image)\u202f: Ce n’est pas un code Velmora\u202f: il faut 7 champs séparés par « ; », celui-ci en a 5.",
  ]);
  assert.deepEqual(await page.$$eval("#refus li span", (l) => l.map((x) => x.textContent).sort()), [
    "Code (image)\u202f: Aucun code QR lisible dans « vide.png ».",
    "Code (image)\u202f: Ce n’est pas un code Velmora\u202f: il faut 7 champs séparés par « ; », celui-ci en a 5.",
  ]);
  assert.deepEqual(sortants, []);
  assert.deepEqual(fautes, []);
  await page.close();
});

test("the same, with the page served over HTTP from this machine", async () => {
  const types = { ".html": "text/html; charset=utf-8", ".css": "text/css", ".js": "text/javascript" };
  const racinePage = path.dirname(fileURLToPath(index));
  serveur = createServer((req, res) => {
    const chemin = path.join(racinePage, path.normalize(decodeURIComponent(new URL(req.url, "http://x").pathname)));
    if (!chemin.startsWith(racinePage) || !existsSync(chemin) || statSync(chemin).isDirectory()) {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { "content-type": types[path.extname(chemin)] ?? "application/octet-stream" });
    res.end(readFileSync(chemin));
  });
  await new Promise((ok) => serveur.listen(0, "127.0.0.1", ok));
  local = `http://127.0.0.1:${serveur.address().port}/`;
  await saisieALaMain(`${local}index.html`);
});
