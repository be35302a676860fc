#!/bin/sh
# Opens the teacher's page, installed beside the program, in the desktop's browser.
page="$(dirname "$(readlink -f "$0")")/../share/velmora/professeur/index.html"
if command -v xdg-open > /dev/null; then
  exec xdg-open "$page"
fi
exec sensible-browser "$page"
