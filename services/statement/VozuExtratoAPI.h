#pragma once
// The bank-statement component: the caller picks an environment and a bank,
// and the component's bank client (an HTTP client holding the OAuth
// credentials and the token) fetches one page of entries into the common
// statement model.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/base/VozuComponent.h"
#include "foundation/base/VozuObjectList.h"
#include "foundation/http/VozuSocket.h"
#include "foundation/runtime/DateTime.h"
#include "services/statement/VozuAPIBase.h"

namespace vero::services::statement {

enum class TVozuExtratoAPIAmbiente : uint8_t { eamNenhum = 0, eamHomologacao = 1, eamProducao = 2 };

enum class TVozuExtratoAPIBancoConsulta : uint8_t { bccNenhum = 0, bccBancoDoBrasil = 1, bccInter = 2, bccSicoob = 3 };
inline constexpr int cMaiorBancoConsulta = 3;

enum class TVozuExtratoTipoOperacao : uint8_t { etoNenhum = 0, etoDebito = 1, etoCredito = 2 };

std::string ExtratoTipoOperacaoToStr(TVozuExtratoTipoOperacao ATipo);
// Upper-cased, not trimmed: "d" is a debit, " D" is none.
TVozuExtratoTipoOperacao StrToExtratoTipoOperacao(const std::string& ATipo);
// "bccNenhum", "bccBancoDoBrasil", ...
std::string ExtratoBancoConsultaNome(TVozuExtratoAPIBancoConsulta ABanco);

class TVozuExtratoLancamento {
 public:
  vero::rtl::TDateTime DataLancamento = 0;
  vero::rtl::TDateTime DataMovimento = 0;
  std::string Descricao;
  std::string InfoComplementar;
  std::string NumeroDocumento;
  TVozuExtratoTipoOperacao TipoOperacao = TVozuExtratoTipoOperacao::etoNenhum;
  double Valor = 0;
  std::string Identificador;
  std::string CPFCNPJ;
};

class TVozuExtratoLancamentos : public vero::foundation::TVozuObjectList<TVozuExtratoLancamento> {
 public:
  TVozuExtratoLancamentos() : TVozuObjectList(true) {}
  virtual ~TVozuExtratoLancamentos() = default;
  TVozuExtratoLancamento* New();
};

class TVozuExtratoConsultado : public TVozuAPISchema {
 public:
  using TVozuAPISchema::TVozuAPISchema;
  std::string ClassName() const override { return "TVozuExtratoConsultado"; }

  virtual TVozuExtratoLancamentos& GetLancamentos();
  TVozuExtratoLancamentos& Lancamentos() { return GetLancamentos(); }

  int32_t RegistrosPaginaAtual = 0;
  int32_t TotalPaginas = 0;
  int32_t TotalRegistros = 0;
  vero::rtl::Currency SaldoAnterior;
  vero::rtl::Currency SaldoAtual;
  vero::rtl::Currency SaldoBloqueado;
  vero::rtl::Currency SaldoLimite;

  void Clear() override;
  bool IsNull() const override { return false; }

 protected:
  std::unique_ptr<TVozuExtratoLancamentos> fLancamentos;
};

class TVozuExtratoErro : public TVozuAPISchema {
 public:
  using TVozuAPISchema::TVozuAPISchema;
  std::string ClassName() const override { return "TVozuExtratoErro"; }
  std::string Codigo;
  std::string Mensagem;
  std::string Titulo;
  void Clear() override;
};

class TVozuExtratoAPI;

// Sets a query parameter; an empty value leaves it out of the query.
void DefinirParametro(vero::foundation::TVozuHTTPQueryParams& AParams, const std::string& ANome,
                      const std::string& AValor);

// Local time, for the token's expiry; tests put a clock of their own.
using TRelogioExtrato = std::function<vero::rtl::TDateTime()>;

class TVozuExtratoAPIBancoClass : public vero::foundation::TVozuHTTP {
 public:
  explicit TVozuExtratoAPIBancoClass(TVozuExtratoAPI* AOwner);
  ~TVozuExtratoAPIBancoClass() override;

  virtual std::string ClassName() const { return "TVozuExtratoAPIBancoClass"; }

  std::string ClientID;
  std::string ClientSecret;
  TVozuExtratoAPI* ExtratoAPI() const { return fExtratoAPI; }
  const std::string& Token() const { return fToken; }
  bool Autenticado() const { return fAutenticado; }
  vero::rtl::TDateTime TokenValidade() const { return fTokenValidade; }
  TRelogioExtrato Relogio;

  virtual void Autenticar();
  virtual void RenovarToken();
  virtual void PrepararHTTP();
  virtual std::string CalcularURL();
  virtual TVozuExtratoErro& GetRespostaErro();
  virtual TVozuExtratoConsultado& GetExtratoConsultado();
  virtual bool ConsultarExtrato(const std::string& AAgencia, const std::string& AConta, vero::rtl::TDateTime ADataInicio,
                                vero::rtl::TDateTime ADataFim, int32_t APagina, int32_t ARegistrosPorPagina);

