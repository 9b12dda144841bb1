#!/usr/bin/env bash
# Drives the programs at a real terminal (a tmux pane): the title, the main directory, the
# exit, and the terminal given back as it was.
set -euo pipefail
bin=$1
source "$(dirname "$0")/tmux_pane.sh"
start_pane
tmux_ send-keys -t t "ORVANTIS_GRAPHICS=blocks $bin/title; stty -g > after; echo PROGRAM-'ENDED'" Enter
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
