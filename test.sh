#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests, which need no display and no sound card.
# PRESET=sanitize runs them under the sanitizers. Options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
preset=${PRESET:-release}
tools/install_packages.sh
cmake --preset "$preset" --log-level=WARNING >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
