#!/usr/bin/env bash
# The teacher's page: its npm packages (pinned by package-lock.json), its built script
# and its tests.
#   run.sh preparer FOLDER           the page, ready to open, in FOLDER
#   run.sh unit                      the unit tests (node's test runner)
#   run.sh e2e FOLDER VELMORA_SHOT   the end-to-end test of the page in FOLDER
set -euo pipefail
ici=$(cd "$(dirname "$0")/.." && pwd)
# Paths given from where the script was called.
for n in 2 3; do [ -n "${!n:-}" ] && set -- "${@:1:n-1}" "$(realpath -m "${!n}")" "${@:n+1}"; done
[ -z "${PROFESSEUR_CAPTURES:-}" ] || export PROFESSEUR_CAPTURES=$(realpath -m "$PROFESSEUR_CAPTURES")
cd "$ici"

installer() {
  # npm ci only when the lock file changed since the last install.
  if ! cmp -s package-lock.json node_modules/.velmora-lock 2>/dev/null; then
    PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json node_modules/.velmora-lock
  fi
}

case "${1:-}" in
  preparer)
    sortie=$2
    installer
    mkdir -p "$sortie/vendor"
    cp index.html style.css "$sortie/"
    node outils/vendor.mjs "$sortie/vendor" > /dev/null
    cp node_modules/zxing-wasm/LICENSE "$sortie/vendor/LICENSE-zxing-wasm"
    ;;
  unit)
    node --test tests/unit/
    ;;
  e2e)
    installer
    PROFESSEUR_PAGE=$2 VELMORA_SHOT=$3 node --test --test-concurrency=1 --test-timeout=300000 tests/e2e/
    ;;
  *)
    echo "usage: $0 preparer FOLDER | unit | e2e FOLDER VELMORA_SHOT" >&2
    exit 2
    ;;
esac
