/*
 * Fits the shared bank client to Sicoob by naming its result, error and error list types. The
 * result supplies its own list class, which knows the JSON names of a transaction, while callers
 * see the common TVozuExtratoLancamentos. The client overrides the token request, the URL and the
 * query.
 */
#pragma once
// Sicoob's current-account statement client: client-credentials token from
// the cooperative's realm, the statement of one calendar month with its
// balances.

#include "services/statement/VozuExtratoAPI.h"

namespace vero::services::statement {

// These two methods are not in the base list's interface, so the result casts its list to this
// type to reach them.
class TVozuExtratoSicoobLancamentos : public TVozuExtratoLancamentos {
 public:
  // The array "transacoes": appended to the list / written from it.
  void LerTransacoes(vero::foundation::TVozuJSONObject& AJSon);
  void EscreverTransacoes(vero::foundation::TVozuJSONObject& AJSon) const;
};

class TVozuExtratoSicoobResult : public TVozuExtratoConsultado {
 public:
  // The default name matches what MembroExtrato returns in the client; change both together.
  explicit TVozuExtratoSicoobResult(std::string AObjectName = "resultado") : TVozuExtratoConsultado(std::move(AObjectName)) {}
  std::string ClassName() const override { return "TVozuExtratoSicoobResult"; }
  TVozuExtratoLancamentos& GetLancamentos() override;
  void DoWriteToJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void DoReadFromJSon(vero::foundation::TVozuJSONObject& AJSon) override;
};

// Adds no fields: reading and writing use the inherited Codigo and Mensagem.
class TVozuExtratoSiccobErro : public TVozuExtratoErro {
 public:
  using TVozuExtratoErro::TVozuExtratoErro;
  std::string ClassName() const override { return "TVozuExtratoSiccobErro"; }
  void DoWriteToJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void DoReadFromJSon(vero::foundation::TVozuJSONObject& AJSon) override;
};

// Collects the errors under "mensagens", each element being a TVozuExtratoSiccobErro.
class TVozuExtratoSicoobErros : public TVozuAPISchemaLista<TVozuExtratoSiccobErro> {
 public:
  TVozuExtratoSicoobErros() : TVozuAPISchemaLista("mensagens") {}
  std::string ClassName() const override { return "TVozuExtratoSicoobErros"; }
};

class TVozuExtratoAPISicoob
    : public TVozuExtratoAPIBancoDe<TVozuExtratoSicoobResult, TVozuExtratoSiccobErro, TVozuExtratoSicoobErros> {
 public:
  using TVozuExtratoAPIBancoDe::TVozuExtratoAPIBancoDe;
  std::string ClassName() const override { return "TVozuExtratoAPISicoob"; }
  std::string MembroExtrato() const override { return "resultado"; }

  void Autenticar() override;
  std::string CalcularURL() override;
  // The last two parameters are there for the common interface; the implementation ignores them.
  bool ConsultarExtrato(const std::string& AAgencia, const std::string& AConta, vero::rtl::TDateTime ADataInicio,
                        vero::rtl::TDateTime ADataFim, int32_t APagina, int32_t ARegistrosPorPagina) override;
};

}  // namespace vero::services::statement
