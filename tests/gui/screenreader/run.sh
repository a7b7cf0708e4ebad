#!/usr/bin/env bash
# The screen reader's view of a started game, read through a real AT-SPI bus: a private
# session bus, the accessibility bus launcher, the game's window under Xvfb, and pyatspi as
# the client. Skips (exit 77) only when no session bus can be started on this machine.
#
#   run.sh [CLIENT.py] WINDOW [OUT]   (WINDOW: canvora-screenshots, which deals from a seed;
#                                      CLIENT: a script of this folder, read_tree.py unless named)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
client=read_tree.py
if [[ ${1:-} == *.py ]]; then
  client=$1
  shift
fi
# Debian's own interpreter, which the python3-pyatspi package serves.
python=/usr/bin/python3
[[ -x $python ]] || python=python3
missing=()
for tool in dbus-run-session dbus-launch xvfb-run "$python"; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
launcher=/usr/libexec/at-spi-bus-launcher
[[ -x $launcher ]] || missing+=(at-spi-bus-launcher)
"$python" -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if ((${#missing[@]})); then
  echo "missing ${missing[*]}: run scripts/setup.sh" >&2
  exit 1
fi
if ! dbus-run-session -- true 2>/dev/null; then
  echo "SKIP: no D-Bus session bus can be started here, so there is no accessibility bus to read" >&2
  exit 77
fi
# The launcher starts the accessibility bus and its registry inside the private session.
exec dbus-run-session -- bash -c '
  "$1" --launch-immediately &
  launcher=$!
  trap "kill $launcher 2>/dev/null" EXIT
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" "$5" "$2" "$3" "$4"
' run "$launcher" "$here/$client" "$1" "${2:-}" "$python"
