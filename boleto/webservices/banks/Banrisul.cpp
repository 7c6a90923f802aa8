/*
 * Registers, changes, writes off and queries titles through Banrisul's JSON collection service,
 * and turns the answers into return records. GerarDados leads the request: it picks the HTTP
 * method and the body for the operation, then calls DefinirURL for the address. The registration
 * body is described by nested tables of members, which read one context worked out beforehand. On
 * the way back, LerRetorno handles the answer about one title and LerListaRetorno the list query.
 * Both collect rejections first and read title data only when there are none.
 */
#include "boleto/webservices/banks/Banrisul.h"

#include <cmath>
#include <vector>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/RelogioWS.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using vero::rtl::Currency;
using vero::rtl::TDateTime;

namespace {

constexpr const char* kSecao = "Banrisul";

// Year-first dates are for the JSON bodies; the list query in Consulta writes its dates as
// dd.mm.yyyy.
std::string Data(TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
std::string Valor(Currency v) { return DecimalJSON(v.ToDouble(), 2); }
// An empty host leaves its environment without an address.
std::string Base(const std::string& host, const char* caminho) { return host.empty() ? host : host + caminho; }
// Every environment other than production is marked "T". The mark goes in the body when
// registering and in a header when changing or writing off.
std::string Ambiente(TTipoAmbienteWS a) { return a == TTipoAmbienteWS::tawsProducao ? "P" : "T"; }

struct TEspecie {
  const char* Especie;
  const char* Codigo;
};
// The codes are text, so the leading zero is part of the value.
constexpr TEspecie kEspecies[] = {
    {"CH", "01"},  {"DM", "02"},  {"DMI", "03"}, {"DS", "04"},  {"DSI", "05"}, {"DR", "06"},
    {"LC", "07"},  {"NCC", "08"}, {"NCE", "09"}, {"NCI", "10"}, {"NCR", "11"}, {"NP", "12"},
    {"NPR", "13"}, {"TM", "14"},  {"TS", "15"},  {"NS", "16"},  {"RC", "17"},  {"FAT", "18"},
    {"ND", "19"},  {"AP", "20"},  {"ME", "21"},  {"PC", "22"},
};

// The table is matched by exact case. Anything else is read as a number and brought to two
// characters: "7" gives "07", "123" is cut to "12", and text that isn't a number gives "00".
std::string CodigoEspecie(const std::string& especie) {
  for (const TEspecie& e : kEspecies)
    if (especie == e.Especie) return e.Codigo;
  const std::string s = std::to_string(vero::rtl::StrToIntDef(especie, 0));
  return s.size() >= 2 ? s.substr(0, 2) : std::string(2 - s.size(), '0') + s;
}

// Worked out once per registration in GerarDados, so that the tables below agree on the same codes
// and cleaned-up numbers. The pointers are borrowed for the length of that call.
struct TContexto {
  TVozuTitulo* T;
  TVidoZizave* B;
  std::string N;          // the bank's nosso número, digits only
  std::string Documento;  // the payer's document, digits and letters
  // The number in the title's CodigoMora text: 1 sends the interest as an amount, 2 as a rate.
  // Text that can't be read as a number counts as 3.
  int32_t CodigoMora;
  // 0 for no fine, 1 for a fixed amount, 2 for a percentage.
  int32_t CodigoMulta;
};

using M = TMembroJSON<TContexto>;
// Opens a lambda without captures, which lets the tables be constexpr. The maybe_unused mark is
// for members with a fixed value, such as the one in kHibrido. The macro is undefined after the
// last table.
#define VALOR []([[maybe_unused]] const TContexto& c) -> TValorJSON

// The kind of person follows from the length of the cleaned document: 11 characters give "F" and
// any other length, zero included, "J". Texts are trimmed before being cut to their limits, so
// outer spaces don't use up room. Street and number are joined by a comma, as in "Rua A,10".
constexpr M kPagador[] = {
    {"tipo_pessoa", VALOR { return std::string(c.Documento.size() == 11 ? "F" : "J"); }},
    {"cpf_cnpj", VALOR { return c.Documento; }},
    {"nome", VALOR { return vero::foundation::LeftStrNativeString(vero::rtl::Trim(c.T->Sacado()->NomeSacado), 40); }},
    {"endereco", VALOR {
       return vero::foundation::LeftStrNativeString(
           vero::rtl::Trim(c.T->Sacado()->Logradouro + "," + c.T->Sacado()->Numero), 35);
     }},
    {"cep", VALOR { return vero::foundation::OnlyNumber(c.T->Sacado()->CEP); }},
    {"cidade", VALOR { return vero::foundation::LeftStrNativeString(vero::rtl::Trim(c.T->Sacado()->Cidade), 15); }},
    {"uf", VALOR { return c.T->Sacado()->UF; }},
    {"aceite", VALOR { return std::string(c.T->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"); }},
};

// Without interest the group shrinks to code 3 alone, whatever code the title holds.
bool ComJuros(const TContexto& c) { return c.T->ValorMoraJuros > 0; }
// With interest, the code and the date go out, plus "valor" for code 1 or "taxa" for code 2. Code
// 3 adds neither.
constexpr M kJuros[] = {
    {"codigo", VALOR { return ComJuros(c) ? c.CodigoMora : int32_t{3}; }},
    {"data", VALOR { return Data(c.T->DataMoraJuros); }, ComJuros},
    {"valor", VALOR { return Valor(Currency::FromDouble(c.T->ValorMoraJuros)); },
     [](const TContexto& c) { return ComJuros(c) && c.CodigoMora == 1; }},
    {"taxa", VALOR { return Valor(Currency::FromDouble(c.T->ValorMoraJuros)); },
     [](const TContexto& c) { return ComJuros(c) && c.CodigoMora == 2; }},
};

// One field of the title, PercentualMulta, feeds both members: as an amount with two decimals or
// as a rate with one. The group appears only when there is a fine date, so code 0 is sent when
// that date is set but the percentage isn't positive.
constexpr M kMulta[] = {
    {"codigo", VALOR { return c.CodigoMulta; }},
    {"data", VALOR { return Data(c.T->DataMulta); }, [](const TContexto& c) { return c.CodigoMulta != 0; }},
    {"valor", VALOR { return DecimalJSON(c.T->PercentualMulta, 2); }, [](const TContexto& c) { return c.CodigoMulta == 1; }},
    {"taxa", VALOR { return DecimalJSON(c.T->PercentualMulta, 1); }, [](const TContexto& c) { return c.CodigoMulta == 2; }},
};

// The enum's position is itself the code sent to the bank, so its order can't change without
// changing the request.
int TipoDesconto(const TContexto& c) { return static_cast<int>(c.T->TipoDesconto); }
// Kinds 1 and 3 send ValorDesconto as an amount, 2 and 5 as a rate; any other kind sends just its
// code and date.
constexpr M kDesconto[] = {
    {"codigo", VALOR { return int32_t{TipoDesconto(c)}; }},
    {"data", VALOR { return Data(c.T->DataDesconto); }},
    {"valor", VALOR { return Valor(c.T->ValorDesconto); },
     [](const TContexto& c) { return TipoDesconto(c) == 1 || TipoDesconto(c) == 3; }},
    {"taxa", VALOR { return Valor(c.T->ValorDesconto); },
     [](const TContexto& c) { return TipoDesconto(c) == 2 || TipoDesconto(c) == 5; }},
};

// A protest date is what switches protest on: with it go code 1 and the number of days, without it
// code 3 alone.
bool ComProtesto(const TContexto& c) { return c.T->DataProtesto() > 0; }
constexpr M kProtesto[] = {
    {"prazo", VALOR { return c.T->DiasDeProtesto(); }, ComProtesto},
    {"codigo", VALOR { return ComProtesto(c) ? int32_t{1} : int32_t{3}; }},
};

// Interest and protest are present in every registration, because their code can say "none" from
// inside the group. Fine and discount depend on their dates and are left out whole.
constexpr M kInstrucoes[] = {
    {"juros", VALOR { return ObjetoJSON<TContexto>(c, {kJuros}); }},
    {"multa", VALOR { return ObjetoJSON<TContexto>(c, {kMulta}); }, [](const TContexto& c) { return c.T->DataMulta > 0; }},
    {"desconto", VALOR { return ObjetoJSON<TContexto>(c, {kDesconto}); },
     [](const TContexto& c) { return c.T->DataDesconto > 0; }},
    {"protesto", VALOR { return ObjetoJSON<TContexto>(c, {kProtesto}); }},
};

// Decides the shape of the partial payment group: any other payment type sends just "autoriza" 1
// and "codigo" 3.
bool EntreMinimoMaximo(const TContexto& c) {
  return c.T->TipoPagamento == TTipo_Pagamento::tpAceita_Valores_entre_Minimo_Maximo;
}
// The minimum decides for both limits: when it is a positive amount, minimum and maximum go out as
// amounts, otherwise as percentages.
bool MinimoEmValor(const TContexto& c) { return c.T->ValorMinPagamento.Raw() > 0; }
// A minimum of 10.00 and a maximum of 50.00 give "tipo" 2 with valor_min and valor_max. No
// amounts, with percentages of 10 and 100, give "tipo" 1 with percentual_min and percentual_max.
constexpr M kPagamentoParcial[] = {
    {"autoriza", VALOR { return EntreMinimoMaximo(c) ? int32_t{2} : int32_t{1}; }},
    {"codigo", VALOR { return EntreMinimoMaximo(c) ? int32_t{2} : int32_t{3}; }},
    {"tipo", VALOR { return MinimoEmValor(c) && c.T->ValorMaxPagamento.Raw() > 0 ? int32_t{2} : int32_t{1}; },
     EntreMinimoMaximo},
    {"quantidade", VALOR { return c.T->QtdePagamentoParcial; }, EntreMinimoMaximo},
    {"valor_min", VALOR { return Valor(c.T->ValorMinPagamento); },
     [](const TContexto& c) { return EntreMinimoMaximo(c) && MinimoEmValor(c); }},
    {"percentual_min", VALOR { return Valor(c.T->PercentualMinPagamento); },
     [](const TContexto& c) {
       // A percentage of zero is left out of the message, unlike an amount, which depends on the
       // minimum alone.
       return EntreMinimoMaximo(c) && !MinimoEmValor(c) && c.T->PercentualMinPagamento.Raw() > 0;
     }},
    {"valor_max", VALOR { return Valor(c.T->ValorMaxPagamento); },
     [](const TContexto& c) { return EntreMinimoMaximo(c) && MinimoEmValor(c); }},
    {"percentual_max", VALOR { return Valor(c.T->PercentualMaxPagamento); },
     [](const TContexto& c) {
       return EntreMinimoMaximo(c) && !MinimoEmValor(c) && c.T->PercentualMaxPagamento.Raw() > 0;
     }},
};

constexpr M kHibrido[] = {{"autoriza", VALOR { return std::string("S"); }}};

// nosso_numero is tested on the title's own number but sent in the bank's formatted version,
// reduced to digits; a title numbered zero goes without the member. The company's identifier is
// put in upper case and trimmed before the cut to 25. The "hibrido" group depends on the
// assignor's Pix setting.
constexpr M kTitulo[] = {
    {"nosso_numero", VALOR { return c.N; },
     [](const TContexto& c) { return vero::rtl::StrToInt(c.T->GetNossoNumero()) > 0; }},
    {"seu_numero", VALOR { return c.T->NumeroDocumento; }},
    {"data_emissao", VALOR { return Data(c.T->DataDocumento); }},
    {"data_vencimento", VALOR { return Data(c.T->Vencimento()); }},
    {"valor_nominal", VALOR { return Valor(c.T->ValorDocumento()); }},
    {"especie", VALOR { return CodigoEspecie(c.T->EspecieDoc); }},
    {"id_titulo_empresa", VALOR {
       return vero::foundation::LeftStrNativeString(vero::rtl::Trim(vero::rtl::UpperCase(c.T->SeuNumero)), 25);
     }},
    {"pagador", VALOR { return ObjetoJSON<TContexto>(c, {kPagador}); }},
    {"instrucoes", VALOR { return ObjetoJSON<TContexto>(c, {kInstrucoes}); }},
    {"pag_parcial", VALOR { return ObjetoJSON<TContexto>(c, {kPagamentoParcial}); }},
    {"hibrido", VALOR { return ObjetoJSON<TContexto>(c, {kHibrido}); },
     [](const TContexto& c) { return c.B->Cedente()->CedenteWS()->IndicadorPix; }},
};

// The root of the registration body: the environment mark next to the whole title.
constexpr M kRegistro[] = {
    {"ambiente", VALOR { return Ambiente(c.B->Configuracoes()->WebService()->Ambiente); }},
    {"titulo", VALOR { return ObjetoJSON<TContexto>(c, {kTitulo}); }},
};

#undef VALOR

// One member holding an object built from the ones given, innermost last.
std::unique_ptr<TVozuJSONObject> Aninhado(std::initializer_list<const char*> nomes, std::unique_ptr<TVozuJSONObject> dentro) {
  std::vector<const char*> lista(nomes);
  // Wraps from the last name outwards: "titulo", "instrucoes", "abatimento" around {"valor": x}
  // gives {"titulo": {"instrucoes": {"abatimento": {"valor": x}}}}. An empty list returns the
  // inner object unchanged.
  for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
    auto fora = std::make_unique<TVozuJSONObject>();
    // Ownership of the inner object moves into the new one before the variable is reused for the
    // next level.
    fora->AddMember(*it, std::move(dentro));
    dentro = std::move(fora);
  }
  return dentro;
}

}  // namespace

TBoletoW_Banrisul::TBoletoW_Banrisul(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
  Accept = "application/json";
  // The rest of the constructor configures only the token client, so without one there is nothing
  // left to do.
  if (OAuth() == nullptr) return;
  const char* caminho = "/auth/oauth/v2/token";
  TVidoZizaveWebServiceURL& url = OAuth()->WebServiceURL();
  // The token client's own environment is used here, while DefinirURL goes by the one of the web
  // service settings, so the two must agree. Homologation takes the production host in both
  // places; the "T" mark from Ambiente tells its registrations, changes and write-offs apart.
  switch (OAuth()->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = Base(LerServicoWS(kSecao, "Producao"), caminho); break;
    case TTipoAmbienteWS::tawsHomologacao: url.URLHomologacao = Base(LerServicoWS(kSecao, "Producao"), caminho); break;
    case TTipoAmbienteWS::tawsSandBox: url.URLSandBox = Base(LerServicoWS(kSecao, "Desenvolvimento"), caminho); break;
  }
  OAuth()->ParamsNoCorpo = true;
}

// If authentication raises, the previous header value is left as it was.
void TBoletoW_Banrisul::Authorization() {
  std::string token;
  Autenticar(token);
  HeaderAuthorization = "Authorization: Bearer " + token;
}

void TBoletoW_Banrisul::DefinirContentType() { ContentType = "application/json"; }

// Digits of the number as the bank's class formats it. It is empty without a title, so the
// operations that put it in the path need Titulos to be set.
std::string TBoletoW_Banrisul::NossoNumero() const {
  return Titulos != nullptr ? vero::foundation::OnlyNumber(Boleto->Banco()->FormataNossoNumero(Titulos)) : std::string();
}

// Builds the query string of the list operation from the filter. DefinirURL calls it, so its
// refusal surfaces from there.
std::string TBoletoW_Banrisul::Consulta() const {
  const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
  if (f == nullptr) return {};
  // A situation is mandatory: it decides the first parameter, which has no neutral value.
  if (f->IndicadorSituacao == 0)
    throw EVidoZizaveWSException(std::string(ClassName()) +
                                 " Obrigatório informar o indicadorSituacao diferente de isbNenhum. ");
  std::vector<std::string> itens;
  // 2 asks for written-off titles, "B"; any other value that passed the test above asks for "A".
  itens.push_back(std::string("situacao_titulo=") + (f->IndicadorSituacao == 2 ? "B" : "A"));
  if (f->CodigoEstadoTituloCobranca > 0)
    itens.push_back("situacao_pagamento=" + std::to_string(f->CodigoEstadoTituloCobranca));
  const std::string pagador = vero::foundation::OnlyCPFCNPJAlphaNum(f->CnpjCpfPagador);
  if (!pagador.empty()) itens.push_back("pagador.cpf_cnpj=" + pagador);
  const std::pair<const char*, const TVozuDataPeriodo*> periodos[] = {
      {"data_baixa", f->DataMovimento()}, {"data_vencimento", f->DataVencimento()}, {"data_registro", f->DataRegistro()}};
  // The two ends of each period are independent: a start date without an end sends just the
  // "_inicial" parameter, and a period with neither sends nothing.
  for (const auto& [nome, p] : periodos) {
    if (p->DataInicio > 0)
      itens.push_back(std::string(nome) + "_inicial=" + vero::rtl::FormatDateTime("dd.mm.yyyy", p->DataInicio));
    if (p->DataFinal > 0)
      itens.push_back(std::string(nome) + "_final=" + vero::rtl::FormatDateTime("dd.mm.yyyy", p->DataFinal));
  }
  // The index is a floating-point number. Cutting it to an integer makes page 2 go out as "2",
  // where to_string on the double would write "2.000000".
  if (f->IndiceContinuidade > 0)
    itens.push_back("paginacao.pagina_atual=" +
                    std::to_string(static_cast<int64_t>(std::trunc(f->IndiceContinuidade))));
  std::string q;
  // The separator goes before each item but the first, giving for example
  // situacao_titulo=A&data_vencimento_inicial=01.03.2024&paginacao.pagina_atual=2.
  for (size_t i = 0; i < itens.size(); ++i) q += (i > 0 ? "&" : "") + itens[i];
  return q;
}

void TBoletoW_Banrisul::DefinirURL() {
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  // Only the slot of the current environment is filled, on each call, so a change of environment
  // takes effect with the next request.
  switch (ws->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = Base(LerServicoWS(kSecao, "Producao"), "/cobranca/v1"); break;
    case TTipoAmbienteWS::tawsHomologacao:
      url.URLHomologacao = Base(LerServicoWS(kSecao, "Producao"), "/cobranca/v1");
      break;
    case TTipoAmbienteWS::tawsSandBox:
      url.URLSandBox = Base(LerServicoWS(kSecao, "Desenvolvimento"), "/cobranca/v1");
      break;
  }
  const std::string n = NossoNumero();
  // Without a title the occurrence defaults to a registration, which matches neither change below,
  // so nothing is read through a null pointer.
  const TVozuTipoOcorrencia oc =
      Titulos != nullptr ? Titulos->OcorrenciaOriginal()->Tipo : TVozuTipoOcorrencia::toRemessaRegistrar;
  switch (ws->Operacao) {
    case TOperacao::tpInclui: url.SetPathURI("/boletos"); break;
    // Must stay in step with GerarDados, which builds the bodies for these same two occurrences:
    // code 06 goes with the new due date, 04 with the rebate. Other occurrences of a title are
    // refused there before this point is reached.
    case TOperacao::tpAltera:
      if (oc == TVozuTipoOcorrencia::toRemessaAlterarVencimento)
        url.SetPathURI("/boletos/" + n + "?tipo_id=NOSSO_NUMERO&tipo_alteracao=06");
      else if (oc == TVozuTipoOcorrencia::toRemessaAlterarValorAbatimento)
        url.SetPathURI("/boletos/" + n + "?tipo_id=NOSSO_NUMERO&tipo_alteracao=04");
      break;
    // The path says everything about a write-off: GerarDados sends it as a POST with an empty
    // body.
    case TOperacao::tpBaixa: url.SetPathURI("/boletos/" + n + "/baixar"); break;
    case TOperacao::tpConsulta: url.SetPathURI("/boletos?" + Consulta()); break;
    case TOperacao::tpConsultaDetalhe: url.SetPathURI("/boletos/" + n); break;
    default: break;
  }
}

void TBoletoW_Banrisul::GerarHeader() {
  DefinirContentType();
  if (Titulos != nullptr) HeaderChave.clear();
  // Cleared before adding, so that repeated requests on one client don't pile up duplicate
  // headers.
  LimparHeaderParams();
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  AdicionarHeaderParam("bergs-beneficiario", vero::rtl::Trim(Boleto->Cedente()->Convenio));
  // Registration carries the environment inside its body instead, and queries don't state it.
  if (ws->Operacao == TOperacao::tpAltera || ws->Operacao == TOperacao::tpBaixa)
    AdicionarHeaderParam("bergs-ambiente", Ambiente(ws->Ambiente));
}

void TBoletoW_Banrisul::GerarDados() {
  if (Boleto == nullptr) return;
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  // Write-offs and queries set no body of their own, so without this they would send the one left
  // by the previous operation.
  DadosMsg.clear();
  switch (op) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (Titulos != nullptr) {
        TVozuTitulo& t = *Titulos;
        // Fills in a missing interest code from the enum and stores it in the title itself, where
        // it stays after the call. It has to happen before the context is built, as that reads the
        // code back.
        if (t.ValorMoraJuros > 0 && t.CodigoMora().empty()) {
          const TVozuCodigoJuros j = t.CodigoMoraJuros;
          t.SetCodigoMora(j == TVozuCodigoJuros::cjValorDia ? "1" : j == TVozuCodigoJuros::cjTaxaMensal ? "2" : "3");
        }
        // The values follow the order of the struct's fields. For the fine, a percentage of zero
        // or less gives 0 even when MultaValorFixo is set; otherwise the flag chooses 1 or 2.
        const TContexto c{&t,
                          Boleto,
                          NossoNumero(),
                          vero::foundation::OnlyCPFCNPJAlphaNum(t.Sacado()->CNPJCPF),
                          vero::rtl::StrToIntDef(t.CodigoMora(), 3),
                          t.PercentualMulta <= 0 ? 0 : t.MultaValorFixo ? 1 : 2};
        DadosMsg = ObjetoJSON<TContexto>(c, {kRegistro})->ToJSON();
      }
      break;
    case TOperacao::tpAltera: {
      MetodoHTTP = TMetodoHTTP::htPATCH;
      if (Titulos == nullptr) break;
      const TVozuTipoOcorrencia oc = Titulos->OcorrenciaOriginal()->Tipo;
      auto dentro = std::make_unique<TVozuJSONObject>();
      if (oc == TVozuTipoOcorrencia::toRemessaAlterarVencimento) {
        // A new due date of 5 March 2024 produces {"titulo": {"data_vencimento": "2024-03-05"}}.
        dentro->AddMember("data_vencimento", Data(Titulos->Vencimento()), true);
        DadosMsg = Aninhado({"titulo"}, std::move(dentro))->ToJSON();
      } else if (oc == TVozuTipoOcorrencia::toRemessaAlterarValorAbatimento) {
        // The rebate sits two levels deeper than the due date, under the title's instructions.
        dentro->AddMember("valor", Valor(Titulos->ValorAbatimento), true);
        DadosMsg = Aninhado({"titulo", "instrucoes", "abatimento"}, std::move(dentro))->ToJSON();
      } else {
        // The message carries the occurrence's position in its enum, not its name. Raising here
        // keeps DefinirURL from running.
        throw EVidoZizaveWSException(std::string(ClassName()) +
                                     "Operação  RequisicaoAltera/Operação/tpAltera para ocorrência " +
                                     std::to_string(static_cast<int>(oc)) + " nao Implementado para este Banco");
      }
      break;
    }
    case TOperacao::tpBaixa: MetodoHTTP = TMetodoHTTP::htPOST; break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe: MetodoHTTP = TMetodoHTTP::htGET; break;
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(op) +
                                   " nao Implementado para este Banco");
  }
  // The list query's own refusal comes here too, before any token is asked.
  DefinirURL();
}

void TBoletoW_Banrisul::Autenticar(std::string& AToken) {
  // Set again before each token request, so a change made to the token client since construction
  // doesn't move the parameters out of the body.
  if (OAuth() != nullptr) OAuth()->ParamsNoCorpo = true;
  TBoletoWSREST::Autenticar(AToken);
}

void TBoletoW_Banrisul::DefinirParamOAuth() { ParamsOAuth = "grant_type=client_credentials&scope=boletos"; }

// ---------------------------------------------------------------- answers

namespace {

const std::pair<const char*, const char*> kSituacoes[] = {
    {"A", "ATIVO"},
    {"B", "BAIXADO POR PAGAMENTO"},
    {"D", "BAIXADO POR DEVOLUÇÃO"},
    {"L", "LIQUIDADO"},
    {"R", "REEMBOLSADO"},
    {"T", "TRANSFERIDO PARA CL"},
    {"P", "PROTESTADO"},
};

// The code serves as its own description until a match is found: "L" becomes "LIQUIDADO", while an
// unlisted "X" stays "X" in both fields.
void Situacao(TVidoZizaveTituloRet& t, const std::string& codigo) {
  t.CodigoEstadoTituloCobranca = codigo;
  t.EstadoTituloCobranca = codigo;
  for (const auto& [c, texto] : kSituacoes)
    if (codigo == c) t.EstadoTituloCobranca = texto;
}

// Pads with zeros on the left to ten characters: "123456789" becomes "0123456789". An empty number
// stays empty, so a missing one doesn't turn into ten zeros, and longer ones are kept whole.
std::string Dez(const std::string& s) { return s.empty() || s.size() >= 10 ? s : std::string(10 - s.size(), '0') + s; }
Currency Moeda(TVozuJSONObject& o, const char* n) { return Currency::FromDouble(LerDecimalJSON(o, n)); }
// Accepts a null parent and returns null unless the member is there and is an object, so callers
// need a single test. The result belongs to the parsed document and must not outlive it.
TVozuJSONObject* Objeto(TVozuJSONObject* o, const char* n) {
  return o != nullptr && o->IsJSONObject(n) ? o->GetAsJSONObject(n) : nullptr;
}

// Adds an entry to the rejection list, whose count is what makes both readers stop before the
// title data.
void Rejeicao(TVidoZizaveRetornoWS& r, TVozuJSONObject& o) {
  TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
  j->Codigo = o.GetAsString("codigo");
  j->Mensagem = o.GetAsString("mensagem");
  j->Ocorrencia = o.GetAsString("complemento");
}
// For errors described at the top level of the answer rather than in a list; the short "error"
// text is kept in Versao.
void RejeicaoErro(TVidoZizaveRetornoWS& r, TVozuJSONObject& o) {
  TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
  j->Codigo = o.GetAsString("statusCode");
  j->Versao = o.GetAsString("error");
  j->Mensagem = o.GetAsString("message");
}
// Stands in for the bank's message when the answer is empty. Statuses other than 404 and 503 add
// no rejection and leave just the recorded status.
void RejeicaoSemCorpo(TVidoZizaveRetornoWS& r, int status) {
  if (status == 404) {
    TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
    j->Codigo = "404";
    j->Mensagem = "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.";
  } else if (status == 503) {
    TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
    j->Codigo = "503";
    j->Mensagem =
        "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais tarde.";
    j->Ocorrencia = "ERRO INTERNO nos servidores do Banco Banrisul.";
  }
}

// Keeps the boleto's identifiers in both places of the record, IDBoleto and TituloRet, with the
// number padded to ten digits in each.
void Codigos(TVidoZizaveRetornoWS& r, TVozuJSONObject& ti) {
  TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  TVidoZizaveIDBoleto& i = r.DadosRet.IDBoleto;
  i.CodBarras = t.CodBarras = ti.GetAsString("codigo_barras");
  i.LinhaDig = t.LinhaDig = ti.GetAsString("linha_digitavel");
  i.NossoNum = t.NossoNumero = Dez(ti.GetAsString("nosso_numero"));
}
void Contrato(TVidoZizaveTituloRet& t, TVozuJSONObject& ti) {
  if (TVozuJSONObject* b = Objeto(&ti, "beneficiario")) t.Contrato = b->GetAsString("codigo");
}
// Also the first step of Detalhe, so a member added here is read for detail queries too. The Pix
// fields are touched only when the answer has the "hibrido" object.
void Inclusao(TVidoZizaveRetornoWS& r, TVozuJSONObject& ti) {
  TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  Codigos(r, ti);
  Contrato(t, ti);
  t.NossoNumeroCorrespondente = Dez(ti.GetAsString("nosso_numero"));
  if (TVozuJSONObject* h = Objeto(&ti, "hibrido")) {
    t.url_Pix = h->GetAsString("location");
    t.Tx_ID = h->GetAsString("txid");
    t.emv = h->GetAsString("copia_cola");
  }
}

void Detalhe(TVidoZizaveRetornoWS& r, TVozuJSONObject& ti) {
  TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
  Inclusao(r, ti);
  t.Carteira = ti.GetAsString("carteira");
  t.NumeroDocumento = ti.GetAsString("seu_numero");
  t.DataRegistro = LerDataJSON(ti, "data_emissao");
  t.Vencimento = LerDataJSON(ti, "data_vencimento");
  t.ValorDocumento = Moeda(ti, "valor_nominal");
  // Has to run before the test below, which reads the code that it stores.
  Situacao(t, ti.GetAsString("situacao_banrisul"));
  if (t.CodigoEstadoTituloCobranca == "L") {
    Contrato(t, ti);
    t.DataMovimento = t.DataDocumento = LerDataJSON(ti, "data_emissao");
    t.Vencimento = LerDataJSON(ti, "data_vencimento");
    if (TVozuJSONObject* op = Objeto(&ti, "operacoes")) {
      t.DataCredito = LerDataJSON(*op, "data_credito");
      t.DataBaixa = LerDataJSON(*op, "data_pagamento");
      t.ValorAtual = LerDecimalJSON(*op, "valor_pagamento");
      t.ValorPago = Moeda(*op, "valor_cobrado");
      t.ValorRecebido = Moeda(*op, "valor_creditado_debitado");
      t.ValorMoraJuros = Moeda(*op, "valor_juros_recebido");
      t.ValorDesconto = Moeda(*op, "valor_desconto_utilizado");
    }
    // A title settled for less than its face value, with no discount reported, has the difference
    // recorded as one: face value 100.00 and 95.00 received give 5.00. Subtracting the raw
    // integers avoids floating-point rounding.
    if (t.ValorRecebido.Raw() < t.ValorDocumento.Raw() && t.ValorDesconto.Raw() <= 0)
      t.ValorDesconto = Currency::FromRaw(t.ValorDocumento.Raw() - t.ValorRecebido.Raw());
  }
  if (TVozuJSONObject* p = Objeto(&ti, "pagador")) {
    t.Sacado.CNPJCPF = p->GetAsString("cpf_cnpj");
    t.Sacado.NomeSacado = p->GetAsString("nome");
    t.Sacado.Logradouro = p->GetAsString("endereco");
    t.Sacado.CEP = p->GetAsString("cep");
    t.Sacado.Cidade = p->GetAsString("cidade");
    t.Sacado.UF = p->GetAsString("uf");
  }
}

}  // namespace

// Reads the answer about a single title. A true result means that the answer could be handled, not
// that the bank accepted the request: rejections are returned with true as well.
bool TRetornoEnvio_Banrisul::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVidoZizaveRetornoWS& r = *ARetornoWS;
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  // Recorded before parsing, so these fields are there even when the body turns out not to be
  // JSON.
  r.HTTPResultCode = HTTPResultCode;
  r.DadosEnvio = DadosEnvio;
  r.Header.Operacao = op;
  // An empty body would fail to parse, so the HTTP status is the only thing left to explain the
  // result.
  if (RetWS().empty()) {
    RejeicaoSemCorpo(r, HTTPResultCode);
    return true;
  }
  try {
    auto o = TVozuJSONObject::Parse(RetWS());
    // The document written out again after parsing, so its spacing may differ from the text
    // received.
    r.JSON = o->ToJSON();
    if (HTTPResultCode >= 400) {
      TVozuJSONArray* ocorrencias = o->GetAsJSONArray("ocorrencias");
      if (ocorrencias->Count() > 0) {
        for (int i = 0; i < ocorrencias->Count(); ++i) {
          // The entry is created before the item is examined, so an item without usable text still
          // counts as a rejection and stops the reading below.
          TVidoZizaveRejeicao* j = r.CriarRejeicaoLista();
          TVozuJSONObject* item = ocorrencias->ItemAsJSONObject(i);
          if (item == nullptr) continue;
          const std::string codigo = item->GetAsString("codigo"), mensagem = item->GetAsString("mensagem"),
                            complemento = item->GetAsString("complemento");
          if (codigo.empty() && mensagem.empty() && complemento.empty()) continue;
          j->Codigo = codigo;
          j->Mensagem = mensagem;
          j->Ocorrencia = complemento;
        }
      } else if (!o->GetAsString("ocorrencias").empty()) {
        RejeicaoErro(r, *o);
      }
    }
    if (r.ListaRejeicao.Count() > 0) return true;
    TVozuJSONObject* ti = Objeto(o.get(), "titulo");
    // An answer with no title object is accepted: the record then holds the status and the JSON
    // alone.
    if (ti == nullptr) return true;
    switch (op) {
      case TOperacao::tpInclui: Inclusao(r, *ti); break;
      case TOperacao::tpBaixa:
        // A write-off reads the identifiers and the contract, without the Pix data that a
        // registration brings.
        Codigos(r, *ti);
        Contrato(r.DadosRet.TituloRet, *ti);
        break;
      case TOperacao::tpConsultaDetalhe: Detalhe(r, *ti); break;
      default: break;
    }
  } catch (const std::exception&) {
    // Not JSON (an HTML page, a cut answer): the status stays recorded.
    return false;
  }
  return true;
}

