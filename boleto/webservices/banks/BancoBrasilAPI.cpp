/*
 * Builds the requests for a bank's billing service and reads its JSON answers. The configured
 * operation chooses the path, the HTTP method and the body, and later the table that reads the
 * answer. Bodies and answers are both driven by tables of rows: a request row pairs a member name
 * with a value function and an optional condition, an answer row pairs a name with the code that
 * stores it. An alteration sends the single change named by the title's original occurrence.
 * Rejections are collected before any title data is read, and their presence ends the reading.
 */
#include "boleto/webservices/banks/BancoBrasilAPI.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

using vero::foundation::TVozuJSONArray;
using vero::foundation::TVozuJSONObject;

namespace {

constexpr const char* cSecao = "BancoBrasilAPI";
constexpr const char* cCaminhoBase = "/cobrancas/v2";

// Day first with dots, both in bodies and in the query filters; DataBB reads the same layout back.
std::string Data(vero::rtl::TDateTime AData) { return vero::foundation::FormatDateBr(AData, "DD.MM.YYYY"); }

// Currency is held as a whole number of ten-thousandths, so 12.34 has a Raw of 123400 and comes
// out as 12.34.
double Reais(vero::rtl::Currency AValor) { return static_cast<double>(AValor.Raw()) / 10000.0; }

// Text that isn't a number becomes 0 instead of raising an exception.
int64_t Inteiro64(const std::string& ATexto) { return vero::rtl::StrToInt64Def(ATexto, 0); }

// Strips the mask before converting, so "12.345-6" gives 123456. Leading zeros are lost and an
// empty text gives 0.
int64_t Digitos64(const std::string& ATexto) { return Inteiro64(vero::foundation::OnlyNumber(ATexto)); }

// The bank's species codes; the match is exact, letter case included.
struct TEspecieBB {
  const char* Especie;
  int Codigo;
};
constexpr TEspecieBB kEspecies[] = {
    {"CH", 1},   {"DM", 2},   {"DMI", 3}, {"DS", 4},  {"DSI", 5},  {"DR", 6},  {"LC", 7},  {"NCC", 8},
    {"NCE", 9},  {"NCI", 10}, {"NCR", 11}, {"NP", 12}, {"NPR", 13}, {"TM", 14}, {"TS", 15}, {"NS", 16},
    {"RC", 17},  {"FAT", 18}, {"ND", 19}, {"AP", 20}, {"ME", 21},  {"PC", 22},
};

// A species that isn't in the table may already be the numeric code: "DM" and "2" both give 2.
// Anything else, "dm" included, gives 0.
int CodigoEspecie(const std::string& AEspecie) {
  for (const TEspecieBB& e : kEspecies)
    if (AEspecie == e.Especie) return e.Codigo;
  return vero::rtl::StrToIntDef(AEspecie, 0);
}

// Upper case of the a-z letters only, as the bank's free texts ask.
std::string MaiusculasAZ(std::string ATexto) {
  // The bytes of accented letters in UTF-8 lie outside a-z and pass unchanged, so "São" becomes
  // "SãO".
  for (char& c : ATexto)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ATexto;
}

// Blank, "-", ".", digits, A-Z and the upper-case accented letters.
std::string CampoBeneficiario(const std::string& ADocumento) {
  // These are strings and not chars because each letter takes more than one byte in UTF-8.
  static const std::string cAcentuadas[] = {"À", "Á", "Â", "Ã", "Ä", "Å", "È", "É", "Ê", "Ë", "Ì", "Í",
                                            "Î", "Ï", "Ò", "Ó", "Ô", "Õ", "Ö", "Ù", "Ú", "Û", "Ü"};
  // Raising the case first lets lower-case letters pass the A-Z test below instead of being
  // dropped.
  const std::string texto = vero::rtl::AnsiUpperCase(ADocumento);
  std::string saida;
  // Counts characters, not bytes: an accented letter uses one of the 30 places, so the result can
  // be longer than 30 bytes.
  size_t caracteres = 0;
  for (size_t i = 0; i < texto.size() && caracteres < 30;) {
    const char c = texto[i];
    if (c == ' ' || c == '-' || c == '.' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) {
      saida += c;
      ++caracteres;
      ++i;
      continue;
    }
    bool aceita = false;
    for (const std::string& a : cAcentuadas) {
      if (texto.compare(i, a.size(), a) == 0) {
        saida += a;
        ++caracteres;
        i += a.size();
        aceita = true;
        break;
      }
    }
    // A byte that fits nowhere is dropped and the scan moves on by one, which also clears an
    // unlisted multi-byte character piece by piece. "nf#12/3" leaves as "NF123".
    if (!aceita) ++i;
  }
  return vero::rtl::Trim(saida);
}

// 1 for an individual's 11-character number, 2 for any other length, an empty text included. The
// argument must already be stripped: with its mask an individual's number has 14 characters and
// would count as 2.
int TipoInscricao(const std::string& ADocumento) { return ADocumento.size() == 11 ? 1 : 2; }

// 1 is an amount, 2 a percentage. An empty or non-numeric code becomes 3, for which the interest
// tables write neither.
int32_t TipoMora(const std::string& ACodigo) { return vero::rtl::StrToIntDef(ACodigo, 3); }

// The key must bring its own "=". A date that isn't set gives an empty text.
std::string TextoFiltroData(const char* AChave, vero::rtl::TDateTime AData) {
  return AData > 0 ? std::string(AChave) + Data(AData) : std::string();
}

}  // namespace

TBoletoW_BancoBrasil_API::TBoletoW_BancoBrasil_API(TBoletoWS* ABoletoWS) : TBoletoWSRESTJSON(ABoletoWS) {
  Accept = "application/json";
  if (OAuth() != nullptr) {
    TVidoZizaveWebServiceURL& token = OAuth()->WebServiceURL();
    token.URLProducao = LerServicoWS(cSecao, "TokenProducao");
    // Homologation and sandbox take their tokens from the same host.
    token.URLHomologacao = LerServicoWS(cSecao, "TokenSandBox");
    token.URLSandBox = token.URLHomologacao;
    token.SetPathURI("/oauth/token");
    OAuth()->ParamsNoCorpo = true;
  }
}

void TBoletoW_BancoBrasil_API::DefinirURL() {
  const std::string sufixo = cCaminhoBase;
  // The three hosts get the version path first, and the tests below then undo it for hosts that
  // aren't configured. Without them an empty host would leave "/cobrancas/v2" as its address.
  WebServiceURL().URLProducao = LerServicoWS(cSecao, "Producao") + sufixo;
  WebServiceURL().URLHomologacao = LerServicoWS(cSecao, "Homologacao") + sufixo;
  WebServiceURL().URLSandBox = LerServicoWS(cSecao, "SandBox") + sufixo;
  // An environment without a host keeps no address.
  if (LerServicoWS(cSecao, "Producao").empty()) WebServiceURL().URLProducao.clear();
  if (LerServicoWS(cSecao, "Homologacao").empty()) WebServiceURL().URLHomologacao.clear();
  if (LerServicoWS(cSecao, "SandBox").empty()) WebServiceURL().URLSandBox.clear();

  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  // The key opens the query string with "?", so whatever follows it in the paths below must be
  // joined with "&".
  const std::string chave = "?gw-dev-app-key=" + Boleto->Cedente()->CedenteWS()->KeyUser;
  // Without a title the number is empty and the path loses its title segment, so the operations on
  // one title need Titulos to be set.
  const std::string numero = Titulos != nullptr ? Boleto->Banco()->FormataNossoNumero(Titulos) : std::string();
  const std::string convenio = vero::foundation::OnlyNumber(Boleto->Cedente()->Convenio);
  std::string caminho;
  // The title's number and the action go before the key. A write-off of title N, for example, goes
  // to "/boletos/N/baixar?gw-dev-app-key=...".
  switch (operacao) {
    case TOperacao::tpInclui: caminho = "/boletos" + chave; break;
    case TOperacao::tpAltera: caminho = "/boletos/" + numero + chave; break;
    case TOperacao::tpBaixa: caminho = "/boletos/" + numero + "/baixar" + chave; break;
    // ParametrosConsulta throws on an incomplete filter, so for a list query the address itself
    // can fail before any request is made.
    case TOperacao::tpConsulta: caminho = "/boletos" + chave + "&" + ParametrosConsulta(); break;
    case TOperacao::tpConsultaDetalhe: caminho = "/boletos/" + numero + chave + "&numeroConvenio=" + convenio; break;
    case TOperacao::tpPIXCriar: caminho = "/boletos/" + numero + "/gerar-pix" + chave; break;
    case TOperacao::tpPIXCancelar: caminho = "/boletos/" + numero + "/cancelar-pix" + chave; break;
    case TOperacao::tpPIXConsultar:
      caminho = "/boletos/" + numero + "/pix" + chave + "&numeroConvenio=" + convenio;
      break;
    // An operation without a case keeps the path set earlier; GerarDados refuses such operations
    // with an exception.
    default: return;
  }
  WebServiceURL().SetPathURI(caminho);
}

