#!/usr/bin/env bash
# Installs every Debian package that building, running and testing need.
# Safe to run again: packages already present are left alone.
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build ccache pkg-config git
  libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
  libssl-dev openssl ca-certificates
  libxml2-dev libxml2-utils xmlsec1 libxmlsec1-dev
  softhsm2 libp11-dev libengine-pkcs11-openssl
  libcups2-dev cups-daemon cups-client cups libudev-dev libpng-dev
  zlib1g-dev libzip-dev zipcmp zipmerge ziptool
  libcurl4-openssl-dev
  nlohmann-json3-dev
  libpcre2-dev
  python3-aiosmtpd python3-num2words media-types
  libqrencode-dev
  zbar-tools
  nodejs
  poppler-utils qpdf libpoppler-cpp-dev libjpeg62-turbo-dev
  fonts-urw-base35
  python3
  tzdata
  gzip zip unzip
  socat netcat-openbsd
  stress-ng
  clang libclang-rt-14-dev
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Debian's nodejs comes without npm; other node builds carry their own.
if ! command -v npm >/dev/null 2>&1; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends npm
fi

# The npm packages the tests run offline (the ZPL renderer that judges the
# label jobs), at the versions their lock files pin; installed again only
# when the lock file changed.
cd "$(dirname "$0")/.."
for dir in devices/tests/label/zpl; do
  if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.vero-instalado" 2>/dev/null; then
    npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error
    cp "$dir/package-lock.json" "$dir/node_modules/.vero-instalado"
  fi
done
