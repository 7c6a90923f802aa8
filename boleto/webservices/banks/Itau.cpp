/*
 * Builds what the Itaú boleto API needs for a request: addresses, headers, token and body.
 * DefinirURL picks the host and path by operation and takes the rest of the address from
 * DefinirParametros, while GerarDados sets the HTTP verb and the body, from CorpoInclusao for a
 * registration and CorpoAlteracao for a change. Both read the same configured operation and the
 * current title, so those must be set before either runs and stay the same between them. Bodies
 * come mostly from tables of member rows, with plain code where a member depends on several
 * fields. Registration may store an interest code in the title, which a later alteration reads
 * first.
 */
#include "boleto/webservices/banks/Itau.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

namespace {

constexpr const char* cSecao = "Itau";

// Hosts by kind, from the service-address resource.
std::string Host(const char* chave) { return LerServicoWS(cSecao, chave); }

// Pads the digits, not the sign, so a negative number comes out one character wider than largura.
// A number that already has more digits than largura is written whole, not cut.
std::string Zeros(int64_t n, int largura) {
  std::string s = std::to_string(n < 0 ? -n : n);
  if (static_cast<int>(s.size()) < largura) s.insert(0, largura - s.size(), '0');
  return n < 0 ? "-" + s : s;
}

// Integer division that rounds halves away from zero. With divisor 100, 12350 gives 124 and -12350
// gives -124. The negative branch works on the positive number, because adding half the divisor
// directly would pull negative halves towards zero.
int64_t MetadeAcima(int64_t raw, int64_t divisor) {
  return raw >= 0 ? (raw + divisor / 2) / divisor : -((-raw + divisor / 2) / divisor);
}

// Currency scaled by 100 (cents) or 100000 (five decimals).
std::string Valor17(Currency v) { return Zeros(MetadeAcima(v.Raw(), 100), 17); }
// Currency keeps four decimals, so multiplying the raw value by 10 gives five without any
// rounding: 2.5 is raw 25000 and becomes 000000250000.
std::string Taxa12(Currency v) { return Zeros(v.Raw() * 10, 12); }
// Floating-point fields round to even after scaling.
std::string Valor17(double v) { return Zeros(static_cast<int64_t>(std::nearbyint(v * 100)), 17); }
// A rate of 2 becomes 200000 and is written as 000000200000. In Valor17 for doubles, 0.125 scales
// to 12.5 and rounds to 12, where the Currency overload would round a half up, so the type of the
// title's field decides the result.
std::string Taxa12(double v) { return Zeros(static_cast<int64_t>(std::nearbyint(v * 100000)), 12); }

// The alteration bodies use this plain decimal form, while registration uses the padded digits
// above: 12.5 with two places is 12.50 here and 00000000000001250 from Valor17.
std::string Decimais(double v, int casas) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", casas, v);
  return buf;
}
std::string Dec2(Currency v) { return Decimais(v.ToDouble(), 2); }
std::string Dec5(Currency v) { return Decimais(v.ToDouble(), 5); }

std::string Data(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
// Whole days from b to a, with the fraction cut towards zero. The result is negative when a comes
// before b, which is also what an unset date (0) gives against a real due date.
int32_t Dias(vero::rtl::TDateTime a, vero::rtl::TDateTime b) { return static_cast<int32_t>(std::trunc(a - b)); }

struct TEspecie {
  const char* Especie;
  const char* Codigo;
};
// Several kinds share one code, such as FS and PS under 17, so the code can't be turned back into
// the kind.
constexpr TEspecie kEspecies[] = {
    {"DM", "01"},  {"NP", "02"},  {"NS", "03"},  {"ME", "04"},  {"RC", "05"},  {"CT", "09"},  {"DS", "08"},
    {"LC", "09"},  {"DD", "15"},  {"EC", "16"},  {"FS", "17"},  {"PS", "17"},  {"BDP", "18"}, {"BP", "18"},
    {"CBI", "88"}, {"CC", "89"},  {"CCB", "90"}, {"CD", "91"},  {"CH", "92"},  {"CM", "93"},  {"CPS", "94"},
    {"DMI", "95"}, {"DSI", "96"}, {"RA", "97"},  {"TA", "98"},
};

// The kind is compared in upper case, so dm and DM both give 01. A kind without a row, the empty
// one included, falls to 99 and raises no error.
std::string CodigoEspecie(const std::string& especie) {
  const std::string e = vero::rtl::UpperCase(especie);
  for (const TEspecie& linha : kEspecies)
    if (e == linha.Especie) return linha.Codigo;
  return "99";
}

// Discount codes by kind: registration, alteration (null: refused).
constexpr const char* kDescontoInclusao[] = {"00", "01", "02", "03", "91", "90", "90", "07"};
// Both discount tables are indexed by the number of the TVozuTipoDesconto value, so their order
// must follow that enum and a new kind needs an entry in each. CorpoAlteracao tests for the null
// entries before it uses the code.
constexpr const char* kDescontoAlteracao[] = {"00", "01", "02", "91", nullptr, "90", nullptr, nullptr};

struct TNomeAlteracao {
  TVozuTipoOcorrencia Ocorrencia;
  const char* Nome;
};
// Gives the last path segment of an alteration. The segment need not match the member in the body:
// valor_nominal goes with valor_titulo, and seu_numero with texto_seu_numero. An occurrence added
// here also needs a case in CorpoAlteracao, or its body stays an empty object.
constexpr TNomeAlteracao kNomesAlteracao[] = {
    {TVozuTipoOcorrencia::toRemessaConcederAbatimento, "abatimento"},
    {TVozuTipoOcorrencia::toRemessaCancelarAbatimento, "abatimento"},
    {TVozuTipoOcorrencia::toRemessaConcederDesconto, "desconto"},
    {TVozuTipoOcorrencia::toRemessaCancelarDesconto, "desconto"},
    {TVozuTipoOcorrencia::toRemessaAlterarDesconto, "desconto"},
    {TVozuTipoOcorrencia::toRemessaNaoConcederDesconto, "desconto"},
    {TVozuTipoOcorrencia::toRemessaAlterarVencimento, "data_vencimento"},
    {TVozuTipoOcorrencia::toRemessaProtestar, "protesto"},
    {TVozuTipoOcorrencia::toRemessaSustarProtesto, "protesto"},
    {TVozuTipoOcorrencia::toRemessaCancelarInstrucaoProtesto, "protesto"},
    {TVozuTipoOcorrencia::toRemessaAlterarSeuNumero, "seu_numero"},
    {TVozuTipoOcorrencia::toRemessaCobrarJurosMora, "juros"},
    {TVozuTipoOcorrencia::toRemessaAlterarValorTitulo, "valor_nominal"},
    {TVozuTipoOcorrencia::toRemessaAlteracaoValorNominal, "valor_nominal"},
    {TVozuTipoOcorrencia::toRemessaAlterarMulta, "multa"},
    {TVozuTipoOcorrencia::toRemessaDispensarMulta, "multa"},
    {TVozuTipoOcorrencia::toRemessaAlterarPrazoLimiteRecebimento, "data_limite_pagamento"},
};

// An occurrence without a row gives an empty segment, not an error.
std::string NomeAlteracao(TVozuTipoOcorrencia o) {
  for (const TNomeAlteracao& linha : kNomesAlteracao)
    if (linha.Ocorrencia == o) return linha.Nome;
  return {};
}

int Kind(TVozuTipoDesconto t) { return static_cast<int>(t); }

// The value member of a discount: amount or rate by its kind.
void ValorDesconto(TVozuJSONObject& o, int kind, Currency valor, bool inclusao) {
  // Registration has no kind without a value: 1, 3 and 4 carry an amount and the rest, 0 included,
  // a rate, both as padded digits. Alteration writes decimals, and a kind outside its two branches
  // adds no member.
  if (inclusao) {
    if (kind == 1 || kind == 3 || kind == 4)
      o.AddMember("valor_desconto", Valor17(valor), true);
    else
      o.AddMember("percentual_desconto", Taxa12(valor), true);
  } else if (kind == 1 || kind == 3) {
    o.AddMember("valor_desconto", Dec2(valor), true);
  } else if (kind == 2 || kind == 5) {
    o.AddMember("percentual_desconto", Dec5(valor), true);
  }
}

}  // namespace

