// The teacher's page: the camera, the class table, the exports. Every text that came
// from a code goes into the page as textContent, never as markup. What the page
// decides (what a code is worth, what counts, how rows sort, what a typed result
// becomes) is in the modules beside it, which know nothing of the page.
import { prepareZXingModule, readBarcodes } from "zxing-wasm/reader";
import binaireZxing from "zxing-wasm/reader/zxing_reader.wasm";
import { Classe, trier } from "./classe.js";
import { jourLocal, nomDeFichier, versCsv, versPressePapiers } from "./csv.js";
import { barres } from "./graphique.js";
import { texteSaisi } from "./saisie.js";

// The decoder is inside this script: a page opened as a file may fetch nothing.
prepareZXingModule({ overrides: { wasmBinary: binaireZxing } });

const CLE_STOCKAGE = "velmora-professeur.classe";
const CLE_ENTETE = "velmora-professeur.entete";
const CLE_REFUS = "velmora-professeur.refus";
// A card held in front of the camera is read on many frames: it is announced once
// until it has been out of sight this long.
const ABSENCE_AVANT_NOUVELLE_LECTURE_MS = 1500;
const TAILLE_JOURNAL = 8;
const LARGEUR_ANALYSE_MAX = 1280;
// Codes read in one frame at most: a few cards held up side by side.
const CODES_PAR_IMAGE = 8;
const SVG = "http://www.w3.org/2000/svg";

const $ = (id) => document.getElementById(id);
const pourcent = new Intl.NumberFormat("fr-FR", { maximumFractionDigits: 1 });
const dateLongue = new Intl.DateTimeFormat("fr-FR", { dateStyle: "full", timeZone: "UTC" });

function lire(cle, defaut) {
  try {
    return JSON.parse(localStorage.getItem(cle) ?? "null") ?? defaut;
  } catch {
    return defaut;
  }
}

function garder(cle, valeur) {
  try {
    localStorage.setItem(cle, JSON.stringify(valeur));
    return true;
  } catch {
    return false;
  }
}

let classe = Classe.depuisTextes(lire(CLE_STOCKAGE, []));
let tri = { colonne: null, sens: "croissant" };
// The codes refused so far, each until the teacher dismisses it.
const lireRefus = () =>
  lire(CLE_REFUS, []).filter((r) => ["texte", "raison", "origine"].every((c) => typeof r?.[c] === "string"));
let refus = lireRefus();

function enregistrer() {
  if (!garder(CLE_STOCKAGE, classe.textes()))
    annoncer("alerte", "Le navigateur refuse de garder la liste\u202f: téléchargez le CSV avant de fermer la page.");
}

function nombreResultats(n) {
  return n <= 1 ? `${n} résultat` : `${n} résultats`;
}

const decrire = (e) => `${e.nom} ${e.prenom}, ${e.exercice}, ${e.justes} sur ${e.questions}`;

// --- the class's name and date ------------------------------------------------

function entete() {
  return { classe: $("nom-classe").value.trim(), date: $("date-classe").value || jourLocal(new Date()) };
}

function afficherEntete() {
  const { classe: nom, date } = entete();
  const jour = dateLongue.format(new Date(`${date}T00:00:00Z`));
  $("titre-impression").textContent = `${nom ? `Classe ${nom} — ` : ""}${jour} — ${nombreResultats(classe.taille)}`;
}

function chargerEntete() {
  const e = lire(CLE_ENTETE, {});
  $("nom-classe").value = typeof e.classe === "string" ? e.classe : "";
  $("date-classe").value = typeof e.date === "string" && e.date ? e.date : jourLocal(new Date());
}

// --- the table ------------------------------------------------------------------

function cellule(ligne, texte, classeCss) {
  const td = document.createElement("td");
  td.textContent = texte;
  if (classeCss) td.className = classeCss;
  ligne.append(td);
  return td;
}

// The rows in the order the table shows them, which the exports follow too.
const lignesAffichees = () => trier(classe.eleves, tri.colonne, tri.sens);

