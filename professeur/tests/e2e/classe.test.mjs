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

// The class as the pupils typed their names into the program.
const classe = [
  { nom: "Martin", prenom: "Zoé", exercise: "figure", transfos: "SA,H", questions: 15, right: 7 },
  { nom: "Lefèvre", prenom: "Anaïs", exercise: "point", transfos: "SA,SC,T,R", questions: 10, right: 8 },
  { nom: "N'Diaye", prenom: "Aïssatou", exercise: "tiling", transfos: "SA,SC,T,R,H", questions: 20, right: 20 },
  "étranger",
  { nom: "Çelik", prenom: "Éloïse", exercise: "point", transfos: "T", questions: 5, right: 0 },
  { nom: "حداد", prenom: "مريم", exercise: "figure", transfos: "SC,T", questions: 10, right: 4 },
  "Martin encore",
  { nom: "Dubois", prenom: 'Noé "Nono"', exercise: "figure", transfos: "SC,R", questions: 10, right: 10 },
  { nom: "García", prenom: "Íñigo", exercise: "tiling", transfos: "T,R", questions: 20, right: 13 },
  { nom: "O'Brien", prenom: "Siobhán", exercise: "point", transfos: "H", questions: 15, right: 14 },
  { nom: "Nguyễn", prenom: "Thị Hương", exercise: "figure", transfos: "SA,SC,T,R,H", questions: 20, right: 9 },
  { nom: "Leroy", prenom: "Jean-Baptiste", exercise: "tiling", transfos: "SA", questions: 5, right: 3 },
  { nom: "de la Tour", prenom: "Maëlle", exercise: "point", transfos: "SC", questions: 10, right: 6 },
];

// What the teacher must see, in the order of the register.
const lignesAttendues = [
  ["ÇELIK", "Éloïse", "Image d'un point", "T", "5", "0", "0\u202f%"],
  ["DE LA TOUR", "Maëlle", "Image d'un point", "SC", "10", "6", "60\u202f%"],
  ["DUBOIS", 'Noé "Nono"', "Image d'une figure", "SC, R", "10", "10", "100\u202f%"],
  ["GARCÍA", "Íñigo", "Pavages", "T, R", "20", "13", "65\u202f%"],
  ["LEFÈVRE", "Anaïs", "Image d'un point", "SA, SC, T, R", "10", "8", "80\u202f%"],
  ["LEROY", "Jean-Baptiste", "Pavages", "SA", "5", "3", "60\u202f%"],
  ["MARTIN", "Zoé", "Image d'une figure", "SA, H", "15", "7", "47\u202f%"],
  ["N'DIAYE", "Aïssatou", "Pavages", "SA, SC, T, R, H", "20", "20", "100\u202f%"],
  ["NGUYỄN", "Thị Hương", "Image d'une figure", "SA, SC, T, R, H", "20", "9", "45\u202f%"],
  ["O'BRIEN", "Siobhán", "Image d'un point", "H", "15", "14", "93\u202f%"],
  ["حداد", "مريم", "Image d'une figure", "SC, T", "10", "4", "40\u202f%"],
];

const csvAttendu =
  "\uFEFFNom;Prénom;Exercice;Transformations;Questions;Réussies;%\r\n" +
  "ÇELIK;Éloïse;Image d'un point;T;5;0;0\r\n" +
  "DE LA TOUR;Maëlle;Image d'un point;SC;10;6;60\r\n" +
  'DUBOIS;"Noé ""Nono""";Image d\'une figure;SC,R;10;10;100\r\n' +
  "GARCÍA;Íñigo;Pavages;T,R;20;13;65\r\n" +
  "LEFÈVRE;Anaïs;Image d'un point;SA,SC,T,R;10;8;80\r\n" +
  "LEROY;Jean-Baptiste;Pavages;SA;5;3;60\r\n" +
  "MARTIN;Zoé;Image d'une figure;SA,H;15;7;47\r\n" +
  "N'DIAYE;Aïssatou;Pavages;SA,SC,T,R,H;20;20;100\r\n" +
  "NGUYỄN;Thị Hương;Image d'une figure;SA,SC,T,R,H;20;9;45\r\n" +
  "O'BRIEN;Siobhán;Image d'un point;H;15;14;93\r\n" +
  "حداد;مريم;Image d'une figure;SC,T;10;4;40\r\n";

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

