/*
 * Builds the parts of a request and an answer that both API versions share: the client's addresses
 * and tokens, the opening of a reply, and helpers for the title's fields. The constructor loads
 * the hosts and the token address; generating, sending and preparing the token form then set the
 * certificates before going on. A reader calls AbrirResposta before it applies its own tables. A
 * body builder calls Contexto first, then CodigoMora when it writes interest, because the context
 * starts with interest code 0.
 */
#include "boleto/webservices/banks/SicoobComum.h"

#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"

namespace vero::boleto::ws {

TBoletoW_SicoobBase::TBoletoW_SicoobBase(TBoletoWS* ABoletoWS, const char* ASecao) : TBoletoWSRESTJSON(ABoletoWS) {
  HostAPI = LerServicoWS(ASecao, "Producao");
  HostSandbox = LerServicoWS(ASecao, "Homologacao");
  HostToken = LerServicoWS(ASecao, "Token");
  TokenSandbox = LerServicoWS(ASecao, "TokenSandbox");
  Accept = "application/json";
  const std::string token = EnderecoWS(HostToken, "/auth/realms/cooperado/protocol/openid-connect/token");
  // The token address is filled for the active environment alone; the other one keeps what it had.
  if (OAuth()->Ambiente == TTipoAmbienteWS::tawsProducao) OAuth()->WebServiceURL().URLProducao = token;
  if (OAuth()->Ambiente == TTipoAmbienteWS::tawsHomologacao) OAuth()->WebServiceURL().URLHomologacao = token;
  OAuth()->ParamsNoCorpo = true;
}

std::string TBoletoW_SicoobBase::GerarRemessa() {
  // The certificates go in before the base class starts work. Enviar and DefinirParamOAuth repeat
  // the step, so none of the three relies on another having run.
  DefinirCertificados();
  return TBoletoWSREST::GerarRemessa();
}

bool TBoletoW_SicoobBase::Enviar() {
  DefinirCertificados();
  return TBoletoWSREST::Enviar();
}

void TBoletoW_SicoobBase::Authorization() {
  // A null service object counts as a test environment and gets the configured token.
  if (DFeSSL != nullptr && DFeSSL->Ambiente == TTipoAmbienteWS::tawsProducao) {
    TBoletoWSRESTJSON::Authorization();
  } else {
    HeaderAuthorization = "Authorization: Bearer " + TokenSandbox;
  }
}

void TBoletoW_SicoobBase::GerarHeader() {
  // Emptying the list first keeps client_id from being added twice when the header is rebuilt.
  LimparHeaderParams();
  DefinirContentType();
  HeaderChave.clear();
  const std::string& id = Boleto->Cedente()->CedenteWS()->ClientID;
  if (!id.empty()) AdicionarHeaderParam("client_id", id);
}

void TBoletoW_SicoobBase::Autenticar(std::string& AToken) {
  OAuth()->ParamsNoCorpo = true;
  TBoletoWSREST::Autenticar(AToken);
}

void TBoletoW_SicoobBase::DefinirParamOAuth() {
  DefinirCertificados();
  OAuth()->ExigirClientSecret = false;
  ParamsOAuth = "client_id=" + OAuth()->ClientID() + "&scope=" + OAuth()->Scope() + "&grant_type=client_credentials";
}

std::unique_ptr<TVozuJSONObject> TRetornoEnvio_SicoobBase::AbrirResposta(TVidoZizaveRetornoWS* ARetornoWS,
                                                                         bool& AResultado) {
  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  ARetornoWS->HTTPResultCode = HTTPResultCode;
  ARetornoWS->DadosEnvio = DadosEnvio;
  ARetornoWS->Header.Operacao = operacao;
  AResultado = true;
  // The record has already taken the real status, so it keeps 204 while the reader's own status
  // becomes 400.
  if (HTTPResultCode == 204 && operacao == TOperacao::tpConsultaDetalhe) {
    HTTPResultCode = 400;
    AResultado = false;
    TVidoZizaveRejeicao* j = ARetornoWS->CriarRejeicaoLista();
    j->Codigo = "400";
    j->Ocorrencia = "204";
    j->Mensagem = "A requisição foi processada com êxito e não está retornando conteúdo.";
  }
  // A blank body leaves AResultado as it stands: false after the refusal above, otherwise true.
  if (vero::rtl::Trim(RetWS()).empty()) return nullptr;

  std::unique_ptr<TVozuJSONObject> json;
  try {
    json = TVozuJSONObject::Parse(RetWS());
  } catch (const std::exception&) {
    // Not JSON (an HTML page, a cut answer): nothing to read; the status
    // stays in the record.
    AResultado = false;
    return nullptr;
  }
  ARetornoWS->JSON = json->ToJSON();
  return json;
}

namespace sicoob {

TContexto Contexto(TVozuTitulo* t, TVidoZizave* b) {
  TContexto c{t, b, {}, 0, 0, 0, 0};
  c.DigitosNN = vero::foundation::OnlyNumber(b->Banco()->FormataNossoNumero(t));
  c.NumeroNN = vero::rtl::StrToIntDef(c.DigitosNN, 0);
  c.TipoDesconto = static_cast<int>(t->TipoDesconto);
  // A positive PercentualMulta gives 1 for a fixed amount or 2 for a percentage; zero leaves 0, no
  // penalty.
  if (t->PercentualMulta > 0) c.TipoMulta = t->MultaValorFixo ? 1 : 2;
  return c;
}

void CodigoMora(TContexto& c) {
  if (c.T->CodigoMora().empty()) {
    // The derived code is stored in the title itself, so later readers see it too: a daily amount
    // gives "1", a monthly rate "2", any other kind "3".
    const TVozuCodigoJuros j = c.T->CodigoMoraJuros;
    c.T->SetCodigoMora(j == TVozuCodigoJuros::cjValorDia ? "1" : j == TVozuCodigoJuros::cjTaxaMensal ? "2" : "3");
  }
  c.CodigoMora = vero::rtl::StrToIntDef(c.T->CodigoMora(), 0);
}

std::string CodigoSituacao(const std::string& ASituacao) {
  const std::string m = vero::rtl::UpperCase(ASituacao);
  return m == "EM ABERTO" ? "1" : (m == "BAIXADO" || m == "CANCELADO") ? "7" : m == "LIQUIDADO" ? "6" : "";
}

void LerPagador(TVidoZizaveRetornoWS& r, TVozuJSONObject& p) {
  TVidoZizaveSacadoRet& s = r.DadosRet.TituloRet.Sacado;
  s.NomeSacado = p.GetAsString("nome");
  s.Cidade = p.GetAsString("cidade");
  s.UF = p.GetAsString("uf");
  s.Bairro = p.GetAsString("bairro");
  s.CEP = p.GetAsString("cep");
  s.Numero = p.GetAsString("numero");
  s.Logradouro = p.GetAsString("endereco");
  s.CNPJCPF = p.GetAsString("numeroCpfCnpj");
}

void Rejeitar(TVidoZizaveRetornoWS* r, const std::string& codigo, const std::string& mensagem) {
  TVidoZizaveRejeicao* j = r->CriarRejeicaoLista();
  j->Codigo = codigo;
  j->Mensagem = mensagem;
}

void RejeitarMensagens(TVidoZizaveRetornoWS* r, TVozuJSONObject& json) {
  if (!json.IsJSONArray("mensagens")) return;
  TVozuJSONArray* lista = json.GetAsJSONArray("mensagens");
  for (int i = 0; i < lista->Count(); ++i) {
    TVozuJSONObject* item = lista->ItemAsJSONObject(i);
    // Items that are not objects are skipped; the rest keep their order.
    if (item != nullptr) Rejeitar(r, item->GetAsString("codigo"), item->GetAsString("mensagem"));
  }
}

}  // namespace sicoob

}  // namespace vero::boleto::ws
