#!/usr/bin/env bash
# Puts the official schemas the program validates with, and the built-in
# web-service address files, into the default folders of a home:
#   <home>/Schemas/<family>/   (the schema folder, [Arquivos] PathSchemasDFe)
#   <home>/<services>.ini      (the address file each family reads first)
# Each schema folder below is installed whole when it is not there yet; one
# that is there is left as it is, and so is an address file changed since
# this script wrote it: the user's own schemas and addresses are never
# replaced. A folder a newer version of this list adds is installed into a
# home an older one laid out.
#   scripts/instala-schemas.sh <home>
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
HOME_DIR=${1:?usage: instala-schemas.sh <home>}
X="$ROOT/testdata"
M="$X/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe"

# folder under Schemas/ | what fills it, in this order (a later name does not
# replace an earlier one): a folder gives its .xsd files, "file=name" one
# file under the name the program looks for (a "?" stands for a blank of
# the published name).
SCHEMAS=(
  "NFe|$X/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30"
  "GTIN|$X/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30"
  "CTe|$X/xsd-cte/nfephp-org+sped-cte/schemes/PL_CTe_400_RTC"
  "MDFe|$X/xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFe_300a $X/xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFeDistDFe_100"
  "BPe|$X/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b"
  "GNRe|$X/xsd-gnre/nfephp-org+sped-gnre/xsd/v1"
  "Reinf|$X/xsd-reinf"
  # eSocial keeps each layout version in a folder of its own.
  "eSocial|$X/xsd-esocial/nfephp-org+sped-esocial/schemes/comunicacao/v1_5_0"
  "eSocial/v_S_01_02_00|$X/xsd-esocial/v_S_01_02_00"
  "eSocial/v_S_01_03_00|$X/xsd-esocial/v_S_01_03_00"
  # The national DPS and NFS-e of both versions side by side (their file
  # names differ), for a schema folder not built from provider and version.
  "NFSe|$X/xsd-nfse/PATCHED-for-libxml2 $X/xsd-nfse/akretion+nfelib/nfelib/nfse/schemas/v1_0"
  # The folders the providers read when the folder is built from provider
  # and version ([NFSe] MontarAutoPathSchema, on by default). Left out:
  # providers whose published schemas refuse a message they take (ISSSJP's
  # and GovDigital's cancellations, Centi's and ISSNatal's CodigoNbs,
  # MetropolisWeb's IndOp), which the check would stop here.
  "NFSe/PadraoNacional/1.00|$X/xsd-nfse/akretion+nfelib/nfelib/nfse/schemas/v1_0"
  "NFSe/PadraoNacional/1.01|$X/xsd-nfse/PATCHED-for-libxml2"
  "NFSe/WebISS/1.00|$M/WEBISS"
  "NFSe/WebISS/2.02|$M/ABRASF/nfse_v2_02.xsd=nfse.xsd $M/ABRASF/xmldsig-core-schema20020212.xsd"
  "NFSe/Ginfes/1.00|$M/GINFES_V03"
  "NFSe/Betha/1.00|$M/BETHA/servico_enviar_lote_rps_envio_v01.xsd $M/BETHA/servico_consultar_situacao_lote_rps_envio_v01.xsd $M/BETHA/servico_consultar_lote_rps_envio_v01.xsd $M/BETHA/servico_consultar_nfse_rps_envio_v01.xsd $M/BETHA/servico_consultar_nfse_envio_v01.xsd $M/BETHA/servico_cancelar_nfse_envio_v01.xsd $M/BETHA/TiposNFe_v01.xsd $M/BETHA/xmldsig-core-schema_v01.xsd"
  "NFSe/Betha/2.02|$M/BETHA/nfse_v202.xsd $M/BETHA/xmldsig-core-schema20020212.xsd"
  "NFSe/ISSDSF/1.00|$M/DSF"
  "NFSe/ISSCuritiba/1.00|$M/EGOVERNE"
  "NFSe/Lexsom/1.00|$M/LEXSOM"
  "NFSe/BHISS/1.00|$M/BHISS"
  "NFSe/Pronim/1.00|$M/PRONIN"
  "NFSe/FISSLex/1.00|$M/FISSLEX"
  "NFSe/Tiplan/2.03|$M/TIPLAN/nfse_v2-03.xsd=nfse.xsd $M/TIPLAN/xmldsig-core-schema20020212.xsd"
  "NFSe/Saatri/2.01|$M/ADM_SISTEMAS/nfse?v2?01.xsd=nfse.xsd $M/ADM_SISTEMAS/xmldsig-core-schema20020212.xsd"
  "NFSe/SisPMJP/1.00|$M/SISPMJP/nfse?v2?02.xsd=nfse.xsd $M/SISPMJP/xmldsig-core-schema20020212.xsd"
  "NFSe/Sistemas4R/1.00|$M/ISSONLINE4R/nfsev20.xsd=nfse.xsd $M/ISSONLINE4R/xmldsig-core-schema20020212.xsd"
  "NFSe/SH3/1.00|$M/SH3/nfse_v202.xsd=nfse.xsd $M/ABRASF/xmldsig-core-schema20020212.xsd"
)

copia() { # <from> <to>: a folder's .xsd files, or "file=name"; never replacing one
  local f origem=$1 destino=$2
  if [[ $origem == *=* ]]; then
    for f in ${origem%%=*}; do
      [ -e "$destino/${origem#*=}" ] || cp "$f" "$destino/${origem#*=}"
    done
  elif [ -d "$origem" ]; then
    for f in "$origem"/*.xsd; do
      [ -e "$f" ] || continue
      [ -e "$destino/$(basename "$f")" ] || cp "$f" "$destino/"
    done
  else
    [ -e "$destino/$(basename "$origem")" ] || cp "$origem" "$destino/"
  fi
}

for linha in "${SCHEMAS[@]}"; do
  pasta=${linha%%|*}
  destino="$HOME_DIR/Schemas/$pasta"
  if [ -e "$destino" ]; then
    echo "schemas: $destino is there, left as it is"
    continue
  fi
  rm -rf "$destino.novo"
  mkdir -p "$destino.novo"
  for origem in ${linha#*|}; do copia "$origem" "$destino.novo"; done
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
