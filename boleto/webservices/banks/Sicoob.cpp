/*
 * Builds the JSON requests of a bank's slip API and reads its answers, mostly by running tables. A
 * request row pairs a member name with a function giving its value and, where present, a condition
 * for writing it. GerarDados first calls DefinirURL, then sets the HTTP method and runs the tables
 * of the operation over a TContexto made from the title. For an alteration, path, method and
 * members come from the kAlteracoes row of the title's occurrence kind. On the way back,
 * LerRetorno collects rejections first and copies title data only when there are none.
 */
#include "boleto/webservices/banks/Sicoob.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

namespace {

using vero::rtl::Currency;
using vero::rtl::TDateTime;
using TOc = TVozuTipoOcorrencia;

using namespace sicoob;

// In these format texts "nn" stands for minutes, because "mm" is the month. A date without a time
// gives "T00:00:00" followed by the system's UTC offset. A zero date would still produce a text,
// which is why rows with optional dates carry a condition.
std::string Data(TDateTime d) {
  return vero::rtl::FormatDateTime("yyyy-mm-dd", d) + "T" + vero::rtl::FormatDateTime("hh:nn:ss", d) +
         vero::foundation::GetUTCSistema();
}
double Reais(Currency c) { return c.ToDouble(); }
// A beneficiary code that is not a whole number is sent as 0 instead of raising an error.
int32_t Contrato(const TContexto& c) { return vero::rtl::StrToIntDef(c.B->Cedente()->CodigoCedente, 0); }
// Takes the first non-empty of SeuNumero, NumeroDocumento and the bank number's digits.
// Registration tries the first two in the opposite order.
std::string SeuNumeroBaixa(const TContexto& c) {
  if (!c.T->SeuNumero.empty()) return c.T->SeuNumero;
  if (!c.T->NumeroDocumento.empty()) return c.T->NumeroDocumento;
  return c.DigitosNN;
}

using M = TMembroJSON<TContexto>;

// These three members open the body of every alteration and write-off and tell the bank which
// title is meant.
constexpr M kIdentificacao[] = {
    {"numeroContrato", [](const TContexto& c) -> TValorJSON { return Contrato(c); }},
    {"modalidade", [](const TContexto& c) -> TValorJSON { return Modalidade(c); }},
    {"nossoNumero", [](const TContexto& c) -> TValorJSON { return c.NumeroNN; }},
};

// Shared by registration and the two discount alterations. The second and third discounts each
// need their own date besides ComDesconto: with DataDesconto2 equal to 0, both the date and the
// value of the second are left out.
constexpr M kDesconto[] = {
    {"tipoDesconto", [](const TContexto& c) -> TValorJSON { return int32_t{c.TipoDesconto}; },
     [](const TContexto& c) { return c.TipoDesconto <= 6; }},
    {"dataPrimeiroDesconto", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto); }, DescontoPrincipal},
    {"valorPrimeiroDesconto", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto); },
     DescontoPrincipal},
    {"dataSegundoDesconto", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto2); },
     [](const TContexto& c) { return ComDesconto(c) && c.T->DataDesconto2 > 0; }},
    {"valorSegundoDesconto", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto2); },
     [](const TContexto& c) { return ComDesconto(c) && c.T->DataDesconto2 > 0; }},
    {"dataTerceiroDesconto", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDesconto3); },
     [](const TContexto& c) { return ComDesconto(c) && c.T->DataDesconto3 > 0; }},
    {"valorTerceiroDesconto", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDesconto3); },
     [](const TContexto& c) { return ComDesconto(c) && c.T->DataDesconto3 > 0; }},
};

// Without interest to charge, type 3 goes out with value 0.0 and no date. The type otherwise comes
// from c.CodigoMora, so CodigoMora(c) has to be called before these rows run.
constexpr M kJuros[] = {
    {"tipoJurosMora", [](const TContexto& c) -> TValorJSON { return JurosComValor(c) ? c.CodigoMora : int32_t{3}; },
     JurosConhecidos},
    {"dataJurosMora", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataMoraJuros); }, JurosComValor},
    {"valorJurosMora", [](const TContexto& c) -> TValorJSON { return JurosComValor(c) ? c.T->ValorMoraJuros : 0.0; },
     JurosConhecidos},
};

