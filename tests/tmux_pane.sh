# Shared by the tests at a real terminal (sourced): a tmux server of the test's own, a
# pane running a bare shell in a scratch folder, and looking at what the pane shows.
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
# A marker the pane's shell prints when a program has ended is quoted in the command typed
# (echo DONE-'MARK'), so that the command line itself, shown again when the program gives
# the screen back, does not end the wait before the commands after the program have run.
wait_for() {  # text, seconds
  local deadline=$((SECONDS + $2))
  until screen | grep -qF -- "$1"; do
    if [ $SECONDS -ge $deadline ]; then
      echo "FAIL: '$1' did not appear; the screen was:"; screen; exit 1
    fi
    sleep 0.1
  done
}

# A 100 x 30 pane with a bare shell in $work; the terminal's settings are kept in
# $work/before, and SHELL-WAS-HERE stays on the shell's screen.
start_pane() {
  tmux_ new-session -d -x 100 -y 30 -s t "env -i PATH=/usr/bin:/bin TERM=xterm-256color HOME=$work HISTFILE=/dev/null bash --norc --noprofile"
  tmux_ send-keys -t t "cd $work && stty -g > before && echo SHELL-WAS-HERE" Enter
  wait_for SHELL-WAS-HERE 10
}
