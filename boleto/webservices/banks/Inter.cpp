/*
 * Registers, changes, cancels and queries Inter charges in either of two API versions, chosen by
 * the assignor's IndicadorPix. GerarDados sets the address, the HTTP method and the body, with the
 * JSON members taken from constexpr row tables kept apart by version. In version 3, Enviar follows
 * a successful registration with a detail query, because the first answer brings a request code
 * that the second step needs. The readers choose their tables by the same flag, so it must not
 * change between sending a request and reading its answer.
 */
#include "boleto/webservices/banks/Inter.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <span>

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
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;
using TJSON = std::unique_ptr<TVozuJSONObject>;

namespace {

// Section under which LerServicoWS looks up the hosts.
constexpr const char* kSecao = "Inter";

// API hosts; the token hosts are the same unless the resource gives others.
std::string HostProducao() { return LerServicoWS(kSecao, "Producao"); }
// Used for version 3 in the test environment, and for test tokens when no separate token host is
// given.
std::string HostSandBox() { return LerServicoWS(kSecao, "SandBox"); }
// The third argument is the value used when the resource has no token host of its own.
std::string HostTokenProducao() { return LerServicoWS(kSecao, "TokenProducao", HostProducao()); }
std::string HostTokenSandBox() { return LerServicoWS(kSecao, "TokenSandBox", HostSandBox()); }

// Dates go out as year, month and day, so 5 March 2024 is sent as 2024-03-05.
std::string Data(vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd", d); }
// Whole days from b to a, with part days cut off towards zero. The result is negative when a comes
// first: 20 March less 15 March is 5, the other way round -5.
int Dias(vero::rtl::TDateTime a, vero::rtl::TDateTime b) { return static_cast<int>(std::trunc(a - b)); }

// An amount in plain decimal notation, as many decimals as it needs.
std::string Decimal(vero::rtl::Currency v) {
  // Four decimals are written and the spare zeros removed, so 150.50 becomes "150.5000" and then
  // "150.5".
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.4f", v.ToDouble());
  std::string s = buf;
  while (!s.empty() && s.back() == '0') s.pop_back();
  // The format always writes a decimal point, and trimming stops there, so 100 goes from
  // "100.0000" to "100." and then "100" without losing the zeros before the point.
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}

// A page number in its shortest decimal form.
std::string Curto(double v) {
  // With this format 2.0 becomes "2", where std::to_string would give "2.000000".
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", v);
  return buf;
}

// The comparison is exact and respects case, so the version-2 readers pass the text in upper case.
bool Situacao(const std::string& s, std::initializer_list<const char*> lista) {
  for (const char* x : lista)
    if (s == x) return true;
  return false;
}

// Pairs the title's interest kind with the text code stored in the title.
struct TCodigoMora {
  TVozuCodigoJuros Codigo;
  const char* Texto;
};
// GerarInclusao uses this when a title has interest but no code. The digits match the numbers in
// TContextoInter::Mora and in kMoras, so the three must change together.
constexpr TCodigoMora kCodigosMora[] = {
    {TVozuCodigoJuros::cjValorDia, "1"}, {TVozuCodigoJuros::cjTaxaMensal, "2"}, {TVozuCodigoJuros::cjIsento, "3"}};

// Payer members of an answer and the fields they fill.
using LS = TMembroLido<TVidoZizaveSacadoRet>;
// Opens a payer row's reading function, with n as the name of the member to read.
#define LERS [](TVidoZizaveSacadoRet & s, TVozuJSONObject & o, const char* n)
constexpr LS kPagadorV2[] = {
    {"nome", LERS { s.NomeSacado = o.GetAsString(n); }},  {"cidade", LERS { s.Cidade = o.GetAsString(n); }},
    {"uf", LERS { s.UF = o.GetAsString(n); }},             {"bairro", LERS { s.Bairro = o.GetAsString(n); }},
    {"cep", LERS { s.CEP = o.GetAsString(n); }},           {"numero", LERS { s.Numero = o.GetAsString(n); }},
    {"logradouro", LERS { s.Logradouro = o.GetAsString(n); }}, {"cpfCnpj", LERS { s.CNPJCPF = o.GetAsString(n); }},
};
// The difference from version 2 is the street, which is called "endereco" here and "logradouro"
// there.
constexpr LS kPagadorV3[] = {
    {"nome", LERS { s.NomeSacado = o.GetAsString(n); }},  {"cidade", LERS { s.Cidade = o.GetAsString(n); }},
    {"uf", LERS { s.UF = o.GetAsString(n); }},             {"bairro", LERS { s.Bairro = o.GetAsString(n); }},
    {"cep", LERS { s.CEP = o.GetAsString(n); }},           {"numero", LERS { s.Numero = o.GetAsString(n); }},
    {"endereco", LERS { s.Logradouro = o.GetAsString(n); }}, {"cpfCnpj", LERS { s.CNPJCPF = o.GetAsString(n); }},
};
// For list items in version 3 just the name and the document of the payer are taken.
constexpr LS kPagadorListaV3[] = {
    {"nome", LERS { s.NomeSacado = o.GetAsString(n); }}, {"cpfCnpj", LERS { s.CNPJCPF = o.GetAsString(n); }}};
#undef LERS

// Taking the table by reference keeps its length, so tables of different sizes share one function.
// Without a payer the fields of s stay as they were.
template <size_t N>
void LerSacado(TVozuJSONObject* pagador, const LS (&tabela)[N], TVidoZizaveSacadoRet& s) {
  if (pagador != nullptr) LerMembros<TVidoZizaveSacadoRet>(s, *pagador, tabela);
}

// Gives null when the member is missing or is no object, which lets callers test and read in a
// single if statement.
TVozuJSONObject* Objeto(TVozuJSONObject& j, const char* nome) {
  return j.IsJSONObject(nome) ? j.GetAsJSONObject(nome) : nullptr;
}

using L = TMembroLido<TVidoZizaveRetornoWS>;
// Opens a row's reading function for the return record. The nested payer rows also receive their
// member name through n.
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, const char* n)

// The title's codes, kept in both the identification and the title.
constexpr L kCodigos[] = {
    {"codigoBarras", LER { r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = o.GetAsString(n); }},
    {"linhaDigitavel", LER { r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"nossoNumero", LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = o.GetAsString(n); }},
};
// Version 2 passes the whole answer or list item, version 3 its nested "boleto" object. The three
// member names are the same in both.
void LerIDBoleto(TVozuJSONObject& j, TVidoZizaveRetornoWS& r) { LerMembros<TVidoZizaveRetornoWS>(r, j, kCodigos); }

// Beyond the codes, this is what LerRetorno takes from a version-2 registration answer.
constexpr L kSeuNumero[] = {{"seuNumero", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }}};

