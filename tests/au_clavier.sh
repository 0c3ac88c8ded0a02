#!/usr/bin/env bash
# au_clavier.sh PROGRAM: on the current X display, takes the real program through a consultation with
# real key presses, uses the main window's keys from a question, then ends the program while it waits.
set -euo pipefail
program=$1
examples=$(realpath "$(dirname "$0")/../examples")
folder=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$folder"' EXIT
cp "$examples"/* "$folder"
cd "$folder"
export XDG_CONFIG_HOME=$folder XDG_RUNTIME_DIR=$folder QT_QPA_PLATFORM=xcb

# until_true COMMAND...
until_true() {
    for _ in {1..600}; do
        if "$@" 2>/dev/null; then return; fi
        sleep 0.1
    done
    echo "Gave up waiting for: $* (the active window is '$(xdotool getactivewindow getwindowname)')" >&2
    exit 1
}
is_active() { [[ $(xdotool getactivewindow getwindowname) == "$1"* ]]; }

# press TITLE KEY...: waits until the window is the active one, then presses the keys.
press() {
    until_true is_active "$1"
    sleep 0.3
    xdotool key --delay 150 "${@:2}"
}

openbox --startup "touch $folder/ready" &
until_true test -e ready
"$program" &
running=$!

press TALVIX3 alt+p c
press "chargement de" c a i s s e period k b s Return
press jour F3
press "Pourquoi?" Return
press jour Return
press Expert Return
diff <(tr -d '\r' <caisse.fct) <(printf 'fait("prix",couple(n(%s),100)).\n' 9 4 6.5)

press caisse.kbs alt+x g
# From the question, a menu's letter and an accelerator work as in the main window. A command chosen
# in such a menu gives the keyboard back to the question once its box has closed, and so does a menu
# closed on no command, or a command that opens no window of its own.
press jour alt+o e
press "Options de l'expert" Escape
press jour alt+a a
press About Escape
press jour alt+x Right Escape
press jour alt+w c
# A document that the command shows keeps it too.
press jour alt+x v
press caisse.kbs ctrl+c
xdotool search --onlyvisible --name '^jour$' windowactivate --sync
# The help keeps the keyboard, whether a command opens it or brings it forward from behind the question.
press jour F1
xdotool search --onlyvisible --name '^jour$' windowactivate --sync
press jour alt+a l
press Aide Escape
xdotool search --onlyvisible --name '^caisse\.kbs$' windowactivate --sync
press caisse.kbs alt+p a
wait "$running"
