#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
(
  cd "$root"
  tools/install_packages.sh
  cmake --preset release --log-level=WARNING >/dev/null
  cmake --build --preset release --target veyra veyra-services
)
exec "$root/build/release/bin/veyra" "$@"