void TBoletoW_BancoBrasil_API::GerarHeader() {
  DefinirContentType();
  // The partner header is sent only when a software-house key is configured.
  if (!Boleto->KeySoftwareHouse.empty()) AdicionarHeaderParam("x-bb-portal-devx-cnpj-parceiro", Boleto->KeySoftwareHouse);
}

// Chooses method and body together. The cases must stay in step with the paths in DefinirURL,
// since each pair describes one request.
void TBoletoW_BancoBrasil_API::GerarDados() {
  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  switch (operacao) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      DadosMsg = CorpoInclusao();
      break;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPATCH;
      DadosMsg = CorpoAlteracao();
      break;
    // These actions name the title in the path, so the body carries nothing but the agreement
    // number. They differ only by the path.
    case TOperacao::tpBaixa:
    case TOperacao::tpPIXCriar:
    case TOperacao::tpPIXCancelar:
      MetodoHTTP = TMetodoHTTP::htPOST;
      DadosMsg = CorpoConvenio();
      break;
    case TOperacao::tpConsulta:
    case TOperacao::tpConsultaDetalhe:
    case TOperacao::tpPIXConsultar:
      MetodoHTTP = TMetodoHTTP::htGET;
      // A GET takes its parameters from the address. Clearing the body keeps the text of an
      // earlier request from being sent with it.
      DadosMsg.clear();
      break;
    default:
      throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(operacao) +
                                   " nao Implementado para este Banco");
  }
}

// Builds the query string of the list request. The mandatory parts are checked first and raise an
// exception, so a filter that lacks one doesn't reach the bank; the optional parts are added only
// when they are set.
std::string TBoletoW_BancoBrasil_API::ParametrosConsulta() const {
  const TVidoZizaveWSFiltroConsulta* filtro = Boleto->Configuracoes()->WebService()->FiltroConsulta();
  if (filtro == nullptr) return {};
  const std::string classe(ClassName());
  // The class name opens the error texts.
  if (filtro->IndicadorSituacao == 0)
    throw EVidoZizaveWSException(classe + " Obrigatório informar o indicadorSituacao diferente de isbNenhum. ");
  if (Boleto->Cedente()->Agencia().empty())
    throw EVidoZizaveWSException(classe + " Obrigatório informar o agenciaBeneficiario. ");
  if (Boleto->Cedente()->Conta().empty())
    throw EVidoZizaveWSException(classe + " Obrigatório informar o contaBeneficiario. ");

  std::vector<std::string> p;
  // 2 asks for "B"; any other value that passed the test above asks for "A".
  p.push_back(std::string("indicadorSituacao=") + (filtro->IndicadorSituacao == 2 ? "B" : "A"));
  if (filtro->ContaCaucao > 0) p.push_back("contaCaucao=" + std::to_string(filtro->ContaCaucao));
  // Digits only and without leading zeros: agency "0452" is sent as "452". The account below gets
  // the same treatment.
  p.push_back("agenciaBeneficiario=" +
              vero::foundation::RemoveZerosEsquerda(vero::foundation::OnlyNumber(Boleto->Cedente()->Agencia())));
  p.push_back("contaBeneficiario=" +
              vero::foundation::RemoveZerosEsquerda(vero::foundation::OnlyNumber(Boleto->Cedente()->Conta())));
  if (filtro->Carteira > 0) p.push_back("carteiraConvenio=" + std::to_string(filtro->Carteira));
  if (filtro->CarteiraVariacao > 0) p.push_back("variacaoCarteiraConvenio=" + std::to_string(filtro->CarteiraVariacao));
  if (filtro->ModalidadeCobranca > 0) p.push_back("modalidadeCobranca=" + std::to_string(filtro->ModalidadeCobranca));
  const std::string pagador = vero::foundation::OnlyCPFCNPJAlphaNum(filtro->CnpjCpfPagador);
  // The bank wants the check digits in a parameter of their own: a company's 14 characters split
  // into 12 and 2, an individual's 11 into 9 and 2. A number of any other length adds no payer
  // filter.
  if (pagador.size() == 14) {
    p.push_back("cnpjPagador=" + pagador.substr(0, 12));
    p.push_back("digitoCNPJPagador=" + pagador.substr(12, 2));
  } else if (pagador.size() == 11) {
    p.push_back("cpfPagador=" + pagador.substr(0, 9));
    p.push_back("digitoCPFPagador=" + pagador.substr(9, 2));
  }
  // An initializer list needs one type for its elements, so each pair must hold a literal key and
  // a date. The six dates are independent: a start without an end filters on the start alone.
  const auto datas = {std::pair{"dataInicioVencimento=", filtro->DataVencimento()->DataInicio},
                      std::pair{"dataFimVencimento=", filtro->DataVencimento()->DataFinal},
                      std::pair{"dataInicioRegistro=", filtro->DataRegistro()->DataInicio},
                      std::pair{"dataFimRegistro=", filtro->DataRegistro()->DataFinal},
                      std::pair{"dataInicioMovimento=", filtro->DataMovimento()->DataInicio},
                      std::pair{"dataFimMovimento=", filtro->DataMovimento()->DataFinal}};
  for (const auto& [chave, data] : datas)
    if (data > 0) p.push_back(TextoFiltroData(chave, data));
  if (filtro->CodigoEstadoTituloCobranca > 0)
    p.push_back("codigoEstadoTituloCobranca=" + std::to_string(filtro->CodigoEstadoTituloCobranca));
  // 0 means no filter, 2 asks for overdue titles and any other value for those not overdue.
  if (filtro->BoletoVencido != 0) p.push_back(std::string("boletoVencido=") + (filtro->BoletoVencido == 2 ? "S" : "N"));
  // Asks for the next page; the value to put here is the ProximoIndice that LerListaRetorno stores
  // from the answer before.
  if (filtro->IndiceContinuidade > 0) p.push_back("indice=" + vero::foundation::FloatToString(filtro->IndiceContinuidade));

  std::string q;
  // "&" goes only between the items, because DefinirURL already puts one in front. The result
  // looks like "indicadorSituacao=A&agenciaBeneficiario=452&contaBeneficiario=123".
  for (size_t i = 0; i < p.size(); ++i) q += (i ? "&" : "") + p[i];
  return q;
}

