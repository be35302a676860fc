#!/usr/bin/env bash
# Nothing stored, anywhere: the real program started as on a bare X server or a
# kiosk (no session bus, no XDG_RUNTIME_DIR, a read-only home folder), used for a
# moment and closed, writes no file, starts no other program and leaves no
# process behind. Every file call is followed with strace.
set -euo pipefail
velmora=$1
source "$(dirname "$0")/ecran.sh"

mkdir "$work/maison" "$work/tmp"
chmod a-w "$work/maison"
avant=$(pgrep -c -x dbus-daemon || true)
env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" XAUTHORITY="${XAUTHORITY:-}" HOME="$work/maison" TMPDIR="$work/tmp" \
  strace -f -qq -o "$work/appels" -e trace=%file,%process "$velmora" & pid=$!
timeout "$delai" xdotool search --sync --onlyvisible --name Velmora > /dev/null || echec "no window"
fenetre=$(xdotool search --onlyvisible --name Velmora | head -1)
# A moment of use: the settings and the about panel by keys.
xdotool windowfocus --sync "$fenetre" key Tab Tab space Tab Return Escape
vivant
# The program itself ends (killing strace would let it run on); strace ends
# with the last process it follows, so one that outlives the program keeps it.
programme=$(xdotool getwindowpid "$fenetre")
kill "$programme"
timeout "$delai" tail --pid="$programme" -f /dev/null || echec "the program did not end"
if ! timeout 5 tail --pid="$pid" -f /dev/null; then
  # What strace still follows, wherever it has gone since.
  restes=$(grep -l "^TracerPid:[[:space:]]*$pid\$" /proc/[0-9]*/status 2> /dev/null \
    | sed 's|/proc/\([0-9]*\)/status|\1|' | xargs -r ps -o pid=,args= -p || true)
  kill $(awk '{print $1}' <<< "$restes") 2> /dev/null || true
  echec "processes left behind: $restes"
fi
wait "$pid" 2> /dev/null || true
pid=

# Programs started: the program itself, nothing else.
lances=$(grep -E 'execve\(' "$work/appels" | grep -v ' = -1 ' | grep -vF "\"$velmora\"" || true)
[ -z "$lances" ] || echec "programs started: $lances"
# Files or folders made, written, renamed or removed (calls that succeeded), away
# from the devices and the process's own view of itself.
ecrits=$(grep -E 'O_(WRONLY|RDWR|CREAT)|^[0-9]+ +(mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|creat|truncate|chmod|fchmodat|chown|fchownat|utimensat)\(' \
  "$work/appels" | grep -v ' = -1 ' | grep -vE '"/(dev|proc|sys)/' || true)
[ -z "$ecrits" ] || echec "files written: $ecrits"
[ -z "$(ls -A "$work/tmp")" ] || echec "files left in TMPDIR: $(ls -A "$work/tmp")"
apres=$(pgrep -c -x dbus-daemon || true)
[ "$apres" -le "$avant" ] || echec "a dbus-daemon left running"
echo "1 passed, 0 failed"
