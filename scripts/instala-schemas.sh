#!/usr/bin/env bash
# Puts the official schemas the program validates with, and the built-in
# web-service address files, into the default folders of a home:
#   <home>/Schemas/<family>/   (the schema folder, [Arquivos] PathSchemasDFe)
#   <home>/<services>.ini      (the address file each family reads first)
# A family's schema folder that is already there is left as it is, and so is
# an address file changed since this script wrote it: the user's own
# schemas and addresses are never replaced.
#   scripts/instala-schemas.sh <home>
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
HOME_DIR=${1:?usage: instala-schemas.sh <home>}
X="$ROOT/testdata"

# family folder | schema folders, merged in this order (a later name does not
# replace an earlier one)
SCHEMAS=(
  "NFe|$X/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30"
  "GTIN|$X/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30"
  "CTe|$X/xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC"
  "MDFe|$X/xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFe_300a $X/xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFeDistDFe_100"
  "BPe|$X/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b"
  "GNRe|$X/xsd-gnre/nfephp-org+sped-gnre/xsd/v1"
  "NFSe|$X/xsd-nfse/PATCHED-for-libxml2"
  "Reinf|$X/xsd-reinf"
  "eSocial|$X/xsd-esocial/nfephp-org+sped-esocial/schemes/comunicacao/v1_5_0"
)
# eSocial keeps each layout version in a folder of its own.
ESOCIAL_VERSOES=(v_S_01_02_00 v_S_01_03_00)

copia_xsd() { # <from> <to>: the .xsd files, never replacing one
  local f
  for f in "$1"/*.xsd; do
    [ -e "$f" ] || continue
    [ -e "$2/$(basename "$f")" ] || cp "$f" "$2/"
  done
}

for linha in "${SCHEMAS[@]}"; do
  familia=${linha%%|*}
  destino="$HOME_DIR/Schemas/$familia"
  if [ -e "$destino" ]; then
    echo "schemas: $destino is there, left as it is"
    continue
  fi
  mkdir -p "$destino.novo"
  for origem in ${linha#*|}; do copia_xsd "$origem" "$destino.novo"; done
  if [ "$familia" = eSocial ]; then
    for v in "${ESOCIAL_VERSOES[@]}"; do
      mkdir -p "$destino.novo/$v"
      copia_xsd "$X/xsd-esocial/$v" "$destino.novo/$v"
    done
  fi
  # Whole or not at all: a run cut short leaves no half folder behind.
  mv "$destino.novo" "$destino"
  echo "schemas: $destino"
done

# An address file this script put there and nobody changed since is
# brought up to the program's current one; an edited one is left alone.
REGISTRO="$HOME_DIR/.enderecos-instalados"
touch "$REGISTRO"
for ini in "$ROOT"/documents/*/recursos/*.ini; do
  nome=$(basename "$ini")
  # The NFS-e service-code table is read from the program itself only.
  [ "$nome" = TabServicos.ini ] && continue
  alvo="$HOME_DIR/$nome"
  if [ -e "$alvo" ]; then
    atual=$(sha256sum < "$alvo" | cut -d' ' -f1)
    grep -qx "$nome $atual" "$REGISTRO" || continue
    cmp -s "$ini" "$alvo" && continue
  fi
  cp "$ini" "$alvo.novo" && mv "$alvo.novo" "$alvo"
  grep -v "^$nome " "$REGISTRO" > "$REGISTRO.novo" || true
  echo "$nome $(sha256sum < "$alvo" | cut -d' ' -f1)" >> "$REGISTRO.novo"
  mv "$REGISTRO.novo" "$REGISTRO"
  echo "addresses: $alvo"
done
