#!/usr/bin/env bash
# The probability plots at a real terminal (a tmux pane): the life test of an example data
# set as a Weibull plot, the plotter, the estimates, the fitted line, the exit, and the
# terminal given back as it was.
set -euo pipefail
bin=$1
source "$(dirname "$0")/tmux_pane.sh"
start_pane
tmux_ send-keys -t t "$bin/orvantis examples >/dev/null && echo EXAMPLES-HERE" Enter
wait_for EXAMPLES-HERE 10
tmux_ send-keys -t t "ORVANTIS_GRAPHICS=blocks ORVANTIS_COM1= $bin/peludra; stty -g > after; echo PROGRAM-'ENDED'" Enter
wait_for "P R O B A B I L I T Y" 10
tmux_ send-keys -t t Enter
wait_for "FILE DIRECTORY" 10
tmux_ send-keys -t t "3" Enter
wait_for "ENTER DATA FILE - 0 TO EXIT?" 10
tmux_ send-keys -t t "LIFETEST" Enter
wait_for "PROBABILITY PLOT DIRECTORY" 10
tmux_ send-keys -t t "3" Enter
wait_for "WEIBULL DIRECTORY" 10
tmux_ send-keys -t t "1" Enter
wait_for "W E I B U L L   P L O T" 10
wait_for "l n   x" 5
tmux_ send-keys -t t P
wait_for "plots/plot-0001.hpgl" 10
tmux_ send-keys -t t Enter
wait_for "PARAMETER ESTIMATES" 10
wait_for "1040.2520" 5
tmux_ send-keys -t t Enter
wait_for "DO YOU WANT A LINE DRAWN FROM THE ESTIMATED PARAMETERS (Y OR N)?" 10
tmux_ send-keys -t t "Y" Enter
wait_for "W E I B U L L   P L O T" 10
tmux_ send-keys -t t Enter
wait_for "WEIBULL DIRECTORY" 10
tmux_ send-keys -t t "5" Enter
wait_for "PROBABILITY PLOT DIRECTORY" 10
tmux_ send-keys -t t "7" Enter
wait_for PROGRAM-ENDED 10
[ -s "$work/plots/plot-0001.hpgl" ] || { echo "FAIL: no drawing in plots/"; exit 1; }
screen | grep -qF SHELL-WAS-HERE || { echo "FAIL: the shell's screen was not restored"; screen; exit 1; }
cmp -s "$work/before" "$work/after" || { echo "FAIL: terminal settings differ"; exit 1; }
