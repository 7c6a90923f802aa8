#pragma once
// The BP-e family's answer records, each over the keys every BP-e answer
// shares; the base's keys come first.

#include <cstdint>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"

namespace vero::monitor::bpe {

class TLibBPeResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TLibBPeResposta(const std::string& secao, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
      : TVozuLibRespostaBase(secao, tipo, codificacao) {}

  std::string Msg, Versao, tpAmb, VerAplic;
  int32_t CStat = 0;
  std::string XMotivo;
  int32_t CUF = 0;
  vero::rtl::TDateTime DhRecbto = 0;
};

class TStatusServicoResposta : public TLibBPeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TStatusServicoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
      : TLibBPeResposta("Status", tipo, codificacao) {}

  int32_t TMed = 0;
  vero::rtl::TDateTime DhRetorno = 0;
  std::string XObs;
};

class TConsultaBPeResposta : public TLibBPeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaBPeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
      : TLibBPeResposta("Consulta", tipo, codificacao) {}

  std::string ChBPe, NProt, DigVal;
};

class TEnvioResposta : public TLibBPeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEnvioResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
      : TLibBPeResposta("Envio", tipo, codificacao) {}

  int32_t TMed = 0;
  std::string NRec, NProt;
};

class TCancelamentoResposta : public TLibBPeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TCancelamentoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
      : TLibBPeResposta("Cancelamento", tipo, codificacao) {}

  std::string chBPe, nProt, tpEvento, xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest, emailDest, XML;
};

// Section "EVENTO" followed by the six-digit event code.
class TEventoItemResposta : public TLibBPeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEventoItemResposta(const std::string& codigoEvento, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao)
      : TLibBPeResposta("EVENTO" + codigoEvento, tipo, codificacao) {}

  std::string chBPe, nProt, arquivo, digVal, Id;
  int32_t cOrgao = 0;
  vero::rtl::TDateTime dhRegEvento = 0;
  std::string tpEvento, xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest, emailDest, XML;
};

}  // namespace vero::monitor::bpe
