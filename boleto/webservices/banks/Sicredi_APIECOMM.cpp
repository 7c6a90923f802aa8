/*
 * Turns a boleto operation into an HTTP request for the bank's e-commerce collection service and
 * turns the answer back into return records. Tables of member names paired with small lambdas
 * describe the JSON bodies, and a shared context carries the title, the boleto component and the
 * digits of the nosso número into them. A key must first be obtained by a separate authentication
 * POST; the header step asks for it again whenever it runs, since no key is cached here.
 * Registration, alteration and write-off go out as POST with a body, while the two queries are GET
 * with their parameters in the path. On the way back, one reader handles a single result and the
 * other a list, and both share the helpers that fill an item or record a rejection.
 */
#include "boleto/webservices/banks/Sicredi_APIECOMM.h"

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/ConferenciaRespostaWS.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/MascarasWS.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/banks/SicrediTexto.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::Currency;
using vero::rtl::TDateTime;

namespace {

constexpr const char* kSecao = "SicrediECOMM";
constexpr const char* kHostPadrao = "https://cobrancaonline.sicredi.com.br";
// Shared by the operation URLs and the authentication URL, so a change here moves both.
constexpr const char* kCaminho = "/sicredi-cobranca-ws-ecomm-api/ecomm/v1/boleto";

using sicredi::Primeiros;

double Reais(Currency c) { return c.ToDouble(); }
std::string Data(TDateTime d) { return vero::foundation::FormatDateBr(d); }

// Borrowed pointers plus the nosso número worked out once per request. T may be null when the
// context is built, so the member lambdas, which dereference it, may run only after the caller has
// checked the title.
struct TContexto {
  TVozuTitulo* T;
  TVidoZizave* B;
  std::string NossoNumero;
};

struct TEspecie {
  const char* Sigla;
  const char* Codigo;
};
constexpr TEspecie kEspecies[] = {{"DMI", "A"}, {"DR", "B"}, {"NP", "C"}, {"NR", "D"}, {"NS", "E"},
                                  {"RC", "G"},  {"LC", "H"}, {"ND", "I"}, {"DSI", "J"}, {"OS", "K"}};

// Exact, case-sensitive lookup. "DR" gives "B", while an unlisted or empty kind falls through to
// "A", the same code as "DMI".
std::string EspecieCodigo(const std::string& especie) {
  for (const TEspecie& e : kEspecies)
    if (especie == e.Sigla) return e.Codigo;
  return "A";
}

using M = TMembroJSON<TContexto>;
using J = TVozuJSONObject;

// The members every instruction and the registration begin with.
const M kAssinante[] = {
    {"agencia", [](const TContexto& c) -> TValorJSON { return c.B->Cedente()->Agencia(); }},
    {"posto", [](const TContexto& c) -> TValorJSON { return c.B->Cedente()->AgenciaDigito; }},
    {"cedente", [](const TContexto& c) -> TValorJSON { return c.B->Cedente()->CodigoCedente; }},
};

// Members of the registration body, written after the signer members. Where an entry has a second
// lambda, that is its condition. The value and the date of a discount test the same date field, so
// the pair appears or stays out together: with DataDesconto2 at 0, neither valorDesconto2 nor
// dataDesconto2 is sent. Keep both conditions equal when changing one.
const M kInclusao[] = {
    {"especieDocumento", [](const TContexto& c) -> TValorJSON { return EspecieCodigo(c.T->EspecieDoc); }},
    {"dataVencimento", [](const TContexto& c) -> TValorJSON { return Data(c.T->Vencimento()); }},
    {"valor", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDocumento()); }},
    {"mensagem",
     [](const TContexto& c) -> TValorJSON {
       // Trim works only on the ends, so an empty middle instruction leaves two spaces between the
       // first and the third.
       const std::string m = vero::rtl::Trim(c.T->Instrucao1 + " " + c.T->Instrucao2 + " " + c.T->Instrucao3);
       // The limit is 165 characters, not bytes: an accented letter of two UTF-8 bytes counts
       // once, and the cut never splits it.
       return vero::rtl::UpperCase(Primeiros(m, 165));
     }},
    {"descontoAntecipado",
     [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorAbatimento); }},
    {"tipoDesconto",
     [](const TContexto& c) -> TValorJSON {
       // Only the enum value 1 becomes "A"; the other discount types, including no discount,
       // become "B".
       return std::string(static_cast<int>(c.T->TipoDesconto) == 1 ? "A" : "B");
     }},
    {"valorDesconto1", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto); },
     [](const TContexto& c) { return c.T->DataDesconto > 0; }},
    {"dataDesconto1", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto); },
     [](const TContexto& c) { return c.T->DataDesconto > 0; }},
    {"valorDesconto2", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto2); },
     [](const TContexto& c) { return c.T->DataDesconto2 > 0; }},
    {"dataDesconto2", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto2); },
     [](const TContexto& c) { return c.T->DataDesconto2 > 0; }},
    {"valorDesconto3", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto3); },
     [](const TContexto& c) { return c.T->DataDesconto3 > 0; }},
    {"dataDesconto3", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto3); },
     [](const TContexto& c) { return c.T->DataDesconto3 > 0; }},
    {"tipoJuros", [](const TContexto& c) -> TValorJSON { return c.T->CodigoMora(); }},
    {"juros", [](const TContexto& c) -> TValorJSON { return c.T->ValorMoraJuros; }},
    {"multas", [](const TContexto& c) -> TValorJSON { return c.T->PercentualMulta; },
     [](const TContexto& c) { return c.T->PercentualMulta > 0; }},
    {"tipoPessoa",
     [](const TContexto& c) -> TValorJSON {
       // The length after punctuation is removed decides the person type: 11 characters, as in
       // 123.456.789-09, is a CPF and gives 1. Other lengths, an empty document included, give 2.
       const bool fisica = vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->CNPJCPF).size() == 11;
       return static_cast<int32_t>(fisica ? 1 : 2);
     }},
    {"cpfCnpj",
     [](const TContexto& c) -> TValorJSON {
       return vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->CNPJCPF);
     }},
    {"nome", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->NomeSacado; }},
    {"endereco",
     [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Logradouro + " " + c.T->Sacado()->Numero; }},
    {"cep", [](const TContexto& c) -> TValorJSON { return vero::foundation::OnlyNumber(c.T->Sacado()->CEP); }},
    {"cidade", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Cidade; }},
    {"uf", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->UF; }},
    {"telefone",
     [](const TContexto& c) -> TValorJSON {
       // A missing phone is sent as the text "0" instead of an empty string.
       return c.T->Sacado()->Fone.empty() ? std::string("0") : c.T->Sacado()->Fone;
     }},
    {"email", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Email; }},
    {"codigoSacadorAvalista", [](const TContexto&) -> TValorJSON { return std::string("000"); },
     [](const TContexto& c) { return !c.T->Sacado()->SacadoAvalista()->CNPJCPF.empty(); }},
    {"numDiasNegativacaoAuto",
     [](const TContexto& c) -> TValorJSON { return c.T->DiasDeNegativacao(); },
     [](const TContexto& c) { return c.T->DiasDeNegativacao() > 0; }},
    {"seuNumero", [](const TContexto& c) -> TValorJSON { return c.T->GetNossoNumero(); }},
    {"nossoNumero", [](const TContexto& c) -> TValorJSON { return c.NossoNumero; }},
};

