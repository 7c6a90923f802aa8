#pragma once
// The messages of a batch's way through the authority: the receipt it
// answers a batch with, the request for the batch's result by the
// receipt's number, and the result in either layout (layout 1: the guides
// as a text of fixed-position lines; 2.00: "guia" elements). The web
// services place the answer in the reader's TLeitor before it reads, and
// take the request from the builder's TGerador.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/Leitor.h"
#include "documents/gnre/GNRERetorno.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::gnre {

using TVozuTipoAmbienteGNRE = VozuDFeConversao::TVozuTipoAmbiente;

// The namespace of the published layout.
inline constexpr const char* cNameSpaceMensagensGNRE = "http://www.gnre.pe.gov.br";

struct TSituacaoGNRE {
  int32_t codigo = 0;
  std::string descricao;
};

struct TReciboGNRE {
  std::string numero;
  vero::rtl::TDateTime dataHoraRecibo = 0;
  int32_t tempoEstimadoProc = 0;
};

// The receipt answer, "ns1:TRetLote_GNRE" (its tags read with that
// prefix only).
class TTretLote_GNRE {
 public:
  TLeitor& Leitor() { return fLeitor; }
  // True when the answer holds the receipt element.
  bool LerXml();

  TVozuTipoAmbienteGNRE ambiente = TVozuTipoAmbienteGNRE::taProducao;
  TSituacaoGNRE situacaoRecepcao;
  TReciboGNRE recibo;

 private:
  TLeitor fLeitor;
};

// The result request, "TConsLote_GNRE", without declaration.
class TConsResLoteGNRE {
 public:
  TGerador& Gerador() { return fGerador; }
  // True when the generator raised no alert; the text is made either way.
  bool GerarXML();

  TVozuTipoAmbienteGNRE ambiente = TVozuTipoAmbienteGNRE::taProducao;
  std::string numeroRecibo;
  bool incluirPDFGuias = false;

 private:
  TGerador fGerador;
};

// The result answer, "TResultLote_GNRE" of either layout, its tags read
// with or without the "ns1:" prefix. The lists are appended to, never
// emptied first.
class TTResultLote_GNRE {
 public:
  TLeitor& Leitor() { return fLeitor; }
  // True when the answer holds the result element and, in 2.00, its
  // "resultado". A layout-1 line that holds no number where one is due
  // raises EConvertError, the items read before it kept.
  bool LerXml();

  TVozuTipoAmbienteGNRE ambiente = TVozuTipoAmbienteGNRE::taProducao;
  std::string numeroRecibo;
  TSituacaoGNRE situacaoProcess;
  // The layout-1 result text.
  std::string resultado;
  TInfoCabec InfoCabec;
  TGuiaCollection guia;
  TRejeicaoGuiaCollection motivosRejeicao;
  // The guides' PDF as the authority sent it (2.00).
  std::string pdfGuias;

 private:
  void LerTexto();
  bool LerGuias();

  TLeitor fLeitor;
};

}  // namespace vero::documents::gnre
