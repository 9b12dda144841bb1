#!/usr/bin/env bash
# A data-set name with a letter beyond ASCII, typed at a real terminal (a tmux pane): the
# same name in the folder, in the index and on the screen.
set -euo pipefail
bin=$1
socket="orvantis-names-$$"
work=$(mktemp -d)
tmux_() { tmux -u -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tmux_ kill-server 2>/dev/null || true
  rm -rf "$work" 2>/dev/null || { sleep 0.5; rm -rf "$work" 2>/dev/null; } || true
}
trap cleanup EXIT

screen() { tmux_ capture-pane -p -t t; }
wait_for() {  # text, seconds
  local deadline=$((SECONDS + $2))
  until screen | grep -qF -- "$1"; do
    if [ $SECONDS -ge $deadline ]; then
      echo "FAIL: '$1' did not appear; the screen was:"; screen; exit 1
    fi
    sleep 0.1
  done
}
fail() { echo "FAIL: $1"; exit 1; }

name=$'M\xc3\x9c1'  # MÜ1 in UTF-8
tmux_ new-session -d -x 100 -y 30 -s t "env -i PATH=/usr/bin:/bin TERM=xterm-256color LANG=C.UTF-8 HOME=$work HISTFILE=/dev/null bash --norc --noprofile"
tmux_ send-keys -t t "cd $work && echo SHELL-WAS-HERE" Enter
wait_for SHELL-WAS-HERE 10
tmux_ send-keys -t t "ORVANTIS_GRAPHICS=blocks $bin/velkori; echo PROGRAM-ENDED" Enter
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