using TEscritor = void (*)(J&, const TContexto&);

// An instruction by occurrence kind; a null command writes neither it nor
// its complement, a null complement is the JSON true.
struct TInstrucao {
  TVozuTipoOcorrencia Tipo;
  const char* Comando;
  const char* Complemento;
  // Writes the members particular to this instruction; null when there are none. It is a plain
  // function pointer, so the lambdas in the table can't capture and must take what they need from
  // the context.
  TEscritor Demais;
};

using O = TVozuTipoOcorrencia;
// Looked up by occurrence type, first match wins, so a second row for the same type would never be
// reached. For example, granting a discount of 10.00 gives instrucaoComando
// "ALTERACAO_OUTROS_DADOS", complementoInstrucao "DESCONTO" and valor1 10.
const TInstrucao kInstrucoes[] = {
    {O::toRemessaConcederAbatimento, "CONCESSAO_ABATIMENTO", nullptr,
     [](J& j, const TContexto& c) { j.AddMember("valor1", Reais(c.T->ValorAbatimento), true); }},
    {O::toRemessaCancelarAbatimento, "CANCELAMENTO_ABATIMENTO_CONCEDIDO", nullptr, nullptr},
    {O::toRemessaConcederDesconto, "ALTERACAO_OUTROS_DADOS", "DESCONTO",
     [](J& j, const TContexto& c) { j.AddMember("valor1", Reais(c.T->ValorDesconto), true); }},
    {O::toRemessaAlterarVencimento, "ALTERACAO_VENCIMENTO", nullptr,
     [](J& j, const TContexto& c) {
       j.AddMember("tipoVencimento", "DATA_ESPECIFICA", true);
       j.AddMember("data1", Data(c.T->Vencimento()), true);
     }},
    {O::toRemessaProtestar, "PEDIDO_PROTESTO", nullptr, nullptr},
    {O::toRemessaSustarProtesto, "SUSTAR_PROTESTO_MANTER_CARTEIRA", nullptr, nullptr},
    {O::toRemessaCancelarInstrucaoProtesto, "SUSTAR_PROTESTO_BAIXAR_TITULO", nullptr, nullptr},
    {O::toRemessaAlterarSeuNumero, "ALTERACAO_SEU_NUMERO", nullptr,
     [](J& j, const TContexto& c) { j.AddMember("seuNumero", c.T->SeuNumero, true); }},
    {O::toRemessaCobrarJurosMora, "ALTERACAO_OUTROS_DADOS", "JUROS_DIA",
     [](J& j, const TContexto& c) { j.AddMember("valor1", c.T->ValorMoraJuros, true); }},
    {O::toRemessaAlterarDesconto, "ALTERACAO_OUTROS_DADOS", "DESCONTO",
     [](J& j, const TContexto& c) { j.AddMember("valor1", Reais(c.T->ValorDesconto), true); }},
    {O::toRemessaNaoConcederDesconto, "ALTERACAO_OUTROS_DADOS", "DATA_LIMITE_CONCESSAO_DESCONTO",
     [](J& j, const TContexto& c) {
       // The format is given explicitly here, so the date goes out with dots, 5 March 2024 as
       // 05.03.2024, without passing through Data().
       j.AddMember("data1", vero::foundation::FormatDateBr(c.T->DataDesconto, "DD.MM.YYYY"), true);
     }},
    {O::toRemessaNegativacaoSemProtesto, nullptr, nullptr,
     [](J& j, const TContexto&) { j.AddMember("indicadorNegativar", "S", true); }},
};