  TVozuExtratoErro& RespostaErro() { return GetRespostaErro(); }
  TVozuExtratoConsultado& ExtratoConsultado() { return GetExtratoConsultado(); }

  void VerificarAutenticacao();
  void VerificarValidadeToken();
  // Logs "<class>: <message>" at level 0 and raises.
  [[noreturn]] void DispararExcecao(const EVozuAPIException& AExcecao) {
    RegistrarLog("EVozuAPIException: " + std::string(AExcecao.what()), 0);
    throw AExcecao;
  }
  void Registrar(const std::string& ALinha, uint8_t ANivel) { RegistrarLog(ALinha, ANivel); }
  // Values no log line may show in clear: the secret, the token, the Basic
  // credentials, and a bank's own keys.
  virtual std::vector<std::string> SegredosLog() const;

 protected:
  std::string MascararCorpoLog(const std::string& ACorpo) const override;
  TVozuExtratoAPIAmbiente Ambiente() const;
  // The client-credentials exchange the banks share: AParametros name=value
  // pairs in order, ACabecalhos header lines.
  void ObterToken(const std::string& AURL, const std::vector<std::pair<std::string, std::string>>& AParametros,
                  const std::vector<std::string>& ACabecalhos);
  // "Basic " and the Base64 of ClientID:ClientSecret.
  std::string CabecalhoBasic() const;
  vero::rtl::TDateTime Agora() const { return Relogio ? Relogio() : vero::rtl::Now(); }
  void InserirBearer();
  // The answer as text of the components, by the character set it names.
  std::string RespostaDecodificada();

  std::string fToken;
  bool fAutenticado = false;
  vero::rtl::TDateTime fTokenValidade = 0;
  std::unique_ptr<TVozuExtratoErro> fRespostaErro;
  std::unique_ptr<TVozuExtratoConsultado> fExtratoConsultado;

 private:
  TVozuExtratoAPI* fExtratoAPI;
};

// A bank client whose answers read into TResultado and TErro, both made on
// first use. A bank that answers a list of errors names it as TErros: the
// list is kept and its first item becomes the error.
template <class TResultado, class TErro, class TErros = void>
class TVozuExtratoAPIBancoDe : public TVozuExtratoAPIBancoClass {
 public:
  using TVozuExtratoAPIBancoClass::TVozuExtratoAPIBancoClass;

  TVozuExtratoErro& GetRespostaErro() override {
    if (!fRespostaErro) fRespostaErro = std::make_unique<TErro>();
    return *fRespostaErro;
  }
  TVozuExtratoConsultado& GetExtratoConsultado() override {
    if (!fExtratoConsultado) fExtratoConsultado = std::make_unique<TResultado>();
    return *fExtratoConsultado;
  }
  template <class L = TErros>
    requires(!std::is_void_v<L>)
  L& Erros() {
    if (!fErros) fErros = std::make_unique<L>();
    return *fErros;
  }

 protected:
  // The page on 200, else the bank's error; true on 200.
  bool LerResposta(const std::string& ATexto) {
    if (HTTPResultCode() == 200) {
      GetExtratoConsultado().SetAsJSON(ATexto);
    } else if constexpr (std::is_void_v<TErros>) {
      GetRespostaErro().SetAsJSON(ATexto);
    } else {
      Erros().SetAsJSON(ATexto);
      if (Erros().Count() > 0) GetRespostaErro().SetAsJSON(Erros()[0]->GetAsJSON());
    }
    return HTTPResultCode() == 200;
  }

 private:
  std::unique_ptr<std::conditional_t<std::is_void_v<TErros>, TVozuAPISchemaArray, TErros>> fErros;
};

class TVozuExtratoAPI : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuExtratoAPI(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuExtratoAPI() override;

  TVozuExtratoAPIBancoClass& Banco();
  TVozuExtratoAPIAmbiente Ambiente = TVozuExtratoAPIAmbiente::eamNenhum;
  TVozuExtratoAPIBancoConsulta BancoConsulta() const { return fBancoConsulta; }
  void SetBancoConsulta(TVozuExtratoAPIBancoConsulta AValue);
  std::string LogArquivo;
  uint8_t LogNivel = 1;

  virtual bool ConsultarExtrato(const std::string& AAgencia, const std::string& AConta, vero::rtl::TDateTime ADataInicio,
                                vero::rtl::TDateTime ADataFim, int32_t APagina, int32_t ARegistrosPorPagina);
  TVozuExtratoConsultado& ExtratoConsultado() { return Banco().GetExtratoConsultado(); }

 private:
  TVozuExtratoAPIBancoConsulta fBancoConsulta = TVozuExtratoAPIBancoConsulta::bccNenhum;
  std::unique_ptr<TVozuExtratoAPIBancoClass> fBanco;
};

}  // namespace vero::services::statement
