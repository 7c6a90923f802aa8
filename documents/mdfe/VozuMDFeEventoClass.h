#pragma once
// The MDF-e event model: one event with the detail that carries the fields
// of every MDF-e event group (cancellation, closure, driver and document
// inclusion, payments, service confirmation), and the authority's answer to
// an event. The model checks nothing: the writer turns what is wrong into
// alerts.

#include <cstdint>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/mdfe/MDFeClass.h"
#include "foundation/base/VozuException.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::mdfe {

using TVozuTipoEvento = VozuDFeConversao::TVozuTipoEvento;

class EventoException : public vero::foundation::EVozuException {
 public:
  using vero::foundation::EVozuException::EVozuException;
};

class TInfDocCollectionItem {
 public:
  int32_t cMunDescarga = 0;
  std::string xMunDescarga;
  std::string chNFe;
};
class TInfDocCollection : public TMDFeLista<TInfDocCollectionItem> {};

class TInfViagens {
 public:
  int32_t qtdViagens = 0;
  int32_t nroViagem = 0;
};

class TDetEvento {
 public:
  std::string descEvento;
  std::string nProt;
  TDateTime dtEnc = 0;
  int32_t cUF = 0;
  int32_t cMun = 0;
  std::string xJust;
  std::string xNome;
  std::string CPF;
  int32_t cMunCarrega = 0;
  std::string xMunCarrega;
  TInfDocCollection infDoc;
  TInfViagens infViagens;
  TinfPagCollection infPag;
  TIndicador indEncPorTerceiro = TIndicador::tiNao;
};

class TInfEvento {
 public:
  std::string Id;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string CNPJCPF;
  // 0: the authority of the key's first two digits.
  int32_t cOrgao = 0;
  std::string chMDFe;
  TDateTime dhEvento = 0;
  TVozuTipoEvento tpEvento = TVozuTipoEvento::teNaoMapeado;
  int32_t nSeqEvento = 0;
  std::string VersaoEvento;
  TDetEvento detEvento;

  int32_t GetcOrgao() const;
  // The six-digit code of tpEvento.
  std::string TipoEvento() const;
  std::string DescricaoEvento() const;
};

class TRetInfEvento {
 public:
  std::string Id;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cOrgao = 0;
  int32_t cStat = 0;
  std::string xMotivo;
  std::string chMDFe;
  TVozuTipoEvento tpEvento = TVozuTipoEvento::teNaoMapeado;
  std::string xEvento;
  int32_t nSeqEvento = 0;
  // Filled by no reader; carried through to the answers.
  std::string CNPJDest;
  std::string emailDest;
  TDateTime dhRegEvento = 0;
  std::string nProt;
  std::string XML;
  std::string NomeArquivo;
};

// The description written as descEvento; "" for a type without one.
std::string DescricaoTipoEventoMDFe(TVozuTipoEvento ATipo);

// Copies one payment group with its components, its instalments (only for
// a payment in instalments) and its bank data.
void CopiarInfPag(const TinfPagCollectionItem& AOrigem, TinfPagCollectionItem& ADestino);

}  // namespace vero::documents::mdfe
