// The teacher's page: the camera, the class table, the exports. Every text that came
// from a code goes into the page as textContent, never as markup.
import { prepareZXingModule, readBarcodes } from "zxing-wasm/reader";
import binaireZxing from "zxing-wasm/reader/zxing_reader.wasm";
import { Classe } from "./classe.js";
import { nomDeFichier, versCsv, versPressePapiers } from "./csv.js";

// The decoder is inside this script: a page opened as a file may fetch nothing.
prepareZXingModule({ overrides: { wasmBinary: binaireZxing } });

const CLE_STOCKAGE = "velmora-professeur.classe";
// A card held in front of the camera is read on many frames: it is announced once
// until it has been out of sight this long.
const ABSENCE_AVANT_NOUVELLE_LECTURE_MS = 1500;
const TAILLE_JOURNAL = 8;
const LARGEUR_ANALYSE_MAX = 1280;

const $ = (id) => document.getElementById(id);
const pourcent = new Intl.NumberFormat("fr-FR", { maximumFractionDigits: 1 });

function chargerClasse() {
  try {
    return Classe.depuisTextes(JSON.parse(localStorage.getItem(CLE_STOCKAGE) ?? "[]"));
  } catch {
    return new Classe();
  }
}

const classe = chargerClasse();

function enregistrer() {
  try {
    localStorage.setItem(CLE_STOCKAGE, JSON.stringify(classe.textes()));
  } catch {
    annoncer("alerte", "Le navigateur refuse de garder la liste : téléchargez le CSV avant de fermer la page.");
  }
}

function nombreEleves(n) {
  return n <= 1 ? `${n} élève` : `${n} élèves`;
}

function cellule(ligne, texte, classeCss) {
  const td = document.createElement("td");
  td.textContent = texte;
  if (classeCss) td.className = classeCss;
  ligne.append(td);
  return td;
}

function afficherTableau(texteMisEnAvant) {
  const corps = $("lignes");
  corps.replaceChildren();
  for (const e of classe.eleves) {
    const tr = document.createElement("tr");
    cellule(tr, e.nom, "c-nom").dir = "auto";
    cellule(tr, e.prenom, "c-prenom").dir = "auto";
    cellule(tr, e.exercice, "c-exercice");
    cellule(tr, e.codes.join(", "), "c-codes");
    cellule(tr, String(e.questions), "nombre c-questions");
    cellule(tr, String(e.justes), "nombre c-justes");
    cellule(tr, `${e.pourcentage}\u202f%`, "nombre c-pourcentage");
    if (e.texte === texteMisEnAvant) tr.classList.add("nouvelle");
    corps.append(tr);
  }
  const n = classe.taille;
  $("vide").hidden = n > 0;
  $("compteur").textContent = nombreEleves(new Set(classe.eleves.map((e) => e.nom + "\0" + e.prenom)).size);
  for (const id of ["bouton-csv", "bouton-copier", "bouton-vider"]) $(id).disabled = n === 0;
  afficherBilan();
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
      cellule(tr, String(g.eleves), "nombre");
      cellule(tr, g.moyenne === null ? "—" : `${pourcent.format(g.moyenne)}\u202f%`, "nombre");
      if (g.codes === 0) tr.classList.add("absent");
      corps.append(tr);
    }
  };
  remplir($("bilan-exercices"), exercices);
  remplir($("bilan-transformations"), transformations);
}

// --- signs -------------------------------------------------------------------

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

function annoncer(genre, texte) {
  const annonce = $("annonce");
  annonce.textContent = texte;
  annonce.className = `annonce ${genre}`;
  // Restart the flash even when two signs of the same kind follow each other.
  void annonce.offsetWidth;
  annonce.classList.add("eclair");

  const li = document.createElement("li");
  li.className = genre;
  li.textContent = texte;
  const journal = $("journal");
  journal.prepend(li);
  while (journal.children.length > TAILLE_JOURNAL) journal.lastElementChild.remove();
}

function recevoir(texte, origine) {
  const r = classe.ajouter(texte);
  if (r.etat === "nouveau") {
    const e = r.eleve;
    enregistrer();
    afficherTableau(texte);
    annoncer("nouveau", `Ajouté : ${e.nom} ${e.prenom}, ${e.exercice}, ${e.justes} sur ${e.questions}.`);
  } else if (r.etat === "deja-lu") {
    const e = r.eleve;
    annoncer("deja-lu", `Déjà lu : ${e.nom} ${e.prenom}, ${e.exercice}. Compté une seule fois.`);
  } else {
    const d = { saisie: " (texte collé)", image: " (image)" }[origine] ?? "";
    annoncer("refuse", `Code refusé${d} : ${r.raison}`);
  }
  bip(SONS[r.etat]);
  return r;
}

// --- camera --------------------------------------------------------------------