// Common start of the alteration and write-off bodies. Registration doesn't use it, because its
// own table already ends with nossoNumero and the member would be written twice.
void Comum(J& j, const TContexto& c) {
  EscreverMembros<TContexto>(j, c, kAssinante);
  j.AddMember("nossoNumero", c.NossoNumero, true);
}

// The command must not be null; the alteration branch tests it before calling and the write-off
// passes a literal.
void Instrucao(J& j, const char* comando, const char* complemento) {
  j.AddMember("instrucaoComando", comando, true);
  if (complemento == nullptr)
    j.AddMember("complementoInstrucao", true);
  else
    j.AddMember("complementoInstrucao", complemento, true);
}

// ---- answers ----

// "-" made "/" and read as year, month, day; 0 when it is no date.
TDateTime DataResposta(const std::string& texto) {
  // Works on a copy, so that both 2024-03-05 and 2024/03/05 reach the parser as 2024/03/05.
  std::string s = texto;
  for (char& ch : s)
    if (ch == '-') ch = '/';
  if (s.empty()) return 0;
  try {
    return vero::foundation::TextoParaDataFormato(s, "YYYY/MM/DD");
  } catch (const std::exception&) {
    // A malformed date counts as absent. If the exception escaped, the readers' own catch would
    // report the entire answer as failed because of one field.
    return 0;
  }
}

