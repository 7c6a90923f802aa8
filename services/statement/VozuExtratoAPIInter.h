/*
 * Models a statement page as a tree: the result owns the list of transactions, and a transaction
 * owns up to nine optional detail blocks. The blocks share a single class driven by a list of
 * member names, so a new kind of block needs data rather than another type. The client ties the
 * result and error types to the shared bank template and overrides the token, the URL and the
 * query.
 */
#pragma once
// Banco Inter's complete-statement client: client-credentials token with
// the credentials in the form body, one page of transactions per request,
// each with the detail block its kind carries.

#include <array>
#include <vector>

#include "services/statement/VozuExtratoAPI.h"

namespace vero::services::statement {

// Ordinals 0 (none) to 26, in the bank's code order.
using TVozuExtratoInterTipoTransacao = int32_t;
// The type is an alias of int32_t, not an enum: the compiler accepts any integer here, and an
// overload taking int32_t would be the same function.
std::string InterTipoTransacaoToStr(TVozuExtratoInterTipoTransacao ATipo);
TVozuExtratoInterTipoTransacao StrToInterTipoTransacao(const std::string& ATipo);

// A detail block: text members only, named by the class's row list; read
// and written under the transaction's member "detalhes".
class TVozuExtratoInterDetalhes : public TVozuAPISchema {
 public:
  // AMembros carries pointers, not text: the names must outlive the block, as string literals do.
  TVozuExtratoInterDetalhes(std::string AClasse, std::vector<const char*> AMembros);
  std::string ClassName() const override { return fClasse; }

  // The member's text; empty for a name the class does not have.
  std::string Valor(const std::string& AMembro) const;
  void SetValor(const std::string& AMembro, const std::string& AValor);
  const std::vector<const char*>& Membros() const { return fMembros; }

  void AssignSchema(const TVozuAPISchema& ASource) override;
  void DoWriteToJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void DoReadFromJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void Clear() override;
  bool IsNull() const override;

 private:
  // Class name held as data, because one C++ type stands for all nine blocks and ClassName has to
  // tell them apart.
  std::string fClasse;
  std::vector<const char*> fMembros;
  std::vector<std::string> fValores;
};

// The nine detail classes, in the order a transaction writes them.
enum class TInterDetalhe : uint8_t {
  // The values double as indexes into a transaction's fDetalhes: Pix is slot 0 and Tarifa slot 8.
  // Reordering them moves the slots too.
  Pix, Cheque, Cashback, CompraDebito, DepositoBoleto, BoletoCobranca, Transferencia, Pagamento, Tarifa
};
// Must equal the number of TInterDetalhe values, since it sizes fDetalhes. A tenth value without a
// change here would have index 9, one past the last slot.
inline constexpr size_t cQuantidadeDetalhesInter = 9;
// The caller owns the returned block.
std::unique_ptr<TVozuExtratoInterDetalhes> CriarDetalheInter(TInterDetalhe AQual);

// Holds its blocks through unique_ptr, so it cannot be copied with the copy constructor or =;
// AssignSchema is the way to take over another's content.
class TVozuExtratoInterTransacao : public TVozuAPISchema {
 public:
  using TVozuAPISchema::TVozuAPISchema;
  std::string ClassName() const override { return "TVozuExtratoInterTransacao"; }

  double valor = 0;
  std::string titulo;
  std::string descricao;
  std::string idTransacao;
  vero::rtl::TDateTime dataInclusao = 0;
  vero::rtl::TDateTime dataTransacao = 0;
  TVozuExtratoTipoOperacao tipoOperacao = TVozuExtratoTipoOperacao::etoNenhum;
  // Starts at 0, the "none" ordinal, so a transaction not yet read has no kind.
  TVozuExtratoInterTipoTransacao tipoTransacao = 0;

  // Created on first use.
  TVozuExtratoInterDetalhes& Detalhe(TInterDetalhe AQual);
  // Looks without creating: Detalhe would fill the slot, so ask here when only presence matters.
  bool TemDetalhe(TInterDetalhe AQual) const { return fDetalhes[static_cast<size_t>(AQual)] != nullptr; }

  void AssignSchema(const TVozuAPISchema& ASource) override;
  void DoWriteToJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void DoReadFromJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void Clear() override;
  bool IsNull() const override;

 private:
  // Indexed by TInterDetalhe; a null slot means that the transaction has no such block.
  std::array<std::unique_ptr<TVozuExtratoInterDetalhes>, cQuantidadeDetalhesInter> fDetalhes;
};

class TVozuExtratoInterTransacoes : public TVozuAPISchemaLista<TVozuExtratoInterTransacao> {
 public:
  TVozuExtratoInterTransacoes() : TVozuAPISchemaLista("transacoes") {}
  std::string ClassName() const override { return "TVozuExtratoInterTransacoes"; }
};

class TVozuExtratoInterResult : public TVozuExtratoConsultado {
 public:
  using TVozuExtratoConsultado::TVozuExtratoConsultado;
  std::string ClassName() const override { return "TVozuExtratoInterResult"; }

  bool primeiraPagina = false;
  bool ultimaPagina = false;
  int32_t tamanhoPagina = 0;
  int32_t numeroDeElementos = 0;
  int32_t totalPaginas = 0;
  int32_t totalElementos = 0;
  TVozuExtratoInterTransacoes& transacoes();

  void AssignSchema(const TVozuAPISchema& ASource) override;
  void DoWriteToJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void DoReadFromJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void Clear() override;
  bool IsNull() const override;

 private:
  // Starts null, unlike the counters above, which start at zero.
  std::unique_ptr<TVozuExtratoInterTransacoes> fTransacoes;
};

class TVozuExtratoInterErro : public TVozuExtratoErro {
 public:
  using TVozuExtratoErro::TVozuExtratoErro;
  std::string ClassName() const override { return "TVozuExtratoInterErro"; }
  std::string type_;
  std::string detail;
  // Kept as text, while a transaction's dates are TDateTime values.
  std::string timestamp;
  std::string title;
  std::string message;

  void AssignSchema(const TVozuAPISchema& ASource) override;
  void DoWriteToJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void DoReadFromJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void Clear() override;
  bool IsNull() const override;
};

// Passes no error list type to the template, whereas the Sicoob client gives one as third
// argument.
class TVozuExtratoAPIInter : public TVozuExtratoAPIBancoDe<TVozuExtratoInterResult, TVozuExtratoInterErro> {
 public:
  using TVozuExtratoAPIBancoDe::TVozuExtratoAPIBancoDe;
  std::string ClassName() const override { return "TVozuExtratoAPIInter"; }
  // The same name that TVozuExtratoInterTransacoes hands to its base; keep the two in step.
  std::string MembroExtrato() const override { return "transacoes"; }

  void Autenticar() override;
  std::string CalcularURL() override;
  bool ConsultarExtrato(const std::string& AAgencia, const std::string& AConta, vero::rtl::TDateTime ADataInicio,
                        vero::rtl::TDateTime ADataFim, int32_t APagina, int32_t ARegistrosPorPagina) override;
};

}  // namespace vero::services::statement