function afficherTableau(misEnAvant) {
  const corps = $("lignes");
  corps.replaceChildren();
  for (const e of lignesAffichees()) {
    const tr = document.createElement("tr");
    for (const [texte, css] of [[e.nom, "c-nom"], [e.prenom, "c-prenom"]]) {
      const td = cellule(tr, texte, css);
      td.dir = "auto";
      td.title = texte; // the whole name, even where the cell wraps it
    }
    cellule(tr, e.exercice, "c-exercice");
    cellule(tr, e.codes.join(", "), "c-codes");
    cellule(tr, String(e.questions), "nombre c-questions");
    cellule(tr, String(e.justes), "nombre c-justes");
    cellule(tr, `${e.pourcentage}\u202f%`, "nombre c-pourcentage");
    const retirer = document.createElement("button");
    retirer.type = "button";
    retirer.className = "retirer";
    retirer.textContent = "✕";
    retirer.title = "Retirer cette ligne";
    retirer.setAttribute("aria-label", `Retirer ${decrire(e)}`);
    retirer.addEventListener("click", () => retirerLigne(e.id));
    cellule(tr, "", "c-retirer").append(retirer);
    if (e.id === misEnAvant) tr.classList.add("nouvelle");
    corps.append(tr);
  }
  for (const th of document.querySelectorAll("#tableau th[data-colonne]")) {
    const actif = th.dataset.colonne === tri.colonne;
    th.setAttribute("aria-sort", actif ? (tri.sens === "croissant" ? "ascending" : "descending") : "none");
  }
  const n = classe.taille;
  $("vide").hidden = n > 0;
  $("compteur").textContent = nombreResultats(n);
  for (const id of ["bouton-csv", "bouton-copier", "bouton-vider"]) $(id).disabled = n === 0;
  const retiree = classe.derniereRetiree;
  $("retrait").hidden = !retiree;
  if (retiree) $("retrait-texte").textContent = `Retiré de la liste\u202f: ${decrire(retiree)}.`;
  afficherBilan();
  afficherEntete();
}

function trierPar(colonne, sens = tri.colonne === colonne && tri.sens === "croissant" ? "decroissant" : "croissant") {
  tri = { colonne: colonne || null, sens };
  // On a phone the headers are hidden: a list chooses the order there.
  const choix = $("choix-tri");
  choix.value = `${tri.colonne} ${tri.sens}`;
  if (choix.selectedIndex < 0) choix.value = "";
  afficherTableau(null);
}

function retirerLigne(id) {
  const e = classe.retirer(id);
  if (!e) return;
  enregistrer();
  afficherTableau(null);
  annoncer("info", `Retiré\u202f: ${decrire(e)}.`);
  $("bouton-remettre").focus();
}

function remettre() {
  const e = classe.remettre();
  if (!e) return;
  enregistrer();
  afficherTableau(e.id);
  annoncer("nouveau", `Remis\u202f: ${decrire(e)}.`);
  if ($("retrait").hidden) $("lignes").querySelector("tr.nouvelle button")?.focus();
}

// --- the summary ------------------------------------------------------------------

function dessinerGraphique(svg, groupes) {
  const g = barres(groupes);
  svg.setAttribute("viewBox", `0 0 ${g.largeur} ${g.hauteur}`);
  svg.replaceChildren();
  const element = (nom, attributs, texte) => {
    const e = document.createElementNS(SVG, nom);
    for (const [a, v] of Object.entries(attributs)) e.setAttribute(a, String(v));
    if (texte !== undefined) e.textContent = texte;
    svg.append(e);
    return e;
  };
  // The frame of 100 %, so that a short bar reads as short.
  for (const b of g.barres) {
    const milieu = b.y + g.epaisseur / 2;
    element("text", { x: 0, y: milieu, class: "etiquette-barre", "dominant-baseline": "central" }, b.libelle);
    element("rect", { x: g.debutBarres, y: b.y, width: g.finBarres - g.debutBarres, height: g.epaisseur, class: "fond-barre" });
    if (b.lignes > 0) element("rect", { x: g.debutBarres, y: b.y, width: b.longueur, height: g.epaisseur, class: "barre" });
    element("text", { x: g.finBarres + 6, y: milieu, class: "valeur-barre", "dominant-baseline": "central" },
      b.moyenne === null ? "—" : `${pourcent.format(b.moyenne)}\u202f%`);
  }
}

function afficherBilan() {
  const { exercices, transformations } = classe.bilan();
  const remplir = (corps, groupes) => {
    corps.replaceChildren();
    for (const g of groupes) {
      const tr = document.createElement("tr");
      const th = document.createElement("th");
      th.scope = "row";
      th.textContent = g.libelle;
      tr.append(th);
      cellule(tr, String(g.lignes), "nombre");
      cellule(tr, g.moyenne === null ? "—" : `${pourcent.format(g.moyenne)}\u202f%`, "nombre");
      if (g.lignes === 0) tr.classList.add("absent");
      corps.append(tr);
    }
  };
  remplir($("bilan-exercices"), exercices);
  remplir($("bilan-transformations"), transformations);
  dessinerGraphique($("graphique-exercices"), exercices);
  dessinerGraphique($("graphique-transformations"), transformations);
}