let flux = null;
let lectureEnCours = false;
let dernier = { texte: null, vu: 0 };
let derniereErreur = null;
// Each start of the camera begins a new chain of frames; a chain from an earlier start
// ends at its next frame instead of running beside the new one.
let tour = 0;

async function demarrerCamera() {
  audio ??= new AudioContext();
  if (audio.state === "suspended") audio.resume();
  if (!navigator.mediaDevices?.getUserMedia) {
    annoncer("refuse", "Ce navigateur n'a pas accès à la caméra. Collez le texte des codes ci-dessous.");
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
    annoncer("refuse", `La caméra n'a pas pu s'ouvrir (${e.name === "NotAllowedError" ? "accès refusé" : e.message || e.name}).`);
    return;
  } finally {
    $("bouton-camera").disabled = false;
  }
  const video = $("video");
  video.srcObject = flux;
  await video.play();
  document.body.classList.add("camera-active");
  $("bouton-camera").textContent = "Arrêter la caméra";
  annoncer("info", "Caméra prête : présentez les codes un par un.");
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
    const resultats = await readBarcodes(image, { formats: ["QRCode"], tryHarder: true, maxNumberOfSymbols: 1 });
    const lu = resultats.find((r) => r.isValid);
    const maintenant = performance.now();
    if (lu) {
      const nouveauPassage =
        lu.text !== dernier.texte || maintenant - dernier.vu > ABSENCE_AVANT_NOUVELLE_LECTURE_MS;
      dernier = { texte: lu.text, vu: maintenant };
      if (nouveauPassage) recevoir(lu.text, "camera");
    }
  } catch (e) {
    // Said once: the same failure comes back on every frame.
    const message = `Erreur du lecteur de codes : ${e.message || e}`;
    if (message !== derniereErreur) annoncer("refuse", message);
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
    if (lus.length === 0) annoncer("refuse", `Aucun code QR lisible dans « ${fichier.name} ».`);
    for (const r of lus) recevoir(r.text, "image");
  }
}

// --- exports -------------------------------------------------------------------

function telechargerCsv() {
  const blob = new Blob([versCsv(classe.eleves)], { type: "text/csv;charset=utf-8" });
  const lien = document.createElement("a");
  lien.href = URL.createObjectURL(blob);
  lien.download = nomDeFichier(new Date());
  document.body.append(lien);
  lien.click();
  lien.remove();
  setTimeout(() => URL.revokeObjectURL(lien.href), 60_000);
  annoncer("info", `Fichier ${lien.download} enregistré dans les téléchargements.`);
}

async function copier() {
  try {
    await navigator.clipboard.writeText(versPressePapiers(classe.eleves));
    annoncer("info", "Tableau copié : collez-le dans un tableur.");
  } catch {
    annoncer("refuse", "Le navigateur n'a pas permis la copie : téléchargez le CSV.");
  }
}

function demanderVider() {
  $("nombre-a-vider").textContent = `${classe.taille} code${classe.taille > 1 ? "s" : ""}`;
  // Escape leaves returnValue as it was in some browsers: a former "vider" must not stay.
  $("confirmation").returnValue = "";
  $("confirmation").showModal();
}

function finConfirmation() {
  if ($("confirmation").returnValue !== "vider") return;
  classe.vider();
  dernier = { texte: null, vu: 0 };
  enregistrer();
  afficherTableau(null);
  $("journal").replaceChildren();
  annoncer("info", "La liste est vide.");
}

// --- wiring ----------------------------------------------------------------------

$("bouton-camera").addEventListener("click", () => (flux ? arreterCamera() : demarrerCamera()));
$("saisie").addEventListener("submit", (ev) => {
  ev.preventDefault();
  audio ??= new AudioContext();
  const champ = $("texte-code");
  // A pasted line may carry the line break of the app it came from; names never end in one.
  const texte = champ.value.replace(/[\r\n]+$/, "");
  if (texte === "") return;
  if (recevoir(texte, "saisie").etat !== "refuse") champ.value = "";
  champ.focus();
});
$("images-codes").addEventListener("change", async (ev) => {
  audio ??= new AudioContext();
  await lireImages([...ev.target.files]);
  ev.target.value = "";
});
$("bouton-csv").addEventListener("click", telechargerCsv);
$("bouton-copier").addEventListener("click", copier);
$("bouton-vider").addEventListener("click", demanderVider);
$("confirmation").addEventListener("close", finConfirmation);
window.addEventListener("storage", (ev) => {
  // Another tab of this page changed the list: show the same class.
  if (ev.key !== CLE_STOCKAGE) return;
  const autre = chargerClasse();
  classe.vider();
  for (const t of autre.textes()) classe.ajouter(t);
  afficherTableau(null);
});

afficherTableau(null);
document.body.classList.add("prete");