// Type and value are always written; type 0 goes with 0.0 and no date. A fine without a date of
// its own takes the interest date.
constexpr M kMulta[] = {
    {"tipoMulta", [](const TContexto& c) -> TValorJSON { return c.TipoMulta; }},
    {"dataMulta", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataMulta > 0 ? c.T->DataMulta : c.T->DataMoraJuros); },
     [](const TContexto& c) { return c.TipoMulta != 0; }},
    {"valorMulta", [](const TContexto& c) -> TValorJSON { return c.TipoMulta != 0 ? c.T->PercentualMulta : 0.0; }},
};

// A zero rebate leaves the member out, so an alteration with no rebate sends only the identifying
// members.
constexpr M kAbatimento[] = {
    {"valorAbatimento", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorAbatimento); },
     [](const TContexto& c) { return c.T->ValorAbatimento != Currency(); }},
};

constexpr M kPagador[] = {
    {"numeroCpfCnpj", [](const TContexto& c) -> TValorJSON { return vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->CNPJCPF); }},
    {"nome", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->NomeSacado; }},
    {"endereco", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Logradouro + " " + c.T->Sacado()->Numero; }},
    {"bairro", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Bairro; }},
    {"cidade", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Cidade; }},
    {"cep", [](const TContexto& c) -> TValorJSON { return vero::foundation::OnlyNumber(c.T->Sacado()->CEP); }},
    {"uf", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->UF; }},
    {"email",
     [](const TContexto& c) -> TValorJSON {
       // The member is a list, so the single address is sent as an array of one element; an empty
       // address drops the member altogether.
       auto lista = std::make_unique<TVozuJSONArray>();
       lista->AddItem(c.T->Sacado()->Email);
       return lista;
     },
     [](const TContexto& c) { return !c.T->Sacado()->Email.empty(); }},
};

constexpr M kInstrucoes[] = {
    {"tipoInstrucao", [](const TContexto&) -> TValorJSON { return int32_t{1}; }},
    {"mensagens", [](const TContexto& c) -> TValorJSON {
       // Empty instructions are skipped: with the first and third filled, the array has two
       // elements. The table is used only when Instrucao1 is filled, so a text in Instrucao2 alone
       // is not sent.
       auto lista = std::make_unique<TVozuJSONArray>();
       for (const std::string* i : {&c.T->Instrucao1, &c.T->Instrucao2, &c.T->Instrucao3})
         if (!i->empty()) lista->AddItem(*i);
       return lista;
     }},
};

