#pragma once
// The answer records of the NF-e events: the cancellation, the batch with
// one item per event answer, and the detail of the event it reports.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/nfe/NFeRespostas.h"

namespace vero::documents::nfe {
class TRetInfEvento;
class TDetEvento;
class TdetPagCollectionItem;
}  // namespace vero::documents::nfe

namespace vero::monitor::nfe {

// Section "Cancelamento": the first answer of the event service.
class TCancelamentoResposta : public TLibNFeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TCancelamentoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::nfe::TVozuNFe& nfe) override;

  std::string Arquivo, CNPJDest, XML, chNFe, emailDest, nProt, tpEvento, xEvento;
  int32_t nSeqEvento = 0;
};

// Sections "DetPag" plus three digits.
class TdetPagResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;
  void Processar(const vero::documents::nfe::TdetPagCollectionItem& pag);

  std::string CNPJPag, CNPJReceb, UFPag, UFReceb, cAut;
  vero::rtl::TDateTime dPag = 0;
  std::string indPag, tBand, tPag;
  vero::rtl::Currency vPag;
};

// Section "DetEvento".
class TdetEventoResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TdetEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::nfe::TDetEvento& det, const std::string& descricaoDoTipo);

  std::string descEvento;
  TObjectList<TdetPagResposta> detPag;
  std::string nProtEvento, verAplic;
};

// Sections "Evento" plus three digits.
class TEventoItemResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;
  void Processar(const vero::documents::nfe::TRetInfEvento& ret);

  std::string CNPJDest;
  int32_t CStat = 0;
  std::string Id, VerAplic, XML, XMotivo, arquivo;
  int32_t cOrgao = 0;
  std::string chNFe;
  vero::rtl::TDateTime dhRegEvento = 0;
  std::string digVal, emailDest, nProt;
  int32_t nSeqEvento = 0;
  std::string tpAmb, tpEvento, xEvento;
};

// Section "Evento": the batch answer.
class TEventoResposta : public TLibNFeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::nfe::TVozuNFe& nfe) override;

  TObjectList<TEventoItemResposta> Items;
  int32_t cOrgao = 0;
  std::unique_ptr<TdetEventoResposta> detEvento;
  int64_t idLote = 0;
};

}  // namespace vero::monitor::nfe