// --- refusals -----------------------------------------------------------------------

function afficherRefus() {
  const liste = $("refus");
  liste.replaceChildren();
  for (const r of refus) {
    const li = document.createElement("li");
    const texte = document.createElement("span");
    texte.textContent = `${r.qui ? `Carte de ${r.qui}` : "Code"}${r.origine}\u202f: ${r.raison}`;
    const ecarter = document.createElement("button");
    ecarter.type = "button";
    ecarter.textContent = "Écarter";
    ecarter.setAttribute("aria-label", `Écarter ce refus\u202f: ${texte.textContent}`);
    ecarter.addEventListener("click", () => {
      refus = refus.filter((x) => x !== r);
      garder(CLE_REFUS, refus);
      afficherRefus();
      (liste.querySelector("button") ?? $("bouton-camera")).focus();
    });
    li.append(texte, ecarter);
    liste.append(li);
  }
  $("bloc-refus").hidden = refus.length === 0;
  $("nombre-refus").textContent = `(${refus.length})`;
}

function garderRefus(texte, raison, qui, origine) {
  // The same card refused again is one refusal still.
  if (refus.some((r) => r.texte === texte)) return;
  refus.push({ texte, raison, qui, origine });
  garder(CLE_REFUS, refus);
  afficherRefus();
}

// --- signs ------------------------------------------------------------------------

let audio = null;

function bip(frequences) {
  if (!audio) return;
  let debut = audio.currentTime;
  for (const f of frequences) {
    const osc = audio.createOscillator();
    const volume = audio.createGain();
    osc.frequency.value = f;
    volume.gain.setValueAtTime(0.0001, debut);
    volume.gain.exponentialRampToValueAtTime(0.25, debut + 0.01);
    volume.gain.exponentialRampToValueAtTime(0.0001, debut + 0.12);
    osc.connect(volume).connect(audio.destination);
    osc.start(debut);
    osc.stop(debut + 0.13);
    debut += 0.13;
  }
}

const SONS = { nouveau: [880, 1320], "deja-lu": [660], refuse: [220, 196] };

// `action`: a button that goes with the line in the journal.
function annoncer(genre, texte, action = null) {
  const annonce = $("annonce");
  annonce.textContent = texte;
  annonce.className = `annonce ${genre}`;
  // Restart the flash even when two signs of the same kind follow each other.
  void annonce.offsetWidth;
  annonce.classList.add("eclair");

  const li = document.createElement("li");
  li.className = genre;
  li.append(texte);
  if (action) li.append(" ", action);
  const journal = $("journal");
  journal.prepend(li);
  while (journal.children.length > TAILLE_JOURNAL) journal.lastElementChild.remove();
}

const ORIGINES = { saisie: " (saisie)", image: " (image)" };

function recevoir(texte, origine, { memeSiDejaLu = false } = {}) {
  const r = classe.ajouter(texte, { memeSiDejaLu });
  if (r.etat === "nouveau") {
    enregistrer();
    afficherTableau(r.eleve.id);
    annoncer("nouveau", `Ajouté\u202f: ${decrire(r.eleve)}.`);
  } else if (r.etat === "deja-lu") {
    // Two namesakes with the same result make the same code: the teacher knows.
    const ajouter = document.createElement("button");
    ajouter.type = "button";
    ajouter.className = "ajouter-quand-meme";
    ajouter.textContent = "Ajouter quand même";
    ajouter.setAttribute("aria-label", `Ajouter quand même ${decrire(r.eleve)}`);
    ajouter.addEventListener("click", () => {
      ajouter.disabled = true;
      recevoir(texte, origine, { memeSiDejaLu: true });
    });
    annoncer("deja-lu", `Déjà lu\u202f: ${decrire(r.eleve)}. Compté une seule fois.`, ajouter);
  } else {
    const d = ORIGINES[origine] ?? "";
    annoncer("refuse", `Code refusé${d}\u202f: ${r.qui ? `carte de ${r.qui}. ` : ""}${r.raison}`);
    // What the teacher typed is in front of them: only codes read are kept.
    if (origine !== "saisie") garderRefus(texte, r.raison, r.qui, d);
  }
  bip(SONS[r.etat]);
  return r;
}