// Members the version-2 detail and list items share, read after the codes.
constexpr L kTituloV2[] = {
    {"dataVencimento", LER { r.DadosRet.TituloRet.Vencimento = DataInter(o.GetAsString(n)); }},
    {"valorNominal", LER {
       r.DadosRet.TituloRet.ValorDocumento = o.GetAsCurrency(n);
       r.DadosRet.TituloRet.ValorAtual = o.GetAsFloat(n);
     }},
    {"seuNumero", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"dataEmissao", LER { r.DadosRet.TituloRet.DataRegistro = DataInter(o.GetAsString(n)); }},
    {"situacao", LER { r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n); }},
    {"dataHoraSituacao", LER {
       r.DadosRet.TituloRet.DataMovimento = DataInter(o.GetAsString(n));
       r.DadosRet.TituloRet.DataCredito = r.DadosRet.TituloRet.DataMovimento;
     }},
    {"pagador", LER { LerSacado(Objeto(o, n), kPagadorV2, r.DadosRet.TituloRet.Sacado); }},
};

// The version-3 charge of a detail and of a list item.
constexpr L kCobrancaV3[] = {
    {"codigoSolicitacao", LER { r.DadosRet.TituloRet.NossoNumeroCorrespondente = o.GetAsString(n); }},
    {"seuNumero", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"dataVencimento", LER { r.DadosRet.TituloRet.Vencimento = DataInter(o.GetAsString(n)); }},
    {"dataEmissao", LER {
       r.DadosRet.TituloRet.DataDocumento = DataInter(o.GetAsString(n));
       r.DadosRet.TituloRet.DataRegistro = r.DadosRet.TituloRet.DataDocumento;
     }},
    {"valorNominal", LER {
       r.DadosRet.TituloRet.ValorDocumento = o.GetAsCurrency(n);
       r.DadosRet.TituloRet.ValorAtual = o.GetAsFloat(n);
     }},
    {"valorTotalRecebido", LER {
       r.DadosRet.TituloRet.ValorPago = o.GetAsCurrency(n);
       r.DadosRet.TituloRet.ValorRecebido = r.DadosRet.TituloRet.ValorPago;
     }},
    {"dataSituacao", LER {
       r.DadosRet.TituloRet.DataMovimento = DataInter(o.GetAsString(n));
       r.DadosRet.TituloRet.DataCredito = r.DadosRet.TituloRet.DataMovimento;
     }},
    {"pagador", LER { LerSacado(Objeto(o, n), kPagadorV3, r.DadosRet.TituloRet.Sacado); }},
    {"situacao", LER { r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n); }},
};
// Differs from the detail table in that it fills neither DataDocumento nor ValorRecebido.
// LerListaRetorno sets ValorRecebido afterwards, for paid charges alone.
constexpr L kCobrancaListaV3[] = {
    {"codigoSolicitacao", LER { r.DadosRet.TituloRet.NossoNumeroCorrespondente = o.GetAsString(n); }},
    {"valorNominal", LER {
       r.DadosRet.TituloRet.ValorDocumento = o.GetAsCurrency(n);
       r.DadosRet.TituloRet.ValorAtual = o.GetAsFloat(n);
     }},
    {"valorTotalRecebido", LER { r.DadosRet.TituloRet.ValorPago = o.GetAsCurrency(n); }},
    {"dataVencimento", LER { r.DadosRet.TituloRet.Vencimento = DataInter(o.GetAsString(n)); }},
    {"seuNumero", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"dataEmissao", LER { r.DadosRet.TituloRet.DataRegistro = DataInter(o.GetAsString(n)); }},
    {"situacao", LER { r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n); }},
    {"dataSituacao", LER {
       r.DadosRet.TituloRet.DataMovimento = DataInter(o.GetAsString(n));
       r.DadosRet.TituloRet.DataCredito = r.DadosRet.TituloRet.DataMovimento;
     }},
    {"pagador", LER { LerSacado(Objeto(o, n), kPagadorListaV3, r.DadosRet.TituloRet.Sacado); }},
};
// Read from the nested "pix" object, which is looked for in version 3 alone.
constexpr L kPix[] = {
    {"txid", LER { r.DadosRet.TituloRet.Tx_ID = o.GetAsString(n); }},
    {"pixCopiaECola", LER { r.DadosRet.TituloRet.emv = o.GetAsString(n); }},
};
#undef LER

// The version-2 charge objects; ATaxaMoeda: a monthly rate read as money
// (the lists) rather than as a whole number (the detail).
void LerEncargosV2(TVozuJSONObject& j, TVidoZizaveTituloRet& t, bool ATaxaMoeda) {
  // The three blocks work alike: a missing object leaves the title's fields alone, while an object
  // with an unknown code resets them to exempt, no fine or no discount.
  if (TVozuJSONObject* mora = j.IsJSONObject("mora") ? j.GetAsJSONObject("mora") : nullptr) {
    const std::string c = mora->GetAsString("codigo");
    if (c == "TAXAMENSAL") {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
      t.ValorMoraJuros = ATaxaMoeda ? mora->GetAsCurrency("taxa") : vero::rtl::Currency::FromInt(mora->GetAsInteger("taxa"));
      t.DataMoraJuros = DataInter(mora->GetAsString("data"));
    } else if (c == "VALORDIA") {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
      t.ValorMoraJuros = mora->GetAsCurrency("valor");
      t.DataMoraJuros = DataInter(mora->GetAsString("data"));
    } else {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
      t.ValorMoraJuros = vero::rtl::Currency();
    }
  }
  if (TVozuJSONObject* multa = j.IsJSONObject("multa") ? j.GetAsJSONObject("multa") : nullptr) {
    const std::string c = multa->GetAsString("codigo");
    if (c == "PERCENTUAL") {
      t.PercentualMulta = multa->GetAsFloat("taxa");
      t.MultaValorFixo = false;
      t.DataMulta = DataInter(multa->GetAsString("data"));
    } else if (c == "VALORFIXO") {
      // A fixed fine is stored twice. A "valor" of 10 gives PercentualMulta 10 and ValorMulta 10,
      // and MultaValorFixo tells that the first is an amount and not a percentage. The request
      // side reads PercentualMulta by the same convention.
      t.PercentualMulta = multa->GetAsFloat("valor");
      t.MultaValorFixo = true;
      t.ValorMulta = multa->GetAsCurrency("valor");
      t.DataMulta = DataInter(multa->GetAsString("data"));
    } else {
      t.PercentualMulta = 0;
      t.ValorMulta = vero::rtl::Currency();
      t.MultaValorFixo = false;
    }
  }
  // "desconto1" is the discount read here. The number goes in ValorDesconto for both kinds, so 5
  // means five per cent or an amount of five depending on CodigoDesconto.
  if (TVozuJSONObject* desc = j.IsJSONObject("desconto1") ? j.GetAsJSONObject("desconto1") : nullptr) {
    const std::string c = desc->GetAsString("codigo");
    if (c == "VALORFIXODATAINFORMADA") {
      t.ValorDesconto = desc->GetAsCurrency("valor");
      t.CodigoDesconto = TVozuCodigoDesconto::cdValorFixo;
      t.DataDesconto = DataInter(desc->GetAsString("data"));
    } else if (c == "PERCENTUALDATAINFORMADA") {
      t.ValorDesconto = desc->GetAsCurrency("taxa");
      t.CodigoDesconto = TVozuCodigoDesconto::cdPercentual;
      t.DataDesconto = DataInter(desc->GetAsString("data"));
    } else {
      t.ValorDesconto = vero::rtl::Currency();
      t.CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;
    }
  }
}