// OAuth may be absent, so the token addresses are set under a null check. Homologation shares the
// production token address, and the sandbox has its own host and path.
TBoletoW_Itau_API::TBoletoW_Itau_API(TBoletoWS* ABoletoWS) : TBoletoWSRESTJSON(ABoletoWS) {
  Accept.clear();
  if (OAuth() != nullptr) {
    TVidoZizaveWebServiceURL& url = OAuth()->WebServiceURL();
    url.URLProducao = Host("Token") + "/api/oauth/token";
    url.URLHomologacao = url.URLProducao;
    url.URLSandBox = Host("SandBox") + "/api/jwt";
    OAuth()->ParamsNoCorpo = true;
  }
}

// The parameters are cleared before the two are added, so that a second request with the same
// client doesn't repeat them. The client id serves both as the key and as the correlation id,
// which is therefore the same from one request to the next.
void TBoletoW_Itau_API::GerarHeader() {
  DefinirContentType();
  LimparHeaderParams();
  const std::string id = Boleto->Cedente()->CedenteWS()->ClientID;
  AdicionarHeaderParam("x-itau-apikey", id);
  AdicionarHeaderParam("x-itau-correlationID", id);
}

// Joins agency, account and check digit into twelve characters: agency 123, account 4567 and digit
// 8 give 012300045678. The joint digit of agency and account wins, and the account's own digit is
// used when that one is empty.
std::string TBoletoW_Itau_API::IdBeneficiario() const {
  const TVozuCedente* c = Boleto->Cedente();
  const std::string dv = !c->DigitoVerificadorAgenciaConta.empty() ? c->DigitoVerificadorAgenciaConta : c->ContaDigito;
  return vero::foundation::PadLeft(c->Agencia(), 4, '0') + vero::foundation::PadLeft(c->Conta(), 7, '0') +
         vero::foundation::PadLeft(dv, 1, '0');
}

void TBoletoW_Itau_API::DefinirURL() {
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  const bool pix = Boleto->Cedente()->CedenteWS()->IndicadorPix;
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  // Sets the three environments together, so that a later call for another host leaves none of
  // them on the earlier one. Homologation takes the production address, and the sandbox keeps one
  // host and changes its path.
  auto base = [&](const char* hostProducao, const std::string& caminho, const std::string& caminhoSandBox) {
    url.URLProducao = Host(hostProducao) + caminho;
    url.URLHomologacao = url.URLProducao;
    url.URLSandBox = Host("SandBox") + caminhoSandBox;
  };
  // The default for the operations that don't choose their own base below: registration without
  // PIX, alteration and write-off. An operation without a case also keeps it, without a path, and
  // GerarDados is where that operation is refused.
  base("Producao", "/cash_management/v2", "/itau-ep9-gtw-cash-management-ext-v2/v2");
  switch (op) {
    case TOperacao::tpInclui:
      if (pix) {
        base("Seguro", "/pix_recebimentos_conciliacoes/v2", "/itau-ep9-gtw-pix-recebimentos-conciliacoes-v2-ext/v2");
        url.SetPathURI("/boletos_pix");
      } else {
        url.SetPathURI("/boletos");
      }
      break;
    case TOperacao::tpAltera:
    case TOperacao::tpBaixa:
      url.SetPathURI("/boletos/" + DefinirParametros());
      break;
    case TOperacao::tpConsulta: {
      const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
      // Without a situation filter the query goes to the general boleto search. With one it goes
      // to the movements service, which has another host and path.
      if (f == nullptr || f->IndicadorSituacao == 0) {
        base("CloudSeguro", "/boletoscash/v2", "/itau-ep9-gtw-cash-management-ext-v2/v2");
        url.SetPathURI("/boletos?" + DefinirParametros());
      } else {
        base("CloudBoletos", "/boletos/v3/francesas", "/itau-ep9-gtw-boletos-boletos-v3-ext-aws/v1/francesas");
        // No prefix here, because the situations DefinirParametros accepts start their text with a
        // slash and the beneficiary, as in /012300045678/movimentacoes?data=2024-05-10.
        url.SetPathURI(DefinirParametros());
      }
      break;
    }
    case TOperacao::tpConsultaDetalhe:
      base("CloudSeguro", "/boletoscash/v2", "/itau-ep9-gtw-cash-management-ext-v2/v2");
      url.SetPathURI("/boletos?" + DefinirParametros());
      break;
    default: break;
  }
}