// First part of a registration. GerarDados writes discount, rebate, interest and fine after it,
// and kRegistroFim last.
constexpr M kRegistroInicio[] = {
    {"numeroContrato", [](const TContexto& c) -> TValorJSON { return Contrato(c); }},
    {"modalidade", [](const TContexto& c) -> TValorJSON { return Modalidade(c); }},
    {"numeroContaCorrente", [](const TContexto& c) -> TValorJSON {
       // Account and check digit are joined as text before conversion: "1234" and "5" give 12345.
       // No fallback is given here, unlike in Contrato, so both must hold digits.
       return vero::rtl::StrToInt64(c.B->Cedente()->Conta() + c.B->Cedente()->ContaDigito);
     }},
    {"especieDocumento", [](const TContexto& c) -> TValorJSON { return c.T->EspecieDoc; }},
    {"dataEmissao", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDocumento); }},
    {"nossoNumero", [](const TContexto& c) -> TValorJSON { return c.NumeroNN; },
     [](const TContexto& c) { return vero::rtl::StrToInt(c.T->GetNossoNumero()) > 0; }},
    {"seuNumero", [](const TContexto& c) -> TValorJSON {
       // The document number comes first here. With document "A1" and SeuNumero "B2", registration
       // sends "A1" while SeuNumeroBaixa picks "B2" for the write-off.
       if (!c.T->NumeroDocumento.empty()) return c.T->NumeroDocumento;
       if (!c.T->SeuNumero.empty()) return c.T->SeuNumero;
       return c.DigitosNN;
     }},
    {"identificacaoBoletoEmpresa", [](const TContexto& c) -> TValorJSON {
       // Carries SeuNumero, so a title with both numbers filled sends both. The answer tables
       // reverse this mapping: "seuNumero" returns to NumeroDocumento and this member to
       // SeuNumero.
       return c.T->SeuNumero.empty() ? c.DigitosNN : c.T->SeuNumero;
     }},
    {"identificacaoEmissaoBoleto", [](const TContexto& c) -> TValorJSON { return Emissao(c); }},
    {"identificacaoDistribuicaoBoleto", [](const TContexto& c) -> TValorJSON { return Emissao(c); }},
    {"valor", [](const TContexto& c) -> TValorJSON { return Reais(c.T->ValorDocumento()); }},
    {"dataVencimento", [](const TContexto& c) -> TValorJSON { return Data(c.T->Vencimento()); }},
    {"dataLimitePagamento", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataLimitePagto); },
     [](const TContexto& c) { return c.T->DataLimitePagto != 0; }},
    {"numeroParcela", [](const TContexto& c) -> TValorJSON { return c.T->Parcela() < 1 ? int32_t{1} : c.T->Parcela(); }},
    {"aceite", [](const TContexto& c) -> TValorJSON { return c.T->Aceite == TVozuAceiteTitulo::atSim; }},
    {"codigoProtesto", [](const TContexto& c) -> TValorJSON {
       // Business days give 2; any other kind of day count gives 1.
       return c.T->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis ? int32_t{2} : int32_t{1};
     }, Protesto},
    {"numeroDiasProtesto", [](const TContexto& c) -> TValorJSON {
       // The API wants a count of days, not a date: due on the 10th with protest on the 15th gives
       // 5. Truncation drops a fraction left by a time of day.
       return static_cast<int32_t>(std::trunc(c.T->DataProtesto() - c.T->Vencimento()));
     }, Protesto},
    {"codigoNegativacao", [](const TContexto&) -> TValorJSON { return int32_t{2}; }, Negativacao},
    {"numeroDiasNegativacao", [](const TContexto& c) -> TValorJSON { return c.T->DiasDeNegativacao(); }, Negativacao},
};

// Last part of a registration. Nested objects are built from their own tables, and their
// conditions stand here: the final beneficiary needs a tax number, the instructions need a
// non-empty Instrucao1.
constexpr M kRegistroFim[] = {
    {"pagador", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kPagador}); }},
    {"beneficiarioFinal", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kBeneficiarioFinal}); },
     [](const TContexto& c) { return !c.T->Sacado()->SacadoAvalista()->CNPJCPF.empty(); }},
    {"mensagensInstrucao", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kInstrucoes}); },
     [](const TContexto& c) { return !c.T->Instrucao1.empty(); }},
    {"gerarPdf", [](const TContexto&) -> TValorJSON { return false; }},
    {"codigoCadastrarPIX", [](const TContexto& c) -> TValorJSON {
       return c.B->Cedente()->CedenteWS()->IndicadorPix ? int32_t{1} : int32_t{0};
     }},
};

// Both numbers are trimmed before the test, so a SeuNumero of blanks falls through to the document
// number, and a blank document number to the digits. SeuNumeroBaixa tests them untrimmed.
constexpr M kSeuNumeroAlterado[] = {
    {"seuNumero", [](const TContexto& c) -> TValorJSON {
       const std::string seu = vero::rtl::Trim(c.T->SeuNumero);
       if (!seu.empty()) return seu;
       const std::string doc = vero::rtl::Trim(c.T->NumeroDocumento);
       return doc.empty() ? c.DigitosNN : doc;
     }},
};
// Without a due date the member is left out, and the body holds only the identifying members.
constexpr M kVencimento[] = {
    {"dataVencimento", [](const TContexto& c) -> TValorJSON { return Data(c.T->Vencimento()); },
     [](const TContexto& c) { return c.T->Vencimento() != 0; }},
};
constexpr M kEspecie[] = {
    {"especieDocumento", [](const TContexto& c) -> TValorJSON { return c.T->EspecieDoc; },
     [](const TContexto& c) { return !c.T->EspecieDoc.empty(); }},
};
constexpr M kSeuNumeroBaixa[] = {
    {"seuNumero", [](const TContexto& c) -> TValorJSON { return SeuNumeroBaixa(c); }},
};

