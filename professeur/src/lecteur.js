// Reads the text of a pupil's QR code: "6;NOM;Prénom;exercice;codes;questions;justes".
// Pure and strict: anything the pupil's program cannot have written is refused with a
// reason the teacher can read, so a foreign code never becomes a row of the class.

export const EXERCICES = Object.freeze(["Image d'un point", "Image d'une figure", "Pavages"]);
export const TRANSFORMATIONS = Object.freeze(["SA", "SC", "T", "R", "H"]);
export const NOMBRES_QUESTIONS = Object.freeze([5, 10, 15, 20]);

// The pupil's program counts names in code points and keeps 3 to 40 of them.
const LONGUEUR_MIN_NOM = 3;
const LONGUEUR_MAX_NOM = 40;
const NOMBRE_DE_CHAMPS = 7;

// Line breaks and other control characters never get into a name on the card.
const CONTROLE = /[\p{Cc}\u2028\u2029]/u;
const ENTIER = /^(0|[1-9][0-9]*)$/;

function refus(raison) {
  return { ok: false, raison };
}

function erreurNom(texte, quoi) {
  const longueur = [...texte].length;
  if (longueur === 0) return `${quoi} est vide.`;
  if (longueur < LONGUEUR_MIN_NOM)
    return `${quoi} « ${texte} » est trop court : il faut au moins ${LONGUEUR_MIN_NOM} caractères.`;
  if (longueur > LONGUEUR_MAX_NOM)
    return `${quoi} est trop long : ${LONGUEUR_MAX_NOM} caractères au plus.`;
  if (CONTROLE.test(texte)) return `${quoi} contient un caractère de contrôle.`;
  return null;
}

function erreurCodes(texte) {
  if (texte === "") return "Aucune transformation n'est indiquée.";
  const codes = texte.split(",");
  const vus = new Set();
  for (const code of codes) {
    if (!TRANSFORMATIONS.includes(code))
      return `Transformation inconnue : « ${code} » (SA, SC, T, R ou H).`;
    if (vus.has(code)) return `La transformation ${code} est indiquée deux fois.`;
    vus.add(code);
  }
  return null;
}

/**
 * @param {string} texte the decoded text of the code
 * @returns {{ok: true, eleve: object} | {ok: false, raison: string}}
 */
export function lirePayload(texte) {
  if (typeof texte !== "string" || texte === "") return refus("Le code est vide.");
  const champs = texte.split(";");
  if (champs.length !== NOMBRE_DE_CHAMPS)
    return refus(
      `Ce n'est pas un code Velmora : il faut ${NOMBRE_DE_CHAMPS} champs séparés par « ; », ` +
        `celui-ci en a ${champs.length}.`,
    );
  const [version, nom, prenom, exercice, codes, questions, justes] = champs;
  if (version !== "6") return refus("Ce n'est pas un code Velmora : il ne commence pas par « 6; ».");

  const probleme = erreurNom(nom, "Le nom") ?? erreurNom(prenom, "Le prénom");
  if (probleme) return refus(probleme);
  if (!EXERCICES.includes(exercice)) return refus(`Exercice inconnu : « ${exercice} ».`);
  const problemeCodes = erreurCodes(codes);
  if (problemeCodes) return refus(problemeCodes);

  const nbQuestions = ENTIER.test(questions) ? Number(questions) : NaN;
  if (!NOMBRES_QUESTIONS.includes(nbQuestions))
    return refus(`Nombre de questions impossible : « ${questions} » (5, 10, 15 ou 20).`);
  const nbJustes = ENTIER.test(justes) ? Number(justes) : NaN;
  if (!(nbJustes >= 0 && nbJustes <= nbQuestions))
    return refus(`Nombre de réponses justes impossible : « ${justes} » (de 0 à ${nbQuestions}).`);

  return {
    ok: true,
    eleve: {
      texte,
      nom,
      prenom,
      exercice,
      codes: codes.split(","),
      questions: nbQuestions,
      justes: nbJustes,
      pourcentage: Math.round((100 * nbJustes) / nbQuestions),
    },
  };
}