// Collects pieces of the address and joins them with an ampersand. For alteration and write-off
// the result is a single path piece, for the general and detail queries a query string, and for
// the movement queries a path followed by its query. DefinirURL puts the matching prefix in front.
std::string TBoletoW_Itau_API::DefinirParametros() {
  std::string nossoNumero, carteira;
  // A missing title leaves both texts empty. The optional query parameters below depend on that to
  // drop out.
  if (Titulos != nullptr) {
    nossoNumero = Titulos->GetNossoNumero();
    carteira = Titulos->Carteira();
  }
  const TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  const TVidoZizaveWSFiltroConsulta* f = ws->FiltroConsulta();
  // This test comes before the operation is looked at, so alteration and write-off need a filter
  // object too, or their path gets no boleto key. It also comes before the checks of the
  // beneficiary, which are then skipped.
  if (f == nullptr) return {};
  const TVozuCedente* c = Boleto->Cedente();
  const std::string classe(ClassName());
  if (c->Agencia().empty()) throw EVidoZizaveWSException(classe + " Obrigatório informar o agenciaBeneficiario. ");
  if (c->Conta().empty()) throw EVidoZizaveWSException(classe + " Obrigatório informar o contaBeneficiario. ");
  // IdBeneficiario would pad a missing digit to 0 and give an identifier that looks complete, so
  // the case where both digits are empty is refused first.
  if (c->DigitoVerificadorAgenciaConta.empty() && c->ContaDigito.empty())
    throw EVidoZizaveWSException(classe + " Obrigatório informar o DigitoVerificadorAgenciaContaBeneficiario. ");

  const std::string id = IdBeneficiario();
  // The key of one boleto in the path: beneficiary, then wallet, then nosso número, with no
  // separators. For 012300045678, 109 and 12345678 it is 01230004567810912345678.
  const std::string idBoleto = id + carteira + nossoNumero;
  std::vector<std::string> itens;
  switch (ws->Operacao) {
    case TOperacao::tpAltera:
      // Without a title the occurrence counts as a registration, which has no row in the table, so
      // the segment after the slash is empty.
      itens.push_back(idBoleto + "/" + NomeAlteracao(Titulos != nullptr ? Titulos->OcorrenciaOriginal()->Tipo
                                                                         : TVozuTipoOcorrencia::toRemessaRegistrar));
      break;
    case TOperacao::tpBaixa: itens.push_back(idBoleto + "/baixa"); break;
    case TOperacao::tpConsulta: {
      const bool pix = c->CedenteWS()->IndicadorPix;
      // The common start of the movement queries. The first piece already holds the question mark
      // and the date, so the pieces pushed after it can be joined with ampersands. The date is
      // required, and each caller passes the message for its own situation.
      auto movimentacoes = [&](const char* mensagem) {
        if (f->DataMovimento()->DataInicio == 0) throw std::runtime_error(mensagem);
        itens.push_back("/" + id + "/movimentacoes?" + "data=" + Data(f->DataMovimento()->DataInicio));
        if (!carteira.empty()) itens.push_back("numero_carteira=" + carteira);
      };
      switch (f->IndicadorSituacao) {
        case 0:
          if (f->DataRegistro()->DataInicio == 0)
            throw std::runtime_error("Para consultas isbNenhum, utilizar filtro: \r\ndataRegistro DataInicio");
          itens.push_back("id_beneficiario=" + id);
          if (f->DataRegistro()->DataInicio > 0) itens.push_back("data_inclusao=" + Data(f->DataRegistro()->DataInicio));
          itens.push_back("view=full");
          break;
        case 1:
          throw std::runtime_error(
              "Desabilitado consulta titulos Abertos \r\nAPI banco não estava devolvendo corretamente a consulta.\r\n"
              "Você pode optar para utilizar a consulta antiga, use o filtro isbNenhum");
        case 2:
          movimentacoes("Para consultas isbBaixado, utilizar filtro: \r\ndataMovimento DataInicio");
          // With PIX the same situation asks for another kind of movement and also names the
          // charge type, while without PIX it asks for settlements.
          if (pix) {
            itens.push_back("tipo_cobranca=bolecode");
            itens.push_back("tipo_movimentacao=baixas");
          } else {
            itens.push_back("tipo_movimentacao=liquidacoes");
          }
          break;
        case 3:
          movimentacoes("Para consultas isbCancelado, utilizar filtro: \r\ndataMovimento DataInicio");
          itens.push_back("tipo_movimentacao=baixas");
          break;
        default: break;
      }
      // The page applies to whichever situation was chosen, and zero or less leaves it out. The
      // index is cut to a whole number, so 2.7 asks for page 2.
      if (f->IndiceContinuidade > 0)
        itens.push_back("page=" + std::to_string(static_cast<int64_t>(std::trunc(f->IndiceContinuidade))));
      break;
    }
    case TOperacao::tpConsultaDetalhe:
      // The beneficiary and the view are fixed parts of the detail query. Wallet and nosso número
      // go in when the title has them, so without a title the query names just the beneficiary.
      itens.push_back("id_beneficiario=" + id);
      if (Titulos != nullptr && !carteira.empty()) itens.push_back("codigo_carteira=" + carteira);
      if (!nossoNumero.empty()) itens.push_back("nosso_numero=" + nossoNumero);
      itens.push_back("view=specific");
      break;
    default: break;
  }
  std::string r;
  // The separator goes in front of a piece once there is text, so a single piece, such as an
  // alteration path, passes unchanged.
  for (const std::string& item : itens) r += (r.empty() ? "" : "&") + item;
  return r;
}

// Picks verb and body by operation. The two must agree with the path DefinirURL builds for the
// same operation: PATCH goes to the path of one boleto, POST to the collection.
void TBoletoW_Itau_API::GerarDados() {
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  switch (op) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      DadosMsg = CorpoInclusao();
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPATCH;
      DadosMsg = CorpoAlteracao();
      break;
    case TOperacao::tpBaixa:
      MetodoHTTP = TMetodoHTTP::htPATCH;
      // The /baixa segment of the path already says what to do, so the body is an empty JSON
      // object and not an empty text.
      DadosMsg = "{}";
      break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe:
      MetodoHTTP = TMetodoHTTP::htGET;
      // A query has no body, and clearing it drops what an earlier operation left in the member.
      DadosMsg.clear();
      break;
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) + vero::rtl::Format("Operação %s nao Implementado para este Banco",
                                                                                 {OperacaoToStr(op)}));
  }
}

