// The page opened as a file in Firefox: the decoder loads from the page's own script
// and reads a photo of two codes; a typed result joins them; nothing is refused by the
// page's security policy.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { paquet } from "../modules.mjs";

const { default: puppeteer } = await paquet("puppeteer-core");

const ici = path.dirname(fileURLToPath(import.meta.url));
const racine = path.resolve(ici, "../../..");
const velmoraShot = process.env.VELMORA_SHOT ?? path.join(racine, "build/bin/velmora-shot");
const index = pathToFileURL(path.join(process.env.PROFESSEUR_PAGE ?? path.resolve(ici, "../.."), "index.html")).href;

let dossier;
let navigateur;

before(async () => {
  dossier = mkdtempSync(path.join(tmpdir(), "velmora-professeur-firefox-"));
  const carte = (fichier, ...cles) =>
    execFileSync(velmoraShot, ["qr", "--size", "1280x720", ...cles.flatMap((c) => ["--set", c]), "--png",
      path.join(dossier, fichier)], { stdio: ["ignore", "ignore", "inherit"],
      env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  carte("a.png", "nom=Ndiaye", "prenom=Maïmouna", "exercise=tiling", "transfos=SA,R", "questions=15", "right=12");
  carte("b.png", "nom=Łukasik", "prenom=Zoë", "exercise=point", "transfos=H", "questions=5", "right=2");
  execFileSync("ffmpeg", ["-v", "error", "-i", path.join(dossier, "a.png"), "-i", path.join(dossier, "b.png"),
    "-filter_complex", "vstack=inputs=2", path.join(dossier, "deux.png")]);
  navigateur = await puppeteer.launch({
    browser: "firefox",
    executablePath: process.env.FIREFOX ?? "/usr/bin/firefox-esr",
    headless: true,
    extraPrefsFirefox: { "intl.locale.requested": "fr-FR" },
  });
});

after(async () => {
  await navigateur?.close();
  if (dossier) rmSync(dossier, { recursive: true, force: true });
});

test("Firefox: a photo of two codes and a typed one, from the page opened as a file", async () => {
  const page = await navigateur.newPage();
  const messages = [];
  page.on("console", (m) => {
    if (m.type() === "error" || m.type() === "warn") messages.push(m.text());
  });
  page.on("pageerror", (e) => messages.push(e.message));
  await page.goto(index);
  await page.waitForSelector("body.prete", { timeout: 10_000 });

  const champ = await page.$("#images-codes");
  await champ.uploadFile(path.join(dossier, "deux.png"));
  await page.waitForFunction(() => document.querySelectorAll("#lignes tr").length === 2, { timeout: 30_000, polling: 200 });
  await page.click("#bloc-saisie summary");
  await page.type("#saisie-nom", "bleu");
  await page.type("#saisie-prenom", "Tom");
  for (const c of ["SA", "SC", "T", "R"]) await page.click(`#saisie input[name="codes"][value="${c}"]`);
  await page.type("#saisie-justes", "7");
  await page.keyboard.press("Enter");
  await page.waitForFunction(() => document.querySelectorAll("#lignes tr").length === 3, { timeout: 5000, polling: 100 });

  const lignes = await page.$$eval("#lignes tr", (trs) => trs.map((tr) => [...tr.cells].map((td) => td.textContent)));
  assert.deepEqual(lignes, [
    ["BLEU", "Tom", "Image d'un point", "SA, SC, T, R", "10", "7", "70\u202f%", "✕"],
    ["ŁUKASIK", "Zoë", "Image d'un point", "H", "5", "2", "40\u202f%", "✕"],
    ["NDIAYE", "Maïmouna", "Pavages", "SA, R", "15", "12", "80\u202f%", "✕"],
  ]);
  assert.deepEqual(messages, []);
  await page.close();
});
