#!/usr/bin/env bash
# Installs what is missing, builds the program and the files it ships (settings, catalogues,
# systems, help pages) and starts it. The tests and benchmarks are ./scripts/test.sh's business.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh keno
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Aucun écran graphique n'est disponible (ni DISPLAY ni WAYLAND_DISPLAY) : le programme ne peut pas s'afficher." >&2
  echo "No graphical display is available (neither DISPLAY nor WAYLAND_DISPLAY): the program cannot show its window." >&2
  exit 1
fi
exec ./build/bin/keno "$@"
