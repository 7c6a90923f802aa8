#pragma once
// One GNRE guide in memory, with the fields of both guide layouts: each
// layout writes the fields it has room for. Fields are named after the
// guide's INI keys; the emitter's and the recipient's carry their section
// (Emitente.tipo, Destinatario.razaosocial). Amounts are Currency (four
// places), dates are TDateTime with 0 meaning none.

#include <memory>
#include <string>

#include "documents/core/vkgnreConversaoGNRE.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/runtime/Currency.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::gnre {

using vero::rtl::Currency;
using vero::rtl::TDateTime;
using vkgnreConversaoGNRE::TVersaoGNRE;

// Guide type of layout 2.00; codes "0", "1", "2" in value order.
using TTipoGuiaGNRE = vkgnreConversaoGNRE::TTipoGNRE;

// The period the guide pays for.
class TReferencia {
 public:
  // A negative period leaves the element out; 0 is "monthly" and written.
  int32_t periodo = 0;
  // The month as digits.
  std::string mes;
  int32_t ano = 0;
  int32_t parcela = 0;
};

class TCampoExtra {
 public:
  int32_t codigo = 0;
  std::string tipo;
  std::string valor;
};

class TCampoExtraCollectionItem {
 public:
  TCampoExtra CampoExtra;
};

class TCampoExtraCollection : public vero::foundation::TVozuObjectList<TCampoExtraCollectionItem> {
 public:
  TCampoExtraCollection() : vero::foundation::TVozuObjectList<TCampoExtraCollectionItem>(true) {}
  // Appends a fresh item, with its own field, and returns it.
  TCampoExtraCollectionItem* New() {
    auto item = std::make_unique<TCampoExtraCollectionItem>();
    TCampoExtraCollectionItem* result = item.get();
    Add(std::move(item));
    return result;
  }
};

// Section [Emitente] of the guide.
class TGNREEmitente {
 public:
  // 1: id is a CNPJ; any other value: a CPF.
  int32_t tipo = 0;
  std::string id;
  std::string RazaoSocial;
  std::string IE;
  std::string Endereco;
  // The city code, up to five digits.
  std::string Cidade;
  std::string UF;
  std::string Cep;
  std::string Telefone;
};

// Section [Destinatario] of the guide.
class TGNREDestinatario {
 public:
  // 1: id is a CNPJ; any other value: a CPF.
  int32_t tipo = 0;
  std::string id;
  std::string ie;
  std::string razaosocial;
  std::string cidade;
};

class TGNRE {
 public:
  TGNRE() = default;
  TGNRE(const TGNRE&) = delete;
  TGNRE& operator=(const TGNRE&) = delete;

  std::string ufFavorecida;
  int32_t receita = 0;
  int32_t detalhamentoReceita = 0;
  int32_t produto = 0;
  TGNREEmitente Emitente;
  int32_t tipoDocOrigem = 0;
  std::string DocOrigem = "0";
  Currency ValorPrincipal;
  Currency ValorTotal;
  TDateTime dataVencimento = 0;
  std::string convenio;
  TGNREDestinatario Destinatario;
  TDateTime dataPagamento = 0;
  TReferencia referencia;
  TCampoExtraCollection camposExtras;
  std::string IdentificadorGuia;
  // Layout 2.00 only from here on.
  TTipoGuiaGNRE tipoGNRe = TTipoGuiaGNRE::tgSimples;
  Currency ValorFECP;
  Currency TotalFECP;
  Currency MultaICMS;
  Currency MultaFECP;
  Currency JurosICMS;
  Currency JurosFECP;
  Currency AtualMonetICMS;
  Currency AtualMonetFECP;
  // No INI key fills it.
  std::string numeroControle;
};

}  // namespace vero::documents::gnre