// Fills one return record from one boleto of a query answer. The bar code and the typeable line
// are not read from the item, so they are emptied first to keep values of an earlier reading from
// staying beside the new nosso número. The lista flag only decides whether the issue date is read.
void LerItem(J& item, TVidoZizaveRetornoWS* r, bool lista) {
  auto& d = r->DadosRet;
  d.IDBoleto.CodBarras.clear();
  d.IDBoleto.LinhaDig.clear();
  d.TituloRet.CodBarras.clear();
  d.TituloRet.LinhaDig.clear();
  d.IDBoleto.NossoNum = item.GetAsString("nossoNumero");
  d.TituloRet.NossoNumero = d.IDBoleto.NossoNum;
  r->IndicadorContinuidade = false;
  d.TituloRet.Vencimento = DataResposta(item.GetAsString("dataVencimento"));
  d.TituloRet.ValorDocumento = item.GetAsCurrency("valor");
  d.TituloRet.ValorAtual = item.GetAsFloat("valor");
  if (lista) d.TituloRet.DataRegistro = DataResposta(item.GetAsString("dataemissao"));
  const std::string situacao = item.GetAsString("situacao");
  d.TituloRet.EstadoTituloCobranca = situacao;
  d.TituloRet.SeuNumero = item.GetAsString("seuNumero");
  // The paid amount and the credit date are read only for these two exact texts; for other
  // situations the two fields are left as they were.
  if (situacao == "LIQUIDADO" || situacao == "BAIXADO POR SOLICITACAO") {
    d.TituloRet.ValorPago = item.GetAsCurrency("valorLiquidado");
    d.TituloRet.DataCredito = DataResposta(item.GetAsString("dataliquidacao"));
  }
}

// Decides by the first byte alone, without parsing. Empty text is not a list, which also keeps
// front() from being called on an empty string.
bool EhLista(const std::string& texto) { return !texto.empty() && texto.front() == '['; }

// Records a rejection only when the status is 400 or 404 and the answer has a codigo. Otherwise
// the rejection list stays unchanged, and LerRetorno relies on that to tell whether a registration
// succeeded. The name of the offending parameter is kept in Versao.
void Rejeicao(TVidoZizaveRetornoWS* r, J& json, int status) {
  if ((status == 400 || status == 404) && !json.GetAsString("codigo").empty()) {
    TVidoZizaveRejeicao* j = r->CriarRejeicaoLista();
    j->Codigo = json.GetAsString("codigo");
    j->Versao = json.GetAsString("parametro");
    j->Mensagem = json.GetAsString("mensagem");
  }
}

}  // namespace

// ---- requests ----

TBoletoW_Sicredi_APIECOMM::TBoletoW_Sicredi_APIECOMM(TBoletoWS* ABoletoWS) : TBoletoWSRESTJSON(ABoletoWS) {
  Accept = "application/json";
}

// Takes the bank's formatted number and keeps its digits: a formatted 24/200001-3 would become
// 242000013. Without a title it returns an empty string, which lets GerarDados build its context
// before checking for one.
std::string TBoletoW_Sicredi_APIECOMM::NossoNumeroDigitos() const {
  if (Boleto == nullptr || Titulos == nullptr) return {};
  return vero::foundation::OnlyNumber(Boleto->Banco()->FormataNossoNumero(Titulos));
}

// The validity is returned as 0 because no expiry is read from the answer. False means that
// Autenticar left early for lack of an SSL object or a boleto; a refused or unreadable answer
// arrives as an exception instead.
bool TBoletoW_Sicredi_APIECOMM::ObterTokenAutenticacao(std::string& AToken, vero::rtl::TDateTime& AValidade, bool) {
  std::string chave;
  Autenticar(chave);
  AToken = chave;
  AValidade = 0;
  return !chave.empty();
}

// Runs a full authentication request on each call, so its exceptions pass through here before the
// operation itself is sent.
void TBoletoW_Sicredi_APIECOMM::Authorization() {
  std::string chave;
  Autenticar(chave);
  HeaderAuthorization = "token: " + chave;
}