// The token is emptied first, so the caller doesn't keep an old one when there is no OAuth object
// or the request fails. Grant, parameters and content type must be set before GerarToken is
// called, and a failure becomes an exception that carries the communication error.
void TBoletoW_Itau_API::Autenticar(std::string& AToken) {
  AToken.clear();
  if (OAuth() == nullptr) return;
  const TVozuCedenteWS* cws = Boleto->Cedente()->CedenteWS();
  OAuth()->SetGrantType("client_credentials");
  OAuth()->ParamsOAuth = "grant_type=client_credentials&client_id=" + cws->ClientID + "&client_secret=" + cws->ClientSecret;
  OAuth()->SetContentType("application/x-www-form-urlencoded");
  if (!OAuth()->GerarToken())
    throw EVidoZizaveWSException(std::string(ClassName()) +
                                 vero::rtl::Format("Erro ao gerar token de Autenticação: %s", {OAuth()->ErroComunicacao}));
  AToken = OAuth()->Token;
}

namespace {

// What the registration rows read: the title, the beneficiary and the
// values computed once per body.
struct TInclusao {
  // Not owned. The rows read the title through this pointer when they are written, so changes made
  // to the title while the body is being built show up in later members.
  TVozuTitulo* T;
  const TVozuCedente* C;
  bool Pix;
  bool Parcial;
  // CodigoMulta is 01 for an amount, 02 for a rate and 03 for no fine. Dado stays empty until
  // CorpoInclusao has finished the inner object.
  std::string Etapa, NossoNumero, Id, CodigoMulta, Dado;
};

// A payer or guarantor as the "pagador" and "sacador_avalista" objects read it.
struct TPessoa {
  std::string Nome, Documento, Logradouro, Bairro, Cidade, UF, CEP;
};

// Works for payer and guarantor alike, since P only needs the same field names; the name comes
// separately because the two types call it differently. Street and number are joined by a space.
template <typename P>
TPessoa PessoaDe(const std::string& nome, const P& p) {
  return {nome, vero::foundation::OnlyCPFCNPJAlphaNum(p.CNPJCPF), p.Logradouro + " " + p.Numero, p.Bairro, p.Cidade,
          p.UF, p.CEP};
}

using TValor = TValorJSON;

// Tells a company from a person by length: a CPF has 11 characters and a CNPJ 14. It counts on the
// punctuation having been removed by PessoaDe, and an empty document counts as a person.
bool Juridica(const TPessoa& p) { return p.Documento.size() >= 12; }

// In these tables a row holds the member name, the function that gives its value and, where
// present, the condition for writing it. The two document rows have opposite conditions, so
// exactly one applies. Inner tables come before the outer ones that refer to them.
const TMembroJSON<TPessoa> kTipoPessoa[] = {
    {"codigo_tipo_pessoa", [](const TPessoa& p) -> TValor { return std::string(Juridica(p) ? "J" : "F"); }},
    {"numero_cadastro_nacional_pessoa_juridica", [](const TPessoa& p) -> TValor { return p.Documento; },
     Juridica},
    {"numero_cadastro_pessoa_fisica", [](const TPessoa& p) -> TValor { return p.Documento; },
     [](const TPessoa& p) { return !Juridica(p); }},
};
const TMembroJSON<TPessoa> kDadosPessoa[] = {
    {"nome_pessoa", [](const TPessoa& p) -> TValor { return p.Nome; }},
    {"tipo_pessoa", [](const TPessoa& x) -> TValor { return ObjetoJSON<TPessoa>(x, {kTipoPessoa}); }},
};
const TMembroJSON<TPessoa> kEndereco[] = {
    {"nome_logradouro", [](const TPessoa& p) -> TValor { return p.Logradouro; }},
    {"nome_bairro", [](const TPessoa& p) -> TValor { return p.Bairro; }},
    {"nome_cidade", [](const TPessoa& p) -> TValor { return p.Cidade; }},
    {"sigla_UF", [](const TPessoa& p) -> TValor { return p.UF; }},
    {"numero_CEP", [](const TPessoa& p) -> TValor { return p.CEP; }},
};
const TMembroJSON<TPessoa> kPessoa[] = {
    {"pessoa", [](const TPessoa& x) -> TValor { return ObjetoJSON<TPessoa>(x, {kDadosPessoa}); }},
    {"endereco", [](const TPessoa& x) -> TValor { return ObjetoJSON<TPessoa>(x, {kEndereco}); }},
};

// These three helpers return TValor, so a row's lambda gets the right return type by deduction.
// Rows that return a plain value, such as the bool of the partial payment, have to spell the type
// out.
TValor Texto(std::string s) { return s; }
TValor Dia(vero::rtl::TDateTime d) { return DataJSON(d); }
TValor Inteiro(int64_t i) { return i; }

// The part of dado_boleto before the payer. Amounts go as 17 digits in cents, so 123.45 is
// 00000000000012345. The wallet goes as a number: leading zeros are lost, and a wallet that is not
// numeric becomes 0. The partial payment flag is a JSON boolean, while desconto_expresso is the
// text False.
const TMembroJSON<TInclusao> kDadoBoletoInicio[] = {
    {"descricao_instrumento_cobranca", [](const TInclusao& x) { return Texto(x.Pix ? "boleto_pix" : "boleto"); }},
    {"tipo_boleto", [](const TInclusao&) { return Texto("a vista"); }},
    {"codigo_carteira", [](const TInclusao& x) { return Inteiro(vero::rtl::StrToIntDef(x.T->Carteira(), 0)); }},
    {"valor_total_titulo", [](const TInclusao& x) { return Texto(Valor17(x.T->ValorDocumento())); }},
    {"codigo_especie", [](const TInclusao& x) { return Texto(CodigoEspecie(x.T->EspecieDoc)); }},
    {"valor_abatimento", [](const TInclusao& x) { return Texto(Valor17(x.T->ValorAbatimento)); }},
    {"data_emissao", [](const TInclusao& x) { return Dia(x.T->DataDocumento); }},
    {"indicador_pagamento_parcial", [](const TInclusao& x) -> TValor { return x.Parcial; }},
    {"quantidade_maximo_parcial", [](const TInclusao& x) { return Inteiro(x.T->QtdePagamentoParcial); }},
    {"desconto_expresso", [](const TInclusao&) { return Texto("False"); }},
};

// The title's own number falls back to nosso número when it is empty, and the payment limit is
// written just when it is set. CorpoInclusao wraps this object in a list of one.
const TMembroJSON<TInclusao> kIndividual[] = {
    {"numero_nosso_numero", [](const TInclusao& x) { return Texto(x.NossoNumero); }},
    {"data_vencimento", [](const TInclusao& x) { return Dia(x.T->Vencimento()); }},
    {"valor_titulo", [](const TInclusao& x) { return Texto(Valor17(x.T->ValorDocumento())); }},
    {"texto_uso_beneficiario", [](const TInclusao&) { return Texto("0"); }},
    {"texto_seu_numero",
     [](const TInclusao& x) { return Texto(x.T->SeuNumero.empty() ? x.NossoNumero : x.T->SeuNumero); }},
    {"data_limite_pagamento", [](const TInclusao& x) { return Dia(x.T->DataLimitePagto); },
     [](const TInclusao& x) { return x.T->DataLimitePagto > 0; }},
};

// PercentualMulta holds either the amount or the rate, and CodigoMulta says which, so at most one
// of the two members goes out. The days count from the due date and depend on the fine's date
// alone.
const TMembroJSON<TInclusao> kMulta[] = {
    {"codigo_tipo_multa", [](const TInclusao& x) { return Texto(x.CodigoMulta); }},
    {"valor_multa", [](const TInclusao& x) { return Texto(Valor17(x.T->PercentualMulta)); },
     [](const TInclusao& x) { return x.T->DataMulta > 0 && x.CodigoMulta == "01"; }},
    {"percentual_multa", [](const TInclusao& x) { return Texto(Taxa12(x.T->PercentualMulta)); },
     [](const TInclusao& x) { return x.T->DataMulta > 0 && x.CodigoMulta == "02"; }},
    {"quantidade_dias_multa", [](const TInclusao& x) { return Inteiro(Dias(x.T->DataMulta, x.T->Vencimento())); },
     [](const TInclusao& x) { return x.T->DataMulta > 0; }},
};

bool CodigoMora(const TInclusao& x, std::initializer_list<const char*> codigos) {
  for (const char* c : codigos)
    if (x.T->CodigoMora() == c) return true;
  return false;
}
// Code 93 sends an amount and codes 90, 91 and 92 a rate. Any other code, such as 05 for no
// interest, goes with the days and no value. The rows read the code from the title, so it must be
// settled before they run.
const TMembroJSON<TInclusao> kJuros[] = {
    {"codigo_tipo_juros", [](const TInclusao& x) { return Texto(x.T->CodigoMora()); }},
    {"quantidade_dias_juros",
     [](const TInclusao& x) { return Inteiro(Dias(x.T->DataMoraJuros, x.T->Vencimento())); }},
    {"valor_juros", [](const TInclusao& x) { return Texto(Valor17(x.T->ValorMoraJuros)); },
     [](const TInclusao& x) { return CodigoMora(x, {"93"}); }},
    {"percentual_juros", [](const TInclusao& x) { return Texto(Taxa12(x.T->ValorMoraJuros)); },
     [](const TInclusao& x) { return CodigoMora(x, {"91", "90", "92"}); }},
};

bool MinimoOuMaximo(const TInclusao& x) {
  return x.T->TipoPagamento == TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo ||
         x.T->TipoPagamento == TTipo_Pagamento::tpSomente_Valor_Minimo;
}
// A minimum amount above zero switches the whole object to amounts. Otherwise each percentage goes
// in if it is positive.
bool ComMinimo(const TInclusao& x) { return x.T->ValorMinPagamento.Raw() > 0; }
// The authorization code is the enum's number plus one behind a zero, so value 0 gives 01. The
// table therefore depends on the order of TTipo_Pagamento. The receipt type is V when both minimum
// and maximum amounts are positive, and P otherwise.
const TMembroJSON<TInclusao> kRecebimentoDivergente[] = {
    {"codigo_tipo_autorizacao",
     [](const TInclusao& x) { return Texto("0" + std::to_string(static_cast<int>(x.T->TipoPagamento) + 1)); }},
    {"codigo_tipo_recebimento",
     [](const TInclusao& x) { return Texto(ComMinimo(x) && x.T->ValorMaxPagamento.Raw() > 0 ? "V" : "P"); },
     [](const TInclusao& x) { return !MinimoOuMaximo(x); }},
    {"valor_minimo", [](const TInclusao& x) { return Texto(Valor17(x.T->ValorMinPagamento)); }, ComMinimo},
    {"percentual_minimo", [](const TInclusao& x) { return Texto(Taxa12(x.T->PercentualMinPagamento)); },
     [](const TInclusao& x) { return !ComMinimo(x) && x.T->PercentualMinPagamento.Raw() > 0; }},
    // The minimum's value decides whether the maximum goes as a value.
    {"valor_maximo", [](const TInclusao& x) { return Texto(Valor17(x.T->ValorMaxPagamento)); }, ComMinimo},
    {"percentual_maximo", [](const TInclusao& x) { return Texto(Taxa12(x.T->PercentualMaxPagamento)); },
     [](const TInclusao& x) { return !ComMinimo(x) && x.T->PercentualMaxPagamento.Raw() > 0; }},
};

const TMembroJSON<TInclusao> kProtesto[] = {
    {"protesto", [](const TInclusao&) { return Texto("True"); }},
    {"quantidade_dias_protesto", [](const TInclusao& x) { return Inteiro(x.T->DiasDeProtesto()); }},
};
const TMembroJSON<TInclusao> kNegativacao[] = {
    {"negativacao", [](const TInclusao&) { return Texto("True"); }},
    {"quantidade_dias_negativacao", [](const TInclusao& x) { return Inteiro(x.T->DiasDeNegativacao()); }},
};
// The part of dado_boleto that closes it. Protest and negative listing are each left out when
// their day count is zero or less.
const TMembroJSON<TInclusao> kDadoBoletoFim[] = {
    {"protesto", [](const TInclusao& x) -> TValor { return ObjetoJSON<TInclusao>(x, {kProtesto}); },
     [](const TInclusao& x) { return x.T->DiasDeProtesto() > 0; }},
    {"negativacao", [](const TInclusao& x) -> TValor { return ObjetoJSON<TInclusao>(x, {kNegativacao}); },
     [](const TInclusao& x) { return x.T->DiasDeNegativacao() > 0; }},
};

const TMembroJSON<TInclusao> kBeneficiario[] = {
    {"id_beneficiario", [](const TInclusao& x) { return Texto(x.Id); }},
};
const TMembroJSON<TInclusao> kQRCode[] = {
    {"chave", [](const TInclusao& x) { return Texto(x.C->PIX()->Chave); }},
};
TValor Etapa(const TInclusao& x) { return x.Etapa; }
// The body built by code above, written as one object.
TValor DadoBoleto(const TInclusao& x) { return TVozuJSONObject::Parse(x.Dado); }
// With PIX the members sit at the root next to the QR code key. Without it they go inside a data
// object, which also names the operation channel, so the two roots can't share one table.
const TMembroJSON<TInclusao> kRaizPix[] = {
    {"etapa_processo_boleto", Etapa},
    {"beneficiario", [](const TInclusao& x) -> TValor { return ObjetoJSON<TInclusao>(x, {kBeneficiario}); }},
    {"dado_boleto", DadoBoleto},
    {"dados_qrcode", [](const TInclusao& x) -> TValor { return ObjetoJSON<TInclusao>(x, {kQRCode}); }},
};
const TMembroJSON<TInclusao> kData[] = {
    {"etapa_processo_boleto", Etapa},
    {"codigo_canal_operacao", [](const TInclusao&) { return Texto("API"); }},
    {"beneficiario", [](const TInclusao& x) -> TValor { return ObjetoJSON<TInclusao>(x, {kBeneficiario}); }},
    {"dado_boleto", DadoBoleto},
};
const TMembroJSON<TInclusao> kRaizSemPix[] = {
    {"data", [](const TInclusao& x) -> TValor { return ObjetoJSON<TInclusao>(x, {kData}); }},
};

}  // namespace