// An alteration: its path, its method and the members after the three
// identifying ones, by the title's occurrence kind.
struct TAlteracao {
  TOc Ocorrencia;
  const char* Caminho;
  TMetodoHTTP Metodo;
  // Only a view of one of the tables above, which have static storage and so outlive it. An empty
  // span means that the three identifying members are the whole body.
  std::span<const M> Membros;
};

// Several kinds share a path and differ in method only: on "/boletos/protestos", POST requests the
// protest and DELETE stops it. The lookup returns the first matching row, so a kind should appear
// once. A new kind needs just a row here, unless its members depend on a value prepared
// beforehand, as kJuros does.
const TAlteracao kAlteracoes[] = {
    {TOc::toRemessaBaixar, "/boletos/baixa", TMetodoHTTP::htPATCH, kSeuNumeroAlterado},
    {TOc::toRemessaConcederDesconto, "/boletos/descontos", TMetodoHTTP::htPATCH, kDesconto},
    {TOc::toRemessaAlterarDesconto, "/boletos/descontos", TMetodoHTTP::htPATCH, kDesconto},
    {TOc::toRemessaAlterarVencimento, "/boletos/prorrogacoes/data-vencimento", TMetodoHTTP::htPATCH, kVencimento},
    {TOc::toRemessaProtestar, "/boletos/protestos", TMetodoHTTP::htPOST, {}},
    {TOc::toRemessaSustarProtesto, "/boletos/protestos", TMetodoHTTP::htDELETE, {}},
    {TOc::toRemessaCobrarJurosMora, "/boletos/encargos/juros-mora", TMetodoHTTP::htPATCH, kJuros},
    {TOc::toRemessaAlterarJurosMora, "/boletos/encargos/juros-mora", TMetodoHTTP::htPATCH, kJuros},
    {TOc::toRemessaAlterarMulta, "/boletos/encargos/multas", TMetodoHTTP::htPATCH, kMulta},
    {TOc::toRemessaAlterarValorAbatimento, "/boletos/abatimentos", TMetodoHTTP::htPATCH, kAbatimento},
    {TOc::toRemessaAlterarSeuNumero, "/boletos/seu-numero", TMetodoHTTP::htPATCH, kSeuNumeroAlterado},
    {TOc::toRemessaAlterarEspecieTitulo, "/boletos/especie-documento", TMetodoHTTP::htPATCH, kEspecie},
    {TOc::toRemessaExcluirNegativacaoSerasaBaixar, "/boletos/negativacoes", TMetodoHTTP::htDELETE, {}},
    {TOc::toRemessaPedidoNegativacao, "/boletos/negativacoes", TMetodoHTTP::htPOST, {}},
    {TOc::toRemessaExcluirNegativacaoBaixar, "/boletos/negativacoes", TMetodoHTTP::htPATCH, {}},
};

// Null means no title or a kind without a row; both callers test for it.
const TAlteracao* Alteracao(TVozuTitulo* t) {
  if (t == nullptr) return nullptr;
  for (const TAlteracao& a : kAlteracoes)
    if (a.Ocorrencia == t->OcorrenciaOriginal()->Tipo) return &a;
  return nullptr;
}

// The API takes a list of titles, so even a single one goes inside an array.
std::string ArrayDeUm(const TVozuJSONObject& o) { return "[" + o.ToJSON() + "]"; }

}  // namespace

