#pragma once
// The CT-e family's answer records: one record per service over the keys
// every service answer shares, each filled from the component's services
// after they ran, and the event answers item by item.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/dfe/DFeRespostas.h"

namespace vero::documents::cte {
class TViriZIr;
class TRetInfEvento;
}  // namespace vero::documents::cte

namespace vero::monitor::cte {

// A service answer of the CT-e family, copied from the component's services.
class TLibCTeResposta : public dfe::TLibDFeServiceResposta {
 public:
  using dfe::TLibDFeServiceResposta::TLibDFeServiceResposta;

  // Copies from the component's services; calls nothing, raises nothing of
  // its own.
  virtual void Processar(vero::documents::cte::TViriZIr& cte) = 0;
};

// Section "Status".
class TStatusServicoResposta : public TLibCTeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TStatusServicoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::cte::TViriZIr& cte) override;

  int32_t TMed = 0;
  vero::rtl::TDateTime DhRetorno = 0;
  std::string XObs;
};

// Section "Inutilizacao".
class TInutilizarCTeResposta : public TLibCTeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TInutilizarCTeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::cte::TViriZIr& cte) override;

  std::string NomeArquivo;
  std::string Xml;
};

// Section "Consulta".
class TConsultaCTeResposta : public TLibCTeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaCTeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::cte::TViriZIr& cte) override;

  std::string ChCTe;
  std::string NProt;
  std::string DigVal;
};

// Section "Envio"; Retorno, the first document's protocol, for a
// synchronous CT-e or a CT-e OS sending.
class TEnvioResposta : public TLibCTeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEnvioResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::cte::TViriZIr& cte) override;

  int32_t TMed = 0;
  std::string NRec;
  std::string NProt;
  std::string Xml;
  std::unique_ptr<dfe::TRetornoItemResposta> Retorno;
};

// Section "Cancelamento": the first answer of the event service.
class TCancelamentoResposta : public TLibCTeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TCancelamentoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::cte::TViriZIr& cte) override;

  std::string chCTe, nProt, tpEvento, xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest, emailDest, XML;
};

// Sections "EVENTO" plus three digits: one event answer.
class TEventoItemResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;
  void Preencher(const vero::documents::cte::TRetInfEvento& ret);

  std::string tpAmb, VerAplic;
  int32_t CStat = 0;
  std::string XMotivo, chCTe, nProt, arquivo, digVal, Id;
  int32_t cOrgao = 0;
  vero::rtl::TDateTime dhRegEvento = 0;
  std::string tpEvento, xEvento;
  int32_t nSeqEvento = 0;
  std::string CNPJDest, emailDest, XML;
};

// Section "Evento": the lot's answer and its items.
class TEventoResposta : public TLibCTeResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::cte::TViriZIr& cte) override;

  int32_t idLote = 0;
  int32_t cOrgao = 0;
  TObjectList<TEventoItemResposta> Items;
};

}  // namespace vero::monitor::cte
