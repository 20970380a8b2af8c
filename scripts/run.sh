#!/usr/bin/env bash
# Builds the program and starts it with the instrument simulator on a pseudo-terminal, wired to
# port COM1. Settings of this run live in build/run-config, so your own settings stay untouched.
# Without a display it starts a virtual one (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target zadud vozaze-sim

export XDG_CONFIG_HOME="$PWD/$build/run-config"
mkdir -p "$XDG_CONFIG_HOME"
link="$PWD/$build/vozaze-sim.tty"

# The simulator reads commands from a pipe kept open for the program's lifetime; from another
# shell: echo "resistance 0.0025" > build/vozaze-sim.ctl
fifo="$PWD/$build/vozaze-sim.ctl"
rm -f "$fifo"
mkfifo "$fifo"
"$build/simulator/vozaze-sim" --link "$link" --paced --firmware 552 < "$fifo" > "$build/vozaze-sim.log" &
sim=$!
exec 3> "$fifo"
trap 'echo quit >&3 2>/dev/null || true; kill $sim 2>/dev/null || true; rm -f "$fifo"' EXIT
for _ in $(seq 50); do [ -e "$link" ] && break; sleep 0.1; done
echo "Simulator on $(head -n1 "$build/vozaze-sim.log") (linked as $link), port COM1"

ini="$XDG_CONFIG_HOME/zadud/zadud.ini"
mkdir -p "$(dirname "$ini")"
if ! grep -q "^COM1=" "$ini" 2>/dev/null; then
    printf '[Ports]\nCOM1=%s\n' "$link" >> "$ini"
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec_prefix=(xvfb-run -a -s "-screen 0 1280x1024x24")
    echo "No display: running under Xvfb"
else
    exec_prefix=()
fi
"${exec_prefix[@]}" "$build/app/zadud/zadud"
