#pragma once
// What Sicoob's two API versions share: the client's service addresses,
// token realm, sandbox bearer, client_id header and client-credentials form;
// the reader's opening of an answer; and the pieces of the title both
// versions' member rows read.

#include <cstdint>
#include <memory>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWSREST.h"
#include "boleto/webservices/JsonMembros.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

class TBoletoW_SicoobBase : public TBoletoWSRESTJSON {
 public:
  // ASecao: the service-address section the hosts are read from.
  TBoletoW_SicoobBase(TBoletoWS* ABoletoWS, const char* ASecao);

  std::string GerarRemessa() override;
  bool Enviar() override;
  void Authorization() override;
  void GerarHeader() override;
  void Autenticar(std::string& AToken) override;
  void DefinirParamOAuth() override;

  // From the service-address resource; empty hosts leave their environment
  // without an address.
  std::string HostAPI, HostSandbox, HostToken, TokenSandbox;
};

class TRetornoEnvio_SicoobBase : public TRetornoEnvioREST {
 public:
  using TRetornoEnvioREST::TRetornoEnvioREST;

 protected:
  // Status, request and operation into the record; a 204 to a detail query
  // becomes a refusal. The parsed body, or null when there is nothing to
  // read (AResultado false when the body is not JSON).
  std::unique_ptr<TVozuJSONObject> AbrirResposta(TVidoZizaveRetornoWS* ARetornoWS,
                                                                   bool& AResultado);
};

namespace sicoob {

// What the member rows read: the title being sent and what is computed once.
struct TContexto {
  TVozuTitulo* T;
  TVidoZizave* B;
  std::string DigitosNN;  // the nosso número as printed, digits only
  int32_t NumeroNN;       // those digits as a 32-bit number, 0 when not one
  int32_t CodigoMora;
  int32_t TipoMulta;
  int TipoDesconto;
};

TContexto Contexto(TVozuTitulo* t, TVidoZizave* b);

// Sets an empty interest code from the interest kind first (the title's
// setter may refuse it), then reads it.
void CodigoMora(TContexto& c);

inline int32_t Modalidade(const TContexto& c) { return vero::rtl::StrToIntDef(c.B->Cedente()->Modalidade, 1); }
inline int32_t Emissao(const TContexto& c) {
  return c.B->Cedente()->ResponEmissao == TVozuResponEmissao::tbBancoEmite ? 1 : 2;
}
inline bool DescontoPrincipal(const TContexto& c) { return c.TipoDesconto >= 1 && c.TipoDesconto <= 6; }
inline bool ComDesconto(const TContexto& c) { return c.TipoDesconto != 0; }
inline bool JurosConhecidos(const TContexto& c) { return c.CodigoMora >= 0 && c.CodigoMora <= 3; }
inline bool JurosComValor(const TContexto& c) { return c.CodigoMora == 1 || c.CodigoMora == 2; }
inline bool Protesto(const TContexto& c) { return c.T->DataProtesto() > 0; }
inline bool Negativacao(const TContexto& c) { return c.T->DiasDeNegativacao() > 0; }

inline constexpr TMembroJSON<TContexto> kBeneficiarioFinal[] = {
    {"nome", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->SacadoAvalista()->NomeAvalista; }},
    {"numeroCpfCnpj", [](const TContexto& c) -> TValorJSON {
       return vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->SacadoAvalista()->CNPJCPF);
     }},
};

// The codes of a registered title, in both versions' answers.
inline constexpr TMembroLido<TVidoZizaveRetornoWS> kCodigos[] = {
    {"codigoBarras", [](TVidoZizaveRetornoWS& r, TVozuJSONObject& o, const char* n) {
       r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = o.GetAsString(n);
     }},
    {"linhaDigitavel", [](TVidoZizaveRetornoWS& r, TVozuJSONObject& o, const char* n) {
       r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n);
     }},
    {"nossoNumero", [](TVidoZizaveRetornoWS& r, TVozuJSONObject& o, const char* n) {
       r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n);
     }},
};

// The state code of a title's "situacaoBoleto" (any case): open 1, written
// off or cancelled 7, paid 6, otherwise none.
std::string CodigoSituacao(const std::string& ASituacao);

// The payer of a detail answer.
void LerPagador(TVidoZizaveRetornoWS& r, TVozuJSONObject& APagador);

void Rejeitar(TVidoZizaveRetornoWS* r, const std::string& codigo, const std::string& mensagem);
// Every item of the answer's "mensagens" list as a refusal.
void RejeitarMensagens(TVidoZizaveRetornoWS* r, TVozuJSONObject& json);

}  // namespace sicoob

}  // namespace vero::boleto::ws