TBoletoW_Sicoob::TBoletoW_Sicoob(TBoletoWS* ABoletoWS) : TBoletoW_SicoobBase(ABoletoWS, "Sicoob") {}
// Without DFeSSL the test environment and the registration operation are assumed. GerarDados makes
// the same assumption about the operation, so path and body agree.
void TBoletoW_Sicoob::DefinirURL() {
  const TTipoAmbienteWS ambiente = DFeSSL != nullptr ? DFeSSL->Ambiente : TTipoAmbienteWS::tawsHomologacao;
  // A configured host replaces the address only in the environment it belongs to; with an empty
  // host the address already held stays in use.
  if (ambiente == TTipoAmbienteWS::tawsProducao && !HostAPI.empty())
    WebServiceURL().URLProducao = HostAPI + "/cobranca-bancaria/v2";
  if (ambiente == TTipoAmbienteWS::tawsHomologacao && !HostSandbox.empty())
    WebServiceURL().URLHomologacao = HostSandbox + "/sicoob/sandbox/cobranca-bancaria/v2";

  std::string caminho;
  switch (DFeSSL != nullptr ? DFeSSL->Operacao : TOperacao::tpInclui) {
    case TOperacao::tpInclui: caminho = "/boletos"; break;
    case TOperacao::tpBaixa: caminho = "/boletos/baixa"; break;
    case TOperacao::tpConsultaDetalhe:
      // The whole query lies in the address. Check digit and number are joined before the leading
      // zeros go, so "0000123" with digit "4" gives "1234". The numbering mode is fixed at 1 here,
      // while the request bodies take it from Modalidade(c).
      if (Titulos != nullptr)
        caminho = "/boletos?numeroContrato=" + vero::foundation::OnlyNumber(Boleto->Cedente()->CodigoCedente) +
                  "&modalidade=1&nossoNumero=" +
                  vero::foundation::RemoveZerosEsquerda(vero::foundation::OnlyNumber(Titulos->GetNossoNumero()) +
                                                        Boleto->Banco()->DigitoNossoNumero(Titulos));
      break;
    case TOperacao::tpAltera:
      if (const TAlteracao* a = Alteracao(Titulos)) caminho = a->Caminho;
      break;
    default: break;
  }
  // Set for every operation, also with an empty path, so the path of an earlier call does not
  // linger.
  WebServiceURL().SetPathURI(caminho);
}

// Sets address, method and body for the current operation. Registration, alteration and write-off
// need a title; the detail query needs none to get through this method.
void TBoletoW_Sicoob::GerarDados() {
  DefinirURL();
  const TOperacao operacao = DFeSSL != nullptr ? DFeSSL->Operacao : TOperacao::tpInclui;
  const bool comTitulo = Titulos != nullptr;
  switch (operacao) {
    case TOperacao::tpInclui:
      if (!comTitulo) break;
      {
        MetodoHTTP = TMetodoHTTP::htPOST;
        TContexto c = Contexto(Titulos, Boleto);
        // Must come before the interest rows are written further down, since they read
        // c.CodigoMora.
        CodigoMora(c);
        // Members appear in the order in which the tables are run: registration start, discount,
        // rebate, interest, fine, registration end.
        auto o = ObjetoJSON<TContexto>(c, {kRegistroInicio, kDesconto, kAbatimento});
        // Tested once for the whole table: with an unknown interest kind, no interest member is
        // written.
        if (JurosConhecidos(c)) EscreverMembros<TContexto>(*o, c, kJuros);
        EscreverMembros<TContexto>(*o, c, kMulta);
        EscreverMembros<TContexto>(*o, c, kRegistroFim);
        DadosMsg = ArrayDeUm(*o);
      }
      return;
    case TOperacao::tpAltera:
      if (!comTitulo) break;
      {
        // A default that the row below may replace, for instance with POST for a protest request.
        MetodoHTTP = TMetodoHTTP::htPATCH;
        TContexto c = Contexto(Titulos, Boleto);
        auto o = ObjetoJSON<TContexto>(c, {kIdentificacao});
        if (const TAlteracao* a = Alteracao(Titulos)) {
          MetodoHTTP = a->Metodo;
          // The table is recognised by its address, not its content. kJuros is the only table that
          // reads CodigoMora, and an empty span never matches.
          if (a->Membros.data() == kJuros) CodigoMora(c);
          EscreverMembros<TContexto>(*o, c, a->Membros);
        }
        DadosMsg = ArrayDeUm(*o);
      }
      return;
    case TOperacao::tpBaixa:
      if (!comTitulo) break;
      {
        MetodoHTTP = TMetodoHTTP::htPATCH;
        const TContexto c = Contexto(Titulos, Boleto);
        DadosMsg = ArrayDeUm(*ObjetoJSON<TContexto>(c, {kIdentificacao, kSeuNumeroBaixa}));
      }
      return;
    case TOperacao::tpConsultaDetalhe:
      // A query has no body; clearing it removes what an earlier title may have left in DadosMsg.
      MetodoHTTP = TMetodoHTTP::htGET;
      DadosMsg.clear();
      return;
    default: break;
  }
  // Reached through a break. The three operations that lack a title end quietly, with method and
  // body as they were; an operation this client does not know raises the exception below.
  if (operacao == TOperacao::tpInclui || operacao == TOperacao::tpAltera || operacao == TOperacao::tpBaixa) return;
  throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(operacao) +
                               " nao Implementado para este Banco");
}

