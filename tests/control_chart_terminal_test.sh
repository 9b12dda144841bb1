#!/usr/bin/env bash
# The attribute control charts at a real terminal (a tmux pane): the defect counts of an
# example data set as a c chart with its standard, the plotter, the summary report, no
# subgroup removed, the exit, and the terminal given back as it was.
set -euo pipefail
bin=$1
source "$(dirname "$0")/tmux_pane.sh"
start_pane
tmux_ send-keys -t t "$bin/orvantis examples >/dev/null && echo EXAMPLES-HERE" Enter
wait_for EXAMPLES-HERE 10
tmux_ send-keys -t t "ORVANTIS_GRAPHICS=blocks ORVANTIS_COM1= $bin/yorvane; stty -g > after; echo PROGRAM-'ENDED'" Enter
wait_for "A T T R I B U T E S" 10
tmux_ send-keys -t t Enter
wait_for "FILE DIRECTORY" 10
tmux_ send-keys -t t "3" Enter
wait_for "DEFECTS" 10
tmux_ send-keys -t t "DEFECTS" Enter
wait_for "ATTRIBUTE DIRECTORY" 10
tmux_ send-keys -t t "4" Enter
wait_for "C CHART" 10
tmux_ send-keys -t t "1" Enter
wait_for "Enter the Average Defect Counts?" 10
tmux_ send-keys -t t "6" Enter
wait_for "C - C H A R T" 10
wait_for "s u b g r o u p   n u m b e r" 5
tmux_ send-keys -t t P
wait_for "plots/plot-0001.hpgl" 10
tmux_ send-keys -t t Enter
wait_for "SUMMARY REPORT" 10
wait_for "UPPER LIMIT :  13.34" 5
tmux_ send-keys -t t Enter
wait_for "DO YOU WISH TO REMOVE A SUBGROUP(S) - (Y 0R N)?" 10
tmux_ send-keys -t t "N" Enter
wait_for "ATTRIBUTE DIRECTORY" 10
tmux_ send-keys -t t "8" Enter
wait_for PROGRAM-ENDED 10
[ -s "$work/plots/plot-0001.hpgl" ] || { echo "FAIL: no drawing in plots/"; exit 1; }
screen | grep -qF SHELL-WAS-HERE || { echo "FAIL: the shell's screen was not restored"; screen; exit 1; }
cmp -s "$work/before" "$work/after" || { echo "FAIL: terminal settings differ"; exit 1; }
