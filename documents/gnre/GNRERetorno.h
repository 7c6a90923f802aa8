#pragma once
// What the authority returns for each guide of a batch: one record for a
// guide inside the batch result, one for a guide returned on its own (the
// one the guide form prints), with the header of a layout-1 result, the
// reasons a guide was refused and how a 2.00 guide was paid.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/xml/Leitor.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::gnre {

class TGNRE;

using vero::rtl::Currency;

// The header line of a layout-1 result.
struct TInfoCabec {
  int32_t TipoSolicitante = 0;
  std::string DocSolicitante;
  std::string ProtocoloLote;
  // 9: the printed guide is not valid for payment.
  int32_t IndicadorCabecalho = 0;
};

struct TDadosPagamento {
  vero::rtl::TDateTime data = 0;
  std::string autenticacao;
  std::string banco;
  std::string agencia;
  std::string txId;
  std::string e2eId;
  std::string pspPagador;
};

// The fields both guide records share, so one line layout fills either.
struct TDadosGuiaRetorno {
  int32_t Identificador = 0;
  int32_t SequencialGuia = 0;
  std::string SituacaoGuia;
  std::string UFFavorecida;
  int32_t CodReceita = 0;
  // 1 CPF, 2 CNPJ, 3 state registration.
  int32_t TipoDocEmitente = 0;
  std::string DocEmitente;
  std::string RazaoSocialEmitente;
  std::string EnderecoEmitente;
  // A name in layout 1, the city code in 2.00.
  std::string MunicipioEmitente;
  std::string UFEmitente;
  std::string CEPEmitente;
  std::string TelefoneEmitente;
  int32_t TipoDocDestinatario = 0;
  std::string DocDestinatario;
  std::string MunicipioDestinatario;
  std::string Produto;
  std::string NumDocOrigem;
  std::string Convenio;
  std::string InfoComplementares;
  std::string DataVencimento;
  std::string DataLimitePagamento;
  std::string PeriodoReferencia;
  std::string MesAnoReferencia;
  int32_t Parcela = 0;
  Currency ValorPrincipal;
  Currency AtualMonetICMS;
  Currency JurosICMS;
  Currency MultaICMS;
  Currency AtualMonetFECP;
  Currency JurosFECP;
  Currency MultaFECP;
  Currency TotalFECP;
  std::string RepresentacaoNumerica;
  std::string CodigoBarras;
  int32_t QtdeVias = 0;
  std::string NumeroControle;
  std::string IdentificadorGuia;
  int32_t GuiaGeradaContingencia = 0;
  std::string Reservado;
  std::string TipoGNRE;
  Currency ValorTotal;
  Currency ValorFECP;
  std::string QRCodePayload;
  TDadosPagamento DadosPagamento;
};

struct TRejeicaoGuiaCollectionItem {
  int32_t Identificador = 0;
  // The guide the reason belongs to.
  int32_t SequencialGuia = 0;
  std::string NomeCampo;
  int32_t CodMotivoRejeicao = 0;
  std::string DescMotivoRejeicao;
};

// A guide of a batch result.
class TGuiaCollectionItem : public TDadosGuiaRetorno {
 public:
  // True when read from a 2.00 answer.
  bool GuiaXML = false;
  std::string XML;
  // The whole layout-1 line.
  std::string TXT;
  // Where the web services saved the guide.
  std::string Arquivo;
};

// A guide returned on its own: what the guide form prints.
class TGNRERetorno : public TDadosGuiaRetorno {
 public:
  std::string NomeMunicipioEmitente;
  std::string NomeMunicipioDestinatario;
  TInfoCabec InfoCabec;
  // The 2.00 principal of the ICMS alone, and the total to pay.
  Currency ValorPrincipalICMS;
  Currency ValorGNRE;
  // Why the authority refused the guide, as its result gave it.
  std::vector<TRejeicaoGuiaCollectionItem> MotivosRejeicao;
};

// An owning list whose New appends a fresh item.
template <typename T>
class TListaRetornoGNRE : public vero::foundation::TVozuObjectList<T> {
 public:
  T* New() {
    T* item = new T();
    this->Add(item);
    return item;
  }
};

class TGuiaCollection : public TListaRetornoGNRE<TGuiaCollectionItem> {};
class TRejeicaoGuiaCollection : public TListaRetornoGNRE<TRejeicaoGuiaCollectionItem> {};

// The reader holder each guide of the guide list carries; a guide is never
// read back into its model, so it holds no read operation.
class TGNRER {
 public:
  explicit TGNRER(TGNRE* AGNRE) : fGNRE(AGNRE), fLeitor(std::make_unique<TLeitor>()) {}
  TLeitor& Leitor() { return *fLeitor; }
  TGNRE* GNRE() const { return fGNRE; }

 private:
  TGNRE* fGNRE;
  std::unique_ptr<TLeitor> fLeitor;
};

}  // namespace vero::documents::gnre