// Builds the registration body from the outside values in, then wraps it. The order of the writes
// sets the order of the members, and without a title the result is an empty text.
std::string TBoletoW_Itau_API::CorpoInclusao() {
  if (Titulos == nullptr) return {};
  TVozuTitulo& t = *Titulos;
  const TVozuCedente* c = Boleto->Cedente();
  const bool pix = c->CedenteWS()->IndicadorPix;
  const std::string classe(ClassName());
  // A missing OAuth object counts as not production, so the body then asks for a simulation or
  // validation and not for a real registration.
  const bool producao = OAuth() != nullptr && OAuth()->Ambiente == TTipoAmbienteWS::tawsProducao;
  TInclusao x{&t, c, pix, false, producao ? "efetivacao" : (pix ? "simulacao" : "validacao"), t.GetNossoNumero(),
              IdBeneficiario(), {}, {}};
  // Partial payment is on when there is a payment count or when the type accepts a different
  // value. A type that accepts one with a count of 0 is thus partial without a count, and the next
  // test refuses it.
  x.Parcial = !(t.QtdePagamentoParcial <= 0 && t.TipoPagamento == TTipo_Pagamento::tpNao_Aceita_Valor_Divergente);
  if (x.Parcial && t.QtdePagamentoParcial == 0)
    throw EVidoZizaveWSException(classe + "\r\n" + "Quando TipoPagamento aceitar pagamento parcial," + "\r\n" +
                                 "informar QtdePagamentoParcial maior que zero !");
  // The fine needs both a percentage and a date. With just one of them the code is 03, and neither
  // its amount nor its rate is written.
  x.CodigoMulta = t.PercentualMulta > 0 && t.DataMulta > 0 ? (t.MultaValorFixo ? "01" : "02") : "03";

  TVozuJSONObject dado;
  EscreverMembros<TInclusao>(dado, x, kDadoBoletoInicio);
  TVozuSacado& s = *t.Sacado();
  auto pagador = std::make_unique<TVozuJSONObject>();
  EscreverMembros<TPessoa>(*pagador, PessoaDe(s.NomeSacado, s), kPessoa);
  dado.AddMember("pagador", std::move(pagador));
  const TVozuSacadoAvalista& a = *s.SacadoAvalista();
  // The length is taken from the document as typed, before PessoaDe filters it, so a bare CPF of
  // 11 digits passes. Without a name or a document that long, the guarantor is left out entirely.
  if (!a.NomeAvalista.empty() && a.CNPJCPF.size() > 10) {
    auto avalista = std::make_unique<TVozuJSONObject>();
    EscreverMembros<TPessoa>(*avalista, PessoaDe(a.NomeAvalista, a), kPessoa);
    dado.AddMember("sacador_avalista", std::move(avalista));
  }
  const TMembroJSON<TInclusao> meio[] = {
      {"dados_individuais_boleto",
       [](const TInclusao& x) -> TValor { return ListaJSON(ObjetoJSON<TInclusao>(x, {kIndividual})); }},
      {"multa", [](const TInclusao& x) -> TValor { return ObjetoJSON<TInclusao>(x, {kMulta}); }},
  };
  EscreverMembros<TInclusao>(dado, x, meio);

  if (t.ValorMoraJuros > 0) {
    // The registration settles the title's interest code and keeps it.
    if (t.CodigoMora().empty()) {
      t.SetCodigoMora("90");
      switch (t.CodigoMoraJuros) {
        case TVozuCodigoJuros::cjValorDia: t.SetCodigoMora("93"); break;
        case TVozuCodigoJuros::cjTaxaMensal: t.SetCodigoMora("90"); break;
        case TVozuCodigoJuros::cjIsento: t.SetCodigoMora("05"); break;
        case TVozuCodigoJuros::cjTaxaDiaria: t.SetCodigoMora("91"); break;
        case TVozuCodigoJuros::cjValorMensal:
          throw EVidoZizaveWSException("Não é permitido cjValorMensal na propriedade ValorMoraJuros para este Banco");
        default: t.SetCodigoMora("05"); break;
      }
    }
    auto juros = std::make_unique<TVozuJSONObject>();
    // x points at the title itself, so the rows see the code set just above. Writing them before
    // the switch would leave the code empty and drop the value.
    EscreverMembros<TInclusao>(*juros, x, kJuros);
    dado.AddMember("juros", std::move(juros));
  }

  // The date of the first discount decides whether there is any discount. Its kind gives the code
  // for the whole object, while the second discount's kind just chooses between amount and rate.
  // Two discounts are read here, three in an alteration.
  if (t.DataDesconto > 0) {
    auto desconto = std::make_unique<TVozuJSONObject>();
    desconto->AddMember("codigo_tipo_desconto", kDescontoInclusao[Kind(t.TipoDesconto)], true);
    auto lista = std::make_unique<TVozuJSONArray>();
    auto primeiro = std::make_unique<TVozuJSONObject>();
    primeiro->AddMember("data_desconto", Data(t.DataDesconto), true);
    ValorDesconto(*primeiro, Kind(t.TipoDesconto), t.ValorDesconto, true);
    lista->AddItemJSONObject(std::move(primeiro));
    if (t.ValorDesconto2.Raw() > 0) {
      auto segundo = std::make_unique<TVozuJSONObject>();
      if (t.DataDesconto2 > 0) {
        segundo->AddMember("data_desconto", Data(t.DataDesconto2), true);
        ValorDesconto(*segundo, Kind(t.TipoDesconto2), t.ValorDesconto2, true);
      }
      lista->AddItemJSONObject(std::move(segundo));
    }
    desconto->AddMember("descontos", std::move(lista));
    dado.AddMember("desconto", std::move(desconto));
  }

  const TMembroJSON<TInclusao> divergente[] = {
      {"recebimento_divergente",
       [](const TInclusao& x) -> TValor { return ObjetoJSON<TInclusao>(x, {kRecebimentoDivergente}); }},
  };
  EscreverMembros<TInclusao>(dado, x, divergente);
  // The first instruction opens the list: when it is empty, the second and third are not sent
  // either. Within the list, empty ones are skipped.
  if (!t.Instrucao1.empty()) {
    auto instrucoes = std::make_unique<TVozuJSONArray>();
    for (const std::string* instrucao : {&t.Instrucao1, &t.Instrucao2, &t.Instrucao3}) {
      if (instrucao->empty()) continue;
      // An instruction holds a two-character code and, optionally, two digits of days: 0105 is
      // code 01 with 5 days. The size test below matters for a one-character text, where substr at
      // position 2 would throw.
      const std::string codigo = instrucao->substr(0, 2);
      const int numero = vero::rtl::StrToIntDef(codigo, 0);
      const int proprios = instrucao->size() > 2 ? vero::rtl::StrToIntDef(instrucao->substr(2, 2), 0) : 0;
      auto o = std::make_unique<TVozuJSONObject>();
      o->AddMember("codigo_instrucao_cobranca", codigo, true);
      int calculados = 0;
      int diaUtil = -1;  // -1: not written
      switch (numero) {
        case 1:
          calculados = Dias(t.DataProtesto(), t.Vencimento());
          diaUtil = t.TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis;
          break;
        case 2:
          calculados = Dias(t.DataNegativacao(), t.Vencimento());
          diaUtil = t.TipoDiasNegativacao() == TVozuTipoDiasIntrucao::diUteis;
          break;
        case 7:
          calculados = Dias(t.DataLimitePagto, t.Vencimento());
          diaUtil = t.TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis;
          break;
        // Leaves diaUtil at -1, so this code goes out with a day count and without the working-day
        // flag.
        case 8: calculados = Dias(t.DataBaixa, t.Vencimento()); break;
        default: break;
      }
      // Days written in the instruction win over those counted from the title's dates. With 0105
      // the count is 5; with plain 01 and a protest date 3 days after the due date it is 3.
      const int dias = proprios > 0 ? proprios : calculados;
      // A count before the due date means no count, as zero does.
      if ((numero == 1 || numero == 2 || numero == 7 || numero == 8) && dias > 0) {
        o->AddMember("quantidade_dias_instrucao_cobranca", static_cast<int32_t>(dias), true);
        if (diaUtil >= 0) o->AddMember("dia_util", diaUtil == 1);
      }
      instrucoes->AddItemJSONObject(std::move(o));
    }
    dado.AddMember("instrucao_cobranca", std::move(instrucoes));
  }
  EscreverMembros<TInclusao>(dado, x, kDadoBoletoFim);

  // Must come after the last write to dado: DadoBoleto parses this text while the root is written,
  // and members added later would not reach the body.
  x.Dado = dado.ToJSON();
  TVozuJSONObject raiz;
  if (pix)
    EscreverMembros<TInclusao>(raiz, x, kRaizPix);
  else
    EscreverMembros<TInclusao>(raiz, x, kRaizSemPix);
  return raiz.ToJSON();
}

