#!/usr/bin/env bash
# Installs the Debian packages that building and running the monitor need.
# Safe to run again: packages already present are left alone.
# With --tests it also installs what the tests, their judges and the
# benchmarks need on top (scripts/install-test-deps.sh calls it that way).
# --list prints the program's packages, --list-tests only those the tests
# add, one a line, and installs nothing (scripts/check-release-deps.py).
set -euo pipefail

PACKAGES=(
  build-essential g++ cmake ninja-build ccache pkg-config
  python3
  libssl-dev openssl ca-certificates
  libxml2-dev
  libp11-dev libengine-pkcs11-openssl
  libcups2-dev libudev-dev libpng-dev
  zlib1g-dev libzip-dev
  libcurl4-openssl-dev
  nlohmann-json3-dev
  libpcre2-dev
  media-types
  libpoppler-cpp-dev libjpeg62-turbo-dev
  qt6-base-dev libxtst-dev libxcb1-dev
)

TEST_PACKAGES=()
if [ "${1:-}" = "--tests" ] || [ "${1:-}" = "--list-tests" ]; then
  TEST_PACKAGES=(
    git
    libgtest-dev libgmock-dev libbenchmark-dev libboost-dev
    libxml2-utils xmlsec1 libxmlsec1-dev
    softhsm2
    cups-daemon cups-client cups
    zipcmp zipmerge ziptool
    python3 python3-aiosmtpd python3-num2words python3-jwt python3-cryptography
    tzdata
    libqrencode-dev
    zbar-tools
    nodejs
    poppler-utils qpdf
    fonts-urw-base35
    gzip zip unzip
    socat netcat-openbsd
    stress-ng
    clang libclang-rt-14-dev
    lld-16
    python3-jwt python3-cryptography
    xvfb xdotool xauth
  )
fi
case "${1:-}" in
  --list) printf '%s\n' "${PACKAGES[@]}"; exit 0 ;;
  --list-tests) printf '%s\n' "${TEST_PACKAGES[@]}"; exit 0 ;;
esac
PACKAGES+=("${TEST_PACKAGES[@]}")

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  $SUDO apt-get update -qq
  $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
