#!/usr/bin/env bash
# A data-set name with a letter beyond ASCII, typed at a real terminal (a tmux pane): the
# same name in the folder, in the index and on the screen.
set -euo pipefail
bin=$1
source "$(dirname "$0")/tmux_pane.sh"
fail() { echo "FAIL: $1"; exit 1; }

name=$'M\xc3\x9c1'  # MÜ1 in UTF-8
start_pane
tmux_ send-keys -t t "ORVANTIS_GRAPHICS=blocks $bin/velkori; echo PROGRAM-'ENDED'" Enter
# The start screen waits for a key after its animation; keys before then are dropped.
until screen | grep -qF "FILE DIRECTORY"; do
  tmux_ send-keys -t t Enter
  sleep 0.5
  [ $SECONDS -lt 30 ] || fail "the file directory did not appear"
done
tmux_ send-keys -t t "2" Enter
wait_for "(Y OR N)" 5
tmux_ send-keys -t t "Y" Enter
wait_for "NAME OF THE DATA FILE" 5
tmux_ send-keys -t t "$name" Enter
wait_for "POINT # 1" 5
tmux_ send-keys -t t "4" Enter
wait_for "POINT # 2" 5
tmux_ send-keys -t t Enter
wait_for "Press ENTER" 10
tmux_ send-keys -t t Enter
wait_for "SELECTION?" 5
tmux_ send-keys -t t "1" Enter
wait_for "PERMANENT FILES AVAILABLE" 5
screen | grep -qF -- "$name" || { screen; fail "the listed name is not $name on the screen"; }
[ -f "$work/$name" ] || { ls "$work"; fail "no file named $name"; }
[ "$(head -c 6 "$work/FILES")" = "\"$name\"" ] || { od -c "$work/FILES"; fail "FILES does not list $name in UTF-8"; }
tmux_ send-keys -t t "0" Enter
wait_for "SELECTION?" 5
tmux_ send-keys -t t "7" Enter
wait_for PROGRAM-ENDED 10
echo "passed: $name in the folder, in FILES and on the screen"