namespace {

// What the alteration rows read: the title and the code chosen by code.
struct TAlteracao {
  TVozuTitulo* T;
  std::string Codigo;
};
using TA = TAlteracao;

// Unlike registration, values go as decimals through DecimalJSON and not as padded digits. Codes
// 93 and 90 are the ones that carry a value here.
const TMembroJSON<TA> kJurosAlteracao[] = {
    {"codigo_tipo_juros", [](const TA& x) { return Texto(x.Codigo); }},
    {"quantidade_dias_juros", [](const TA& x) { return Inteiro(Dias(x.T->DataMoraJuros, x.T->Vencimento())); }},
    {"valor_juros", [](const TA& x) -> TValor { return DecimalJSON(x.T->ValorMoraJuros, 2); },
     [](const TA& x) { return x.Codigo == "93"; }},
    {"percentual_juros", [](const TA& x) -> TValor { return DecimalJSON(x.T->ValorMoraJuros, 5); },
     [](const TA& x) { return x.Codigo == "90"; }},
};
// The days have no condition because CorpoAlteracao refuses a fine without a date before it uses
// this table.
const TMembroJSON<TA> kMultaAlteracao[] = {
    {"codigo_tipo_multa", [](const TA& x) { return Texto(x.Codigo); }},
    {"valor_multa", [](const TA& x) -> TValor { return DecimalJSON(x.T->PercentualMulta, 2); },
     [](const TA& x) { return x.Codigo == "01"; }},
    {"percentual_multa", [](const TA& x) -> TValor { return DecimalJSON(x.T->PercentualMulta, 5); },
     [](const TA& x) { return x.Codigo == "02"; }},
    {"quantidade_dias_multa", [](const TA& x) { return Inteiro(Dias(x.T->DataMulta, x.T->Vencimento())); }},
};
// The code goes as a number. Code 1 orders the protest and carries the days; 4 and 9, used to stop
// or cancel it, go without them.
const TMembroJSON<TA> kProtestoAlteracao[] = {
    {"codigo_tipo_protesto", [](const TA& x) { return Inteiro(vero::rtl::StrToIntDef(x.Codigo, 0)); }},
    {"quantidade_dias_protesto", [](const TA& x) { return Inteiro(x.T->DiasDeProtesto()); },
     [](const TA& x) { return x.Codigo == "1"; }},
};

// One object member written from its rows.
template <typename C, size_t N>
void Objeto(TVozuJSONObject& raiz, const char* membro, const TMembroJSON<C> (&linhas)[N], const C& x) {
  auto o = std::make_unique<TVozuJSONObject>();
  EscreverMembros<C>(*o, x, linhas);
  raiz.AddMember(membro, std::move(o));
}

}  // namespace

