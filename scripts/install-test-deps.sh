#!/usr/bin/env bash
# Installs what the program needs and, on top, what the tests, their judges
# and the benchmarks need, with the npm packages the tests run offline.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh --tests

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

# Debian's nodejs comes without npm; other node builds carry their own.
if ! command -v npm >/dev/null 2>&1; then
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends npm
fi

# The ZPL renderer that judges the label jobs, the INI parser that judges
# the NFS-e INI texts and the validator that judges boleto barcodes and
# lines, and the BP-e, Bloco X, eSocial, EFD-Reinf and POS receipt benchmarks' references, at the versions
# their lock files pin; installed again only when a lock file changed.
for dir in devices/tests/label/zpl documents/tests/nfse/ini testsupport/juiz-boleto testsupport/juiz-pix bench/bpe bench/blocox bench/esocial bench/reinf bench/devices; do
  if ! cmp -s "$dir/package-lock.json" "$dir/node_modules/.vero-instalado" 2>/dev/null; then
    npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error
    cp "$dir/package-lock.json" "$dir/node_modules/.vero-instalado"
  fi
done
