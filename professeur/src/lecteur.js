// Reads the text of a pupil's QR code: "6;NOM;Prénom;exercice;codes;questions;justes".
// Pure and strict: anything the pupil's program cannot have written is refused with a
// reason the teacher can read, so a foreign code never becomes a row of the class.

export const EXERCICES = Object.freeze(["Image d'un point", "Image d'une figure", "Pavages"]);
export const TRANSFORMATIONS = Object.freeze(["SA", "SC", "T", "R", "H"]);
export const NOMBRES_QUESTIONS = Object.freeze([5, 10, 15, 20]);

// The pupil's program keeps 2 to 40 characters in a name, counted as a reader sees
// them: a letter with its accents, an emoji with its skin tone or a flag is one.
export const LONGUEUR_MIN_NOM = 2;
export const LONGUEUR_MAX_NOM = 40;
const NOMBRE_DE_CHAMPS = 7;

// Line breaks and other control characters never get into a name on the card, nor
// the marks that reverse text (the card would show a name its code does not hold).
const CONTROLE = /[\p{Cc}\u2028\u2029]/u;
const DIRECTION = /[\u202A-\u202E\u2066-\u2069]/u;
// What a reader sees: a name of spaces, invisible characters or lone accents shows blank.
const VISIBLE = /[\p{L}\p{N}\p{P}\p{S}]/u;
const ENTIER = /^(0|[1-9][0-9]*)$/;

const caracteres = new Intl.Segmenter("fr", { granularity: "grapheme" });

/** The characters a reader sees in the text. */
export function longueurNom(texte) {
  let n = 0;
  for (const _ of caracteres.segment(texte)) n++;
  return n;
}

// `qui`: the names on the card, when they could be read.
function refus(raison, qui = null) {
  return { ok: false, raison, qui };
}

export function erreurNom(texte, quoi) {
  const longueur = longueurNom(texte);
  if (longueur === 0) return `${quoi} est vide.`;
  if (CONTROLE.test(texte)) return `${quoi} contient un caractère de contrôle.`;
  if (DIRECTION.test(texte)) return `${quoi} contient un caractère qui renverse le sens du texte.`;
  if (!VISIBLE.test(texte)) return `${quoi} ne contient aucune lettre visible.`;
  if (longueur < LONGUEUR_MIN_NOM)
    return `${quoi} « ${texte} » est trop court\u202f: il faut au moins ${LONGUEUR_MIN_NOM} caractères.`;
  if (longueur > LONGUEUR_MAX_NOM)
    return `${quoi} est trop long\u202f: ${LONGUEUR_MAX_NOM} caractères au plus.`;
  return null;
}

function erreurCodes(texte) {
  if (texte === "") return "Aucune transformation n’est indiquée.";
  const codes = texte.split(",");
  const vus = new Set();
  for (const code of codes) {
    if (!TRANSFORMATIONS.includes(code))
      return `Transformation inconnue\u202f: « ${code} » (SA, SC, T, R ou H).`;
    if (vus.has(code)) return `La transformation ${code} est indiquée deux fois.`;
    vus.add(code);
  }
  return null;
}

/**
 * @param {string} texte the decoded text of the code
 * @returns {{ok: true, eleve: object} | {ok: false, raison: string, qui: string | null}}
 */
export function lirePayload(texte) {
  if (typeof texte !== "string" || texte === "") return refus("Le code est vide.");
  const champs = texte.split(";");
  if (champs.length !== NOMBRE_DE_CHAMPS)
    return refus(
      `Ce n’est pas un code Velmora\u202f: il faut ${NOMBRE_DE_CHAMPS} champs séparés par « ; », ` +
        `celui-ci en a ${champs.length}.`,
    );
  const [version, nom, prenom, exercice, codes, questions, justes] = champs;
  if (version !== "6") return refus("Ce n’est pas un code Velmora\u202f: il ne commence pas par « 6; ».");

  const probleme = erreurNom(nom, "Le nom") ?? erreurNom(prenom, "Le prénom");
  if (probleme) return refus(probleme);
  const qui = `${nom} ${prenom}`;
  if (!EXERCICES.includes(exercice)) return refus(`Exercice inconnu\u202f: « ${exercice} ».`, qui);
  const problemeCodes = erreurCodes(codes);
  if (problemeCodes) return refus(problemeCodes, qui);

  const nbQuestions = ENTIER.test(questions) ? Number(questions) : NaN;
  if (!NOMBRES_QUESTIONS.includes(nbQuestions))
    return refus(`Nombre de questions impossible\u202f: « ${questions} » (5, 10, 15 ou 20).`, qui);
  const nbJustes = ENTIER.test(justes) ? Number(justes) : NaN;
  if (!(nbJustes >= 0 && nbJustes <= nbQuestions))
    return refus(`Nombre de réponses justes impossible\u202f: « ${justes} » (de 0 à ${nbQuestions}).`, qui);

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