// ---------------------------------------------------------------- answers

namespace {

// Reads year, month and day by position and ignores the separators and any time after them. A text
// under 10 characters, a part that is no number (-1) or an impossible day such as 30 February
// gives 0, so a bad date never raises an error.
TDateTime DataResposta(const std::string& texto) {
  TDateTime d = 0;
  if (texto.size() < 10) return 0;
  const int ano = vero::rtl::StrToIntDef(texto.substr(0, 4), -1);
  const int mes = vero::rtl::StrToIntDef(texto.substr(5, 2), -1);
  const int dia = vero::rtl::StrToIntDef(texto.substr(8, 2), -1);
  return vero::rtl::TryEncodeDate(ano, mes, dia, d) ? d : 0;
}
Currency Moeda(TVozuJSONObject& o, const char* n) { return Currency::FromDouble(o.GetAsFloat(n)); }

using L = TMembroLido<TVidoZizaveRetornoWS>;
// Shortens the lambda head of the rows below: r is the record to fill, o the object being read and
// n the row's member name. It is undefined again after the last table.
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, const char* n)

// Run on the slip returned by a registration. The "qrCode" text fills both emv and url_Pix, as the
// answer has one member for the two.
constexpr L kRegistro[] = {
    {"pdfBoleto", LER { r.DadosRet.IDBoleto.URLPDF = o.GetAsString(n); }},
    {"numeroContrato", LER { r.DadosRet.TituloRet.Contrato = o.GetAsString(n); }},
    {"qrCode", LER { r.DadosRet.TituloRet.emv = r.DadosRet.TituloRet.url_Pix = o.GetAsString(n); }},
    {"dataVencimento", LER { r.DadosRet.TituloRet.Vencimento = DataResposta(o.GetAsString(n)); }},
    {"especieDocumento", LER { r.DadosRet.TituloRet.EspecieDoc = o.GetAsString(n); }},
    {"dataEmissao", LER { r.DadosRet.TituloRet.DataDocumento = DataResposta(o.GetAsString(n)); }},
    {"valor", LER { r.DadosRet.TituloRet.ValorDocumento = Moeda(o, n); }},
    {"valorPrimeiroDesconto", LER { r.DadosRet.TituloRet.ValorDesconto = Moeda(o, n); }},
    {"seuNumero", LER { r.DadosRet.TituloRet.NumeroDocumento = o.GetAsString(n); }},
    {"identificacaoBoletoEmpresa", LER { r.DadosRet.TituloRet.SeuNumero = vero::rtl::Trim(o.GetAsString(n)); }},
};

