#!/usr/bin/env bash
# install_packages.sh [EXTRA...]: installs those of the game's Debian packages, and of the extra ones, that are missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache mold
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libpng-dev libvorbis-dev libgl1-mesa-dri libegl1 libgl1
  fonts-quicksand fonts-dejavu-core fonts-noto-color-emoji
  libbox2d-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libfmt-dev libcli11-dev libcpp-jwt-dev
  libcpp-httplib-dev libsqlite3-dev libsodium-dev zlib1g-dev libbrotli-dev
  librsvg2-bin abcmidi fluidsynth timgm6mb-soundfont sox libsox-fmt-base
  libgtest-dev libgmock-dev
  "$@"
)

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "This is no Debian system. If the build fails, install your system's equivalents of:" >&2
  echo "  ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f='${db:Status-Status} ' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "As root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
echo "Installing ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