namespace {

using O = TVozuTipoOcorrencia;

// What the body rows read: the title, the boleto, and what is settled once
// before writing (the checked protest days, the occurrence).
struct TCorpo {
  // Borrowed, and null when CorpoConvenio builds the body. Rows used there must read only B.
  TVozuTitulo* T;
  TVidoZizave* B;
  // Days that CorpoInclusao has already checked; 0 asks for no protest.
  int32_t DiasProtesto;
  // Selects the alteration row, and within the negative-listing removal table the type number.
  O Ocorrencia;
};
using M = TMembroJSON<TCorpo>;
// Wraps an expression over c as a value function without captures, as a constexpr table needs. A
// comma outside parentheses would split the macro argument, so such an expression has to go into a
// function of its own.
#define V(expr) [](const TCorpo& c) -> TValorJSON { (void)c; return expr; }
// The same wrapping for a row's condition.
#define C(expr) [](const TCorpo& c) -> bool { return expr; }

// Sent as a number, so mask and leading zeros disappear: "0123456" gives 123456.
int64_t Convenio(const TCorpo& c) { return Digitos64(c.B->Cedente()->Convenio); }
std::string SN(bool ASim) { return ASim ? "S" : "N"; }

// One discount as the rows of its object see it.
struct TDesconto {
  // 1 marks Valor as an amount and 2 as a percentage. The same field holds both, and the tables
  // choose the member name from the type.
  int32_t Tipo;
  vero::rtl::Currency Valor;
  vero::rtl::TDateTime Data;
};
// Index 0 is the first discount and 1 the second; any other index gives the third.
TDesconto Desconto(const TVozuTitulo& t, int i) {
  if (i == 0) return {static_cast<int32_t>(t.TipoDesconto), t.ValorDesconto, t.DataDesconto};
  if (i == 1) return {static_cast<int32_t>(t.TipoDesconto2), t.ValorDesconto2, t.DataDesconto2};
  return {static_cast<int32_t>(t.TipoDesconto3), t.ValorDesconto3, t.DataDesconto3};
}
using MD = TMembroJSON<TDesconto>;
// Writes "valor" or "porcentagem" from the same field, never both. The date needs no condition
// here because kInclusao adds a discount only when its date is set.
constexpr MD kDescontoInclusao[] = {
    {"tipo", [](const TDesconto& d) -> TValorJSON { return d.Tipo; }},
    {"dataExpiracao", [](const TDesconto& d) -> TValorJSON { return Data(d.Data); }},
    {"valor", [](const TDesconto& d) -> TValorJSON { return Reais(d.Valor); }, [](const TDesconto& d) { return d.Tipo == 1; }},
    {"porcentagem", [](const TDesconto& d) -> TValorJSON { return Reais(d.Valor); },
     [](const TDesconto& d) { return d.Tipo == 2; }},
};
TValorJSON DescontoInclusao(const TCorpo& c, int i) { return ObjetoJSON<TDesconto>(Desconto(*c.T, i), {kDescontoInclusao}); }

// 0 for no fine, 1 for an amount, 2 for a percentage. A PercentualMulta of 2 with MultaValorFixo
// off gives 2, and kMultaInclusao then writes "porcentagem" with the value 2. TipoMultaAlteracao
// numbers the case without a fine differently.
int32_t TipoMultaInclusao(const TCorpo& c) {
  return c.T->PercentualMulta <= 0 ? 0 : (c.T->MultaValorFixo ? 1 : 2);
}

// For type 3 only "tipo" is written. The code is read from CodigoMora, which CorpoInclusao may
// have to fill before this table is used.
constexpr M kJurosMora[] = {
    {"tipo", V(TipoMora(c.T->CodigoMora()))},
    {"valor", V(c.T->ValorMoraJuros), C(TipoMora(c.T->CodigoMora()) == 1)},
    {"porcentagem", V(c.T->ValorMoraJuros), C(TipoMora(c.T->CodigoMora()) == 2)},
};
// Type 0 is sent alone; date and value would have no meaning without a fine.
constexpr M kMultaInclusao[] = {
    {"tipo", V(TipoMultaInclusao(c))},
    {"data", V(Data(c.T->DataMulta)), C(TipoMultaInclusao(c) != 0)},
    {"valor", V(c.T->PercentualMulta), C(TipoMultaInclusao(c) == 1)},
    {"porcentagem", V(c.T->PercentualMulta), C(TipoMultaInclusao(c) == 2)},
};

// The stripped number is also what TipoInscricao measures, so both rows that use it agree on one
// text.
std::string DocumentoPagador(const TCorpo& c) { return vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->CNPJCPF); }
std::string DocumentoAvalista(const TCorpo& c) {
  return vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->SacadoAvalista()->CNPJCPF);
}
// Street and number share a single member. The postal code goes as a number, so "01310-100" is
// sent as 1310100.
constexpr M kPagador[] = {
    {"tipoInscricao", V(int32_t{TipoInscricao(DocumentoPagador(c))})},
    {"numeroInscricao", V(DocumentoPagador(c))},
    {"nome", V(c.T->Sacado()->NomeSacado)},
    {"endereco", V(c.T->Sacado()->Logradouro + " " + c.T->Sacado()->Numero)},
    {"cep", V(Digitos64(c.T->Sacado()->CEP))},
    {"cidade", V(c.T->Sacado()->Cidade)},
    {"bairro", V(c.T->Sacado()->Bairro)},
    {"uf", V(c.T->Sacado()->UF)},
};
// Used only when the guarantor has a tax number; kInclusao tests for that before it asks for this
// object.
constexpr M kBeneficiarioFinal[] = {
    {"tipoInscricao", V(int32_t{TipoInscricao(DocumentoAvalista(c))})},
    {"numeroInscricao", V(DocumentoAvalista(c))},
    {"nome", V(c.T->Sacado()->SacadoAvalista()->NomeAvalista)},
};

// The lines are joined and trimmed before the cut, so outer blanks and the last line break don't
// use up the 30 places. The upper casing afterwards leaves the length as it is.
std::string Mensagem(const TVozuTitulo& t) {
  std::string mensagem;
  for (const std::string& linha : t.Mensagem) mensagem += linha + "\r\n";
  return MaiusculasAZ(vero::rtl::Trim(mensagem).substr(0, 30));
}

