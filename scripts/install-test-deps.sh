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
# the NFS-e INI texts and the validators that judge boleto barcodes and
# lines and PIX codes: the tests need them, so a failed install stops here.
bash scripts/install-npm.sh devices/tests/label/zpl documents/tests/nfse/ini testsupport/juiz-boleto \
  testsupport/juiz-pix

# Some of the references the benchmarks run beside ours; no test needs them
# (a benchmark without its reference skips the case and says why). Only
# packages with no install script of their own, so that npm is all they
# need; scripts/bench.sh installs the rest.
bash scripts/install-npm.sh bench/bpe bench/blocox bench/esocial bench/reinf bench/monitor bench/devices ||
  echo "warning: some benchmark references are not installed" >&2