// Run on the result of a detail query. It differs from kRegistro in places: "dataEmissao" goes to
// DataRegistro here and to DataDocumento there. Some rows also read other members of the same
// object, such as the fine's value and date.
constexpr L kDetalhe[] = {
    {"dataVencimento", LER { r.DadosRet.TituloRet.Vencimento = DataResposta(o.GetAsString(n)); }},
    {"valor", LER { r.DadosRet.TituloRet.ValorDocumento = Moeda(o, n); }},
    {"especieDocumento", LER { r.DadosRet.TituloRet.EspecieDoc = o.GetAsString(n); }},
    {"numeroContrato", LER { r.DadosRet.TituloRet.Contrato = o.GetAsString(n); }},
    {"tipoMulta", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       switch (o.GetAsInteger(n)) {
         // Both kinds store the number in PercentualMulta, and MultaValorFixo tells how to read
         // it: type 1 with 5 means an amount of 5, type 2 with 5 means 5 percent. ValorMulta then
         // receives the same number in either case.
         case 1:
         case 2:
           t.CodigoMulta = o.GetAsInteger(n) == 1 ? TVozuCodigoMulta::cmValorFixo : TVozuCodigoMulta::cmPercentual;
           t.MultaValorFixo = o.GetAsInteger(n) == 1;
           t.PercentualMulta = o.GetAsFloat("valorMulta");
           t.DataMulta = DataResposta(o.GetAsString("dataMulta"));
           break;
         case 3:
           t.CodigoMulta = TVozuCodigoMulta::cmIsento;
           t.PercentualMulta = 0;
           break;
         // An unknown type changes neither code nor percentage; ValorMulta is still refreshed from
         // the percentage already held.
         default: break;
       }
       t.ValorMulta = Currency::FromDouble(t.PercentualMulta);
     }},
    {"tipoJurosMora", LER {
       TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
       const int tipo = o.GetAsInteger(n);
       if (tipo == 1 || tipo == 2) {
         // Type 1 is an amount per day and type 2 a monthly rate; both share one value field, so
         // CodigoMoraJuros is needed to interpret it.
         t.CodigoMoraJuros = tipo == 1 ? TVozuCodigoJuros::cjValorDia : TVozuCodigoJuros::cjTaxaMensal;
         t.ValorMoraJuros = Moeda(o, "valorJurosMora");
         t.DataMoraJuros = DataResposta(o.GetAsString("dataJurosMora"));
       } else if (tipo == 3) {
         // Exempt titles still take over the value sent, but no date.
         t.CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
         t.ValorMoraJuros = Moeda(o, "valorJurosMora");
       }
     }},
    {"seuNumero", LER { r.DadosRet.TituloRet.NumeroDocumento = o.GetAsString(n); }},
    {"identificacaoBoletoEmpresa", LER { r.DadosRet.TituloRet.SeuNumero = vero::rtl::Trim(o.GetAsString(n)); }},
    {"dataEmissao", LER { r.DadosRet.TituloRet.DataRegistro = DataResposta(o.GetAsString(n)); }},
    {"situacaoBoleto", LER {
       r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n);
       r.DadosRet.TituloRet.CodigoEstadoTituloCobranca = CodigoSituacao(o.GetAsString(n));
     }},
    {"qrCode", LER { r.DadosRet.TituloRet.url_Pix = r.DadosRet.TituloRet.emv = o.GetAsString(n); }},
    {"pagador", LER {
       if (TVozuJSONObject* p = o.GetAsJSONObject(n)) LerPagador(r, *p);
     }},
    {"listaHistorico", LER {
       // Only the exact spelling carries the payment.
       if (o.GetAsString("situacaoBoleto") != "Liquidado") return;
       TVozuJSONArray* h = o.GetAsJSONArray(n);
       for (int i = 0; i < h->Count(); ++i) {
         TVozuJSONObject* item = h->ItemAsJSONObject(i);
         // Only entries of type 6 describe the payment. If there are several, the last one in the
         // list wins, as each overwrites date and value.
         if (item == nullptr || item->GetAsInteger("tipoHistorico") != 6) continue;
         r.DadosRet.TituloRet.DataBaixa = DataResposta(item->GetAsString("dataHistorico"));
         // Reset first, so that an entry without an amount gives zero and not the value of the
         // entry before.
         r.DadosRet.TituloRet.ValorPago = Currency();
         const std::string d = item->GetAsString("descricaoHistorico");
         // The amount exists only inside the description. From "Valor R$ 150,00" the text after
         // the sign, trimmed to "150,00", is converted, with 0 as the fallback.
         const size_t p = d.find("R$");
         if (p != std::string::npos)
           r.DadosRet.TituloRet.ValorPago =
               Currency::FromDouble(vero::foundation::TextoParaFloatDef(vero::rtl::Trim(d.substr(p + 2)), 0));
       }
     }},
};
#undef LER

}  // namespace

