#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the program need.
# Idempotent: asks dpkg first and only touches apt when something is missing.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  # A faster linker and a compiler cache: the build picks each up when present.
  mold ccache
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libssl-dev libcurl4-openssl-dev
  libboost-dev libboost-system-dev
  nlohmann-json3-dev libmsgpack-cxx-dev libfmt-dev libhowardhinnant-date-dev
  libpng-dev libjpeg62-turbo-dev zlib1g-dev
  libfreetype-dev libharfbuzz-dev fonts-dejavu-core
  libsdl2-dev
  xvfb xauth libx11-dev libxtst-dev
  webp
  # The avatar worker's tests read img2webp's animations back with libwebp's demux API
  # (libwebp-dev); its frame bench times Pillow (python3-pil) and libvips (libvips-dev, with
  # libvips-tools' `vips` for checking by hand) beside our resampler. Never linked into the
  # program.
  libwebp-dev python3-pil libvips-dev libvips-tools
  libpixman-1-dev
  clang libclang-rt-14-dev
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
  [[ "$status" == "installed" ]] || missing+=("$pkg")
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "setup: installing ${missing[*]}" >&2
SUDO=()
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null; then SUDO=(sudo); else
    echo "setup: missing packages (${missing[*]}) and not root, no sudo to install them" >&2
    exit 1
  fi
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${SUDO[@]}" apt-get update -qq; then
  echo "setup: apt-get update failed; check the network or the apt sources" >&2
  exit 1
fi
if ! "${SUDO[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
  failed=()
  for pkg in "${missing[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null || true)
    [[ "$status" == "installed" ]] || failed+=("$pkg")
  done
  echo "setup: could not install: ${failed[*]}" >&2
  exit 1
fi