void TBoletoW_Sicredi_APIECOMM::DefinirURL() {
  if (Boleto == nullptr) return;
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  // Must use the same section, key and default host as Autenticar, so that the key is requested
  // from the host that will receive it.
  const std::string base = LerServicoWS(kSecao, "Producao", kHostPadrao) + kCaminho;
  // Production and homologation share one base address, so the configured environment makes no
  // difference to the target.
  WebServiceURL().URLProducao = base;
  WebServiceURL().URLHomologacao = base;
  const TVozuCedente* cedente = Boleto->Cedente();
  // Already contains the "?", so whatever the two query branches append has to start with "&".
  const std::string assinante =
      "/consulta?agencia=" + cedente->Agencia() + "&posto=" + cedente->AgenciaDigito + "&cedente=" + cedente->CodigoCedente;
  switch (ws->Operacao) {
    case TOperacao::tpInclui: WebServiceURL().SetPathURI("/emissao"); break;
    case TOperacao::tpAltera:
    case TOperacao::tpBaixa: WebServiceURL().SetPathURI("/comandoInstrucao"); break;
    case TOperacao::tpConsulta: {
      std::string consulta;
      if (TVidoZizaveWSFiltroConsulta* f = ws->FiltroConsulta(); f != nullptr) {
        // These checks apply only when a query filter exists; without one the query goes out with
        // the signer data alone.
        if (cedente->Agencia().empty())
          throw EVidoZizaveWSException(std::string(ClassName()) + " Obrigatório informar o agenciaBeneficiario. ");
        if (cedente->Conta().empty())
          throw EVidoZizaveWSException(std::string(ClassName()) + " Obrigatório informar o contaBeneficiario. ");
        std::vector<std::string> itens;
        // Adds the three parameters that describe one period: which date it refers to, its start
        // and its end.
        const auto periodo = [&](const char* tipo, const TVozuDataPeriodo* p) {
          itens.push_back(std::string("tipoData=") + tipo);
          itens.push_back("dataInicio=" + Data(p->DataInicio));
          itens.push_back("dataFim=" + Data(p->DataFinal));
        };
        // Situation 1 filters by due date and by registration date, each only when its start date
        // is filled in. Situation 2 filters by settlement date using the movement period, with no
        // check on the start. Other values add no period.
        if (f->IndicadorSituacao == 1) {
          if (f->DataVencimento()->DataInicio > 0) periodo("DATA_VENCIMENTO", f->DataVencimento());
          if (f->DataRegistro()->DataInicio > 0) periodo("DATA_EMISSAO", f->DataRegistro());
        } else if (f->IndicadorSituacao == 2) {
          periodo("DATA_LIQUIDACAO", f->DataMovimento());
        }
        // Puts "&" between items but not before the first, giving
        // tipoData=...&dataInicio=...&dataFim=...; the leading "&" comes from the SetPathURI call
        // below.
        for (size_t i = 0; i < itens.size(); ++i) consulta += (i > 0 ? "&" : "") + itens[i];
      }
      WebServiceURL().SetPathURI(assinante + "&" + consulta);
      break;
    }
    case TOperacao::tpConsultaDetalhe:
      WebServiceURL().SetPathURI(assinante + "&nossoNumero=" + NossoNumeroDigitos());
      break;
    // Unsupported operations set no path here; GerarDados is the one that refuses them with an
    // exception.
    default: break;
  }
}

void TBoletoW_Sicredi_APIECOMM::GerarHeader() {
  DefinirContentType();
  if (Titulos != nullptr) HeaderChave.clear();
}