bool TRetornoEnvio_Banrisul::LerListaRetorno() {
  // Created before anything is read, so the caller finds at least one record even for an error or
  // an empty list. The status, the data sent and the JSON are set on this one alone.
  TVidoZizaveRetornoWS* r0 = Boleto->CriarRetornoWebNaLista();
  r0->HTTPResultCode = HTTPResultCode;
  r0->DadosEnvio = DadosEnvio;
  if (Titulo != nullptr) r0->DadosRet.IDBoleto.NossoNum = Titulo->GetNossoNumero();
  if (RetWS().empty()) {
    RejeicaoSemCorpo(*r0, HTTPResultCode);
    return true;
  }
  try {
    auto o = TVozuJSONObject::Parse(RetWS());
    r0->JSON = o->ToJSON();
    // Rejections may come under either name, and both are read whatever the HTTP status, unlike in
    // LerRetorno. Items that aren't objects add nothing.
    for (const char* lista : {"ocorrencias", "erros"}) {
      if (!o->IsJSONArray(lista)) continue;
      TVozuJSONArray* a = o->GetAsJSONArray(lista);
      for (int i = 0; i < a->Count(); ++i)
        if (TVozuJSONObject* item = a->ItemAsJSONObject(i)) Rejeicao(*r0, *item);
    }
    if (!o->GetAsString("error").empty()) RejeicaoErro(*r0, *o);
    if (r0->ListaRejeicao.Count() > 0) return true;

    TVozuJSONArray* boletos = o->GetAsJSONArray("boletos");
    for (int i = 0; i < boletos->Count(); ++i) {
      TVozuJSONObject* b = boletos->ItemAsJSONObject(i);
      if (b == nullptr) continue;
      // The first title reuses the record created above; each later one gets its own.
      TVidoZizaveRetornoWS& r = i == 0 ? *r0 : *Boleto->CriarRetornoWebNaLista();
      TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
      r.DadosRet.IDBoleto.CodBarras = t.CodBarras = b->GetAsString("codigo_barras");
      r.DadosRet.IDBoleto.LinhaDig = t.LinhaDig = b->GetAsString("linha_digitavel");
      std::string nn = b->GetAsString("nosso_numero");
      // When the bank leaves the number out, the queried title's own number is used. NossoNumero
      // keeps it as it came, while NossoNumeroCorrespondente is padded to ten digits.
      if (nn.empty() && Titulo != nullptr) nn = Titulo->GetNossoNumero();
      r.DadosRet.IDBoleto.NossoNum = t.NossoNumero = nn;
      t.NossoNumeroCorrespondente = Dez(nn);
      t.SeuNumero = b->GetAsString("seu_numero");
      t.Vencimento = LerDataJSON(*b, "data_vencimento");
      t.ValorDocumento = Moeda(*b, "valor_nominal");
      t.Carteira = b->GetAsString("carteira");
      t.DataRegistro = LerDataJSON(*b, "data_registro");
      Situacao(t, b->GetAsString("situacao_banrisul"));
      if (TVozuJSONObject* p = Objeto(b, "pagador")) {
        t.Sacado.CNPJCPF = p->GetAsString("cpf_cnpj");
        t.Sacado.NomeSacado = p->GetAsString("nome");
      }
      const std::string s = t.CodigoEstadoTituloCobranca;
      // An empty object takes the place of missing "operacoes", so the reads below find absent
      // members instead of a null pointer.
      TVozuJSONObject vazio;
      TVozuJSONObject* op = Objeto(b, "operacoes");
      TVozuJSONObject& ops = op != nullptr ? *op : vazio;
      if (s == "B" || s == "L" || s == "D") {
        // For settled titles the date of movement is the payment date; for "B" and "D" it is the
        // write-off date.
        t.DataMovimento = t.DataBaixa = LerDataJSON(ops, s == "L" ? "data_pagamento" : "data_baixa");
        t.DataCredito = LerDataJSON(ops, "data_credito");
        t.ValorPago = Moeda(ops, "valor_pagamento");
        // Must precede the comparisons below: with no amount reported, the face value is assumed,
        // and neither discount nor interest is then derived.
        if (t.ValorPago.Raw() <= 0) t.ValorPago = t.ValorDocumento;
        // Titles written off by return, "D", get no derived discount or interest.
        if (s != "D") {
          // With a face value of 100.00, a payment of 98.00 records a discount of 2.00, and one of
          // 103.00 records interest of 3.00, in each case only if the record has no such amount
          // yet.
          if (t.ValorPago.Raw() < t.ValorDocumento.Raw() && t.ValorDesconto.Raw() <= 0)
            t.ValorDesconto = Currency::FromRaw(t.ValorDocumento.Raw() - t.ValorPago.Raw());
          if (t.ValorPago.Raw() > t.ValorDocumento.Raw() && t.ValorMoraJuros.Raw() <= 0)
            t.ValorMoraJuros = Currency::FromRaw(t.ValorPago.Raw() - t.ValorDocumento.Raw());
        }
      } else if (s == "R" || s == "T" || s == "P") {
        // These states take the day of the query as their date of movement. A TDateTime counts
        // whole days before the decimal point, so truncating drops the time.
        t.DataMovimento = std::trunc(RelogioSistema().Agora());
      }
    }
  } catch (const std::exception&) {
    // Records already added for earlier titles stay in the list, so a false result may come with
    // part of the answer read.
    return false;
  }
  return true;
}

std::unique_ptr<TBoletoWSClass> CriarClienteBanrisul(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Banrisul>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorBanrisul(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Banrisul>(ABoleto);
}

}  // namespace vero::boleto::ws