function fabriquerVideo() {
  const images = [];
  const vide = path.join(dossier, "vide.png");
  execFileSync("ffmpeg", ["-v", "error", "-f", "lavfi", "-i", `color=c=0x5a646b:s=${LARGEUR}x${HAUTEUR}`,
    "-frames:v", "1", vide]);
  const cartes = new Map();
  classe.forEach((eleve, k) => {
    if (eleve === "Martin encore") return images.push(cartes.get("Martin"));
    const png = path.join(dossier, `carte-${k}.png`);
    if (eleve === "étranger") {
      // A code from elsewhere: a Wi-Fi invitation, as posted in a classroom.
      const brut = path.join(dossier, "etranger-brut.png");
      execFileSync("qrencode", ["-s", "6", "-m", "4", "-o", brut, "WIFI:S:Salle 12;T:WPA;P:velmora2026;;"]);
      execFileSync("ffmpeg", ["-v", "error", "-i", brut, "-vf",
        `pad=${LARGEUR}:${HAUTEUR}:(ow-iw)/2:(oh-ih)/2:color=0x5a646b`, png]);
    } else {
      execFileSync(velmoraShot, ["qr", "--size", `${LARGEUR}x${HAUTEUR}`,
        "--set", `nom=${eleve.nom}`, "--set", `prenom=${eleve.prenom}`, "--set", `exercise=${eleve.exercise}`,
        "--set", `transfos=${eleve.transfos}`, "--set", `questions=${eleve.questions}`,
        "--set", `right=${eleve.right}`, "--png", png], { stdio: ["ignore", "ignore", "inherit"],
        env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
      cartes.set(eleve.nom, png);
    }
    images.push(png);
  });
  // Each card is held up for a while, with a moment of nothing between two pupils:
  // a numbered sequence at 5 images a second, 8 of a card and 2 blank.
  const sequence = path.join(dossier, "sequence");
  mkdirSync(sequence);
  let n = 0;
  for (const f of images)
    for (const [source, fois] of [[f, 8], [vide, 2]])
      for (let k = 0; k < fois; k++) symlinkSync(source, path.join(sequence, `${String(n++).padStart(4, "0")}.png`));
  const video = path.join(dossier, "classe.mjpeg");
  // Chromium plays a fake MJPEG camera at 30 frames a second.
  execFileSync("ffmpeg", ["-v", "error", "-framerate", "5", "-i", path.join(sequence, "%04d.png"),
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

test("a class scanned with the camera, exported, kept and emptied", async () => {
  const page = await ouvrir(1366, 768);
  await sansViolation(page, "page vide");
  await page.click("#bouton-camera");

  await attendre(
    page,
    () =>
      document.querySelectorAll("#lignes tr").length >= 11 &&
      [...document.querySelectorAll("#journal li.refuse")].some((li) => /7 champs/.test(li.textContent)) &&
      [...document.querySelectorAll("#journal li.deja-lu")].some((li) => /MARTIN Zoé/.test(li.textContent)),
    "la classe entière",
  );
  assert.deepEqual(await lignes(page), lignesAttendues);
  assert.equal(await page.$eval("#compteur", (e) => e.textContent), "11 élèves");

  // The summary, worked out by hand from the class above.
  const bilan = await page.$$eval("#bilan-exercices tr, #bilan-transformations tr", (trs) =>
    trs.map((tr) => [...tr.cells].map((c) => c.textContent).join(" | ")),
  );
  assert.deepEqual(bilan, [
    "Image d'un point | 4 | 58,3\u202f%", // 0 60 80 93
    "Image d'une figure | 4 | 58\u202f%", // 100 47 45 40
    "Pavages | 3 | 75\u202f%", // 65 60 100
    "SA | 5 | 66,4\u202f%", // 80 60 47 100 45
    "SC | 6 | 70,8\u202f%", // 80 100 40 100 45 60
    "T | 6 | 55\u202f%", // 80 100 0 40 65 45
    "R | 5 | 78\u202f%", // 100 65 80 100 45
    "H | 4 | 71,3\u202f%", // 47 100 45 93
  ]);

  if (captures) {
    mkdirSync(captures, { recursive: true });
    await page.screenshot({ path: path.join(captures, "professeur-1366x768-camera.png") });
  }
  await page.click("#bouton-camera"); // stop, so the screenshots hold still
  // A rising pair of tones for each new pupil, and only for them.
  assert.equal(await page.evaluate(() => globalThis.tons.filter((f) => f === 1320).length), 11);
  assert.ok(await page.evaluate(() => globalThis.tons.includes(220)), "no tone for the refused code");

  // A page opened as a file has no origin to name: grant reading the clipboard to all.
  const cdp = await navigateur.target().createCDPSession();
  await cdp.send("Browser.grantPermissions", { permissions: ["clipboardReadWrite", "clipboardSanitizedWrite"] });
  await page.click("#bouton-copier");
  await attendre(page, () => /copié/.test(document.querySelector("#annonce").textContent), "la copie", 5000);
  const copie = await page.evaluate(() => navigator.clipboard.readText());
  assert.equal(copie.split("\n")[0], "Nom\tPrénom\tExercice\tTransformations\tQuestions\tRéussies\t%");
  assert.equal(copie.split("\n")[3], "DUBOIS\tNoé \"Nono\"\tImage d'une figure\tSC,R\t10\t10\t100");
  assert.equal(copie.split("\n").length, 13);
  await sansViolation(page, "classe remplie");

  await page.click("#bouton-csv");
  const d = new Date();
  const jour = `${d.getFullYear()}-${String(d.getMonth() + 1).padStart(2, "0")}-${String(d.getDate()).padStart(2, "0")}`;
  const csv = await attendreFichier(new RegExp(`^velmora-${jour}\\.csv$`));
  assert.deepEqual(readFileSync(csv), Buffer.from(csvAttendu, "utf8"));

  if (captures) {
    mkdirSync(captures, { recursive: true });
    await page.screenshot({ path: path.join(captures, "professeur-1366x768.png") });
    await page.screenshot({ path: path.join(captures, "professeur-1366x768-entiere.png"), fullPage: true });
    await page.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1 });
    await page.screenshot({ path: path.join(captures, "professeur-390x844.png") });
    await page.screenshot({ path: path.join(captures, "professeur-390x844-entiere.png"), fullPage: true });
    await sansViolation(page, "téléphone");
    await page.setViewport({ width: 1366, height: 768 });
  }

  // The list lives on in the browser's storage: a new visit shows the same class.
  await page.close();
  const revue = await ouvrir(1366, 768);
  assert.deepEqual(await lignes(revue), lignesAttendues);

  // Emptying, by keyboard alone: a first refusal keeps the list, the confirmation empties it.
  await revue.focus("#bouton-vider");
  await revue.keyboard.press("Enter");
  await attendre(revue, () => document.querySelector("#confirmation").open, "la confirmation", 5000);
  await revue.keyboard.press("Enter"); // the focused default: keep the list
  await attendre(revue, () => !document.querySelector("#confirmation").open, "confirmation fermée", 5000);
  assert.equal((await lignes(revue)).length, 11);
  await revue.focus("#bouton-vider");
  await revue.keyboard.press("Enter");
  await attendre(revue, () => document.querySelector("#confirmation").open, "la confirmation", 5000);
  await revue.keyboard.press("Tab");
  await revue.keyboard.press("Enter");
  await attendre(revue, () => document.querySelectorAll("#lignes tr").length === 0, "liste vidée", 5000);
  assert.equal(await revue.evaluate(() => localStorage.getItem("velmora-professeur.classe")), "[]");
  // Escape keeps the list, even right after a list was emptied.
  await revue.type("#texte-code", "6;BLEU;Tom;Image d'un point;SA,SC,T,R;10;7");
  await revue.keyboard.press("Enter");
  await attendre(revue, () => document.querySelectorAll("#lignes tr").length === 1, "le code collé", 5000);
  await revue.focus("#bouton-vider");
  await revue.keyboard.press("Enter");
  await attendre(revue, () => document.querySelector("#confirmation").open, "la confirmation", 5000);
  await revue.keyboard.press("Escape");
  await attendre(revue, () => !document.querySelector("#confirmation").open, "confirmation fermée", 5000);
  assert.deepEqual(await lignes(revue), [["BLEU", "Tom", "Image d'un point", "SA, SC, T, R", "10", "7", "70\u202f%"]]);

  assert.deepEqual(sortants, [], "requêtes sorties de la page");
  assert.deepEqual(fautes, [], "erreurs de la page");
  await revue.close();
});

async function saisieALaMain(adresse) {
  const page = await ouvrir(390, 844, adresse);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.waitForSelector("body.prete");
  await page.type("#texte-code", "6;DURAND;L;Pavages;SA;10;7");
  await page.keyboard.press("Enter");
  await attendre(page, () => document.querySelector("#annonce").classList.contains("refuse"), "le refus", 5000);
  assert.match(await page.$eval("#annonce", (e) => e.textContent), /prénom « L » est trop court/);
  assert.equal((await lignes(page)).length, 0);

  // Markup in a name stays text.
  await page.$eval("#texte-code", (e) => (e.value = ""));
  await page.type("#texte-code", '6;<IMG SRC=X ONERROR="DOCUMENT.TITLE=1">;Léo;Pavages;SA;10;7');
  await page.keyboard.press("Enter");
  await attendre(page, () => document.querySelectorAll("#lignes tr").length === 1, "la ligne", 5000);
  assert.deepEqual(await lignes(page), [
    ['<IMG SRC=X ONERROR="DOCUMENT.TITLE=1">', "Léo", "Pavages", "SA", "10", "7", "70\u202f%"],
  ]);
  assert.equal(await page.$$eval("#lignes img", (i) => i.length), 0);
  assert.equal(await page.$eval("#texte-code", (e) => e.value), "");

  await page.type("#texte-code", '6;<IMG SRC=X ONERROR="DOCUMENT.TITLE=1">;Léo;Pavages;SA;10;7');
  await page.keyboard.press("Enter");
  await attendre(page, () => document.querySelector("#annonce").classList.contains("deja-lu"), "déjà lu", 5000);
  assert.equal((await lignes(page)).length, 1);
  assert.deepEqual(sortants, []);
  assert.deepEqual(fautes, []);
  await page.close();
}

test("a code typed by hand: refused with its reason, or added once", () => saisieALaMain(index));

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
    ...["carte-0.png", "carte-3.png", "vide.png", "deux.png", "carte-4.png"].map((f) => path.join(dossier, f)),
  );
  await attendre(
    page,
    () => [...document.querySelectorAll("#journal li")].some((li) => /ÇELIK/.test(li.textContent)),
    "les images",
    30_000,
  );
  assert.deepEqual(await lignes(page), [
    ["ÇELIK", "Éloïse", "Image d'un point", "T", "5", "0", "0\u202f%"],
    ["DUBOIS", 'Noé "Nono"', "Image d'une figure", "SC, R", "10", "10", "100\u202f%"],
    ["GARCÍA", "Íñigo", "Pavages", "T, R", "20", "13", "65\u202f%"],
    ["MARTIN", "Zoé", "Image d'une figure", "SA, H", "15", "7", "47\u202f%"],
  ]);
  const journal = await page.$$eval("#journal li", (l) => l.map((x) => `${x.className} ${x.textContent}`));
  assert.deepEqual(journal.sort(), [
    'nouveau Ajouté : DUBOIS Noé "Nono", Image d\'une figure, 10 sur 10.',
    "nouveau Ajouté : GARCÍA Íñigo, Pavages, 13 sur 20.",
    "nouveau Ajouté : MARTIN Zoé, Image d'une figure, 7 sur 15.",
    "nouveau Ajouté : ÇELIK Éloïse, Image d'un point, 0 sur 5.",
    "refuse Aucun code QR lisible dans « vide.png ».",
    "refuse Code refusé (image) : Ce n'est pas un code Velmora : il faut 7 champs séparés par « ; », celui-ci en a 5.",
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