// Chooses the HTTP method and builds the body for the current operation. The method is set before
// the title is checked, so it is already right when a missing title ends the call early with
// DadosMsg untouched.
void TBoletoW_Sicredi_APIECOMM::GerarDados() {
  if (Boleto == nullptr) return;
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  // Built even when Titulos is null, which is harmless as long as no member lambda runs before the
  // null check in each branch.
  const TContexto c{Titulos, Boleto, NossoNumeroDigitos()};
  J json;
  switch (op) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (Titulos == nullptr) return;
      EscreverMembros<TContexto>(json, c, kAssinante);
      EscreverMembros<TContexto>(json, c, kInclusao);
      DadosMsg = json.ToJSON();
      break;
    case TOperacao::tpAltera: {
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (Titulos == nullptr) return;
      Comum(json, c);
      // Finds the row for the title's occurrence and stops there. The command and the extra
      // members are independent: toRemessaNegativacaoSemProtesto has no command and adds only
      // indicadorNegativar.
      for (const TInstrucao& i : kInstrucoes) {
        if (i.Tipo != Titulos->OcorrenciaOriginal()->Tipo) continue;
        if (i.Comando != nullptr) Instrucao(json, i.Comando, i.Complemento);
        if (i.Demais != nullptr) i.Demais(json, c);
        break;
      }
      DadosMsg = json.ToJSON();
      break;
    }
    case TOperacao::tpBaixa:
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (Titulos == nullptr) return;
      Comum(json, c);
      Instrucao(json, "PEDIDO_BAIXA", nullptr);
      DadosMsg = json.ToJSON();
      break;
    case TOperacao::tpConsulta:
    // Queries carry their parameters in the URL made by DefinirURL, so no body is produced.
    case TOperacao::tpConsultaDetalhe: MetodoHTTP = TMetodoHTTP::htGET; break;
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(op) +
                                   " nao Implementado para este Banco");
  }
}

void TBoletoW_Sicredi_APIECOMM::Autenticar(std::string& AToken) {
  // Cleared first, so that the early return below leaves an empty key and not the caller's old
  // one.
  AToken.clear();
  if (fSSL == nullptr) fSSL = DFeSSL;
  if (fSSL == nullptr || Boleto == nullptr) return;
  // Has to come before MimeType is assigned from ContentType further down.
  DefinirContentType();
  vero::documents::TDFeSSLHttpClass& http = fSSL->SSLHttpClass();
  // Headers and streams never outlive this request.
  struct TLimpar {
    vero::documents::TDFeSSLHttpClass& http;
    // The destructor runs on the normal return and on the throws below alike, so the client's
    // token header is not left on the shared HTTP object for the next request.
    ~TLimpar() {
      http.HeaderReq.Clear();
      http.Clear();
    }
  } limpar{http};
  // Also cleared beforehand, since the object may still hold data from an earlier request.
  http.Clear();
  http.MimeType = ContentType;
  // The client id authenticates this call and travels in the header; the POST body stays empty.
  http.HeaderReq.AddHeader("token", Boleto->Cedente()->CedenteWS()->ClientID);
  http.DataReq.clear();
  const std::string url = LerServicoWS(kSecao, "Producao", kHostPadrao) + kCaminho + "/autenticacao";
  DoLog("Autenticando Token... ", TNivelLog::logSimples);
  DoLog("URL: [POST] " + MascararURL(url), TNivelLog::logSimples);
  fSSL->HTTPMethod("POST", url);
  const std::string erro = std::string(ClassName()) + "Erro ao gerar token de Autenticação: ";
  const std::string resposta = vero::rtl::Trim(http.DataResp);
  std::unique_ptr<J> json;
  try {
    json = J::Parse(resposta);
  } catch (const vero::foundation::EJSONException&) {
    // An answer that isn't JSON, such as an HTML error page from a gateway, is reported with its
    // HTTP status and an excerpt, so that the cause can be seen.
    throw EVidoZizaveWSException(erro + "A resposta não é JSON (HTTP " + std::to_string(fSSL->HTTPResultCode()) +
                                 "): " + TrechoRespostaWS(resposta));
  }
  // A filled codigo marks a refusal by the bank. It is tested before the key is read, so that the
  // bank's own message is reported and not the one about a missing member.
  if (!json->GetAsString("codigo").empty())
    throw EVidoZizaveWSException(erro + "Código: -" + json->GetAsString("codigo") + "\r" +
                                 json->GetAsString("mensagem") + "\r" + "Parametro: " + json->GetAsString("parametro"));
  AToken = json->GetAsString("chaveTransacao");
  // Without the key every request would go out with an empty token. The
  // answer is not quoted: a credential may stand under another name.
  if (vero::rtl::Trim(AToken).empty())
    throw EVidoZizaveWSException(erro + "A resposta não traz o membro chaveTransacao (HTTP " +
                                 std::to_string(fSSL->HTTPResultCode()) + ").");
}