// Follows the same scheme as LerEncargosV2, but reads no dates for interest, fine or discount, so
// those fields keep their earlier values. The discount is looked for under "descontos".
void LerEncargosV3(TVozuJSONObject& j, TVidoZizaveTituloRet& t) {
  if (TVozuJSONObject* mora = j.IsJSONObject("mora") ? j.GetAsJSONObject("mora") : nullptr) {
    const std::string c = mora->GetAsString("codigo");
    if (c == "TAXAMENSAL") {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjTaxaMensal;
      t.ValorMoraJuros = mora->GetAsCurrency("taxa");
    } else if (c == "VALORDIA") {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjValorDia;
      t.ValorMoraJuros = mora->GetAsCurrency("valor");
    } else {
      t.CodigoMoraJuros = TVozuCodigoJuros::cjIsento;
      t.ValorMoraJuros = vero::rtl::Currency();
    }
  }
  if (TVozuJSONObject* multa = j.IsJSONObject("multa") ? j.GetAsJSONObject("multa") : nullptr) {
    const std::string c = multa->GetAsString("codigo");
    if (c == "PERCENTUAL") {
      t.PercentualMulta = multa->GetAsFloat("valor");
      t.MultaValorFixo = false;
    } else if (c == "VALORFIXO") {
      t.PercentualMulta = multa->GetAsFloat("valor");
      t.MultaValorFixo = true;
      t.ValorMulta = multa->GetAsCurrency("valor");
    } else {
      t.PercentualMulta = 0;
      t.ValorMulta = vero::rtl::Currency();
      t.MultaValorFixo = false;
    }
  }
  if (TVozuJSONObject* desc = j.IsJSONObject("descontos") ? j.GetAsJSONObject("descontos") : nullptr) {
    const std::string c = desc->GetAsString("codigo");
    if (c == "VALORFIXODATAINFORMADA") {
      t.ValorDesconto = desc->GetAsCurrency("taxa");
      t.CodigoDesconto = TVozuCodigoDesconto::cdValorFixo;
    } else if (c == "PERCENTUALDATAINFORMADA") {
      t.ValorDesconto = desc->GetAsCurrency("taxa");
      t.CodigoDesconto = TVozuCodigoDesconto::cdPercentual;
    } else {
      t.ValorDesconto = vero::rtl::Currency();
      t.CodigoDesconto = TVozuCodigoDesconto::cdSemDesconto;
    }
  }
}

// Turns an error object into one rejection. The parameter the bank complains about is kept in the
// Versao field, as LerRetorno also does for violations.
void RejeicaoCodigo(TVozuJSONObject& j, TVidoZizaveRetornoWS& r) {
  TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
  rej->Codigo = j.GetAsString("codigo");
  rej->Versao = j.GetAsString("parametro");
  rej->Mensagem = j.GetAsString("mensagem");
}

}  // namespace

// Reads the first ten characters, so a time after the date is ignored: "2024-03-05T10:00" gives 5
// March 2024. Short text, letters and impossible dates such as "2024-02-30" give 0 and raise
// nothing, so a bad date does not stop the rest of an answer from being read.
vero::rtl::TDateTime DataInter(const std::string& ATexto) {
  if (ATexto.size() < 10) return 0;
  // A part that is no number becomes -1, which TryEncodeDate refuses, so the single test at the
  // end covers all three parts.
  const int ano = vero::rtl::StrToIntDef(ATexto.substr(0, 4), -1);
  const int mes = vero::rtl::StrToIntDef(ATexto.substr(5, 2), -1);
  const int dia = vero::rtl::StrToIntDef(ATexto.substr(8, 2), -1);
  vero::rtl::TDateTime d = 0;
  return vero::rtl::TryEncodeDate(ano, mes, dia, d) ? d : 0;
}

// Prepares the token address for the OAuth object's environment. The API address depends on the
// version as well and is left to DefinirURL.
TBoletoW_Inter_API::TBoletoW_Inter_API(TBoletoWS* ABoletoWS) : TBoletoWSRESTJSON(ABoletoWS) {
  Accept.clear();
  // Without an OAuth object there is no token address to prepare.
  if (OAuth() != nullptr) {
    switch (OAuth()->Ambiente) {
      case TTipoAmbienteWS::tawsProducao:
        OAuth()->WebServiceURL().URLProducao = EnderecoWS(HostTokenProducao(), "/oauth/v2/token");
        break;
      case TTipoAmbienteWS::tawsHomologacao:
        OAuth()->WebServiceURL().URLHomologacao = EnderecoWS(HostTokenSandBox(), "/oauth/v2/token");
        break;
      default: break;
    }
    OAuth()->ParamsNoCorpo = OAuth()->Ambiente != TTipoAmbienteWS::tawsProducao;
  }
}

// The one switch between the two versions on the sending side. Without a Boleto it answers false,
// which selects version 2.
bool TBoletoW_Inter_API::V3() const { return Boleto != nullptr && Boleto->Cedente()->CedenteWS()->IndicadorPix; }

void TBoletoW_Inter_API::Autenticar(std::string& AToken) {
  // Replaces the value chosen in the constructor, so the token parameters go in the body in
  // production as well as in tests.
  if (OAuth() != nullptr) OAuth()->ParamsNoCorpo = true;
  TBoletoWSREST::Autenticar(AToken);
}

// The assignor's own id and secret identify the caller, and no user name or password takes part in
// this grant.
void TBoletoW_Inter_API::DefinirParamOAuth() {
  const TVozuCedenteWS* c = Boleto->Cedente()->CedenteWS();
  ParamsOAuth = "client_id=" + c->ClientID + "&client_secret=" + c->ClientSecret + "&scope=" + c->Scope +
                "&grant_type=client_credentials";
}

