#pragma once
// The issued note as the upper-case record ("COD", "SITCOD",
// "PRESTCPFCNPJ", "TOM...", "SERVICOS") that more than one layout returns,
// and the two date texts its RPS carries. The cancellation is each
// layout's own: their date rules differ.

#include <functional>
#include <string>
#include <string_view>

#include "documents/core/xml/FormatoCampo.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse {

// How "DATA" and "HORA" make the issue date.
enum class TEmissaoNotaEmitida {
  // The date, and the time when that holds digits; none zeroes the date.
  ZeradaSemDigitos,
  // The same, the note's date staying when the texts hold no digits.
  MantidaSemDigitos,
  // Date, blank and time whenever that is not blank.
  SempreComHora,
};

struct TLeiauteNotaEmitida {
  // The amounts' format (the rate is always read with four decimals).
  TFormatoCampo FormatoValor;
  // The element of the provider's municipal registration.
  std::string_view TagInscricaoPrestador;
  TEmissaoNotaEmitida Emissao;
};

// The reader's restoring of the provider's line breaks in a text.
using TRestaurarQuebras = std::function<std::string(std::string_view)>;

// The "NOTA" under the root, or the root itself.
const TVozuXmlNode* RegistroNotaEmitida(const TVozuXmlNode& ARaiz);

// Everything of the record but the cancellation; the list of services
// replaces the note's when present.
void LerNotaEmitida(TNFSe& n, const TVozuXmlNode* ANota, const TLeiauteNotaEmitida& l,
                    const TRestaurarQuebras& quebras);

// The date element, followed by its time element when that holds digits,
// read as day/month/year hours:minutes:seconds; 0 when it holds none.
vero::rtl::TDateTime DataHoraNotaEmitida(const TVozuXmlNode* no, std::string_view data, std::string_view hora);

// The writer's "DATAEMISSAO" and "HORAEMISSAO", read with the fixed
// Brazilian settings; 0 when they do not read.
vero::rtl::TDateTime EmissaoDoRpsEmitido(const TVozuXmlNode* no);

}  // namespace vero::documents::nfse
