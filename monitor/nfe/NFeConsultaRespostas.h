#pragma once
// The answer record of the note query: the note's situation, its
// cancellation and each processed event the authority sent with it.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/nfe/NFeRespostas.h"

namespace vero::documents::nfe {
class TRetEventoNFe;
class TRetInfEvento;
class TInfEvento;
}  // namespace vero::documents::nfe

namespace vero::monitor::nfe {

// Section "InfCan".
class TConsultaNFeInfCanResposta : public TLibNFeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaNFeInfCanResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::nfe::TVozuNFe& nfe) override;

  std::string ChNFe, NProt;
};

// Sections "ChNFePend" plus three three-digit numbers.
class TConsultaNFeChNFePendResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaNFeChNFePendResposta(int evento, int retorno, int item, TVozuLibRespostaTipo tipo,
                                TVozuLibCodificacao codificacao);

  std::string chNFePend;
};

// Sections "ItemPedido" plus two three-digit numbers.
class TConsultaNFeItemPedidoResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  int32_t numItem = 0;
  vero::rtl::Currency qtdeItem;
};

// Sections "DetEvento" plus three digits.
class TConsultaNFeDetEventoResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaNFeDetEventoResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::nfe::TInfEvento& evento);

  std::string DESTCNPJCPF, DESTIE, DESTUF, DESTidEstrangeiro, IE;
  TObjectList<TConsultaNFeItemPedidoResposta> Items;
  std::string VerAplic, Versao, cOrgaoAutor, descEvento;
  vero::rtl::TDateTime dhEmi = 0;
  std::string idPedidoCancelado, nProt, tpAutor, tpNF;
  vero::rtl::Currency vICMS, vNF, vST;
  std::string xCondUso, xCorrecao, xJust;

 private:
  int fNumero;
};

// Sections "RetEvento" plus the event's and its own number.
class TConsultaNFeRetEventoResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaNFeRetEventoResposta(int evento, int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::nfe::TRetInfEvento& ret);

  std::string CNPJDest;
  int32_t CStat = 0;
  std::string Id;
  TObjectList<TConsultaNFeChNFePendResposta> Items;
  std::string NomeArquivo, VerAplic, Versao, XML, XMotivo, cOrgao, cOrgaoAutor, chNFe;
  vero::rtl::TDateTime dhRegEvento = 0;
  std::string emailDest, nProt;
  int32_t nSeqEvento = 0;
  std::string tpAmb, tpEvento, xEvento;

 private:
  int fEvento, fNumero;
};

// Sections "ProcEventoNFe" plus three digits.
class TConsultaNFeProcEventoResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaNFeProcEventoResposta(int numero, TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const vero::documents::nfe::TRetEventoNFe& proc);

  std::string CNPJ;
  int32_t ID = 0;
  TObjectList<TConsultaNFeRetEventoResposta> RetEventos;
  std::string Xml, cOrgao, chNFe;
  std::unique_ptr<TConsultaNFeDetEventoResposta> detEvento;
  vero::rtl::TDateTime dhEvento = 0;
  int32_t nSeqEvento = 0;
  std::string tpAmb, tpEvento, verEvento;
};

// Section "Consulta".
class TConsultaNFeResposta : public TLibNFeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaNFeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::nfe::TVozuNFe& nfe) override;

  std::string ChNFe, DigVal;
  TObjectList<TConsultaNFeProcEventoResposta> Eventos;
  std::unique_ptr<TConsultaNFeInfCanResposta> InfCan;
  std::string NProt;
  int32_t cMsg = 0;
  std::string xMsg;
};

}  // namespace vero::monitor::nfe