void TBoletoW_Inter_API::GerarHeader() {
  DefinirContentType();
  if (Titulos != nullptr) HeaderChave.clear();
}

// Builds the base address from environment and version, then the path from the operation.
// GerarDados calls it again for the second step of Enviar, so it reads the operation afresh each
// time.
void TBoletoW_Inter_API::DefinirURL() {
  const bool v3 = V3();
  TVidoZizaveWebServiceURL& url = WebServiceURL();
  const char* versao = v3 ? "/cobranca/v3" : "/cobranca/v2";
  switch (Boleto->Configuracoes()->WebService()->Ambiente) {
    case TTipoAmbienteWS::tawsProducao: url.URLProducao = EnderecoWS(HostProducao(), versao); break;
    case TTipoAmbienteWS::tawsHomologacao:
      // Version 2 uses the production host in the test environment too; the sandbox host serves
      // version 3 alone.
      url.URLHomologacao = EnderecoWS(v3 ? HostSandBox() : HostProducao(), versao);
      break;
    default: break;
  }
  const std::string c = Titulos != nullptr ? Titulos->NossoNumeroCorrespondente : std::string();
  // Version 2 addresses a title by its nosso número filled with zeros to 11 places, so "12345"
  // becomes "00000012345".
  const std::string n = Titulos != nullptr ? vero::foundation::PadLeft(Titulos->GetNossoNumero(), 11, '0') : std::string();
  const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
  // Version 3 addresses a charge by the code the bank returned at registration. Without it a
  // cancellation or detail query has no target, so it stops here before anything is sent.
  if (v3 && c.empty() && (op == TOperacao::tpBaixa || op == TOperacao::tpConsultaDetalhe))
    throw vero::rtl::Exception(
        "Boleto PIX necessario informar codigoSolicitacao, Exemplo:\r\nNossoNumeroCorrespondente := "
        "\"335c437c-07f3-7de5-0961-aad3617c\"");
  const std::string recurso = v3 ? "/cobrancas" : "/boletos";
  // From here on the two versions share the same paths, apart from the resource name and the kind
  // of id.
  const std::string id = v3 ? c : n;
  switch (op) {
    case TOperacao::tpInclui: url.SetPathURI(recurso); break;
    case TOperacao::tpAltera: url.SetPathURI("/comandoInstrucao"); break;
    case TOperacao::tpBaixa: url.SetPathURI(recurso + "/" + id + "/cancelar"); break;
    case TOperacao::tpConsulta: url.SetPathURI(recurso + "?" + Consulta()); break;
    case TOperacao::tpConsultaDetalhe: url.SetPathURI(recurso + "/" + id); break;
    default: break;
  }
}

// Builds the list query as separate items and joins them at the end. Without a filter it returns
// empty text, and the address then ends in the question mark.
std::string TBoletoW_Inter_API::Consulta() const {
  const TVidoZizaveWSFiltroConsulta* f = Boleto->Configuracoes()->WebService()->FiltroConsulta();
  if (f == nullptr) return {};
  const bool v3 = V3();
  std::vector<std::string> itens;
  itens.push_back(std::string(v3 ? "paginacao.itensPorPagina" : "itensPorPagina") + "=1000");
  // Page 0 is not sent. Later pages use the index LerListaRetorno left in ProximoIndice, once the
  // caller has put it in the filter.
  if (f->IndiceContinuidade > 0)
    itens.push_back(std::string(v3 ? "paginacao.paginaAtual" : "paginaAtual") + "=" +
                    Curto(f->IndiceContinuidade));
  // The five items belong together: which date to filter by, the state, the two ends of the period
  // and the sort order. The lambda appends to itens, so the order of the calls is the order in the
  // address.
  auto grupo = [&](const std::string& filtrar, const std::string& situacao, const TVozuDataPeriodo& p,
                   const std::string& ordenar) {
    itens.push_back("filtrarDataPor=" + filtrar);
    itens.push_back("situacao=" + situacao);
    itens.push_back("dataInicial=" + Data(p.DataInicio));
    itens.push_back("dataFinal=" + Data(p.DataFinal));
    itens.push_back("ordenarPor=" + ordenar);
  };
  switch (f->IndicadorSituacao) {
    case 1:  // open
      // A BoletoVencido of 2 asks for overdue charges alone. With other values version 2 asks for
      // open and overdue ones together and version 3 for A_RECEBER.
      if (f->DataVencimento()->DataInicio > 0)
        grupo("VENCIMENTO",
              f->BoletoVencido == 2 ? (v3 ? "ATRASADO" : "VENCIDO") : (v3 ? "A_RECEBER" : "EMABERTO,VENCIDO"),
              *f->DataVencimento(), v3 ? "DATA_VENCIMENTO" : "DATAVENCIMENTO");
      if (f->DataRegistro()->DataInicio > 0)
        grupo("EMISSAO", v3 ? "A_RECEBER" : "EMABERTO,VENCIDO", *f->DataRegistro(), v3 ? "DATA_VENCIMENTO" : "DATASITUACAO");
      break;
    case 2:  // written off
      grupo(v3 ? "PAGAMENTO" : "SITUACAO", v3 ? "RECEBIDO" : "PAGO,CANCELADO", *f->DataMovimento(),
            v3 ? "DATA_VENCIMENTO" : "DATASITUACAO");
      break;
    case 3:  // cancelled
      grupo("EMISSAO", "CANCELADO", *f->DataMovimento(), v3 ? "DATA_VENCIMENTO" : "DATASITUACAO");
      break;
    default: break;
  }
  std::string q;
  // The separator goes before each item but the first. The page size is in the list from the
  // start, so the result does not begin with a separator.
  for (size_t i = 0; i < itens.size(); ++i) q += (i > 0 ? "&" : "") + itens[i];
  return q;
}

// The address comes first, so a missing charge code throws before the method or the body changes.
// DadosMsg is not cleared here, and the two queries leave it as it is, so a caller that switches
// to a query must clear it.
void TBoletoW_Inter_API::GerarDados() {
  if (Boleto == nullptr) return;
  DefinirURL();
  switch (Boleto->Configuracoes()->WebService()->Operacao) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      GerarInclusao();
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPATCH;
      GerarAlteracao();
      break;
    case TOperacao::tpBaixa:
      MetodoHTTP = TMetodoHTTP::htPOST;
      GerarBaixa();
      break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe: MetodoHTTP = TMetodoHTTP::htGET; break;
    default:
      // DefinirURL passes over an operation it does not know, so it is here that one is refused.
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " +
                                   OperacaoToStr(Boleto->Configuracoes()->WebService()->Operacao) +
                                   " nao Implementado para este Banco");
  }
}