// --- camera -------------------------------------------------------------------------

let flux = null;
let lectureEnCours = false;
// Each code in sight, with when it was last seen.
let vus = new Map();
let derniereErreur = null;
// Each start of the camera begins a new chain of frames; a chain from an earlier start
// ends at its next frame instead of running beside the new one.
let tour = 0;

async function demarrerCamera() {
  audio ??= new AudioContext();
  if (audio.state === "suspended") audio.resume();
  if (!navigator.mediaDevices?.getUserMedia) {
    annoncer("alerte", "Ce navigateur n’a pas accès à la caméra. Saisissez les résultats à la main ci-dessous.");
    return;
  }
  // The browser may take a while to ask for the camera: one click opens one stream.
  $("bouton-camera").disabled = true;
  try {
    flux = await navigator.mediaDevices.getUserMedia({
      audio: false,
      video: { facingMode: { ideal: "environment" }, width: { ideal: 1280 }, height: { ideal: 720 } },
    });
  } catch (e) {
    annoncer("alerte", `La caméra n’a pas pu s’ouvrir (${e.name === "NotAllowedError" ? "accès refusé" : e.message || e.name}).`);
    return;
  } finally {
    $("bouton-camera").disabled = false;
  }
  const video = $("video");
  video.srcObject = flux;
  await video.play();
  document.body.classList.add("camera-active");
  $("bouton-camera").textContent = "Arrêter la caméra";
  annoncer("info", "Caméra prête\u202f: présentez les codes.");
  suivante(++tour);
}

function arreterCamera() {
  tour++;
  for (const piste of flux?.getTracks() ?? []) piste.stop();
  flux = null;
  $("video").srcObject = null;
  document.body.classList.remove("camera-active");
  $("bouton-camera").textContent = "Démarrer la caméra";
}

function suivante(t) {
  if (!flux || t !== tour) return;
  const video = $("video");
  if (video.requestVideoFrameCallback) video.requestVideoFrameCallback(() => analyser(t));
  else requestAnimationFrame(() => analyser(t));
}

const toile = document.createElement("canvas");
const contexte = toile.getContext("2d", { willReadFrequently: true });

async function analyser(t) {
  const video = $("video");
  if (!flux || t !== tour) return;
  if (lectureEnCours || video.videoWidth === 0) return suivante(t);
  lectureEnCours = true;
  try {
    const echelle = Math.min(1, LARGEUR_ANALYSE_MAX / video.videoWidth);
    toile.width = Math.round(video.videoWidth * echelle);
    toile.height = Math.round(video.videoHeight * echelle);
    contexte.drawImage(video, 0, 0, toile.width, toile.height);
    const image = contexte.getImageData(0, 0, toile.width, toile.height);
    const resultats = await readBarcodes(image, {
      formats: ["QRCode"],
      tryHarder: true,
      maxNumberOfSymbols: CODES_PAR_IMAGE,
    });
    const maintenant = performance.now();
    for (const texte of new Set(resultats.filter((r) => r.isValid).map((r) => r.text))) {
      const nouveauPassage = !(maintenant - (vus.get(texte) ?? -Infinity) <= ABSENCE_AVANT_NOUVELLE_LECTURE_MS);
      vus.set(texte, maintenant);
      if (nouveauPassage) recevoir(texte, "camera");
    }
    for (const [texte, vu] of vus) if (maintenant - vu > ABSENCE_AVANT_NOUVELLE_LECTURE_MS) vus.delete(texte);
  } catch (e) {
    // Said once: the same failure comes back on every frame.
    const message = `Erreur du lecteur de codes\u202f: ${e.message || e}`;
    if (message !== derniereErreur) annoncer("alerte", message);
    derniereErreur = message;
  } finally {
    lectureEnCours = false;
  }
  suivante(t);
}

// A photo or a screenshot sent by a pupil: every code in it is read.
async function lireImages(fichiers) {
  for (const fichier of fichiers) {
    let resultats = [];
    try {
      resultats = await readBarcodes(fichier, { formats: ["QRCode"], tryHarder: true, maxNumberOfSymbols: 64 });
    } catch {
      // an image the decoder cannot open is said below like an image without a code
    }
    const lus = resultats.filter((r) => r.isValid);
    if (lus.length === 0) {
      const raison = `Aucun code QR lisible dans « ${fichier.name} ».`;
      annoncer("refuse", raison);
      garderRefus(`image:${fichier.name}`, raison, null, ORIGINES.image);
    }
    for (const r of lus) recevoir(r.text, "image");
  }
}

