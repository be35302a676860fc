// Builds vendor/professeur.js, the page's modules and the zxing-wasm reader with its
// WebAssembly inside one classic script, and copies the program's icon beside it.
// Chromium runs neither module scripts nor fetches of a .wasm from a page opened as a
// file, and the installed page is one.
//   node outils/vendor.mjs [OUTPUT_FOLDER]
import { build } from "esbuild";
import { fileURLToPath } from "node:url";
import path from "node:path";
import { copyFileSync } from "node:fs";

const ici = path.dirname(fileURLToPath(import.meta.url));
const racine = path.resolve(ici, "..");
const sortie = path.resolve(process.argv[2] ?? path.join(racine, "vendor"));

await build({
  entryPoints: [path.join(racine, "src/page.js")],
  outfile: path.join(sortie, "professeur.js"),
  bundle: true,
  format: "iife",
  target: ["chrome100", "firefox115", "safari16"],
  loader: { ".wasm": "binary" },
  minify: true,
  legalComments: "eof",
  logLevel: "warning",
  absWorkingDir: racine,
});
// The program's own icon, for the browser tab.
copyFileSync(path.join(racine, "../packaging/velmora.svg"), path.join(sortie, "velmora.svg"));
console.log(`page prête : ${path.relative(process.cwd(), path.join(sortie, "professeur.js")) || "."}`);