namespace {

// What one title sends, worked out before the rows are walked.
struct TContextoInter {
  // Borrowed, and null when a cancellation is built without a title. The rows of kBaixa allow for
  // that; the other tables dereference it.
  TVozuTitulo* T;
  bool V3;
  int Mora;       // 1 a day's amount, 2 a monthly rate, 3 exempt
  int Multa;      // 1 a fixed amount, 2 a percentage, 3 none
  std::string Documento, DocumentoAvalista, Fone;
};
using MI = TMembroJSON<TContextoInter>;
// Opens a row's value function. It captures nothing, so the tables can be constexpr, and the
// context may go unused where a row returns a constant.
#define VALOR []([[maybe_unused]] const TContextoInter& c) -> TValorJSON

bool DescontoValor(const TContextoInter& c) { return c.T->TipoDesconto == TVozuTipoDesconto::tdValorFixoAteData; }
bool DescontoTaxa(const TContextoInter& c) { return c.T->TipoDesconto == TVozuTipoDesconto::tdPercentualAteData; }
// Days before the due date on which the discount ends: due on 20 March with a discount until 15
// March gives 5.
int32_t DiasDesconto(const TContextoInter& c) { return Dias(c.T->Vencimento(), c.T->DataDesconto); }

// "codigo" and "quantidadeDias" appear twice, but the two conditions exclude each other, so each
// is written once at most. With another discount type none of the rows applies and the object is
// empty.
constexpr MI kDesconto[] = {
    {"codigo", VALOR { return std::string("VALORFIXODATAINFORMADA"); }, DescontoValor},
    {"valor", VALOR { return c.T->ValorDesconto.ToDouble(); }, DescontoValor},
    {"quantidadeDias", VALOR { return DiasDesconto(c); }, DescontoValor},
    {"codigo", VALOR { return std::string("PERCENTUALDATAINFORMADA"); }, DescontoTaxa},
    {"taxa", VALOR { return c.T->ValorDesconto.ToDouble(); }, DescontoTaxa},
    {"quantidadeDias", VALOR { return DiasDesconto(c); }, DescontoTaxa},
};

// The charge objects: one row list per kind and version, in the members' order.
constexpr MI kMoraValorDiaV2[] = {
    {"codigoMora", VALOR { return std::string("VALORDIA"); }},
    {"data", VALOR { return Data(c.T->DataMoraJuros); }},
    {"valor", VALOR { return c.T->ValorMoraJuros; }},
    {"taxa", VALOR { return 0.0; }},
};
// Version 2 expects both "valor" and "taxa", so the one that does not apply is sent as 0.
constexpr MI kMoraTaxaMensalV2[] = {
    {"codigoMora", VALOR { return std::string("TAXAMENSAL"); }},
    {"data", VALOR { return Data(c.T->DataMoraJuros); }},
    {"taxa", VALOR { return c.T->ValorMoraJuros; }},
    {"valor", VALOR { return 0.0; }},
};
constexpr MI kMoraIsentoV2[] = {
    {"codigoMora", VALOR { return std::string("ISENTO"); }},
    {"taxa", VALOR { return 0.0; }},
    {"valor", VALOR { return 0.0; }},
};
// Version 3 names the kind "codigo" rather than "codigoMora", sends no date and leaves out the
// number that does not apply.
constexpr MI kMoraValorDiaV3[] = {
    {"codigo", VALOR { return std::string("VALORDIA"); }},
    {"valor", VALOR { return c.T->ValorMoraJuros; }},
};
constexpr MI kMoraTaxaMensalV3[] = {
    {"codigo", VALOR { return std::string("TAXAMENSAL"); }},
    {"taxa", VALOR { return c.T->ValorMoraJuros; }},
};
// PercentualMulta supplies the amount here as well, since the title keeps a fixed fine in that
// field and marks it with MultaValorFixo.
constexpr MI kMultaValorFixoV2[] = {
    {"codigoMulta", VALOR { return std::string("VALORFIXO"); }},
    {"data", VALOR { return Data(c.T->DataMulta); }},
    {"valor", VALOR { return c.T->PercentualMulta; }},
    {"taxa", VALOR { return 0.0; }},
};
constexpr MI kMultaPercentualV2[] = {
    {"codigoMulta", VALOR { return std::string("PERCENTUAL"); }},
    {"data", VALOR { return Data(c.T->DataMulta); }},
    {"taxa", VALOR { return c.T->PercentualMulta; }},
    {"valor", VALOR { return 0.0; }},
};
// Reached when a title has a fine date but no fine value: kInclusao writes "multa" because of the
// date, and GerarInclusao has set the kind to 3.
constexpr MI kMultaNenhumaV2[] = {
    {"codigoMulta", VALOR { return std::string("NAOTEMMULTA"); }},
    {"valor", VALOR { return 0.0; }},
    {"taxa", VALOR { return 0.0; }},
};
constexpr MI kMultaValorFixoV3[] = {
    {"codigo", VALOR { return std::string("VALORFIXO"); }},
    {"valor", VALOR { return c.T->PercentualMulta; }},
};
constexpr MI kMultaPercentualV3[] = {
    {"codigo", VALOR { return std::string("PERCENTUAL"); }},
    {"taxa", VALOR { return c.T->PercentualMulta; }},
};

// Kind and version to rows; a pair not listed writes an empty object.
struct TEncargoInter {
  int Tipo;
  bool V3;
  // A view of one of the tables above, not a copy, so those tables must live as long as kMoras and
  // kMultas. At namespace scope they do.
  std::span<const MI> Membros;
};
// Kind 3 has a row for version 2 but none for version 3, so an exempt title there gets an object
// without members.
constexpr TEncargoInter kMoras[] = {
    {1, false, kMoraValorDiaV2}, {2, false, kMoraTaxaMensalV2}, {3, false, kMoraIsentoV2},
    {1, true, kMoraValorDiaV3},  {2, true, kMoraTaxaMensalV3},
};
constexpr TEncargoInter kMultas[] = {
    {1, false, kMultaValorFixoV2}, {2, false, kMultaPercentualV2}, {3, false, kMultaNenhumaV2},
    {1, true, kMultaValorFixoV3},  {2, true, kMultaPercentualV3},
};
// The array reference lets the interest and fine tables share this function. Kind and version
// pairs are unique in each table, so at most one entry writes its members.
template <size_t N>
TValorJSON Encargo(const TContextoInter& c, int ATipo, const TEncargoInter (&ATabela)[N]) {
  auto o = std::make_unique<TVozuJSONObject>();
  for (const TEncargoInter& e : ATabela)
    if (e.Tipo == ATipo && e.V3 == c.V3) EscreverMembros(*o, c, e.Membros);
  // Returning the local pointer moves it, so the object's ownership passes to the returned value.
  return o;
}

// Ten digits are the least that hold an area code and a number. "1112345678" is split into "11"
// and "12345678", while a shorter number goes out whole and without "ddd".
bool FoneComDDD(const TContextoInter& c) { return c.Fone.size() >= 10; }

// A document of 11 characters makes the payer FISICA and any other length JURIDICA.
// OnlyCPFCNPJAlphaNum has already dropped the punctuation, which would otherwise spoil the count.
constexpr MI kPagador[] = {
    {"cpfCnpj", VALOR { return c.Documento; }},
    {"tipoPessoa", VALOR { return std::string(c.Documento.size() == 11 ? "FISICA" : "JURIDICA"); }},
    {"nome", VALOR { return c.T->Sacado()->NomeSacado; }},
    {"endereco", VALOR { return c.T->Sacado()->Logradouro; }},
    {"numero", VALOR { return c.T->Sacado()->Numero; }},
    {"complemento", VALOR { return c.T->Sacado()->Complemento; }},
    {"bairro", VALOR { return c.T->Sacado()->Bairro; }},
    {"cep", VALOR { return vero::foundation::OnlyNumber(c.T->Sacado()->CEP); }},
    {"cidade", VALOR { return c.T->Sacado()->Cidade; }},
    {"uf", VALOR { return c.T->Sacado()->UF; }},
    {"ddd", VALOR { return c.Fone.substr(0, 2); }, FoneComDDD},
    {"telefone", VALOR { return FoneComDDD(c) ? c.Fone.substr(2) : c.Fone; }},
    {"email", VALOR { return c.T->Sacado()->Email; }},
};

// Dereferences the guarantor without a test, so a payer must come with a guarantor object even
// when its fields are blank.
const TVozuSacadoAvalista& Avalista(const TContextoInter& c) { return *c.T->Sacado()->SacadoAvalista(); }
// Written only if the guarantor's document is filled in; the condition is on the
// "beneficiarioFinal" row of kInclusao.
constexpr MI kBeneficiarioFinal[] = {
    {"nome", VALOR { return Avalista(c).NomeAvalista; }},
    {"cpfCnpj", VALOR { return c.DocumentoAvalista; }},
    {"tipoPessoa", VALOR { return std::string(c.DocumentoAvalista.size() == 11 ? "FISICA" : "JURIDICA"); }},
    {"cep", VALOR { return Avalista(c).CEP; }},
    {"endereco", VALOR { return Avalista(c).Logradouro; }},
    {"bairro", VALOR { return Avalista(c).Bairro; }},
    {"cidade", VALOR { return Avalista(c).Cidade; }},
    {"uf", VALOR { return Avalista(c).UF; }},
};

// The members of a registration. "numDiasAgenda" is the distance between the due date and the
// payment limit without its sign, so a limit 30 days after the due date gives 30. Discount and
// fine depend on their dates being set, interest on its value being above zero.
constexpr MI kInclusao[] = {
    {"seuNumero", VALOR { return c.T->SeuNumero; }},
    {"valorNominal", VALOR { return c.T->ValorDocumento().ToDouble(); }},
    {"dataVencimento", VALOR { return Data(c.T->Vencimento()); }},
    {"numDiasAgenda",
     VALOR { return static_cast<int32_t>(std::fabs(Dias(c.T->Vencimento(), c.T->DataLimitePagto))); }},
    {"desconto", VALOR { return ObjetoJSON<TContextoInter>(c, {kDesconto}); },
     [](const TContextoInter& c) { return c.T->DataDesconto > 0; }},
    {"mora", VALOR { return Encargo(c, c.Mora, kMoras); }, [](const TContextoInter& c) { return c.T->ValorMoraJuros > 0; }},
    {"multa", VALOR { return Encargo(c, c.Multa, kMultas); }, [](const TContextoInter& c) { return c.T->DataMulta > 0; }},
    {"pagador", VALOR { return ObjetoJSON<TContextoInter>(c, {kPagador}); }},
    {"beneficiarioFinal", VALOR { return ObjetoJSON<TContextoInter>(c, {kBeneficiarioFinal}); },
     [](const TContextoInter& c) { return !Avalista(c).CNPJCPF.empty(); }},
};

// A change in version 3 sends the one member its occurrence names.
TVozuTipoOcorrencia Ocorrencia(const TContextoInter& c) { return c.T->OcorrenciaOriginal()->Tipo; }
constexpr MI kAlteracaoV3[] = {
    {"dataVencimento", VALOR { return Data(c.T->Vencimento()); },
     [](const TContextoInter& c) {
       // An occurrence has one type, so at most one of the two rows is written. A due date of zero
       // counts as not set and is left out.
       return Ocorrencia(c) == TVozuTipoOcorrencia::toRemessaAlterarVencimento && c.T->Vencimento() > 0;
     }},
    {"valorNominal", VALOR { return Decimal(c.T->ValorDocumento()); },
     [](const TContextoInter& c) {
       // The amount is sent as text through Decimal, so 150.50 goes out as "150.5" in quotes and
       // not as a JSON number.
       return Ocorrencia(c) == TVozuTipoOcorrencia::toRemessaAlteracaoValorNominal &&
              c.T->ValorDocumento().ToDouble() > 0;
     }},
};

// The reason given for a cancellation: version 3 with a title uses the free text, all other cases
// the fixed code PAGODIRETOAOCLIENTE.
constexpr MI kBaixa[] = {
    {"motivoCancelamento",
     VALOR { return std::string(c.V3 && c.T != nullptr ? "Solicitado Pela Empresa" : "PAGODIRETOAOCLIENTE"); }},
};

#undef VALOR

}  // namespace