// --- the typed result ---------------------------------------------------------------

function saisir(ev) {
  ev.preventDefault();
  audio ??= new AudioContext();
  const f = $("saisie");
  const donnees = new FormData(f);
  const r = recevoir(
    texteSaisi({
      nom: donnees.get("nom"),
      prenom: donnees.get("prenom"),
      exercice: donnees.get("exercice"),
      codes: donnees.getAll("codes"),
      questions: donnees.get("questions"),
      justes: donnees.get("justes"),
    }),
    "saisie",
  );
  if (r.etat === "nouveau") {
    // The next pupil's names; the exercise and its settings are often the same.
    $("saisie-nom").value = "";
    $("saisie-prenom").value = "";
    $("saisie-justes").value = "";
    $("saisie-nom").focus();
  }
}

// --- exports ------------------------------------------------------------------------

function telechargerCsv() {
  const e = entete();
  const blob = new Blob([versCsv(lignesAffichees(), e)], { type: "text/csv;charset=utf-8" });
  const lien = document.createElement("a");
  lien.href = URL.createObjectURL(blob);
  lien.download = nomDeFichier(e.classe, e.date);
  document.body.append(lien);
  lien.click();
  lien.remove();
  setTimeout(() => URL.revokeObjectURL(lien.href), 60_000);
  annoncer("info", `Fichier ${lien.download} enregistré dans les téléchargements.`);
}

async function copier() {
  try {
    await navigator.clipboard.writeText(versPressePapiers(lignesAffichees(), entete()));
    annoncer("info", "Tableau copié\u202f: collez-le dans un tableur.");
  } catch {
    annoncer("alerte", "Le navigateur n’a pas permis la copie\u202f: téléchargez le CSV.");
  }
}

function demanderVider() {
  const n = classe.taille;
  $("texte-vider").textContent =
    n === 1 ? "Le résultat de la liste sera effacé de cet appareil." : `Les ${n} résultats de la liste seront effacés de cet appareil.`;
  // Escape leaves returnValue as it was in some browsers: a former "vider" must not stay.
  $("confirmation").returnValue = "";
  $("confirmation").showModal();
}

function finConfirmation() {
  if ($("confirmation").returnValue !== "vider") return;
  classe.vider();
  vus = new Map();
  refus = [];
  garder(CLE_REFUS, refus);
  enregistrer();
  afficherRefus();
  afficherTableau(null);
  $("journal").replaceChildren();
  annoncer("info", "La liste est vide.");
}

// --- wiring -------------------------------------------------------------------------

$("bouton-camera").addEventListener("click", () => (flux ? arreterCamera() : demarrerCamera()));
$("saisie").addEventListener("submit", saisir);
$("images-codes").addEventListener("change", async (ev) => {
  audio ??= new AudioContext();
  await lireImages([...ev.target.files]);
  ev.target.value = "";
});
for (const th of document.querySelectorAll("#tableau th[data-colonne]"))
  th.querySelector("button").addEventListener("click", () => trierPar(th.dataset.colonne));
$("choix-tri").addEventListener("change", (ev) => trierPar(...ev.target.value.split(" ")));
$("bouton-remettre").addEventListener("click", remettre);
for (const id of ["nom-classe", "date-classe"])
  $(id).addEventListener("input", () => {
    garder(CLE_ENTETE, entete());
    afficherEntete();
  });
$("bouton-csv").addEventListener("click", telechargerCsv);
$("bouton-copier").addEventListener("click", copier);
$("bouton-imprimer").addEventListener("click", () => window.print());
$("bouton-vider").addEventListener("click", demanderVider);
$("confirmation").addEventListener("close", finConfirmation);
window.addEventListener("storage", (ev) => {
  // Another tab of this page changed the list: show the same class.
  if (ev.key === CLE_STOCKAGE) classe = Classe.depuisTextes(lire(CLE_STOCKAGE, []));
  else if (ev.key === CLE_REFUS) refus = lireRefus();
  else if (ev.key === CLE_ENTETE) chargerEntete();
  else return;
  afficherRefus();
  afficherTableau(null);
});

chargerEntete();
afficherRefus();
afficherTableau(null);
document.body.classList.add("prete");
