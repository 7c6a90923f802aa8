/*
 * Declares the types that mirror the bank's JSON and the client that fills them. Field names
 * follow the JSON names, while the page and error types derive from the common ones, so a caller
 * can read either the bank's own fields or the common model from one object. The client ties page,
 * error and error list together through its template arguments, which decide what each answer is
 * read into.
 */
#pragma once
// Banco do Brasil's account-statement client: client-credentials token with
// Basic authentication, a developer key in every statement query, one page
// of entries per request.

#include "services/statement/VozuExtratoAPI.h"

namespace vero::services::statement {

// Carried in the JSON as "F" or "J"; etpNenhum covers every other text and is written as "".
enum class TVozuExtratoTipoPessoa : uint8_t { etpNenhum = 0, etpFisica = 1, etpJuridica = 2 };

std::string ExtratoTipoPessoaToStr(TVozuExtratoTipoPessoa ATipo);
TVozuExtratoTipoPessoa StrToExtratoTipoPessoa(const std::string& ATipo);

// The bank's date: "ddmmyyyy" as an integer, so 5 March 2024 is 5032024.
std::string DataBBParaTexto(vero::rtl::TDateTime AData);
// The reverse; "" and "0" give 0, an impossible day raises EConvertError.
vero::rtl::TDateTime TextoBBParaData(const std::string& ATexto);

// One statement entry as the bank sends it. Each field also needs a row in the member table of the
// implementation, or reading and copying pass over it.
class TVozuExtratoBBLancamento : public TVozuAPISchema {
 public:
  using TVozuAPISchema::TVozuAPISchema;
  std::string ClassName() const override { return "TVozuExtratoBBLancamento"; }

  int32_t codigoAgenciaContrapartida = 0;
  int32_t codigoAgenciaOrigem = 0;
  int32_t codigoBancoContrapartida = 0;
  std::string codigoHistorico;
  // Zero in either date means the bank gave none.
  vero::rtl::TDateTime dataLancamento = 0;
  vero::rtl::TDateTime dataMovimento = 0;
  // Direction of the entry, kept apart from valorLancamento.
  TVozuExtratoTipoOperacao indicadorSinalLancamento = TVozuExtratoTipoOperacao::etoNenhum;
  std::string indicadorTipoLancamento;
  TVozuExtratoTipoPessoa indicadorTipoPessoaContrapartida = TVozuExtratoTipoPessoa::etpNenhum;
  std::string numeroContaContrapartida;
  // A CNPJ does not fit in 32 bits.
  int64_t numeroCpfCnpjContrapartida = 0;
  int64_t numeroDocumento = 0;
  int32_t numeroLote = 0;
  std::string textoDescricaoHistorico;
  std::string textoDvContaContrapartida;
  std::string textoInformacaoComplementar;
  double valorLancamento = 0;

  void AssignSchema(const TVozuAPISchema& ASource) override;
  void DoWriteToJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void DoReadFromJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void Clear() override;
  bool IsNull() const override;
};

// The constructor's text is the JSON member that holds the array.
class TVozuExtratoBBListaLancamento : public TVozuAPISchemaLista<TVozuExtratoBBLancamento> {
 public:
  TVozuExtratoBBListaLancamento() : TVozuAPISchemaLista("listaLancamento") {}
  std::string ClassName() const override { return "TVozuExtratoBBListaLancamento"; }
};

// Holds the page twice: the bank's entries in listaLancamento and their converted copies in the
// inherited Lancamentos. Reading JSON renews the copies; editing the bank's entries afterwards
// does not.
class TVozuExtratoBBResult : public TVozuExtratoConsultado {
 public:
  using TVozuExtratoConsultado::TVozuExtratoConsultado;
  std::string ClassName() const override { return "TVozuExtratoBBResult"; }

  int32_t numeroPaginaAnterior = 0;
  int32_t numeroPaginaAtual = 0;
  int32_t numeroPaginaProximo = 0;
  int32_t quantidadeRegistroPaginaAtual = 0;
  int32_t quantidadeTotalPagina = 0;
  int32_t quantidadeTotalRegistro = 0;
  // Creates the list on first use; TemListaLancamento tells whether it exists without creating it.
  TVozuExtratoBBListaLancamento& listaLancamento();
  bool TemListaLancamento() const { return fLista != nullptr; }

  void AssignSchema(const TVozuAPISchema& ASource) override;
  void DoWriteToJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void DoReadFromJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void Clear() override;
  bool IsNull() const override;

 private:
  // Null until the list is first asked for or a page is read.
  std::unique_ptr<TVozuExtratoBBListaLancamento> fLista;
};

class TVozuExtratoBBErro : public TVozuExtratoErro {
 public:
  using TVozuExtratoErro::TVozuExtratoErro;
  std::string ClassName() const override { return "TVozuExtratoBBErro"; }
  // These two belong to this bank only; its code and message go to the inherited fields.
  std::string Ocorrencia;
  std::string Versao;

  void AssignSchema(const TVozuAPISchema& ASource) override;
  void DoWriteToJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void DoReadFromJSon(vero::foundation::TVozuJSONObject& AJSon) override;
  void Clear() override;
  bool IsNull() const override;
};

// Errors arrive as an array, so the whole list is kept even though only the first becomes
// RespostaErro.
class TVozuExtratoBBErros : public TVozuAPISchemaLista<TVozuExtratoBBErro> {
 public:
  TVozuExtratoBBErros() : TVozuAPISchemaLista("erros") {}
  std::string ClassName() const override { return "TVozuExtratoBBErros"; }
};

class TVozuExtratoAPIBB : public TVozuExtratoAPIBancoDe<TVozuExtratoBBResult, TVozuExtratoBBErro, TVozuExtratoBBErros> {
 public:
  using TVozuExtratoAPIBancoDe::TVozuExtratoAPIBancoDe;
  std::string ClassName() const override { return "TVozuExtratoAPIBB"; }
  std::string MembroExtrato() const override { return "listaLancamento"; }

  // Sent with each statement query and masked in the log.
  std::string DeveloperApplicationKey;
  // Sent as a header in the homologation environment only.
  std::string xMCITeste;

  void Autenticar() override;
  std::string CalcularURL() override;
  bool ConsultarExtrato(const std::string& AAgencia, const std::string& AConta, vero::rtl::TDateTime ADataInicio,
                        vero::rtl::TDateTime ADataFim, int32_t APagina, int32_t ARegistrosPorPagina) override;
  std::vector<std::string> SegredosLog() const override;
};

}  // namespace vero::services::statement