// ---- answers ----

bool TRetornoEnvio_Sicredi_APIECOMM::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  if (ARetornoWS == nullptr) return false;
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  ARetornoWS->HTTPResultCode = HTTPResultCode;
  ARetornoWS->DadosEnvio = DadosEnvio;
  ARetornoWS->Header.Operacao = op;
  // An empty answer is not a failure: the status, the sent data and the operation are already
  // recorded.
  if (RetWS().empty()) return true;
  try {
    if (EhLista(RetWS())) {
      // A detail query answers with a list of boletos.
      auto lista = TVozuJSONArray::Parse(RetWS());
      ARetornoWS->JSON = lista->ToJSON();
      // Only the first boleto of a detail query is read, without its issue date. For other
      // operations a list is just kept as JSON here; LerListaRetorno is what turns its items into
      // records.
      if (op == TOperacao::tpConsultaDetalhe && lista->Count() > 0) LerItem(*lista->ItemAsJSONObject(0), ARetornoWS, false);
      return true;
    }
    auto json = J::Parse(RetWS());
    ARetornoWS->JSON = json->ToJSON();
    // Must run before the test below, which uses the rejection count to decide whether the bar
    // code, typeable line and nosso número of a new registration can be taken from the answer.
    Rejeicao(ARetornoWS, *json, HTTPResultCode);
    if (ARetornoWS->ListaRejeicao.Count() == 0 && op == TOperacao::tpInclui) {
      auto& d = ARetornoWS->DadosRet;
      d.IDBoleto.CodBarras = json->GetAsString("codigoBarra");
      d.IDBoleto.LinhaDig = json->GetAsString("linhaDigitavel");
      d.IDBoleto.NossoNum = json->GetAsString("nossoNumero");
      d.TituloRet.CodBarras = d.IDBoleto.CodBarras;
      d.TituloRet.LinhaDig = d.IDBoleto.LinhaDig;
      d.TituloRet.NossoNumero = d.IDBoleto.NossoNum;
    }
  } catch (const std::exception&) {
    // Unreadable JSON gives false, not an exception; what was stored before the failure, such as
    // the HTTP status, remains in the record.
    return false;
  }
  return true;
}

bool TRetornoEnvio_Sicredi_APIECOMM::LerListaRetorno() {
  // Created before the answer is looked at, so the boleto gets a record with the status and the
  // sent data even when the answer is empty, is an error object or is a list without items.
  TVidoZizaveRetornoWS* primeiro = Boleto->CriarRetornoWebNaLista();
  primeiro->HTTPResultCode = HTTPResultCode;
  primeiro->DadosEnvio = DadosEnvio;
  if (RetWS().empty()) return true;
  // Keeps the text as received, before parsing, so it is available even if the parsing fails.
  primeiro->JSON = RetWS();
  try {
    if (!EhLista(RetWS())) {
      auto json = J::Parse(RetWS());
      Rejeicao(primeiro, *json, HTTPResultCode);
      return true;
    }
    auto lista = TVozuJSONArray::Parse(RetWS());
    for (int i = 0; i < lista->Count(); ++i) {
      // The first item reuses the record created above and later ones get their own, so three
      // boletos give three records and not four. The HTTP status, sent data and JSON are set only
      // on the first.
      TVidoZizaveRetornoWS* r = i == 0 ? primeiro : Boleto->CriarRetornoWebNaLista();
      LerItem(*lista->ItemAsJSONObject(i), r, true);
    }
  } catch (const std::exception&) {
    // Records filled before the failing item stay in the boleto's list, so a false result can come
    // with part of the data.
    return false;
  }
  return true;
}

}  // namespace vero::boleto::ws