// Works out the kinds of interest and fine, collects the cleaned documents and phone in the
// context, and lets kInclusao write the body.
void TBoletoW_Inter_API::GerarInclusao() {
  if (Titulos == nullptr) return;
  TVozuTitulo& t = *Titulos;
  // The derived code is stored in the title and stays there afterwards. A code already present is
  // respected, even if it differs from the interest kind.
  if (t.ValorMoraJuros > 0 && t.CodigoMora().empty())
    for (const TCodigoMora& c : kCodigosMora)
      if (c.Codigo == t.CodigoMoraJuros) t.SetCodigoMora(c.Texto);
  // An interest code that is no number counts as 3, exempt. For the fine, a value of 2 with
  // MultaValorFixo off gives kind 2, with it on kind 1, and no value gives 3.
  TContextoInter c{&t, V3(), vero::rtl::StrToIntDef(t.CodigoMora(), 3),
                   t.PercentualMulta > 0 ? (t.MultaValorFixo ? 1 : 2) : 3,
                   vero::foundation::OnlyCPFCNPJAlphaNum(t.Sacado()->CNPJCPF),
                   vero::foundation::OnlyCPFCNPJAlphaNum(t.Sacado()->SacadoAvalista()->CNPJCPF),
                   vero::foundation::OnlyNumber(t.Sacado()->Fone)};
  // "telefone" is sent in every registration, so a payer without a phone gets "0". That is shorter
  // than ten digits, so no "ddd" goes with it.
  if (c.Fone.empty()) c.Fone = "0";
  DadosMsg = ObjetoJSON<TContextoInter>(c, {kInclusao})->ToJSON();
}

