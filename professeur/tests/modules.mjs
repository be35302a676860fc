// The npm packages the tests use, from the build tree where CMake installs them
// (PROFESSEUR_MODULES), or from a node_modules beside the page's sources.
import { createRequire } from "node:module";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const ici = path.dirname(fileURLToPath(import.meta.url));
export const modules = path.resolve(process.env.PROFESSEUR_MODULES ?? path.join(ici, "../node_modules"));
const exiger = createRequire(path.join(modules, "index.js"));

/** The path of a file inside a package, e.g. "axe-core/axe.min.js". */
export const fichierDuPaquet = (chemin) => exiger.resolve(chemin);

export async function paquet(nom) {
  return import(pathToFileURL(exiger.resolve(nom)).href);
}