// Gathers errors from three places in the answer before touching title data. The result is the one
// AbrirResposta left in resultado; rejections do not change it.
bool TRetornoEnvio_Sicoob::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  bool resultado = true;
  std::unique_ptr<TVozuJSONObject> json = AbrirResposta(ARetornoWS, resultado);
  // No object means there is nothing further to read, and resultado already says whether that
  // counts as success.
  if (json == nullptr) return resultado;

  // A registration answers with one item per title, each with its own status. A code of 200
  // passes, while 400 adds a rejection even though the HTTP call itself may have succeeded.
  if (json->IsJSONArray("resultado")) {
    TVozuJSONArray* lista = json->GetAsJSONArray("resultado");
    for (int i = 0; i < lista->Count(); ++i) {
      TVozuJSONObject* item = lista->ItemAsJSONObject(i);
      TVozuJSONObject* status = item != nullptr ? item->GetAsJSONObject("status") : nullptr;
      if (status != nullptr && status->GetAsInteger("codigo") > 299)
        Rejeitar(ARetornoWS, status->GetAsString("codigo"), status->GetAsString("mensagem"));
    }
  }
  // Another form of error, with the members at the top level. The joined text, "message. more
  // information", serves both as the rejection and as the general message.
  if (json->HasValue("httpCode")) {
    const std::string texto = json->GetAsString("httpMessage") + ". " + json->GetAsString("moreInformation");
    Rejeitar(ARetornoWS, json->GetAsString("httpCode"), texto);
    ARetornoWS->MsgRetorno = texto;
  }
  RejeitarMensagens(ARetornoWS, *json);
  // Stops before the title tables, so a rejected request leaves the title fields unfilled.
  if (ARetornoWS->ListaRejeicao.Count() > 0) return resultado;

  if (operacao == TOperacao::tpInclui && json->IsJSONArray("resultado")) {
    TVozuJSONArray* lista = json->GetAsJSONArray("resultado");
    // One title is sent per request, so only the first item is of interest. Item and "boleto" may
    // each be missing, hence the chain of null tests.
    TVozuJSONObject* primeiro = lista->Count() > 0 ? lista->ItemAsJSONObject(0) : nullptr;
    TVozuJSONObject* boleto = primeiro != nullptr ? primeiro->GetAsJSONObject("boleto") : nullptr;
    if (boleto != nullptr) {
      LerMembros<TVidoZizaveRetornoWS>(*ARetornoWS, *boleto, kCodigos);
      LerMembros<TVidoZizaveRetornoWS>(*ARetornoWS, *boleto, kRegistro);
    }
  } else if (operacao == TOperacao::tpConsultaDetalhe) {
    // Here "resultado" is a single object, not the array of a registration.
    TVozuJSONObject* r = json->GetAsJSONObject("resultado");
    if (r != nullptr) {
      ARetornoWS->Header.SetContaCorrente(r->GetAsString("numeroContaCorrente"));
      LerMembros<TVidoZizaveRetornoWS>(*ARetornoWS, *r, kCodigos);
      // A detail query concerns one title, so no further page can follow.
      ARetornoWS->IndicadorContinuidade = false;
      LerMembros<TVidoZizaveRetornoWS>(*ARetornoWS, *r, kDetalhe);
    }
  }
  return resultado;
}

std::unique_ptr<TBoletoWSClass> CriarClienteSicoob(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Sicoob>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorSicoob(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Sicoob>(ABoleto);
}

}  // namespace vero::boleto::ws