void TBoletoW_Inter_API::GerarAlteracao() {
  if (Titulos == nullptr) return;
  // The kinds and texts stay blank because the change rows read nothing but the title.
  TContextoInter c{Titulos, V3(), 0, 0, {}, {}, {}};
  TVozuJSONObject j;
  if (c.V3) EscreverMembros<TContextoInter>(j, c, kAlteracaoV3);
  DadosMsg = j.ToJSON();
}

void TBoletoW_Inter_API::GerarBaixa() {
  // Titulos goes in without a null test, since the single row of kBaixa does no more than compare
  // it with null.
  TContextoInter c{Titulos, V3(), 0, 0, {}, {}, {}};
  DadosMsg = ObjetoJSON<TContextoInter>(c, {kBaixa})->ToJSON();
}

// After a version-3 registration that returned a request code, a detail query is sent at once to
// fetch the bar code, typed line and Pix data. RetWS then holds the answer to the query, while the
// operation reads tpInclui again, and LerRetorno is written for that pair.
bool TBoletoW_Inter_API::Enviar() {
  bool resultado = TBoletoWSREST::Enviar();
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  if (V3() && ws->Operacao == TOperacao::tpInclui && Titulos != nullptr) {
    try {
      // An answer that is no JSON object carries no code: no second step.
      std::string codigo;
      // A body that cannot be parsed is treated as one without a code. The first result then
      // stands, and LerRetorno gets the body as it came.
      try {
        if (vero::foundation::TextoPareceJSONObjeto(RetWS))
          codigo = TVozuJSONObject::Parse(RetWS)->GetAsString("codigoSolicitacao");
      } catch (const std::exception&) {
        codigo.clear();
      }
      if (!codigo.empty()) {
        // Must be stored before GerarDados, because DefinirURL takes the path's id from this field
        // and throws when it is empty.
        Titulos->NossoNumeroCorrespondente = codigo;
        // The operation is switched just for the second request, since GerarDados and DefinirURL
        // take the path and method from it.
        ws->Operacao = TOperacao::tpConsultaDetalhe;
        // The registration body is still in DadosMsg, and the query branch of GerarDados does not
        // remove it.
        DadosMsg.clear();
        GerarDados();
        // From here the result is that of the query, so false can also mean that the charge was
        // registered but its details were not fetched.
        resultado = TBoletoWSREST::Enviar();
      }
    } catch (...) {
      // The operation belongs to the caller's settings, so it is put back before the exception
      // goes on. Otherwise the next title would be sent as a detail query.
      ws->Operacao = TOperacao::tpInclui;
      throw;
    }
    ws->Operacao = TOperacao::tpInclui;
  }
  return resultado;
}

// Must agree with the version used to send. Unlike its counterpart on the sending side it does not
// test Boleto, so the reader needs one.
bool TRetornoEnvio_Inter_API::V3() const { return Boleto->Cedente()->CedenteWS()->IndicadorPix; }

