#!/usr/bin/env bash
# The orvantis command at a real terminal (a tmux pane): a program of the family killed
# with SIGKILL, which it cannot catch, still leaves the shell a sane terminal, given back
# by the launcher.
set -euo pipefail
bin=$1
socket="orvantis-launcher-test-$$"
work=$(mktemp -d)
tmux_() { tmux -L "$socket" -f /dev/null "$@"; }
cleanup() {
  tmux_ kill-server 2>/dev/null || true
  rm -rf "$work" 2>/dev/null || { sleep 0.5; rm -rf "$work" 2>/dev/null; } || true
}
trap cleanup EXIT

screen() { tmux_ capture-pane -p -t t; }
pane() { tmux_ display-message -p -t t "$1"; }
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
tmux_ send-keys -t t "cd $work && $bin/orvantis examples >/dev/null && stty -g > before && echo SHELL-WAS-HERE" Enter
wait_for SHELL-WAS-HERE 10
tmux_ send-keys -t t "ORVANTIS_GRAPHICS=blocks $bin/orvantis; echo LAUNCHER-ENDED-\$?; stty -g > after" Enter
wait_for "K A L I M B R O" 10
tmux_ send-keys -t t Enter
wait_for "SELECTION?" 10
[ "$(pane '#{alternate_on} #{cursor_flag}')" = "1 1" ] || { echo "FAIL: the menu is not on the alternate screen with its cursor"; exit 1; }

shell=$(pane '#{pane_pid}')
launcher=$(pgrep -P "$shell" -x orvantis) || { echo "FAIL: no orvantis under the shell"; exit 1; }
program=$(pgrep -P "$launcher") || { echo "FAIL: the launcher has no child"; exit 1; }
# Raw mode, hidden cursor and no wrap while the program draws: what SIGKILL leaves behind.
tmux_ send-keys -t t "1" Enter
sleep 0.5
kill -9 "$program"
wait_for LAUNCHER-ENDED-137 10
sleep 0.3
screen | grep -qF SHELL-WAS-HERE || { echo "FAIL: the shell's screen is not back"; screen; exit 1; }
screen | grep -qF "orvantis: the programs ended by signal 9" || { echo "FAIL: no word of the signal"; screen; exit 1; }
[ "$(pane '#{alternate_on}')" = 0 ] || { echo "FAIL: still on the alternate screen"; exit 1; }
[ "$(pane '#{cursor_flag}')" = 1 ] || { echo "FAIL: the cursor is hidden"; exit 1; }
[ "$(pane '#{wrap_flag}')" = 1 ] || { echo "FAIL: line wrap is off"; exit 1; }
cmp -s "$work/before" "$work/after" || { echo "FAIL: terminal settings differ: $(cat "$work/before") / $(cat "$work/after")"; exit 1; }
# The shell takes typed lines again, echoed as typed.
tmux_ send-keys -t t "echo TYPED-AND-SHOWN" Enter
wait_for "TYPED-AND-SHOWN" 5
echo PASS
