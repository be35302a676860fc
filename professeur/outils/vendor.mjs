// Builds vendor/professeur.js, the page's modules and the zxing-wasm reader with its
// WebAssembly inside one classic script, and copies the program's icon and the
// reader's licence beside it. Chromium runs neither module scripts nor fetches of a
// .wasm from a page opened as a file, and the installed page is one.
//   node outils/vendor.mjs OUTPUT_FOLDER NODE_MODULES
// The npm packages live in the build tree (NODE_MODULES), never beside the sources.
import { createRequire } from "node:module";
import { fileURLToPath } from "node:url";
import path from "node:path";
import { copyFileSync, mkdirSync } from "node:fs";

const ici = path.dirname(fileURLToPath(import.meta.url));
const racine = path.resolve(ici, "..");
const [sortie, modules] = process.argv.slice(2).map((p) => path.resolve(p));
if (!sortie || !modules) {
  console.error("usage : node outils/vendor.mjs DOSSIER_DE_SORTIE NODE_MODULES");
  process.exit(2);
}
const { build } = createRequire(path.join(modules, "index.js"))("esbuild");

mkdirSync(sortie, { recursive: true });
await build({
  entryPoints: [path.join(racine, "src/page.js")],
  outfile: path.join(sortie, "professeur.js"),
  bundle: true,
  format: "iife",
  target: ["chrome100", "firefox115", "safari16"],
  loader: { ".wasm": "binary" },
  nodePaths: [modules],
  minify: true,
  legalComments: "eof",
  logLevel: "warning",
  absWorkingDir: racine,
});
// The program's own icon, for the browser tab.
copyFileSync(path.join(racine, "../packaging/velmora.svg"), path.join(sortie, "velmora.svg"));
copyFileSync(path.join(modules, "zxing-wasm/LICENSE"), path.join(sortie, "LICENSE-zxing-wasm"));