// Rows with a C(...) are left out when it fails. The receipt limit counts whole days from the due
// date: a limit ten days later gives 10, and trunc drops a time of day. The client number is sent
// only if the title's nosso número is a number above 0; otherwise the bank's own number is taken
// from the answer in LerInclusao. Both negative-listing members depend on the same day count, so
// they come or stay away together.
constexpr M kInclusao[] = {
    {"numeroConvenio", V(Convenio(c))},
    {"numeroCarteira", V(Digitos64(c.T->Carteira()))},
    {"numeroVariacaoCarteira", V(Digitos64(c.B->Cedente()->Modalidade))},
    {"codigoModalidade", V(int32_t{c.B->Cedente()->CaracTitulo == TVozuCaracTitulo::tcVinculada ? 4 : 1})},
    {"dataEmissao", V(Data(c.T->DataDocumento))},
    {"dataVencimento", V(Data(c.T->Vencimento()))},
    {"valorOriginal", V(Reais(c.T->ValorDocumento()))},
    {"valorAbatimento", V(Reais(c.T->ValorAbatimento))},
    {"quantidadeDiasProtesto", V(c.DiasProtesto)},
    {"indicadorAceiteTituloVencido", V(std::string("S")), C(c.T->DataLimitePagto > 0)},
    {"numeroDiasLimiteRecebimento", V(static_cast<int32_t>(std::trunc(c.T->DataLimitePagto - c.T->Vencimento()))),
     C(c.T->DataLimitePagto > 0)},
    {"codigoAceite", V(std::string(c.T->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"))},
    {"codigoTipoTitulo", V(int32_t{CodigoEspecie(c.T->EspecieDoc)})},
    {"descricaoTipoTitulo", V(c.T->EspecieDoc)},
    {"indicadorPermissaoRecebimentoParcial", V(SN(c.T->TipoPagamento == TTipo_Pagamento::tpAceita_Qualquer_Valor))},
    {"campoUtilizacaoBeneficiario", V(CampoBeneficiario(c.T->NumeroDocumento))},
    {"numeroTituloBeneficiario",
     V(vero::rtl::Trim(MaiusculasAZ(c.T->SeuNumero.empty() ? c.T->NumeroDocumento : c.T->SeuNumero)).substr(0, 15))},
    {"numeroTituloCliente", V(c.B->Banco()->FormataNossoNumero(c.T)),
     C(vero::rtl::StrToInt64Def(c.T->GetNossoNumero(), 0) > 0)},
    {"mensagemBloquetoOcorrencia", V(Mensagem(*c.T))},
    {"desconto", V(DescontoInclusao(c, 0)), C(c.T->DataDesconto > 0)},
    {"segundoDesconto", V(DescontoInclusao(c, 1)), C(c.T->DataDesconto2 > 0)},
    {"terceiroDesconto", V(DescontoInclusao(c, 2)), C(c.T->DataDesconto3 > 0)},
    {"jurosMora", V(ObjetoJSON<TCorpo>(c, {kJurosMora})), C(c.T->ValorMoraJuros > 0)},
    {"multa", V(ObjetoJSON<TCorpo>(c, {kMultaInclusao})), C(c.T->DataMulta > 0)},
    {"pagador", V(ObjetoJSON<TCorpo>(c, {kPagador}))},
    {"beneficiarioFinal", V(ObjetoJSON<TCorpo>(c, {kBeneficiarioFinal})),
     C(!c.T->Sacado()->SacadoAvalista()->CNPJCPF.empty())},
    {"quantidadeDiasNegativacao", V(c.T->DiasDeNegativacao()), C(c.T->DiasDeNegativacao() > 0)},
    {"orgaoNegativador", V(Inteiro64(c.T->OrgaoNegativador)), C(c.T->DiasDeNegativacao() > 0)},
    {"indicadorPix", V(SN(c.B->Cedente()->CedenteWS()->IndicadorPix))},
};

// The alteration discounts: the same layout under two sets of names.
struct TNomesDesconto {
  const char* Tipo;
  const char* Valor;
  const char* Percentual;
  const char* Data;
};
// Member names for granting discounts, in the index order that Desconto uses.
constexpr TNomesDesconto kDescontoAtribuir[] = {
    {"tipoPrimeiroDesconto", "valorPrimeiroDesconto", "percentualPrimeiroDesconto", "dataPrimeiroDesconto"},
    {"tipoSegundoDesconto", "valorSegundoDesconto", "percentualSegundoDesconto", "dataSegundoDesconto"},
    {"tipoTerceiroDesconto", "valorTerceiroDesconto", "percentualTerceiroDesconto", "dataTerceiroDesconto"},
};
// Member names for changing discounts. The type keeps the name it has in the table above; amount,
// percentage and date take other names.
constexpr TNomesDesconto kDescontoAlterar[] = {
    {"tipoPrimeiroDesconto", "novoValorPrimeiroDesconto", "novoPercentualPrimeiroDesconto",
     "novaDataLimitePrimeiroDesconto"},
    {"tipoSegundoDesconto", "novoValorSegundoDesconto", "novoPercentualSegundoDesconto",
     "novaDataLimiteSegundoDesconto"},
    {"tipoTerceiroDesconto", "novoValorTerceiroDesconto", "novoPercentualTerceiroDesconto",
     "novaDataLimiteTerceiroDesconto"},
};

// Decides whether a slot takes part in an alteration: a date without an amount writes nothing.
bool Positivo(const TDesconto& d) { return d.Valor.Raw() > 0; }

// Writes up to three discounts side by side in one flat object, told apart by their names alone.
// The reference to an array of exactly three keeps the loop bound and the name tables in step at
// compile time.
TValorJSON DescontosAlteracao(const TCorpo& c, const TNomesDesconto (&ANomes)[3]) {
  auto obj = std::make_unique<TVozuJSONObject>();
  for (int i = 0; i < 3; ++i) {
    // The names depend on the slot, so these rows are built in each round and not held in a
    // constant table. With the granting names, a second discount of type 2 worth 5.00 writes
    // "tipoSegundoDesconto" 2, "percentualSegundoDesconto" 5 and its date; an empty slot writes no
    // member.
    const MD linhas[] = {
        {ANomes[i].Tipo, [](const TDesconto& d) -> TValorJSON { return d.Tipo; }, Positivo},
        {ANomes[i].Valor, [](const TDesconto& d) -> TValorJSON { return Reais(d.Valor); },
         [](const TDesconto& d) { return Positivo(d) && d.Tipo == 1; }},
        {ANomes[i].Percentual, [](const TDesconto& d) -> TValorJSON { return Reais(d.Valor); },
         [](const TDesconto& d) { return Positivo(d) && d.Tipo == 2; }},
        {ANomes[i].Data, [](const TDesconto& d) -> TValorJSON { return Data(d.Data); }, Positivo},
    };
    EscreverMembros<TDesconto>(*obj, Desconto(*c.T, i), linhas);
  }
  return obj;
}
// Keeps an empty object from being sent when none of the three slots has a value.
bool AlgumDesconto(const TCorpo& c) {
  return c.T->ValorDesconto.Raw() != 0 || c.T->ValorDesconto2.Raw() != 0 || c.T->ValorDesconto3.Raw() != 0;
}

// The distance in whole days between due date and limit; a limit 30 days after the due date gives
// 30.
int64_t DiasAceite(const TCorpo& c) {
  return std::llabs(static_cast<long long>(std::trunc(c.T->DataLimitePagto - c.T->Vencimento())));
}
// An alteration marks the missing fine with 3, where the registration uses 0, so the two functions
// can't be merged.
int32_t TipoMultaAlteracao(const TCorpo& c) {
  return c.T->PercentualMulta > 0 ? (c.T->MultaValorFixo ? 1 : 2) : 3;
}

// The same amount as in the next table; only the member name differs between granting a reduction
// and changing one.
constexpr M kAbatimento[] = {{"valorAbatimento", V(Reais(c.T->ValorAbatimento))}};
constexpr M kAlteracaoAbatimento[] = {{"novoValorAbatimento", V(Reais(c.T->ValorAbatimento))}};
constexpr M kAlteracaoData[] = {{"novaDataVencimento", V(Data(c.T->Vencimento()))}};
constexpr M kProtesto[] = {{"quantidadeDiasProtesto", V(c.T->DiasDeProtesto())}};
constexpr M kAlteracaoSeuNumero[] = {{"codigoSeuNumero", V(c.T->SeuNumero)}};
constexpr M kAlteracaoEndereco[] = {
    {"enderecoPagador", V(c.T->Sacado()->Logradouro)}, {"bairroPagador", V(c.T->Sacado()->Bairro)},
    {"cidadePagador", V(c.T->Sacado()->Cidade)},       {"UFPagador", V(c.T->Sacado()->UF)},
    {"CEPPagador", V(c.T->Sacado()->CEP)},
};
constexpr M kAlteracaoPrazo[] = {{"quantidadeDiasAceite", V(DiasAceite(c))}};
constexpr M kAlteracaoValor[] = {
    {"novoValorNominal", V(Reais(c.T->ValorDocumento())), C(c.T->ValorDocumento().Raw() > 0)}};
// The rule of kJurosMora under the alteration's member names: type 3 is sent without a value.
constexpr M kJurosAlteracao[] = {
    {"tipoJuros", V(TipoMora(c.T->CodigoMora()))},
    {"valorJuros", V(c.T->ValorMoraJuros), C(TipoMora(c.T->CodigoMora()) == 1)},
    {"taxaJuros", V(c.T->ValorMoraJuros), C(TipoMora(c.T->CodigoMora()) == 2)},
};
constexpr M kMultaAlteracao[] = {
    {"tipoMulta", V(TipoMultaAlteracao(c))},
    {"dataInicioMulta", V(Data(c.T->DataMulta))},
    {"valorMulta", V(c.T->PercentualMulta), C(TipoMultaAlteracao(c) == 1)},
    {"taxaMulta", V(c.T->PercentualMulta), C(TipoMultaAlteracao(c) == 2)},
};
// Each date is written on its own condition, so one discount's limit can change without naming the
// other two.
constexpr M kAlteracaoDataDesconto[] = {
    {"novaDataLimitePrimeiroDesconto", V(Data(c.T->DataDesconto)), C(c.T->DataDesconto > 0)},
    {"novaDataLimiteSegundoDesconto", V(Data(c.T->DataDesconto2)), C(c.T->DataDesconto2 > 0)},
    {"novaDataLimiteTerceiroDesconto", V(Data(c.T->DataDesconto3)), C(c.T->DataDesconto3 > 0)},
};
// Two occurrences share this table, and the occurrence in c decides the number:
// toRemessaExcluirNegativacaoBaixar gives 3 and the other one 4.
constexpr M kNegativacaoExclusao[] = {
    {"tipoNegativacao", V(int32_t{c.Ocorrencia == O::toRemessaExcluirNegativacaoBaixar ? 3 : 4})},
    {"orgaoNegativador", V(c.T->OrgaoNegativador), C(!c.T->OrgaoNegativador.empty())},
};
// A request for negative listing has type 1. It shares the "negativacao" object name with the
// removals above, and the type is what tells them apart.
constexpr M kNegativacaoPedido[] = {
    {"quantidadeDiasNegativacao", V(c.T->DiasDeNegativacao())},
    {"tipoNegativacao", V(int32_t{1})},
    {"orgaoNegativador", V(Inteiro64(c.T->OrgaoNegativador)), C(!c.T->OrgaoNegativador.empty())},
};

// Turns a member table into the value function of a nested object, evaluated only when the row
// that holds it is written.
#define OBJ(linhas) V(ObjetoJSON<TCorpo>(c, {linhas}))

// Each alteration: its indicator, and the object sent beside it when its
// condition holds (no name: the indicator stands alone).
struct TAlteracaoBB {
  // The search key: CorpoAlteracao compares it with the title's original occurrence.
  O Ocorrencia;
  const char* Indicador;
  // Null for an indicator that is sent alone; Valor is then null too and must not be called.
  const char* Objeto;
  TValorJSON (*Valor)(const TCorpo&);
  // Null with an object present means that the object is sent without a condition.
  bool (*Condicao)(const TCorpo&);
};
// An occurrence appears once, because the search stops at the first match. Indicators may repeat:
// the four negative-listing rows share "indicadorNegativar", and the number inside the object
// separates request from removal. A new kind of alteration needs a row here and, if it carries
// data, a member table above.
constexpr TAlteracaoBB kAlteracoes[] = {
    {O::toRemessaConcederAbatimento, "indicadorIncluirAbatimento", "abatimento", OBJ(kAbatimento),
     C(c.T->ValorAbatimento.Raw() > 0)},
    {O::toRemessaCancelarAbatimento, "indicadorAlterarAbatimento", "alteracaoAbatimento", OBJ(kAlteracaoAbatimento),
     C(c.T->ValorAbatimento.Raw() > 0)},
    {O::toRemessaAlterarValorAbatimento, "indicadorAlterarAbatimento", "alteracaoAbatimento",
     OBJ(kAlteracaoAbatimento), C(c.T->ValorAbatimento.Raw() > 0)},
    {O::toRemessaConcederDesconto, "indicadorAtribuirDesconto", "desconto", V(DescontosAlteracao(c, kDescontoAtribuir)),
     AlgumDesconto},
    {O::toRemessaAlterarVencimento, "indicadorNovaDataVencimento", "alteracaoData", OBJ(kAlteracaoData),
     C(c.T->Vencimento() > 0)},
    {O::toRemessaProtestar, "indicadorProtestar", "protesto", OBJ(kProtesto), C(c.T->DiasDeProtesto() > 0)},
    {O::toRemessaSustarProtesto, "indicadorSustacaoProtesto", nullptr, nullptr, nullptr},
    {O::toRemessaCancelarInstrucaoProtesto, "indicadorCancelarProtesto", nullptr, nullptr, nullptr},
    {O::toRemessaDispensarJuros, "indicadorDispensarJuros", nullptr, nullptr, nullptr},
    {O::toRemessaAlterarNomeEnderecoSacado, "indicadorAlterarEnderecoPagador", "alteracaoEndereco",
     OBJ(kAlteracaoEndereco), nullptr},
    {O::toRemessaAlterarSeuNumero, "indicadorAlterarSeuNumero", "alteracaoSeuNumero", OBJ(kAlteracaoSeuNumero),
     C(!c.T->SeuNumero.empty())},
    {O::toRemessaCobrarJurosMora, "indicadorCobrarJuros", "juros", OBJ(kJurosAlteracao), C(c.T->ValorMoraJuros > 0)},
    {O::toRemessaAlterarMulta, "indicadorCobrarMulta", "multa", OBJ(kMultaAlteracao), C(c.T->DataMulta > 0)},
    {O::toRemessaDispensarMulta, "indicadorDispensarMulta", nullptr, nullptr, nullptr},
    {O::toRemessaAlterarDesconto, "indicadorAlterarDesconto", "alteracaoDesconto",
     V(DescontosAlteracao(c, kDescontoAlterar)), AlgumDesconto},
    {O::toRemessaNaoConcederDesconto, "indicadorAlterarDataDesconto", "alteracaoDataDesconto",
     OBJ(kAlteracaoDataDesconto), C(c.T->DataDesconto != 0 || c.T->DataDesconto2 != 0 || c.T->DataDesconto3 != 0)},
    {O::toRemessaAlterarPrazoLimiteRecebimento, "indicadorAlterarPrazoBoletoVencido", "alteracaoPrazo",
     OBJ(kAlteracaoPrazo), C(DiasAceite(c) > 0)},
    {O::toRemessaNegativacaoSemProtesto, "indicadorNegativar", "negativacao", OBJ(kNegativacaoPedido),
     C(c.T->DiasDeNegativacao() > 0)},
    {O::toRemessaExcluirNegativacaoSerasaBaixar, "indicadorNegativar", "negativacao", OBJ(kNegativacaoExclusao),
     nullptr},
    {O::toRemessaPedidoNegativacao, "indicadorNegativar", "negativacao", OBJ(kNegativacaoPedido),
     C(c.T->DiasDeNegativacao() > 0)},
    {O::toRemessaExcluirNegativacaoBaixar, "indicadorNegativar", "negativacao", OBJ(kNegativacaoExclusao), nullptr},
    {O::toRemessaAlteracaoValorNominal, "indicadorNovoValorNominal", "alteracaoValor", OBJ(kAlteracaoValor),
     C(c.T->ValorDocumento().Raw() != 0)},
};

// Reads the boleto and not the title, which lets CorpoConvenio use it with a null title.
constexpr M kConvenio[] = {{"numeroConvenio", V(Convenio(c))}};

#undef OBJ
#undef C
#undef V

}  // namespace

// Checks the protest days and settles the interest code before the table runs, since the rows
// can't change anything through their constant context. It isn't const in effect: a derived
// interest code is written to the caller's title.
std::string TBoletoW_BancoBrasil_API::CorpoInclusao() {
  if (Titulos == nullptr) return {};
  TVozuTitulo& t = *Titulos;
  int32_t diasProtesto = 0;
  // Without a protest date the day count isn't looked at, and 0 is sent.
  if (t.DataProtesto() > 0) {
    const int32_t dias = t.DiasDeProtesto();
    const bool uteis = t.TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis;
    // Working days and calendar days have separate ranges: 5 passes as working days but not as
    // calendar days, and 30 calendar days are refused although 29 and 35 pass.
    const bool valido = uteis ? (dias >= 3 && dias <= 5)
                              : ((dias >= 6 && dias <= 29) || dias == 35 || dias == 40 || dias == 45);
    if (!valido)
      throw EVidoZizaveWSException(std::string(ClassName()) + " TipoDiasProtesto ou DataProtesto inválido." + "\r\n" +
                                   "Para DiasUteis: deve ser entre 3 e 5." + "\r\n" +
                                   "Para DiasCorridos: deve ser 6..29, 35, 40 ou 45." + "\r\n" +
                                   LerServicoWS(cSecao, "ReferenciaRegistro"));
    diasProtesto = dias;
  }
  // The title keeps the interest code derived here.
  if (t.ValorMoraJuros > 0 && t.CodigoMora().empty()) {
    // Runs only when the code is empty, so a code set by the caller wins. It has to come before
    // the table is evaluated: TipoMora reads an empty code as 3, and the interest value would then
    // be left out.
    switch (t.CodigoMoraJuros) {
      case TVozuCodigoJuros::cjValorDia: t.SetCodigoMora("1"); break;
      case TVozuCodigoJuros::cjTaxaMensal: t.SetCodigoMora("2"); break;
      case TVozuCodigoJuros::cjIsento: t.SetCodigoMora("3"); break;
      default: break;
    }
  }
  const TCorpo c{&t, Boleto, diasProtesto, t.OcorrenciaOriginal()->Tipo};
  return ObjetoJSON<TCorpo>(c, {kInclusao})->ToJSON();
}

// Sends one change per request. A due-date change, for example, gives the agreement number,
// "indicadorNovaDataVencimento" with "S", and an "alteracaoData" object holding the new date.
std::string TBoletoW_BancoBrasil_API::CorpoAlteracao() const {
  if (Titulos == nullptr) return {};
  // The protest days stay 0 because no alteration row reads them; kProtesto asks the title
  // directly.
  const TCorpo c{Titulos, Boleto, 0, Titulos->OcorrenciaOriginal()->Tipo};
  TVozuJSONObject json;
  // Written before the search, so an occurrence without a row still produces a body, with the
  // agreement number alone.
  EscreverMembros<TCorpo>(json, c, kConvenio);
  for (const TAlteracaoBB& a : kAlteracoes) {
    if (a.Ocorrencia != c.Ocorrencia) continue;
    const M linhas[] = {
        {a.Indicador, [](const TCorpo&) -> TValorJSON { return std::string("S"); }},
        {a.Objeto, a.Valor, a.Condicao},
    };
    // For an indicator that stands alone the span ends after the first row, so the second one,
    // with its null name and null function, isn't handed over.
    EscreverMembros<TCorpo>(json, c, std::span<const M>(linhas, a.Objeto != nullptr ? 2 : 1));
    break;
  }
  return json.ToJSON();
}

std::string TBoletoW_BancoBrasil_API::CorpoConvenio() const {
  TVozuJSONObject json;
  // The null title and the default occurrence are fillers: kConvenio reads neither.
  EscreverMembros<TCorpo>(json, TCorpo{nullptr, Boleto, 0, O{}}, kConvenio);
  return json.ToJSON();
}

namespace {

using TRet = TVidoZizaveRetornoWS;
// An answer member and how it lands in the answer record.
using TMembroRet = TMembroLido<TRet>;

std::string Texto(const TVozuJSONObject& j, const char* m) { return j.GetAsString(m); }

// The bank writes DD.MM.YYYY; an empty or unreadable text gives no date.
vero::rtl::TDateTime DataBB(const TVozuJSONObject& j, const char* m) {
  std::string s = Texto(j, m);
  // With dots turned into slashes, one pattern reads both separators.
  for (char& c : s)
    if (c == '.') c = '/';
  int d = 0, mes = 0, a = 0;
  char b1 = 0, b2 = 0;
  // All five parts must be found and both separators must be slashes, so a year-first text with
  // dashes gives 0, as does an empty one.
  if (std::sscanf(s.c_str(), "%d%c%d%c%d", &d, &b1, &mes, &b2, &a) != 5 || b1 != '/' || b2 != '/') return 0;
  vero::rtl::TDateTime data = 0;
  // Day 31 of February passes the pattern above but is refused here, and gives 0 as well.
  return vero::rtl::TryEncodeDate(a, mes, d, data) ? data : 0;
}

vero::rtl::Currency Valor(const TVozuJSONObject& j, const char* m) { return j.GetAsCurrency(m); }

// Characters 11 to 20 of a 20-character number, without leading zeros.
std::string Correspondente(const std::string& ANumero) {
  // "00012345670000000089" gives "89": the first ten characters are dropped and then the zeros in
  // front. A number of any other length gives an empty text.
  return ANumero.size() == 20 ? vero::foundation::RemoveZerosEsquerda(ANumero.substr(10, 10)) : std::string();
}

std::string TextoNumero(double AValor) { return vero::foundation::FloatToString(AValor); }

// The index is the bank's state code. The empty entries at 0 and 20 hold those places; removing
// one would shift the texts that follow.
const char* const kTextoEstado[] = {"",
                                    "NORMAL",
                                    "MOVIMENTO CARTORIO",
                                    "EM CARTORIO",
                                    "TITULO COM OCORRENCIA DE CARTORIO",
                                    "PROTESTADO ELETRONICO",
                                    "LIQUIDADO",
                                    "BAIXADO",
                                    "TITULO COM PENDENCIA DE CARTORIO",
                                    "TITULO PROTESTADO MANUAL",
                                    "TITULO BAIXADO/PAGO EM CARTORIO",
                                    "TITULO LIQUIDADO/PROTESTADO",
                                    "TITULO LIQUID/PGCRTO",
                                    "TITULO PROTESTADO AGUARDANDO BAIXA",
                                    "TITULO EM LIQUIDACAO",
                                    "TITULO AGENDADO",
                                    "TITULO CREDITADO",
                                    "PAGO EM CHEQUE - AGUARD.LIQUIDACAO",
                                    "PAGO PARCIALMENTE",
                                    "PAGO PARCIALMENTE CREDITADO",
                                    "",
                                    "TITULO AGENDADO COMPE"};

// Code 80 lies outside the array and is answered first. The range test guards the array access,
// and any code beyond it gives an empty text.
std::string TextoEstado(int32_t ACodigo) {
  if (ACodigo == 80) return "EM PROCESSAMENTO (ESTADO TRANSITÓRIO";
  if (ACodigo >= 1 && ACodigo <= 21) return kTextoEstado[ACodigo];
  return {};
}

struct TBaixaBB {
  int32_t Codigo;
  const char* Texto;
};
// The codes have gaps, so they are searched by value and not used as an index.
constexpr TBaixaBB kBaixas[] = {
    {1, "BAIXADO POR SOLICITACAO"},     {2, "ENTREGA FRANCO PAGAMENTO"},    {9, "COMANDADA BANCO"},
    {10, "COMANDADA CLIENTE - ARQUIVO"}, {11, "COMANDADA CLIENTE - ON-LINE"}, {12, "DECURSO PRAZO - CLIENTE"},
    {13, "DECURSO PRAZO - BANCO"},       {15, "PROTESTADO"},                  {31, "LIQUIDADO ANTERIORMENTE"},
    {32, "HABILITADO EM PROCESSO"},      {35, "TRANSFERIDO PARA PERDAS"},     {51, "REGISTRADO INDEVIDAMENTE"},
    {90, "BAIXA AUTOMATICA"},
};

// Turns a name and some statements into an answer row. The statements may be separated by
// semicolons, but a comma outside parentheses would end the macro argument. The (void)m covers
// bodies that don't use the name.
#define ROW(membro, corpo) {membro, [](TRet& r, TVozuJSONObject& j, const char* m) { (void)m; corpo; }}

// Shared by creating, cancelling and querying a PIX code, so a change here reaches three
// operations.
const TMembroRet kPIX[] = {
    ROW("qrCode.url", r.DadosRet.TituloRet.url_Pix = Texto(j, m)),
    ROW("qrCode.txId", r.DadosRet.TituloRet.Tx_ID = Texto(j, m)),
    ROW("qrCode.emv", r.DadosRet.TituloRet.emv = Texto(j, m)),
};

// The order of rows matters. "id" follows the bar code because an empty id is rebuilt from it:
// "000" plus 17 characters from position 25, which makes 20 with a full 44-character code; the min
// keeps substr from throwing on a short one. "codigoTipoBaixaTitulo" follows the state code
// because a known write-off code replaces the state text. The fine received is an amount, so it
// goes into PercentualMulta with MultaValorFixo switched on.
const TMembroRet kDetalhe[] = {
    ROW("textoCodigoBarrasTituloCobranca",
        r.DadosRet.IDBoleto.CodBarras = Texto(j, m);
        r.DadosRet.TituloRet.CodBarras = r.DadosRet.IDBoleto.CodBarras),
    ROW("codigoLinhaDigitavel",
        r.DadosRet.IDBoleto.LinhaDig = Texto(j, m);
        r.DadosRet.TituloRet.LinhaDig = r.DadosRet.IDBoleto.LinhaDig),
    ROW("id",
        const std::string id = Texto(j, m);
        r.DadosRet.IDBoleto.NossoNum = id;
        const std::string& barras = r.DadosRet.IDBoleto.CodBarras;
        if (id.empty() && !barras.empty()) r.DadosRet.IDBoleto.NossoNum = "000" + barras.substr(std::min<size_t>(25, barras.size()), 17);
        r.DadosRet.TituloRet.NossoNumero = r.DadosRet.IDBoleto.NossoNum;
        r.DadosRet.TituloRet.NossoNumeroCorrespondente = Correspondente(id)),
    ROW("numeroCarteiraCobranca", r.DadosRet.TituloRet.Carteira = Texto(j, m)),
    ROW("numeroVariacaoCarteiraCobranca", r.DadosRet.TituloRet.VariacaoCarteira = j.GetAsInteger(m)),
    ROW("numeroContratoCobranca", r.DadosRet.TituloRet.Contrato = Texto(j, m)),
    ROW("numeroTituloCedenteCobranca", r.DadosRet.TituloRet.SeuNumero = Texto(j, m)),
    ROW("textoCampoUtilizacaoCedente", r.DadosRet.TituloRet.NumeroDocumento = Texto(j, m)),
    ROW("dataRegistroTituloCobranca",
        r.DadosRet.TituloRet.DataRegistro = DataBB(j, m);
        r.DadosRet.TituloRet.DataMovimento = r.DadosRet.TituloRet.DataRegistro),
    ROW("dataVencimentoTituloCobranca", r.DadosRet.TituloRet.Vencimento = DataBB(j, m)),
    ROW("valorOriginalTituloCobranca", r.DadosRet.TituloRet.ValorDocumento = Valor(j, m)),
    ROW("codigoEstadoTituloCobranca",
        r.DadosRet.TituloRet.CodigoEstadoTituloCobranca = Texto(j, m);
        r.DadosRet.TituloRet.EstadoTituloCobranca = TextoEstado(j.GetAsInteger(m))),
    ROW("codigoCanalPagamento", r.DadosRet.TituloRet.CodigoCanalTituloCobranca = Texto(j, m)),
    ROW("dataEmissaoTituloCobranca", r.DadosRet.TituloRet.DataDocumento = DataBB(j, m)),
    ROW("dataCreditoLiquidacao", r.DadosRet.TituloRet.DataCredito = DataBB(j, m)),
    ROW("dataRecebimentoTitulo", r.DadosRet.TituloRet.DataBaixa = DataBB(j, m)),
    ROW("dataDescontoTitulo", r.DadosRet.TituloRet.DataDesconto = DataBB(j, m)),
    ROW("dataSegundoDescontoTitulo", r.DadosRet.TituloRet.DataDesconto2 = DataBB(j, m)),
    ROW("dataTerceiroDescontoTitulo", r.DadosRet.TituloRet.DataDesconto3 = DataBB(j, m)),
    ROW("dataMultaTitulo", r.DadosRet.TituloRet.DataMulta = DataBB(j, m)),
    ROW("dataProtestoTituloCobranca", r.DadosRet.TituloRet.DataProtesto = DataBB(j, m)),
    ROW("valorAtualTituloCobranca", r.DadosRet.TituloRet.ValorAtual = j.GetAsFloat(m)),
    ROW("valorPagoSacado", r.DadosRet.TituloRet.ValorPago = Valor(j, m)),
    ROW("valorCreditoCedente", r.DadosRet.TituloRet.ValorRecebido = Valor(j, m)),
    ROW("valorJuroMoraRecebido", r.DadosRet.TituloRet.ValorMoraJuros = Valor(j, m)),
    ROW("valorDescontoUtilizado", r.DadosRet.TituloRet.ValorDesconto = Valor(j, m)),
    ROW("valorOutroRecebido", r.DadosRet.TituloRet.ValorOutrosCreditos = Valor(j, m)),
    ROW("valorImpostoSobreOprFinanceirasRecebidoTitulo", r.DadosRet.TituloRet.ValorIOF = Valor(j, m)),
    ROW("valorAbatimentoTotal", r.DadosRet.TituloRet.ValorAbatimento = Valor(j, m)),
    ROW("valorAbatimentoTituloCobranca", r.DadosRet.TituloRet.ValorAbatimentoTitulo = Valor(j, m)),
    ROW("valorMultaRecebido",
        r.DadosRet.TituloRet.PercentualMulta = j.GetAsFloat(m);
        r.DadosRet.TituloRet.MultaValorFixo = true),
    ROW("codigoTipoBaixaTitulo",
        const int32_t codigo = j.GetAsInteger(m);
        for (const TBaixaBB& b : kBaixas) if (b.Codigo == codigo) r.DadosRet.TituloRet.EstadoTituloCobranca = b.Texto),
    ROW("codigoOcorrenciaCartorio", r.DadosRet.TituloRet.CodigoOcorrenciaCartorio = std::to_string(j.GetAsInteger(m))),
    ROW("nomeSacadoCobranca", r.DadosRet.TituloRet.Sacado.NomeSacado = Texto(j, m)),
    ROW("textoEnderecoSacadoCobranca", r.DadosRet.TituloRet.Sacado.Logradouro = Texto(j, m)),
    ROW("nomeBairroSacadoCobranca", r.DadosRet.TituloRet.Sacado.Bairro = Texto(j, m)),
    ROW("nomeMunicipioSacadoCobranca", r.DadosRet.TituloRet.Sacado.Cidade = Texto(j, m)),
};

const TMembroRet kBaixa[] = {
    ROW("numeroContratoCobranca", r.DadosRet.TituloRet.Contrato = Texto(j, m)),
    ROW("dataBaixa", r.DadosRet.TituloRet.DataBaixa = DataBB(j, m)),
    ROW("horarioBaixa", r.DadosRet.TituloRet.HoraBaixa = Texto(j, m)),
};

// Date and time of the change go to the receipt part of the record, not to the title.
const TMembroRet kAltera[] = {
    ROW("numeroContratoCobranca", r.DadosRet.TituloRet.Contrato = Texto(j, m)),
    ROW("dataAtualizacao", r.DadosRet.Comprovante.Data = DataBB(j, m)),
    ROW("horarioAtualizacao", r.DadosRet.Comprovante.Hora = Texto(j, m)),
};

// Only the members outside the PIX data; LerRetorno applies kPIX to the same answer right after
// it.
const TMembroRet kPIXConsulta[] = {
    ROW("id",
        r.DadosRet.IDBoleto.NossoNum = Texto(j, m);
        r.DadosRet.TituloRet.NossoNumero = r.DadosRet.IDBoleto.NossoNum),
    ROW("valorOriginalTituloCobranca", r.DadosRet.TituloRet.ValorDocumento = Valor(j, m)),
    ROW("dataRegistroTituloCobranca", r.DadosRet.TituloRet.DataRegistro = DataBB(j, m)),
};

// The items of a list answer (the root's paging members are read apart).
const TMembroRet kItemLista[] = {
    ROW("dataVencimento", r.DadosRet.TituloRet.Vencimento = DataBB(j, m)),
    ROW("valorOriginal", r.DadosRet.TituloRet.ValorDocumento = Valor(j, m)),
    ROW("carteiraConvenio", r.DadosRet.TituloRet.Carteira = vero::foundation::OnlyNumber(Texto(j, m))),
    ROW("variacaoCarteiraConvenio", r.DadosRet.TituloRet.VariacaoCarteira = j.GetAsInteger(m)),
    ROW("codigoEstadoTituloCobranca",
        r.DadosRet.TituloRet.CodigoEstadoTituloCobranca = vero::foundation::OnlyNumber(Texto(j, m))),
    ROW("estadoTituloCobranca", r.DadosRet.TituloRet.EstadoTituloCobranca = Texto(j, m)),
    ROW("contrato", r.DadosRet.TituloRet.Contrato = Texto(j, m)),
    ROW("dataRegistro", r.DadosRet.TituloRet.DataRegistro = DataBB(j, m)),
    ROW("dataMovimento", r.DadosRet.TituloRet.DataMovimento = DataBB(j, m)),
    ROW("dataCredito", r.DadosRet.TituloRet.DataCredito = DataBB(j, m)),
    ROW("dataRecebimentoTitulo", r.DadosRet.TituloRet.DataBaixa = DataBB(j, m)),
    ROW("dataDescontoTitulo", r.DadosRet.TituloRet.DataDesconto = DataBB(j, m)),
    ROW("dataSegundoDescontoTitulo", r.DadosRet.TituloRet.DataDesconto2 = DataBB(j, m)),
    ROW("dataTerceiroDescontoTitulo", r.DadosRet.TituloRet.DataDesconto3 = DataBB(j, m)),
    ROW("dataMultaTitulo", r.DadosRet.TituloRet.DataMulta = DataBB(j, m)),
    ROW("dataProtestoTituloCobranca", r.DadosRet.TituloRet.DataProtesto = DataBB(j, m)),
    ROW("valorAtual", r.DadosRet.TituloRet.ValorAtual = j.GetAsFloat(m)),
    ROW("valorPago", r.DadosRet.TituloRet.ValorPago = Valor(j, m)),
};

// Bar code, digitable line and address are stored twice, in IDBoleto and in TituloRet, so callers
// may read either; a change to one copy must be made to the other.
const TMembroRet kInclusaoLida[] = {
    ROW("codigoBarraNumerico",
        r.DadosRet.IDBoleto.CodBarras = Texto(j, m);
        r.DadosRet.TituloRet.CodBarras = r.DadosRet.IDBoleto.CodBarras),
    ROW("linhaDigitavel",
        r.DadosRet.IDBoleto.LinhaDig = Texto(j, m);
        r.DadosRet.TituloRet.LinhaDig = r.DadosRet.IDBoleto.LinhaDig),
    ROW("urlImagemBoleto",
        r.DadosRet.IDBoleto.URL = Texto(j, m);
        r.DadosRet.TituloRet.URL = r.DadosRet.IDBoleto.URL),
    ROW("numeroCarteira", r.DadosRet.TituloRet.Carteira = Texto(j, m)),
    ROW("numeroVariacaoCarteira", r.DadosRet.TituloRet.VariacaoCarteira = j.GetAsInteger(m)),
    ROW("codigoCliente", r.DadosRet.TituloRet.CodigoCliente = TextoNumero(j.GetAsFloat(m))),
    ROW("numeroContratoCobranca", r.DadosRet.TituloRet.Contrato = Texto(j, m)),
    ROW("qrCode",
        if (TVozuJSONObject* qr = j.GetAsJSONObject(m)) {
          // Reached only when "qrCode" is present as an object, so an answer without it leaves the
          // three PIX fields as they were.
          r.DadosRet.TituloRet.url_Pix = qr->GetAsString("url");
          r.DadosRet.TituloRet.Tx_ID = qr->GetAsString("txId");
          r.DadosRet.TituloRet.emv = qr->GetAsString("emv");
        }),
};

#undef ROW


// The texts come in the order code, version, message, occurrence. They share one type, so the
// compiler won't notice a swapped pair.
void Rejeitar(TRet& r, const std::string& c, const std::string& v, const std::string& m, const std::string& o) {
  TVidoZizaveRejeicao* rej = r.CriarRejeicaoLista();
  rej->Codigo = c;
  rej->Versao = v;
  rej->Mensagem = m;
  rej->Ocorrencia = o;
}

// Only 404 and 503 have a text here. An empty answer with another status adds no rejection, and
// its status remains in HTTPResultCode.
void RejeicoesSemCorpo(TRet& r, int32_t AStatus) {
  if (AStatus == 404)
    Rejeitar(r, "404", "", "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.", "");
  else if (AStatus == 503)
    Rejeitar(r, "503", "ERRO INTERNO BB",
             "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente mais "
             "tarde.",
             "ERRO INTERNO nos servidores do Banco do Brasil.");
}

void LerInclusao(TRet& r, TVozuJSONObject& j, TVozuTitulo* ATitulo) {
  TVidoZizaveIDBoleto& id = r.DadosRet.IDBoleto;
  id.NossoNum = Texto(j, "numero");
  // When the answer brings no number, the title's own takes its place, so the record still
  // identifies the boleto.
  if (id.NossoNum.empty() && ATitulo != nullptr) id.NossoNum = ATitulo->GetNossoNumero();
  r.DadosRet.TituloRet.NossoNumero = id.NossoNum;
  // Worked out after the fallback, so it matches whichever number was kept.
  r.DadosRet.TituloRet.NossoNumeroCorrespondente = Correspondente(id.NossoNum);
  LerMembros<TRet>(r, j, kInclusaoLida);
}

}  // namespace

bool TRetornoEnvio_BancoBrasil_API::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TRet& r = *ARetornoWS;
  // The whole reading sits inside the try: a text that can't be parsed gives false, and whatever
  // was stored up to that point stays in the record.
  try {
    r.HTTPResultCode = HTTPResultCode;
    r.DadosEnvio = DadosEnvio;
    const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
    r.Header.Operacao = operacao;
    // Set before the answer is looked at, so that a rejected or empty answer still names its
    // title. A successful registration overwrites it.
    if (Titulo != nullptr) r.DadosRet.IDBoleto.NossoNum = Titulo->GetNossoNumero();
    if (RetWS().empty()) {
      RejeicoesSemCorpo(r, HTTPResultCode);
      return true;
    }
    std::unique_ptr<TVozuJSONObject> json = TVozuJSONObject::Parse(RetWS());
    r.JSON = json->ToJSON();
    // Errors come in several layouts: a list "erros", a single "error" used only when that list is
    // missing or empty, and a list "errors" that is read in addition to either.
    if (HTTPResultCode >= 400) {
      TVozuJSONArray* erros = json->GetAsJSONArray("erros");
      if (erros != nullptr && erros->Count() > 0) {
        for (int i = 0; i < erros->Count(); ++i) {
          TVozuJSONObject* e = erros->ItemAsJSONObject(i);
          const std::string codigo = e->GetAsString("codigo"), mensagem = e->GetAsString("mensagem"),
                            ocorrencia = e->GetAsString("ocorrencia");
          // Elements of "erros" have two sets of names. If one of the short names has a text, that
          // set is used; otherwise the names ending in "Mensagem" are read, and they bring no
          // occurrence.
          if (!codigo.empty() || !mensagem.empty() || !ocorrencia.empty())
            Rejeitar(r, codigo, e->GetAsString("versao"), mensagem, ocorrencia);
          else
            Rejeitar(r, e->GetAsString("codigoMensagem"), e->GetAsString("versaoMensagem"),
                     e->GetAsString("textoMensagem"), "");
        }
      } else if (!json->GetAsString("error").empty()) {
        Rejeitar(r, json->GetAsString("statusCode"), json->GetAsString("error"), json->GetAsString("message"), "");
      }
      // Not an else branch: its entries join the ones recorded above.
      if (json->IsJSONArray("errors")) {
        TVozuJSONArray* lista = json->GetAsJSONArray("errors");
        std::string mensagens;
        for (int i = 0; i < lista->Count(); ++i) {
          TVozuJSONObject* e = lista->ItemAsJSONObject(i);
          Rejeitar(r, e->GetAsString("code"), "", e->GetAsString("message"), "");
          // Two errors "a" and "b" give "a, b" as the general message.
          mensagens += (i ? ", " : "") + e->GetAsString("message");
        }
        r.MsgRetorno = mensagens;
      }
    }
    // Once something was rejected the title tables aren't applied, so the record doesn't mix
    // rejections with title data from the same answer.
    if (r.ListaRejeicao.Count() > 0) return true;
    switch (operacao) {
      case TOperacao::tpInclui: LerInclusao(r, *json, Titulo); break;
      case TOperacao::tpConsultaDetalhe: LerMembros<TRet>(r, *json, kDetalhe); break;
      case TOperacao::tpBaixa: LerMembros<TRet>(r, *json, kBaixa); break;
      case TOperacao::tpAltera: LerMembros<TRet>(r, *json, kAltera); break;
      case TOperacao::tpPIXCriar:
      case TOperacao::tpPIXCancelar: LerMembros<TRet>(r, *json, kPIX); break;
      case TOperacao::tpPIXConsultar:
        // Both tables read the same root object: title data first, then the PIX members.
        LerMembros<TRet>(r, *json, kPIXConsulta);
        LerMembros<TRet>(r, *json, kPIX);
        break;
      default: break;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TRetornoEnvio_BancoBrasil_API::LerListaRetorno() {
  try {
    // Created before the text is parsed, so the list holds a record with the status even if
    // parsing fails.
    TRet* primeiro = Boleto->CriarRetornoWebNaLista();
    primeiro->HTTPResultCode = HTTPResultCode;
    primeiro->DadosEnvio = DadosEnvio;
    if (Titulo != nullptr) primeiro->DadosRet.IDBoleto.NossoNum = Titulo->GetNossoNumero();
    if (RetWS().empty()) {
      RejeicoesSemCorpo(*primeiro, HTTPResultCode);
      return true;
    }
    std::unique_ptr<TVozuJSONObject> json = TVozuJSONObject::Parse(RetWS());
    primeiro->JSON = json->ToJSON();
    // The error members are looked for whatever the status is, unlike in LerRetorno, and the
    // return code goes in as the occurrence.
    if (TVozuJSONArray* erros = json->GetAsJSONArray("erros")) {
      for (int i = 0; i < erros->Count(); ++i) {
        TVozuJSONObject* e = erros->ItemAsJSONObject(i);
        Rejeitar(*primeiro, e->GetAsString("codigoMensagem"), e->GetAsString("versaoMensagem"),
                 e->GetAsString("textoMensagem"), e->GetAsString("codigoRetorno"));
      }
    }
    if (!json->GetAsString("error").empty())
      Rejeitar(*primeiro, json->GetAsString("statusCode"), json->GetAsString("error"), json->GetAsString("message"), "");
    if (primeiro->ListaRejeicao.Count() > 0) return true;

    TVozuJSONArray* boletos = json->GetAsJSONArray("boletos");
    // An answer without the "boletos" list counts as read and leaves just the first record.
    if (boletos == nullptr) return true;
    // Paging stands once at the root but is copied into each title's record below, so a caller can
    // read it from any of them. ProximoIndice is the value to put in the filter's
    // IndiceContinuidade for the next page.
    const bool continua = json->GetAsString("indicadorContinuidade") == "S";
    const int32_t proximo = json->GetAsInteger("proximoIndice");
    for (int i = 0; i < boletos->Count(); ++i) {
      // The first item reuses the record made at the top; creating another one would leave an
      // empty record at the head of the list.
      TRet& r = i == 0 ? *primeiro : *Boleto->CriarRetornoWebNaLista();
      TVozuJSONObject& item = *boletos->ItemAsJSONObject(i);
      r.IndicadorContinuidade = continua;
      r.ProximoIndice = proximo;
      TVidoZizaveIDBoleto& id = r.DadosRet.IDBoleto;
      TVidoZizaveTituloRet& t = r.DadosRet.TituloRet;
      // kItemLista reads no bar code, digitable line or address, so these are emptied here in both
      // places.
      id.CodBarras.clear();
      id.LinhaDig.clear();
      id.URL.clear();
      t.CodBarras = id.CodBarras;
      t.LinhaDig = id.LinhaDig;
      t.URL = id.URL;
      // A 20-character number also yields its short form below: one that ends in "0000000089" is
      // stored whole in NossoNumero and as "89" in NossoNumeroCorrespondente.
      id.NossoNum = item.GetAsString("numeroBoletoBB");
      if (id.NossoNum.empty() && Titulo != nullptr) id.NossoNum = Titulo->GetNossoNumero();
      t.NossoNumero = id.NossoNum;
      t.NossoNumeroCorrespondente = Correspondente(id.NossoNum);
      LerMembros<TRet>(r, item, kItemLista);
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::unique_ptr<TBoletoWSClass> CriarBancoBrasilAPI(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_BancoBrasil_API>(ABoletoWS);
}

std::unique_ptr<TRetornoEnvioClass> CriarLeitorBancoBrasilAPI(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_BancoBrasil_API>(ABoleto);
}

}  // namespace vero::boleto::ws
