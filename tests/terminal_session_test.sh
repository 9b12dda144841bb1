#!/usr/bin/env bash
# Drives the programs at a real terminal (a tmux pane): the title, the main directory, the
# exit, and the terminal given back as it was.
set -euo pipefail
bin=$1
socket="orvantis-test-$$"
work=$(mktemp -d)
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
# The pane's shell may still be going away when the server is killed; the folder goes
# after it, and a late file there must not fail a test that passed.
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

tmux_ new-session -d -x 100 -y 30 -s t "env -i PATH=/usr/bin:/bin TERM=xterm-256color HOME=$work HISTFILE=/dev/null bash --norc --noprofile"
tmux_ send-keys -t t "cd $work && stty -g > before && echo SHELL-WAS-HERE" Enter
wait_for SHELL-WAS-HERE 10
tmux_ send-keys -t t "ORVANTIS_GRAPHICS=blocks $bin/title; stty -g > after; echo PROGRAM-ENDED" Enter
# A key pressed during the animation must not cut it short or reach the main directory.
sleep 0.3
tmux_ send-keys -t t x
wait_for "K A L I M B R O" 10
sleep 1
if screen | grep -qF "MAIN DIRECTORY"; then echo "FAIL: a key typed during the title was taken"; exit 1; fi
tmux_ send-keys -t t Enter
wait_for "MAIN DIRECTORY" 10
wait_for "SELECTION?" 5
tmux_ send-keys -t t "2" Enter
wait_for "IS NOT AVAILABLE" 5
tmux_ send-keys -t t Enter
wait_for "SELECTION?" 5
# Answers typed ahead in one burst are all taken, in order.
tmux_ send-keys -t t "abc" Enter "16" Enter
wait_for PROGRAM-ENDED 10
screen | grep -qF SHELL-WAS-HERE || { echo "FAIL: the shell's screen was not restored"; screen; exit 1; }
cmp -s "$work/before" "$work/after" || { echo "FAIL: terminal settings differ: $(cat "$work/before") / $(cat "$work/after")"; exit 1; }