// Writes just the member that the title's occurrence changes; the matching path segment comes from
// NomeAlteracao. No title, or an occurrence without a case, gives an empty JSON object. Some cases
// throw on missing data, while others leave the member out.
std::string TBoletoW_Itau_API::CorpoAlteracao() {
  TVozuJSONObject raiz;
  if (Titulos == nullptr) return raiz.ToJSON();
  TVozuTitulo& t = *Titulos;
  using O = TVozuTipoOcorrencia;
  auto objeto = [] { return std::make_unique<TVozuJSONObject>(); };
  switch (t.OcorrenciaOriginal()->Tipo) {
    case O::toRemessaConcederAbatimento:
      // A zero rebate writes nothing here. Removing one is the job of the cancel case, which sends
      // 0.00.
      if (t.ValorAbatimento.Raw() > 0) raiz.AddMember("valor_abatimento", Dec2(t.ValorAbatimento), true);
      break;
    case O::toRemessaCancelarAbatimento: raiz.AddMember("valor_abatimento", "0.00", true); break;
    case O::toRemessaConcederDesconto:
    case O::toRemessaAlterarDesconto: {
      if (t.ValorDesconto.Raw() <= 0) throw std::runtime_error("Valor do desconto é obrigatório\r\n");
      const int kind = Kind(t.TipoDesconto);
      // The null test must come before the code is used. It refuses kinds 4, 6 and 7.
      if (kDescontoAlteracao[kind] == nullptr) throw std::runtime_error("TipoDesconto não é válido para este banco\r\n");
      auto d = objeto();
      d->AddMember("codigo_tipo_desconto", kDescontoAlteracao[kind], true);
      // Kind 0 means no discount, so its code goes alone, without a list.
      if (kind != 0) {
        auto lista = std::make_unique<TVozuJSONArray>();
        const vero::rtl::TDateTime datas[] = {t.DataDesconto, t.DataDesconto2, t.DataDesconto3};
        const Currency valores[] = {t.ValorDesconto, t.ValorDesconto2, t.ValorDesconto3};
        const TVozuTipoDesconto tipos[] = {t.TipoDesconto, t.TipoDesconto2, t.TipoDesconto3};
        for (int n = 0; n < 3; ++n) {
          // A discount without a date is skipped, so the list may be shorter than three and may
          // start with the second one.
          if (datas[n] <= 0) continue;
          auto e = objeto();
          // The distance to the due date without its sign: a discount date of the 5th with a due
          // date of the 10th gives 5.
          const int32_t dias = static_cast<int32_t>(std::llabs(vero::rtl::DaysBetween(datas[n], t.Vencimento())));
          // The first discount sends days for kinds 1 and 2 alone, since its kind sets the code of
          // the whole object. The others send days whatever their kind, and a value if it is
          // positive.
          if (n == 0) {
            if (kind == 1 || kind == 2) e->AddMember("quantidade_dias_desconto", dias, true);
            ValorDesconto(*e, kind, valores[0], false);
          } else {
            e->AddMember("quantidade_dias_desconto", dias, true);
            if (valores[n].Raw() > 0) ValorDesconto(*e, Kind(tipos[n]), valores[n], false);
          }
          lista->AddItemJSONObject(std::move(e));
        }
        d->AddMember("descontos", std::move(lista));
      }
      raiz.AddMember("desconto", std::move(d));
      break;
    }
    case O::toRemessaCancelarDesconto:
    case O::toRemessaNaoConcederDesconto: {
      auto d = objeto();
      d->AddMember("codigo_tipo_desconto", "00", true);
      raiz.AddMember("desconto", std::move(d));
      break;
    }
    case O::toRemessaAlterarVencimento: raiz.AddMember("data_vencimento", Data(t.Vencimento()), true); break;
    case O::toRemessaProtestar:
      if (t.DiasDeProtesto() < 1) throw std::runtime_error("DiasDeProtesto obrigatório !");
      Objeto<TA>(raiz, "protesto", kProtestoAlteracao, {&t, "1"});
      break;
    case O::toRemessaSustarProtesto: Objeto<TA>(raiz, "protesto", kProtestoAlteracao, {&t, "4"}); break;
    case O::toRemessaCancelarInstrucaoProtesto: Objeto<TA>(raiz, "protesto", kProtestoAlteracao, {&t, "9"}); break;
    case O::toRemessaAlterarSeuNumero:
      if (t.SeuNumero.empty())
        throw std::runtime_error(
            "Seu número é a identificação do boleto que poderá \r\n ter letras e números e OBRIGATÓRIAMENTE 10 posições\r\n");
      // Fills up to ten characters with zeros on the left, so ABC123 becomes 0000ABC123.
      raiz.AddMember("texto_seu_numero", vero::foundation::PadLeft(t.SeuNumero, 10, '0'), true);
      break;
    case O::toRemessaCobrarJurosMora:
      if (t.ValorMoraJuros > 0) {
        // A code the title already has, perhaps stored by registration, wins over CodigoMoraJuros.
        // The code chosen here stays in a local variable, so the title is left unchanged.
        std::string cod = t.CodigoMora();
        if (cod.empty()) {
          if (t.CodigoMoraJuros == TVozuCodigoJuros::cjValorDia)
            cod = "93";
          else if (t.CodigoMoraJuros == TVozuCodigoJuros::cjTaxaMensal)
            cod = "90";
          else
            throw std::runtime_error("CodigoMoraJuros permitido somente \r\n cjValorDia ou cjTaxaMensal !\r\n");
        }
        Objeto<TA>(raiz, "juros", kJurosAlteracao, {&t, cod});
      }
      break;
    case O::toRemessaAlterarMulta: {
      // Both values are required, unlike registration, where a missing one turns into code 03.
      // Removing the fine is a separate occurrence.
      if (!(t.PercentualMulta > 0 && t.DataMulta > 0))
        throw std::runtime_error("A propriedade do titulo DataMulta ou PercentualMulta não foi informada ! \r\n");
      Objeto<TA>(raiz, "multa", kMultaAlteracao, {&t, t.MultaValorFixo ? "01" : "02"});
      break;
    }
    case O::toRemessaDispensarMulta: {
      auto m = objeto();
      m->AddMember("codigo_tipo_multa", "03", true);
      raiz.AddMember("multa", std::move(m));
      break;
    }
    case O::toRemessaAlterarPrazoLimiteRecebimento:
      if (t.DataLimitePagto > 0) raiz.AddMember("data_limite_pagamento", Data(t.DataLimitePagto), true);
      break;
    // Both name the nominal value: the segment is the same, so is the member.
    case O::toRemessaAlterarValorTitulo:
    case O::toRemessaAlteracaoValorNominal:
      if (t.ValorDocumento().Raw() > 0) raiz.AddMember("valor_titulo", Dec2(t.ValorDocumento()), true);
      break;
    default: break;
  }
  return raiz.ToJSON();
}

// Hands out the client through its base type, and the caller owns it. CriarLeitorItau does the
// same for the object that reads the answers.
std::unique_ptr<TBoletoWSClass> CriarClienteItau(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Itau_API>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorItau(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Itau_API>(ABoleto);
}

}  // namespace vero::boleto::ws