// True means the answer was understood, refusals included, which are listed in ListaRejeicao.
// False means that an exception interrupted the reading.
bool TRetornoEnvio_Inter_API::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  try {
    TVidoZizaveRetornoWS& r = *ARetornoWS;
    const TOperacao op = Boleto->Configuracoes()->WebService()->Operacao;
    // Stored before parsing, so the HTTP code and the request are available even when the body is
    // empty or unreadable.
    r.HTTPResultCode = HTTPResultCode;
    r.DadosEnvio = DadosEnvio;
    r.Header.Operacao = op;
    if (RetWS().empty()) return true;
    TJSON j = TVozuJSONObject::Parse(RetWS());
    r.JSON = j->ToJSON();
    if (HTTPResultCode >= 400) {
      // Independent of the violations below, so one answer can yield this rejection and one more
      // per violation.
      if (!j->GetAsString("codigo").empty()) RejeicaoCodigo(*j, r);
      if (j->IsJSONArray("violacoes")) {
        TVozuJSONArray* v = j->GetAsJSONArray("violacoes");
        for (int i = 0; i < v->Count(); ++i) {
          TVozuJSONObject* item = v->ItemAsJSONObject(i);
          TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
          rej->Codigo = item->GetAsString("codigo");
          rej->Versao = item->GetAsString("parametro");
          // A violation with razao "invalido", propriedade "cep" and valor "123" reads "invalido
          // de cep Valor :123".
          rej->Mensagem = item->GetAsString("razao") + " de " + item->GetAsString("propriedade") + " Valor :" +
                          item->GetAsString("valor");
        }
      } else if (!j->GetAsString("title").empty() || !j->GetAsString("detail").empty()) {
        // The third error shape, looked at when there is no list of violations. The title takes
        // the place of a code, and the timestamp is added to the message.
        TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
        rej->Codigo = j->GetAsString("title");
        rej->Mensagem = j->GetAsString("detail") + " Data e Hora: " + j->GetAsString("timestamp");
      }
    }
    // Once a rejection is on record, the title fields are not read.
    if (r.ListaRejeicao.Count() > 0) return true;

    TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
    if (!V3()) {
      // Version-2 changes and cancellations have nothing more to read than what is already stored.
      if (op != TOperacao::tpInclui && op != TOperacao::tpConsultaDetalhe) return true;
      LerIDBoleto(*j, r);
      if (op == TOperacao::tpInclui) {
        LerMembros<TVidoZizaveRetornoWS>(r, *j, kSeuNumero);
        return true;
      }
      r.IndicadorContinuidade = false;
      LerMembros<TVidoZizaveRetornoWS>(r, *j, kTituloV2);
      // The detail names the amount received either way.
      t.ValorPago = j->HasValue("valorTotalRecebimento") ? j->GetAsCurrency("valorTotalRecebimento")
                                                         : j->GetAsCurrency("valorTotalRecebido");
      // kTituloV2 leaves both amounts alone, so they are set here from whichever total the answer
      // has.
      t.ValorRecebido = t.ValorPago;
      // A closed charge takes its movement date as the write-off date. That date comes from
      // "dataHoraSituacao", so this must follow the reading of kTituloV2.
      if (Situacao(vero::rtl::UpperCase(t.EstadoTituloCobranca), {"RECEBIDO", "PAGO", "CANCELADO"}))
        t.DataBaixa = t.DataMovimento;
      LerEncargosV2(*j, t, false);
      return true;
    }

    const std::string codigo = j->GetAsString("codigoSolicitacao");
    // A request code at the top level under tpInclui is the plain registration answer, as left
    // when Enviar made no second query. It is kept as the identifier and in the title, for later
    // cancellation or queries.
    if (op == TOperacao::tpInclui && !codigo.empty()) {
      if (Titulo != nullptr) Titulo->NossoNumeroCorrespondente = codigo;
      r.DadosRet.IDBoleto.Identificador = codigo;
      return true;
    }
    // tpInclui is let through because, after the second step of Enviar, the body is that of a
    // detail while the operation still says registration.
    if (op != TOperacao::tpInclui && op != TOperacao::tpConsultaDetalhe) return true;
    // The detail comes in parts, "boleto", "pix" and "cobranca". Each is optional, and a missing
    // one leaves its fields unset.
    if (TVozuJSONObject* b = Objeto(*j, "boleto")) LerIDBoleto(*b, r);
    r.IndicadorContinuidade = false;
    if (!r.DadosRet.IDBoleto.Identificador.empty()) t.NossoNumeroCorrespondente = r.DadosRet.IDBoleto.Identificador;
    if (TVozuJSONObject* pix = Objeto(*j, "pix")) LerMembros<TVidoZizaveRetornoWS>(r, *pix, kPix);
    if (TVozuJSONObject* c = Objeto(*j, "cobranca")) {
      LerMembros<TVidoZizaveRetornoWS>(r, *c, kCobrancaV3);
      // The state is compared as received, without a change of case. Closed charges take the date
      // of their state as the write-off date.
      if (Situacao(t.EstadoTituloCobranca, {"CANCELADO", "EXPIRADO", "PAGO", "MARCADO_RECEBIDO", "RECEBIDO"}))
        t.DataBaixa = DataInter(c->GetAsString("dataSituacao"));
    }
    LerEncargosV3(*j, t);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Reads one page. The first record carries the HTTP code, the raw JSON, any rejection and the
// paging data as well as the first charge; later charges get records of their own. An empty body
// returns before any record is created.
bool TRetornoEnvio_Inter_API::LerListaRetorno() {
  try {
    if (RetWS().empty()) return true;
    TVidoZizaveRetornoWS* r0 = Boleto->CriarRetornoWebNaLista();
    r0->HTTPResultCode = HTTPResultCode;
    r0->DadosEnvio = DadosEnvio;
    TJSON j = TVozuJSONObject::Parse(RetWS());
    r0->JSON = j->ToJSON();
    // For these two statuses a body with a code becomes a rejection, and the page is not read
    // further.
    if ((HTTPResultCode == 400 || HTTPResultCode == 404) && !j->GetAsString("codigo").empty()) RejeicaoCodigo(*j, *r0);
    if (r0->ListaRejeicao.Count() > 0) return true;

    const bool v3 = V3();
    // The page comes from the filter that was sent, not from the answer, so the filter must still
    // be unchanged when the list is read.
    const double indice = Boleto->Configuracoes()->WebService()->FiltroConsulta()->IndiceContinuidade;
    if (j->GetAsBoolean(v3 ? "ultimaPagina" : "last")) {
      r0->IndicadorContinuidade = false;
      r0->ProximoIndice = 0;
    } else {
      r0->IndicadorContinuidade = true;
      // After the first page, with index 0, this gives 1, which Consulta sends because it is above
      // zero.
      r0->ProximoIndice = static_cast<int32_t>(std::trunc(indice)) + 1;
    }
    TVozuJSONArray* itens = j->GetAsJSONArray(v3 ? "cobrancas" : "content");
    for (int i = 0; i < itens->Count(); ++i) {
      // The first item shares the record that holds the paging data, so a page of n charges gives
      // n records.
      TVidoZizaveRetornoWS& r = i == 0 ? *r0 : *Boleto->CriarRetornoWebNaLista();
      TVozuJSONObject& item = *itens->ItemAsJSONObject(i);
      TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
      if (!v3) {
        LerIDBoleto(item, r);
        LerMembros<TVidoZizaveRetornoWS>(r, item, kTituloV2);
        t.ValorPago = item.GetAsCurrency("valorTotalRecebimento");
        // The true makes a monthly rate be read as money, as the list items need.
        LerEncargosV2(item, t, true);
        const std::string s = vero::rtl::UpperCase(t.EstadoTituloCobranca);
        // Each of the three states gets a write-off date, but PAGO is the one that also sets
        // ValorRecebido.
        if (Situacao(s, {"CANCELADO", "EXPIRADO", "PAGO"})) {
          if (t.EstadoTituloCobranca == "PAGO") {
            t.ValorRecebido = item.GetAsCurrency("valorTotalRecebimento");
            t.ValorPago = t.ValorRecebido;
          }
          t.DataBaixa = t.DataMovimento;
        }
        // A version-2 item is flat and complete at this point. What follows deals with the nested
        // objects of version 3.
        continue;
      }
      if (TVozuJSONObject* c = Objeto(item, "cobranca")) {
        LerMembros<TVidoZizaveRetornoWS>(r, *c, kCobrancaListaV3);
        if (Situacao(t.EstadoTituloCobranca, {"CANCELADO", "EXPIRADO", "PAGO", "RECEBIDO"})) {
          // All four closed states get a write-off date, but only the two paid ones get an amount
          // received: an EXPIRADO charge has DataBaixa and no ValorRecebido.
          if (Situacao(t.EstadoTituloCobranca, {"PAGO", "RECEBIDO"})) {
            // For paid charges this field holds where the payment came in, not a state; the
            // state's text is in EstadoTituloCobranca.
            t.CodigoEstadoTituloCobranca = c->GetAsString("origemRecebimento");
            t.ValorPago = c->GetAsCurrency("valorTotalRecebido");
            t.ValorRecebido = t.ValorPago;
          }
          t.DataBaixa = t.DataMovimento;
        }
      }
      if (TVozuJSONObject* b = Objeto(item, "boleto")) LerIDBoleto(*b, r);
      if (TVozuJSONObject* pix = Objeto(item, "pix")) LerMembros<TVidoZizaveRetornoWS>(r, *pix, kPix);
    }
    return true;
  } catch (const std::exception&) {
    // Records already added for earlier items stay in the list, so on false the list may hold part
    // of a page.
    return false;
  }
}

}  // namespace vero::boleto::ws
