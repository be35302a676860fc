// A result typed by the teacher, tidied into the code the pupil's program would have
// written, which then goes through the same strict reader as a scanned code.
import { TRANSFORMATIONS } from "./lecteur.js";

// What a keyboard or a phone puts in a name that the pupil's program would not:
// spaces at either end, the typographic apostrophe, accents typed as two characters.
export function rangerNom(texte) {
  return String(texte ?? "")
    .normalize("NFC")
    .replace(/[\u2019\u02BC]/g, "'")
    .trim();
}

/**
 * @param {{nom, prenom, exercice, codes: string[], questions, justes}} saisie
 * @returns {string} the code's text: "6;NOM;Prénom;exercice;codes;questions;justes"
 */
export function texteSaisi({ nom, prenom, exercice, codes, questions, justes }) {
  return [
    "6",
    rangerNom(nom).toUpperCase(),
    rangerNom(prenom),
    exercice,
    // In the program's order, whatever order they were ticked in.
    TRANSFORMATIONS.filter((c) => codes.includes(c)).join(","),
    String(questions).trim(),
    String(justes).trim(),
  ].join(";");
}
