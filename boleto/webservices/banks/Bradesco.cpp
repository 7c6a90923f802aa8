/*
 * Builds Bradesco's requests to register, write off, alter and query boletos, and reads the
 * answers. With a client certificate the token comes from a client-credentials grant; without one
 * it comes from a JWT bearer assertion, and the request itself is signed too. GerarDados drives a
 * request: it sets the path, derives a TContexto from the title, fills the JSON from member tables
 * and group functions, and calls GerarHeader last because the signature covers the finished body.
 * Autenticar leaves in TimeStamp the instant that signature uses. The reader picks a member table
 * by operation and mode and writes through TLeitura into the return object.
 */
#include "boleto/webservices/banks/Bradesco.h"

#include <cmath>
#include <cstdlib>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/RelogioWS.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "boleto/webservices/VozuJWTAuth.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

namespace {

using vero::rtl::Currency;
using vero::rtl::TDateTime;
using TOc = TVozuTipoOcorrencia;
namespace fu = vero::foundation;

// What the member rows read: the title, the mode and what is derived once.
struct TContexto {
  // Both pointers are borrowed, so a context must not outlive the request it is built for;
  // GerarDados makes a new one on each call.
  TVozuTitulo* T;
  TVidoZizave* B;
  bool Certificado;
  bool Pix;
  // Raiz, Filial and Controle are the assignor's tax number cut in three. Negociacao18 and
  // Negociacao11 are the same branch and account padded to two widths, because the registration
  // and the query messages want different lengths.
  std::string DigitosNN, Referencia, Raiz, Filial, Controle, Produto, Negociacao18, Negociacao11;
  int32_t Especie;
};

// Compared exactly, so a lower-case abbreviation does not match. There is no text for 30; a title
// that needs it has to carry the number itself.
constexpr std::pair<const char*, int32_t> kEspecies[] = {
    {"CH", 1},   {"DM", 2},   {"DMI", 3},  {"DS", 4},  {"DSI", 5},  {"DR", 6},   {"LC", 7},  {"NCC", 8},
    {"NCE", 9},  {"NCI", 10}, {"NCR", 11}, {"NP", 12}, {"NPR", 13}, {"TM", 14},  {"TS", 15}, {"NS", 16},
    {"RC", 17},  {"FAT", 18}, {"ND", 19},  {"AP", 20}, {"ME", 21},  {"PC", 22},  {"DD", 23}, {"CCB", 24},
    {"FI", 25},  {"RD", 26},  {"DRI", 27}, {"EC", 28}, {"ECI", 29}, {"CC", 31},  {"BDP", 32}, {"OUT", 99},
};

int32_t CodigoEspecie(const std::string& especie) {
  for (const auto& [texto, codigo] : kEspecies)
    if (especie == texto) return codigo;
  // A kind that is already numeric passes through, so "30" gives 30. An unknown text gives 0 and
  // is sent as such, without an exception.
  return vero::rtl::StrToIntDef(especie, 0);
}

// Pads between branch and account, not in front. Branch "1234" and account "0056789" use 4 + 5
// characters once the account's zeros are gone, so width 18 puts nine zeros between them and width
// 11 puts two: "12340056789". Parts longer than the width together are joined without padding and
// are not cut.
std::string Negociacao(const TVozuCedente* c, size_t largura) {
  const std::string agencia = c->Agencia();
  const std::string conta = fu::RemoveZerosEsquerda(c->Conta());
  const size_t usado = agencia.size() + conta.size();
  return agencia + std::string(usado < largura ? largura - usado : 0, '0') + conta;
}

// Derives once what several rows share, so that a table row only picks a field. The brace list
// follows the field order of TContexto; a new field needs its place there too.
TContexto Contexto(TVozuTitulo* t, TVidoZizave* b, bool certificado) {
  TContexto c{t, b, certificado, b->Cedente()->CedenteWS()->IndicadorPix, {}, {}, {}, {}, {}, {}, {}, {}, 0};
  c.DigitosNN = fu::OnlyNumber(t->GetNossoNumero());
  // The reference is the first that is filled of document number, own number and nosso número
  // digits, so it is empty only when all three are.
  c.Referencia = !t->NumeroDocumento.empty() ? t->NumeroDocumento : !t->SeuNumero.empty() ? t->SeuNumero : c.DigitosNN;
  const std::string d = fu::OnlyCPFCNPJAlphaNum(b->Cedente()->CNPJCPF());
  // Gives an empty text when the number is too short, where substr alone would throw for a start
  // beyond the end.
  auto parte = [&d](size_t de, size_t n) { return de < d.size() ? d.substr(de, n) : std::string(); };
  if (b->Cedente()->TipoInscricao() == TVozuPessoaCedente::pJuridica) {
    c.Raiz = parte(0, 8);
    c.Filial = parte(8, 4);
    c.Controle = parte(12, 2);
  } else {
    // A person's number has no branch part: eleven digits split into 9 and 2, with "0" sent as the
    // branch. A company's fourteen characters split into 8, 4 and 2 above.
    c.Raiz = parte(0, 9);
    c.Filial = "0";
    c.Controle = parte(9, 2);
  }
  // Without leading zeros, so carteira "09" becomes "9". The plain registration does not use this;
  // it sends the carteira as the title has it.
  c.Produto = fu::RemoveZerosEsquerda(t->Carteira());
  c.Negociacao18 = Negociacao(b->Cedente(), 18);
  c.Negociacao11 = Negociacao(b->Cedente(), 11);
  c.Especie = CodigoEspecie(t->EspecieDoc);
  return c;
}

std::string DataBr(TDateTime d) { return vero::rtl::FormatDateTime("dd.mm.yyyy", d); }
// Rounds instead of truncating, since a product of doubles can fall just short: 19.99 * 100 is
// 1998.9999999999998, which a plain cast would turn into 1998 instead of 1999.
int64_t Centavos(double v) { return static_cast<int64_t>(std::llround(v * 100)); }
int64_t Centavos(Currency v) { return Centavos(v.ToDouble()); }
// Truncating first drops the time of day, so the result counts calendar dates and not 24-hour
// spans. The sign is lost: a date three days before the due date and one three days after it both
// give 3.
int32_t Dias(TDateTime a, TDateTime b) {
  return static_cast<int32_t>(std::llabs(static_cast<long long>(std::trunc(a)) - static_cast<long long>(std::trunc(b))));
}
std::string Corte(const std::string& s, size_t n) { return s.substr(0, n); }
// Accents go first and the cut comes second, so the limit applies to the text that is really sent.
std::string SemAcento(const std::string& s, size_t n) { return Corte(fu::TiraAcentos(s), n); }
// The bounds check matters for short input: substr throws when the start lies beyond the end, and
// a postcode of fewer than five digits would do that.
std::string Desde(const std::string& s, size_t de, size_t n) { return de < s.size() ? s.substr(de, n) : std::string(); }
std::string PessoaTexto(TVozuPessoa p) { return p == TVozuPessoa::pJuridica ? "2" : "1"; }

TVozuSacado* Sac(const TContexto& c) { return c.T->Sacado(); }
TVozuSacadoAvalista* Aval(const TContexto& c) { return c.T->Sacado()->SacadoAvalista(); }

// Sets an empty interest code from the interest kind (the title's setter
// checks it against the bank), then reads it.
int32_t CodigoMora(TVozuTitulo* t) {
  if (t->CodigoMora().empty()) {
    const TVozuCodigoJuros j = t->CodigoMoraJuros;
    // Kinds other than a daily amount or a monthly rate become "3", which GrupoJuros writes as no
    // interest. The code is stored in the title, so from then on it wins over the kind, even if
    // the kind is changed later.
    t->SetCodigoMora(j == TVozuCodigoJuros::cjValorDia ? "1" : j == TVozuCodigoJuros::cjTaxaMensal ? "2" : "3");
  }
  return vero::rtl::StrToIntDef(t->CodigoMora(), 0);
}

// The groups whose member names depend on the hybrid choice: rate, amount,
// days (or limit date) in this order.
struct TNomesGrupo {
  const char* Taxa;
  const char* Valor;
  const char* Dias;
};

// Writes rate, amount and days as one group with at most one of rate and amount filled. Code 1
// sends the amount times 100, so 0.35 a day goes out as 35; code 2 sends the rate times 100, so
// 1.5 goes out as 150. Codes 0 and 3 write three zeros, and a code outside 0 to 3 writes none of
// the members.
void GrupoJuros(TVozuJSONObject& o, const TContexto& c) {
  const TNomesGrupo n = c.Pix ? TNomesGrupo{"ptxJuroVcto", "vdiaJuroMora", "qdiaInicJuro"}
                              : TNomesGrupo{"percentualJuros", "vlJurosc", "qtdeDiasJuros"};
  const int32_t codigo = CodigoMora(c.T);
  // Without an interest value the date may be unset, and its distance from the due date would be a
  // meaningless large number, so the days are then 0.
  const int32_t dias = c.T->ValorMoraJuros > 0 ? Dias(c.T->Vencimento(), c.T->DataMoraJuros) : 0;
  if (codigo == 0 || codigo == 3) {
    AdicionarValorJSON(o, n.Taxa, int32_t{0});
    AdicionarValorJSON(o, n.Valor, int32_t{0});
    AdicionarValorJSON(o, n.Dias, int32_t{0});
  } else if (codigo == 1) {
    AdicionarValorJSON(o, n.Taxa, int32_t{0});
    AdicionarValorJSON(o, n.Valor, c.T->ValorMoraJuros * 100);
    AdicionarValorJSON(o, n.Dias, dias);
  } else if (codigo == 2) {
    AdicionarValorJSON(o, n.Taxa, c.T->ValorMoraJuros * 100);
    AdicionarValorJSON(o, n.Valor, int32_t{0});
    AdicionarValorJSON(o, n.Dias, dias);
  }
}

// PercentualMulta holds either a percentage or a fixed amount, and MultaValorFixo tells which. A
// fixed 2.50 is sent as the amount 250, while a percentage of 2 is sent as 2, unscaled. With
// nothing above zero all three members are still written, as zeros.
void GrupoMulta(TVozuJSONObject& o, const TContexto& c) {
  const TNomesGrupo n = c.Pix ? TNomesGrupo{"pmultaAplicVcto", "vmultaAtrsoPgto", "qdiaInicMulta"}
                              : TNomesGrupo{"percentualMulta", "vlMulta", "qtdeDiasMulta"};
  const TVozuTitulo* t = c.T;
  // A title without its own penalty date takes the interest date as the start.
  const TDateTime inicio = t->DataMulta > 0 ? t->DataMulta : t->DataMoraJuros;
  if (t->PercentualMulta > 0 && t->MultaValorFixo) {
    AdicionarValorJSON(o, n.Taxa, int32_t{0});
    AdicionarValorJSON(o, n.Valor, t->PercentualMulta * 100);
    AdicionarValorJSON(o, n.Dias, Dias(t->Vencimento(), inicio));
  } else if (t->PercentualMulta > 0) {
    AdicionarValorJSON(o, n.Taxa, t->PercentualMulta);
    AdicionarValorJSON(o, n.Valor, int32_t{0});
    AdicionarValorJSON(o, n.Dias, Dias(t->Vencimento(), inicio));
  } else {
    AdicionarValorJSON(o, n.Taxa, int32_t{0});
    AdicionarValorJSON(o, n.Valor, int32_t{0});
    AdicionarValorJSON(o, n.Dias, int32_t{0});
  }
}

// Writes all three discount slots on every call, with zeros and an empty date for an unused one.
// The member names are built from the slot number: slot 2 gives "vdescBonifPgto02" in the hybrid
// form and "vlDesconto2" in the plain one.
void GruposDesconto(TVozuJSONObject& o, const TContexto& c) {
  const TVozuTipoDesconto tipos[] = {c.T->TipoDesconto, c.T->TipoDesconto2, c.T->TipoDesconto3};
  const Currency valores[] = {c.T->ValorDesconto, c.T->ValorDesconto2, c.T->ValorDesconto3};
  for (int i = 0; i < 3; ++i) {
    const std::string g = std::to_string(i + 1);
    const std::string taxa = (c.Pix ? "pdescBonifPgto0" : "percentualDesconto") + g;
    const std::string valor = (c.Pix ? "vdescBonifPgto0" : "vlDesconto") + g;
    const std::string data = (c.Pix ? "dlimDescBonif" : "dataLimiteDesconto") + g;
    // The branches depend on the declaration order of TVozuTipoDesconto: 0 means no discount, 1 an
    // amount, and the remaining values a rate. Reordering that enumeration would change what is
    // sent without a compile error.
    const int tipo = static_cast<int>(tipos[i]);
    if (tipo == 0 || valores[i].ToDouble() <= 0) {
      AdicionarValorJSON(o, taxa.c_str(), int32_t{0});
      AdicionarValorJSON(o, valor.c_str(), int32_t{0});
      AdicionarValorJSON(o, data.c_str(), std::string());
    } else if (tipo == 1) {
      AdicionarValorJSON(o, taxa.c_str(), int32_t{0});
      AdicionarValorJSON(o, valor.c_str(), valores[i].ToDouble());
      AdicionarValorJSON(o, data.c_str(), DataBr(c.T->Vencimento()));
    } else {
      AdicionarValorJSON(o, taxa.c_str(), valores[i].ToDouble());
      AdicionarValorJSON(o, valor.c_str(), int32_t{0});
      AdicionarValorJSON(o, data.c_str(), DataBr(c.T->Vencimento()));
    }
  }
}

// Sends code 3 with business days or code 4 with calendar days, counted from the due date to the
// negativação date, and two zeros when no such date is set.
void GrupoNegativacao(TVozuJSONObject& o, const TContexto& c) {
  int32_t codigo = 0, dias = 0;
  if (c.T->DataNegativacao() > 0) {
    if (c.T->TipoDiasNegativacao() == TVozuTipoDiasIntrucao::diUteis) {
      codigo = 3;
      dias = fu::ContarDiasUteis(c.T->Vencimento(), c.T->DataNegativacao());
    } else {
      codigo = 4;
      dias = Dias(c.T->Vencimento(), c.T->DataNegativacao());
    }
    // Applies to whichever count was chosen above. Seven calendar days with only four business
    // days in them pass as code 4 but are refused as code 3.
    if (dias < 5) throw vero::rtl::Exception("Erro quantidade de dias para negativação. (mínimo de 5 dias).");
  }
  AdicionarValorJSON(o, "codNegativacao", codigo);
  AdicionarValorJSON(o, "diasNegativacao", dias);
}

// Type 2 stands for business days and 1 for calendar days; without a protest date both members are
// zero. The exception covers a distance of 1 to 4 days, so 5 is the first positive one accepted.
void GrupoProtesto(TVozuJSONObject& o, const TContexto& c) {
  int32_t tipo = 0, dias = 0;
  if (c.T->DataProtesto() > 0) {
    tipo = c.T->TipoDiasProtesto() == TVozuTipoDiasIntrucao::diUteis ? 2 : 1;
    dias = Dias(c.T->Vencimento(), c.T->DataProtesto());
    if (dias >= 1 && dias <= 4) throw vero::rtl::Exception("Erro quantidade de dias para protesto. (mínimo de 5 dias).");
  }
  AdicionarValorJSON(o, "ctpoProteTitlo", tipo);
  AdicionarValorJSON(o, "ctpoPrzProte", dias);
}

// Puts protest and negativação into one pair of members, chosen by the title's CodigoNegativacao:
// "01" protest in calendar days, "02" protest in business days, "03" negativação in calendar days.
// GerarDados uses it for the plain registration in certificate mode.
void GrupoProtestoAutomatico(TVozuJSONObject& o, const TContexto& c) {
  using N = TVozuCodigoNegativacao;
  const TVozuTitulo* t = c.T;
  std::string tipo = "00", prazo = "00";
  switch (t->CodigoNegativacao) {
    case N::cnProtestarCorrido:
    case N::cnProtestarUteis:
      // A date of 0 means unset. Without this check the day count would run from the due date back
      // to the epoch and be sent as a term.
      if (t->DataProtesto() == 0) throw vero::rtl::Exception("Data de protesto não foi informada");
      tipo = t->CodigoNegativacao == N::cnProtestarCorrido ? "01" : "02";
      prazo = std::to_string(t->CodigoNegativacao == N::cnProtestarCorrido
                                 ? Dias(t->Vencimento(), t->DataProtesto())
                                 : fu::ContarDiasUteis(t->Vencimento(), t->DataProtesto()));
      break;
    case N::cnNegativar:
      if (t->DataNegativacao() == 0) throw vero::rtl::Exception("Data de negativação não foi informada");
      tipo = "03";
      prazo = std::to_string(Dias(t->Vencimento(), t->DataNegativacao()));
      break;
    case N::cnNegativarUteis: throw vero::rtl::Exception("Negativar não permite dias uteis");
    default: break;
  }
  // Both members are left out when no action applies, unlike GrupoNegativacao and GrupoProtesto,
  // which write zeros.
  if (tipo == "00") return;
  AdicionarValorJSON(o, "tpProtestoAutomaticoNegativacao", tipo);
  AdicionarValorJSON(o, "prazoProtestoAutomaticoNegativacao", prazo);
}

using M = TMembroJSON<TContexto>;
// Opens a lambda up to its return type, so each row supplies just the body in braces. The explicit
// TValorJSON return type lets rows yield text, numbers or objects from one table type.
#define V [](const TContexto& c) -> TValorJSON
// For members that do not depend on the title. The argument needs its exact type, such as
// int32_t{0} or std::string, because that decides whether a JSON number or a text is sent. Both
// macros have one-letter names and are undefined right after the tables.
#define K(valor) [](const TContexto&) -> TValorJSON { return valor; }

// Start of the plain registration. GerarDados writes the interest, penalty and discount groups
// after it and closes the body with kPlanoPagador.
const M kPlanoInicio[] = {
    {"nuCPFCNPJ", V { return c.Raiz; }},
    {"filialCPFCNPJ", V { return c.Filial; }},
    {"ctrlCPFCNPJ", V { return c.Controle; }},
    {"idProduto", V { return c.T->Carteira(); }},
    {"nuNegociacao", V { return c.Negociacao18; }},
    {"nuTitulo", V { return c.DigitosNN; }},
    {"nuCliente", V { return c.Referencia; }},
    {"dtEmissaoTitulo", V { return DataBr(c.T->DataDocumento); }},
    {"dtVencimentoTitulo", V { return DataBr(c.T->Vencimento()); }},
    {"tpVencimento", K(int32_t{0})},
    {"vlNominalTitulo", V { return Centavos(c.T->ValorDocumento()); }},
    {"cdEspecieTitulo", V { return c.Especie; }},
    {"controleParticipante", V { return c.Referencia; }},
};

// The street line is joined with the house number before the cut at 40, so a long street can push
// the number out; nuLogradouroPagador carries the payer's number by itself. The payer's postcode
// is split after five digits: "01310-100" gives "01310" and "100".
const M kPlanoPagador[] = {
    {"vlAbatimento", V { return Centavos(c.T->ValorAbatimento); }},
    {"vlIOF", V { return Centavos(c.T->ValorIOF); }},
    {"nomePagador", V { return SemAcento(Sac(c)->NomeSacado, 70); }},
    {"logradouroPagador", V { return Corte(fu::TiraAcentos(Sac(c)->Logradouro) + " " + Sac(c)->Numero, 40); }},
    {"nuLogradouroPagador", V { return Sac(c)->Numero; }},
    {"cepPagador", V { return Corte(fu::OnlyNumber(Sac(c)->CEP), 5); }},
    {"complementoCepPagador", V { return Desde(fu::OnlyNumber(Sac(c)->CEP), 5, 8); }},
    {"bairroPagador", V { return SemAcento(Sac(c)->Bairro, 40); }},
    {"municipioPagador", V { return SemAcento(Sac(c)->Cidade, 30); }},
    {"ufPagador", V { return SemAcento(Sac(c)->UF, 2); }},
    {"cdIndCpfcnpjPagador", V { return PessoaTexto(Sac(c)->Pessoa); }},
    {"nuCpfcnpjPagador", V { return fu::OnlyCPFCNPJAlphaNum(Sac(c)->CNPJCPF); }},
    {"nomeSacadorAvalista", V { return SemAcento(Aval(c)->NomeAvalista, 40); }},
    {"logradouroSacadorAvalista", V { return Corte(fu::TiraAcentos(Aval(c)->Logradouro) + " " + Aval(c)->Numero, 40); }},
    {"cepSacadorAvalista", V { return Corte(Aval(c)->CEP, 5); }},
    {"complementoCepSacadorAvalista", V { return Desde(Aval(c)->CEP, 5, 8); }},
    {"bairroSacadorAvalista", V { return SemAcento(Aval(c)->Bairro, 40); }},
    {"municipioSacadorAvalista", V { return SemAcento(Aval(c)->Cidade, 40); }},
    {"ufSacadorAvalista", V { return SemAcento(Aval(c)->UF, 2); }},
    {"cdIndCpfcnpjSacadorAvalista", V { return PessoaTexto(Aval(c)->Pessoa); }},
    {"nuCpfcnpjSacadorAvalista", V { return Corte(fu::OnlyCPFCNPJAlphaNum(Aval(c)->CNPJCPF), 14); }},
    {"endEletronicoSacadorAvalista", V { return Corte(Aval(c)->Email, 70); }},
};

// Start of the hybrid registration, boleto plus QR code, up to the groups that GerarDados writes
// next. Where a member's JSON type changes with the mode, as in cformaEmisPplta, both branches are
// wrapped in TValorJSON because a conditional expression needs one common type.
const M kHibridoInicio[] = {
    {"registrarTitulo", K(int32_t{1})},
    {"codUsuario", K(std::string("IYBWWNXRE"))},
    {"nroCpfCnpjBenef", V { return c.Raiz; }},
    {"filCpfCnpjBenef", V { return c.Filial; }},
    {"digCpfCnpjBenef", V { return c.Controle; }},
    {"qtdDecurPrz", V { return Dias(c.T->Vencimento(), c.T->DataLimitePagto); }},
    {"tipoAcesso", K(int32_t{2})},
    {"cpssoaJuridContr", K(int32_t{0})},
    {"ctpoContrNegoc", K(int32_t{0})},
    {"nseqContrNegoc", K(int32_t{0})},
    {"cidtfdProdCobr", V { return c.Produto; }},
    {"cnegocCobr", V { return c.Negociacao18; }},
    {"codigoBanco", K(int32_t{237})},
    {"filler", K(std::string())},
    {"eNseqContrNegoc", K(int32_t{0})},
    {"tipoRegistro", K(int32_t{1})},
    {"cprodtServcOper", K(int32_t{0})},
    {"ctitloCobrCdent", V { return c.DigitosNN; }},
    {"ctitloCliCdent", V { return c.Referencia; }},
    {"demisTitloCobr", V { return DataBr(c.T->DataDocumento); }},
    {"dvctoTitloCobr", V { return DataBr(c.T->Vencimento()); }},
    {"cidtfdTpoVcto", K(int32_t{0})},
    {"cindcdEconmMoeda", K(std::string("00006"))},
    {"vnmnalTitloCobr", V { return Centavos(c.T->ValorDocumento()); }},
    {"qmoedaNegocTitlo", K(int32_t{0})},
    {"cespceTitloCobr", V { return c.Especie; }},
    {"cindcdAceitSacdo", K(std::string("N"))},
    {"ctpoProteTitlo", K(int32_t{0})},
    {"ctpoPrzProte", K(int32_t{0})},
    {"ctpoProteDecurs", K(int32_t{0})},
    {"ctpoPrzDecurs", K(int32_t{0})},
    {"cctrlPartcTitlo", K(int32_t{0})},
    {"cformaEmisPplta", V { return c.Certificado ? TValorJSON(std::string("02")) : TValorJSON(int32_t{2}); }},
    {"cindcdPgtoParcial", K(std::string("N"))},
    {"qtdePgtoParcial", K(int32_t{0})},
    {"filler1", K(std::string())},
};

// Empty texts of the guarantor written as "0" in certificate mode.
std::string ZeroSeVazio(const TContexto& c, const std::string& s) { return c.Certificado && s.empty() ? "0" : s; }

// Closes the hybrid registration after the groups. Several fillers and guarantor members differ by
// mode between an empty text and a zero, so keep the mode tests when changing a row. The third
// element of the idLoc row is a condition: that member belongs to certificate mode.
const M kHibridoFim[] = {
    {"ctpoPrzCobr", K(std::string("00"))},
    {"pdescBonifPgto", V { return c.Certificado ? TValorJSON(std::string()) : TValorJSON(int32_t{0}); }},
    {"vdescBonifPgto", V { return c.Certificado ? TValorJSON(std::string()) : TValorJSON(int32_t{0}); }},
    {"dlimBonifPgto", K(std::string())},
    {"vabtmtTitloCobr", K(int32_t{0})},
    {"viofPgtoTitlo", K(int32_t{0})},
    {"filler2", K(std::string())},
    {"isacdoTitloCobr", V { return SemAcento(Sac(c)->NomeSacado, 70); }},
    {"elogdrSacdoTitlo", V { return SemAcento(Sac(c)->Logradouro, 40); }},
    {"enroLogdrSacdo", V { return Sac(c)->Numero; }},
    {"ecomplLogdrSacdo", V { return SemAcento(Sac(c)->Complemento, 15); }},
    {"ccepSacdoTitlo", V { return Corte(fu::OnlyNumber(Sac(c)->CEP), 5); }},
    {"ccomplCepSacdo", V { return Desde(fu::OnlyNumber(Sac(c)->CEP), 5, 8); }},
    {"ebairoLogdrSacdo", V { return SemAcento(Sac(c)->Bairro, 40); }},
    {"imunSacdoTitlo", V { return SemAcento(Sac(c)->Cidade, 30); }},
    {"csglUfSacdo", V { return SemAcento(Sac(c)->UF, 2); }},
    {"indCpfCnpjSacdo", V { return PessoaTexto(Sac(c)->Pessoa); }},
    {"nroCpfCnpjSacdo", V { return fu::OnlyCPFCNPJAlphaNum(Sac(c)->CNPJCPF); }},
    {"renderEletrSacdo", V { return Corte(Sac(c)->Email, 70); }},
    {"cdddFoneSacdo", V { return Corte(fu::OnlyNumber(Sac(c)->Fone), 3); }},
    {"cfoneSacdoTitlo", V { return Corte(fu::OnlyNumber(Sac(c)->Fone), 11); }},
    {"bancoDeb", K(int32_t{0})},
    {"agenciaDeb", K(int32_t{0})},
    {"agenciaDebDv", K(int32_t{0})},
    {"contaDeb", K(int32_t{0})},
    {"bancoCentProt", K(int32_t{0})},
    {"agenciaDvCentPr", K(int32_t{0})},
    {"isacdrAvalsTitlo", V { return SemAcento(Aval(c)->NomeAvalista, 40); }},
    {"nroCpfCnpjSacdr", V { return ZeroSeVazio(c, Corte(fu::OnlyCPFCNPJAlphaNum(Aval(c)->CNPJCPF), 14)); }},
    {"ccepSacdrTitlo", V { return ZeroSeVazio(c, Corte(Aval(c)->CEP, 5)); }},
    {"ccomplCepSacdr", V { return ZeroSeVazio(c, Desde(Aval(c)->CEP, 5, 8)); }},
    {"elogdrSacdrAvals", V { return SemAcento(Aval(c)->Logradouro, 10); }},
    {"enroLogdrSacdr", V { return ZeroSeVazio(c, Aval(c)->Numero); }},
    {"ecomplLogdrSacdr", V { return SemAcento(Aval(c)->Complemento, 15); }},
    {"ebairoLogdrSacdr", V { return SemAcento(Aval(c)->Bairro, 40); }},
    {"imunSacdrAvals", V { return SemAcento(Aval(c)->Cidade, 40); }},
    {"csglUfSacdr", V { return SemAcento(Aval(c)->UF, 2); }},
    {"indCpfCnpjSacdr", V {
       const TVozuPessoa p = Aval(c)->Pessoa;
       return std::string(p == TVozuPessoa::pFisica ? "1" : p == TVozuPessoa::pJuridica ? "2" : "0");
     }},
    {"renderEletrSacdr", V { return Corte(Aval(c)->Email, 70); }},
    {"cdddFoneSacdr", V { return ZeroSeVazio(c, Corte(fu::OnlyNumber(Aval(c)->Fone), 3)); }},
    {"cfoneSacdrTitlo", V { return ZeroSeVazio(c, Corte(fu::OnlyNumber(Aval(c)->Fone), 11)); }},
    {"filler3", V { return c.Certificado ? TValorJSON(int32_t{0}) : TValorJSON(std::string()); }},
    {"fase", K(int32_t{1})},
    {"cindcdCobrMisto", K(std::string("S"))},
    {"ialiasAdsaoCta", K(std::string())},
    {"iconcPgtoSpi", K(std::string())},
    {"caliasAdsaoCta", K(std::string())},
    {"ilinkGeracQrcd", K(std::string())},
    {"wqrcdPdraoMercd", K(std::string())},
    {"validadeAposVencimento", K(std::string())},
    {"filler4", K(std::string())},
    {"idLoc", K(std::string()), [](const TContexto& c) { return c.Certificado; }},
};

const M kCpfCnpj[] = {
    {"cpfCnpj", V { return c.Raiz; }},
    {"filial", V { return c.Filial; }},
    {"controle", V { return c.Controle; }},
};

// Shared opening of the write-off, the plain detail query and the list query. The tax number goes
// in as a nested object, built from kCpfCnpj with the same context.
const M kIdentificacao[] = {
    {"cpfCnpj", V { return ObjetoJSON<TContexto>(c, {kCpfCnpj}); }},
    {"produto", V { return c.Produto; }},
    {"negociacao", V { return c.Negociacao11; }},
};

const M kBaixa[] = {
    {"nossoNumero", V { return c.DigitosNN; }},
    {"sequencia", K(std::string("0"))},
    {"codigoBaixa", K(std::string("57"))},
};

const M kDetalhePlano[] = {
    {"nossoNumero", V { return c.DigitosNN; }},
    {"sequencia", K(std::string("0"))},
    {"status", K(int32_t{0})},
};

// The hybrid detail query has the same identity parts as kIdentificacao, but flat and under other
// names, so the two tables cannot be combined.
const M kDetalheHibrido[] = {
    {"contaProduto", V { return c.Negociacao11; }},
    {"controleCpfCnpjUsuario", V { return c.Controle; }},
    {"cpfCnpjUsuario", V { return c.Raiz; }},
    {"filialCnpjUsuario", V { return c.Filial; }},
    {"idProduto", V { return c.Produto; }},
    {"nomePersonalizado", K(std::string())},
    {"nossoNumero", V { return c.DigitosNN; }},
    {"seqTitulo", K(std::string("0"))},
    {"status", K(int32_t{0})},
};

std::string DataCompacta(TDateTime d) { return vero::rtl::FormatDateTime("ddmmyyyy", d); }

// Filters by payment date; the movement dates, the values and the origin are sent as zeros. The
// dates come from the configured query filter and not from the title, in compact form: 1 May 2024
// becomes "01052024".
const M kLista[] = {
    {"dataMovimentoDe", K(int32_t{0})},
    {"dataMovimentoAte", K(int32_t{0})},
    {"dataPagamentoDe", V { return DataCompacta(c.B->Configuracoes()->WebService()->FiltroConsulta()->DataMovimento()->DataInicio); }},
    {"dataPagamentoAte", V { return DataCompacta(c.B->Configuracoes()->WebService()->FiltroConsulta()->DataMovimento()->DataFinal); }},
    {"origemPagamento", K(int32_t{0})},
    {"valorTituloDe", K(int32_t{0})},
    {"valorTituloAte", K(int32_t{0})},
    {"paginaAnterior", K(int32_t{0})},
};

// Digits of the number as the bank class formats it, while DigitosNN takes them from the title's
// own GetNossoNumero. The alteration messages use this one.
std::string NNFormatado(const TContexto& c) { return fu::OnlyNumber(c.B->Banco()->FormataNossoNumero(c.T)); }

const M kAlteracaoInicio[] = {
    {"numeroContrato", V { return c.B->Cedente()->CodigoCedente; }},
    {"modalidade", V { return c.B->Cedente()->Modalidade; }},
    {"nossoNumero", V { return NNFormatado(c); }},
};

// Falls back from own number to document number to the formatted nosso número. TContexto's
// Referencia tries the document number first, so the two can differ for the same title.
const M kSeuNumero[] = {
    {"seuNumero", V {
       if (!c.T->SeuNumero.empty()) return c.T->SeuNumero;
       if (!c.T->NumeroDocumento.empty()) return c.T->NumeroDocumento;
       return NNFormatado(c);
     }},
};
// Row condition: a due date of 0 means unset, and the member is then not written.
bool ComVencimento(const TContexto& c) { return c.T->Vencimento() > 0; }
const M kNovoVencimento[] = {{"dataVencimento", V { return DataBr(c.T->Vencimento()); }, ComVencimento}};
const M kNovoAbatimento[] = {{"valorAbatimento", V { return c.T->ValorAbatimento.ToDouble(); }, ComVencimento}};
const M kNovaEspecie[] = {{"especieDocumento", V { return c.Especie; }, ComVencimento}};
#undef K
#undef V

// Says who fills the body after kAlteracaoInicio: a member table, one of the three group
// functions, or nobody when the identification alone is enough.
enum class TGrupoAlteracao : uint8_t { nenhum, membros, descontos, juros, multa };

// The members and method of an alteration by the title's occurrence kind.
struct TAlteracao {
  TOc Ocorrencia;
  TMetodoHTTP Metodo;
  TGrupoAlteracao Grupo;
  // Read only when Grupo is membros. A span does not own its rows, so it has to point at tables
  // with static storage, as the ones above.
  std::span<const M> Membros;
};

// Keep one row per occurrence kind: GerarDados walks the whole table without stopping at a match,
// so a second row of the same kind would add its members to the same body.
const TAlteracao kAlteracoes[] = {
    {TOc::toRemessaBaixar, TMetodoHTTP::htPATCH, TGrupoAlteracao::membros, kSeuNumero},
    {TOc::toRemessaConcederDesconto, TMetodoHTTP::htPATCH, TGrupoAlteracao::descontos, {}},
    {TOc::toRemessaAlterarVencimento, TMetodoHTTP::htPATCH, TGrupoAlteracao::membros, kNovoVencimento},
    {TOc::toRemessaProtestar, TMetodoHTTP::htPOST, TGrupoAlteracao::nenhum, {}},
    {TOc::toRemessaSustarProtesto, TMetodoHTTP::htDELETE, TGrupoAlteracao::nenhum, {}},
    {TOc::toRemessaCobrarJurosMora, TMetodoHTTP::htPOST, TGrupoAlteracao::juros, {}},
    {TOc::toRemessaAlterarMulta, TMetodoHTTP::htPOST, TGrupoAlteracao::multa, {}},
    {TOc::toRemessaAlterarDesconto, TMetodoHTTP::htPOST, TGrupoAlteracao::descontos, {}},
    {TOc::toRemessaAlterarValorAbatimento, TMetodoHTTP::htPOST, TGrupoAlteracao::membros, kNovoAbatimento},
    {TOc::toRemessaAlterarEspecieTitulo, TMetodoHTTP::htPOST, TGrupoAlteracao::membros, kNovaEspecie},
};

// Paths: certificate mode with the hybrid choice, without it, signature mode.
struct TCaminhos {
  const char* CertificadoPix;
  const char* Certificado;
  const char* Assinatura;
};

constexpr TCaminhos kInclui{"/boleto-hibrido/cobranca-registro/v1/gerarBoleto", "/boleto/cobranca-registro/v1/cobranca",
                            "/v1/boleto-hibrido/registrar-boleto"};
constexpr TCaminhos kBaixar{"/boleto/cobranca-baixa/v1/baixar", "/boleto/cobranca-baixa/v1/baixar",
                            "/v1/boleto/titulo-baixar"};
constexpr TCaminhos kAlterarVencimento{"/boleto/cobranca-altera/v1/alterar", "/boleto/cobranca-altera/v1/alterar",
                                       "/v1/boleto/alterar-titulo"};
// Listing has a path for certificate mode with the hybrid choice alone. The empty ones are not
// used, because GerarDados refuses the other combinations right after DefinirURL.
constexpr TCaminhos kListar{"/boleto-hibrido/cobranca-lista/v1/listar", "", ""};
constexpr TCaminhos kDetalhe{"/boleto-hibrido/cobranca-consulta-titulo/v1/consultar",
                             "/boleto/cobranca-consulta/v1/consultar", "/v1/boleto/titulo-consultar"};

// The existence check gives an exception that names the file. The text is rebuilt from the lines
// read, so compare it only with other results of this function, as GerarHeader does.
std::string TextoArquivo(const std::string& arquivo) {
  if (!vero::rtl::FileExists(arquivo))
    throw vero::rtl::Exception("Arquivo não encontrado: " + arquivo);
  vero::rtl::TStringList linhas;
  linhas.LoadFromFile(arquivo);
  return linhas.Text();
}

// Removes every occurrence of AHost, letters compared without case.
std::string SemHost(std::string url, const std::string& host) {
  // An empty host would be found at position 0 each time and erase nothing, so the loop below
  // would not end.
  if (host.empty()) return url;
  const std::string h = vero::rtl::LowerCase(host);
  // The search runs on a lowered copy while the erase works on the original, so the rest of the
  // path keeps its case. The copy is made again after each erase because the positions have moved.
  for (size_t p = vero::rtl::LowerCase(url).find(h); p != std::string::npos; p = vero::rtl::LowerCase(url).find(h))
    url.erase(p, host.size());
  return url;
}

}  // namespace

// Loads separate hosts for service and token per environment. SandBox serves test requests with a
// certificate, Homologacao those with a signature. The OAuth settings here are only a starting
// point: Autenticar sets TipoAutenticacao again for the mode in use.
TBoletoW_Bradesco::TBoletoW_Bradesco(TBoletoWS* ABoletoWS) : TBoletoWSREST(ABoletoWS) {
  HostProducao = LerServicoWS("Bradesco", "Producao");
  HostSandBox = LerServicoWS("Bradesco", "SandBox");
  HostHomologacao = LerServicoWS("Bradesco", "Homologacao");
  HostTokenProducao = LerServicoWS("Bradesco", "TokenProducao");
  HostTokenSandBox = LerServicoWS("Bradesco", "TokenSandBox");
  HostTokenHomologacao = LerServicoWS("Bradesco", "TokenHomologacao");
  Accept = "*/*";
  if (OAuth() != nullptr) {
    OAuth()->ParamsNoCorpo = true;
    OAuth()->SetContentType("application/x-www-form-urlencoded");
    OAuth()->TipoAutenticacao = 2;
  }
}

namespace {
// Without a web service configuration the client counts as being in signature mode.
bool ModoCertificado(const TVozuWebService* ws) { return ws != nullptr && ws->UseCertificateHTTP(); }
}  // namespace

std::string TBoletoW_Bradesco::GerarRemessa() {
  // The certificates are set up before the base class starts, so that whatever it sends already
  // finds them; Enviar keeps the same order.
  DefinirCertificados();
  return TBoletoWSREST::GerarRemessa();
}

bool TBoletoW_Bradesco::Enviar() {
  DefinirCertificados();
  return TBoletoWSREST::Enviar();
}

void TBoletoW_Bradesco::Authorization() {
  std::string token;
  // In signature mode Autenticar throws when no token is granted, so HeaderAuthorization then
  // keeps its former value.
  Autenticar(token);
  HeaderAuthorization = "Authorization: Bearer " + token;
}

void TBoletoW_Bradesco::DefinirContentType() {
  // The token request is a form and the calls after it are JSON. The type follows from whether a
  // token exists, so this has to run again once one has been obtained.
  ContentType = OAuth()->Token.empty() ? "application/x-www-form-urlencoded" : "application/json";
}

// Chooses host and path from environment, mode, hybrid choice and operation. Signature mode has
// one path per operation, whatever the hybrid choice; only certificate mode tells the two apart.
void TBoletoW_Bradesco::DefinirURL() {
  const bool certificado = ModoCertificado(DFeSSL);
  const bool pix = Boleto->Cedente()->CedenteWS()->IndicadorPix;
  const TTipoAmbienteWS ambiente = DFeSSL != nullptr ? DFeSSL->Ambiente : TTipoAmbienteWS::tawsHomologacao;
  if (ambiente == TTipoAmbienteWS::tawsProducao) WebServiceURL().URLProducao = HostProducao;
  if (ambiente == TTipoAmbienteWS::tawsHomologacao)
    WebServiceURL().URLHomologacao = certificado ? HostSandBox : HostHomologacao;

  const TCaminhos* caminhos = nullptr;
  switch (DFeSSL != nullptr ? DFeSSL->Operacao : TOperacao::tpInclui) {
    case TOperacao::tpInclui: caminhos = &kInclui; break;
    case TOperacao::tpAltera:
      if (Titulos != nullptr && Titulos->OcorrenciaOriginal()->Tipo == TOc::toRemessaBaixar) {
        caminhos = &kBaixar;
      } else if (Titulos != nullptr && Titulos->OcorrenciaOriginal()->Tipo == TOc::toRemessaAlterarVencimento) {
        caminhos = &kAlterarVencimento;
      } else {
        // Only write-off and a new due date have an alteration path. Since GerarDados calls this
        // method first, other occurrence kinds stop here before a body is built.
        throw vero::rtl::Exception("Tipo de ocorrência não suportado para alteração.");
      }
      break;
    case TOperacao::tpBaixa:
    case TOperacao::tpCancelar: caminhos = &kBaixar; break;
    case TOperacao::tpConsulta: caminhos = &kListar; break;
    case TOperacao::tpConsultaDetalhe: caminhos = &kDetalhe; break;
    default: break;
  }
  std::string caminho;
  // An operation without an entry in the switch gets an empty path; GerarDados then refuses it.
  if (caminhos != nullptr)
    caminho = certificado ? (pix ? caminhos->CertificadoPix : caminhos->Certificado) : caminhos->Assinatura;
  WebServiceURL().SetPathURI(caminho);
}

// Certificate mode needs one extra header. Signature mode signs the request, so DadosMsg,
// MetodoHTTP and the URL must be final before the call; a change to the body afterwards would no
// longer match the signature.
void TBoletoW_Bradesco::GerarHeader() {
  // Starts from an empty list, so that a client used for several titles does not carry over the
  // former signature headers.
  LimparHeaderParams();
  DefinirContentType();
  if (ModoCertificado(DFeSSL)) {
    AdicionarHeaderParam("Accept-Encoding", "gzip, deflate, compress");
    return;
  }
  // The signed text contains the token, so one has to exist by now. Getting it changes the answer
  // of DefinirContentType, which is why that is called a second time.
  if (OAuth()->Token.empty()) {
    std::string token;
    Autenticar(token);
    DefinirContentType();
  }
  // Without a body no signature headers are added.
  if (DadosMsg.empty()) return;

  const std::string fuso = fu::GetUTCSistema();
  // TimeStamp is a UTC instant, turned back to local time and written together with its offset. At
  // 15:00 UTC and an offset of -03:00 the text shows 12:00, which is the same moment.
  const TDateTime local = fu::DataHoraUTCParaLocal(fuso, vero::rtl::UnixToDateTime(TimeStamp, true));
  const std::string instante = fu::DateTimeTodhUTC(local, fuso);
  const std::string nonce = std::to_string(TimeStamp * 1000);
  const bool producao = DFeSSL != nullptr && DFeSSL->Ambiente == TTipoAmbienteWS::tawsProducao;
  // Only the path is signed, so the host chosen in DefinirURL is taken off again. This has to be
  // the same host as there, or it would stay in the signed text.
  const std::string caminho = SemHost(WebServiceURL().GetURL(), producao ? HostProducao : HostHomologacao);
  // One item per line: method, path, an empty line, body, token, nonce, instant, algorithm. Order
  // and line breaks are part of what is signed. Nonce, instant and algorithm are repeated in the
  // headers below and must be the same values.
  TextoAssinado = MetodoHTTPToStr(MetodoHTTP) + "\n" + caminho + "\n" + "\n" + DadosMsg + "\n" + OAuth()->Token +
                  "\n" + nonce + "\n" + instante + "\n" + "SHA256";
  const std::string chave = TextoArquivo(DFeSSL->ArquivoKEY);
  // The key file is read on each call, but the signer is built again only when its text differs
  // from the last one, so a replaced key file takes effect without a new client.
  if (fAssinador == nullptr || chave != fTextoChave) {
    fAssinador = std::make_shared<const TVozuJWTAuth>(chave);
    fTextoChave = chave;
  }
  AdicionarHeaderParam("X-Brad-Signature", fAssinador->Signature(TextoAssinado));
  AdicionarHeaderParam("X-Brad-Nonce", nonce);
  AdicionarHeaderParam("X-Brad-Timestamp", instante);
  AdicionarHeaderParam("X-Brad-Algorithm", "SHA256");
  AdicionarHeaderParam("acess-token", Boleto->Cedente()->CedenteWS()->ClientID);
  AdicionarHeaderParam("cpf-cnpj", fu::OnlyCPFCNPJAlphaNum(Boleto->Cedente()->CNPJCPF()));
}

// Order matters: path first, then the refusal of unsupported operations, then the body, then the
// headers. MetodoHTTP starts as POST, and only an alteration changes it.
void TBoletoW_Bradesco::GerarDados() {
  DefinirURL();
  const TOperacao operacao = DFeSSL != nullptr ? DFeSSL->Operacao : TOperacao::tpInclui;
  const bool certificado = ModoCertificado(DFeSSL);
  const bool pix = Boleto->Cedente()->CedenteWS()->IndicadorPix;
  auto recusar = [&] {
    throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(operacao) +
                                 " nao Implementado para este Banco");
  };
  switch (operacao) {
    case TOperacao::tpInclui:
    case TOperacao::tpAltera:
    case TOperacao::tpBaixa:
    case TOperacao::tpConsultaDetalhe: break;
    case TOperacao::tpConsulta:
      if (!certificado || !pix)
        throw vero::rtl::Exception("TpConsulta implementada para Boletos com QrCode, credenciais do Portal Desenv.");
      break;
    default: recusar();
  }
  MetodoHTTP = TMetodoHTTP::htPOST;
  DadosMsg.clear();
  // Without a title the body stays empty, and in signature mode GerarHeader then adds no signature
  // headers.
  if (Titulos != nullptr) {
    const TContexto c = Contexto(Titulos, Boleto, certificado);
    std::unique_ptr<TVozuJSONObject> o;
    switch (operacao) {
      case TOperacao::tpInclui:
        if (pix) {
          o = ObjetoJSON<TContexto>(c, {kHibridoInicio});
          // Only certificate mode writes the negativação and protest groups in the hybrid
          // registration; in signature mode the zeros of kHibridoInicio stand for protest.
          if (certificado) {
            GrupoNegativacao(*o, c);
            GrupoProtesto(*o, c);
          }
          GrupoJuros(*o, c);
          GrupoMulta(*o, c);
          GruposDesconto(*o, c);
          EscreverMembros<TContexto>(*o, c, kHibridoFim);
        } else {
          o = ObjetoJSON<TContexto>(c, {kPlanoInicio});
          GrupoJuros(*o, c);
          GrupoMulta(*o, c);
          if (certificado) GrupoProtestoAutomatico(*o, c);
          GruposDesconto(*o, c);
          EscreverMembros<TContexto>(*o, c, kPlanoPagador);
        }
        break;
      case TOperacao::tpAltera: {
        // PATCH holds for a kind without a row in kAlteracoes, whose body is then just the
        // contract, modality and number. A matching row replaces the method.
        MetodoHTTP = TMetodoHTTP::htPATCH;
        o = ObjetoJSON<TContexto>(c, {kAlteracaoInicio});
        for (const TAlteracao& a : kAlteracoes) {
          if (a.Ocorrencia != Titulos->OcorrenciaOriginal()->Tipo) continue;
          MetodoHTTP = a.Metodo;
          switch (a.Grupo) {
            case TGrupoAlteracao::membros: EscreverMembros<TContexto>(*o, c, a.Membros); break;
            case TGrupoAlteracao::descontos: GruposDesconto(*o, c); break;
            case TGrupoAlteracao::juros: GrupoJuros(*o, c); break;
            case TGrupoAlteracao::multa: GrupoMulta(*o, c); break;
            case TGrupoAlteracao::nenhum: break;
          }
        }
        // An alteration goes out as an array with one element. The object is released here so that
        // the common assignment after the switch does not overwrite the text with the unwrapped
        // form.
        DadosMsg = "[" + o->ToJSON() + "]";
        o.reset();
        break;
      }
      case TOperacao::tpBaixa: o = ObjetoJSON<TContexto>(c, {kIdentificacao, kBaixa}); break;
      case TOperacao::tpConsultaDetalhe:
        // Only certificate mode with the hybrid choice uses the flat form. LerRetorno tests the
        // same pair to choose the answer's table, so both conditions have to change together.
        o = certificado && pix ? ObjetoJSON<TContexto>(c, {kDetalheHibrido})
                               : ObjetoJSON<TContexto>(c, {kIdentificacao, kDetalhePlano});
        break;
      case TOperacao::tpConsulta: o = ObjetoJSON<TContexto>(c, {kIdentificacao, kLista}); break;
      default: break;
    }
    if (o != nullptr) DadosMsg = o->ToJSON();
  }
  GerarHeader();
}

namespace {
const std::string& Ou(const std::string& a, const std::string& b) { return a.empty() ? b : a; }
}  // namespace

// Gets the token in one of two ways and sets the OAuth object fully for that way, since the same
// object may have served the other before. The environment is read from OAuth(), while DefinirURL
// reads DFeSSL, so the two settings have to agree.
void TBoletoW_Bradesco::Autenticar(std::string& AToken) {
  OAuth()->ParamsNoCorpo = true;
  AToken.clear();
  const TTipoAmbienteWS ambiente = OAuth()->Ambiente;
  if (ModoCertificado(DFeSSL)) {
    if (ambiente == TTipoAmbienteWS::tawsProducao)
      OAuth()->WebServiceURL().URLProducao = Ou(HostTokenProducao, HostProducao) + "/auth/server-mtls/v2/token";
    if (ambiente == TTipoAmbienteWS::tawsHomologacao)
      OAuth()->WebServiceURL().URLHomologacao = Ou(HostTokenSandBox, HostSandBox) + "/auth/server-mtls/v2/token";
    OAuth()->TipoAutenticacao = 1;
    // This grant sends id and secret, which DefinirParamOAuth supplies, so the requirement that
    // the signature path switches off is switched on again.
    OAuth()->ExigirClientSecret = true;
    TBoletoWSREST::Autenticar(AToken);
    return;
  }

  // The client's own clock is used where there is one, so the time can be set from outside. The
  // local time is shifted to UTC before conversion; without that, a zone of UTC-3 would put the
  // stamp 10800 seconds off.
  const TDateTime agora = BoletoWS() != nullptr ? BoletoWS()->Relogio->Agora() : vero::rtl::Now();
  TimeStamp = vero::rtl::DateTimeToUnix(fu::DataHoraLocalParaUTC(fu::GetUTCSistema(), agora), true);
  const bool homologacao = ambiente == TTipoAmbienteWS::tawsHomologacao;
  // Version 1.2 is for homologação with the hybrid choice, and 1.1 for the rest. The value goes
  // into the homologação address and into the "ver" claim, so the two stay equal.
  const std::string versao = homologacao && Boleto->Cedente()->CedenteWS()->IndicadorPix ? "1.2" : "1.1";
  const std::string endpoint = homologacao
                                   ? Ou(HostTokenHomologacao, HostHomologacao) + "/auth/server/v" + versao + "/token"
                                   : Ou(HostTokenProducao, HostProducao) + "/auth/server/v1.1/token";
  if (ambiente == TTipoAmbienteWS::tawsProducao) OAuth()->WebServiceURL().URLProducao = endpoint;
  if (homologacao) OAuth()->WebServiceURL().URLHomologacao = endpoint;
  OAuth()->TipoAutenticacao = 2;
  OAuth()->SetGrantType("urn:ietf:params:oauth:grant-type:jwt-bearer");
  // The assertion grant sends no secret.
  OAuth()->ExigirClientSecret = false;

  TVozuJSONObject claims;
  // The audience has to be the very address the token is requested from, which is why one variable
  // serves for both.
  claims.AddMember("aud", endpoint, true);
  claims.AddMember("sub", Boleto->Cedente()->CedenteWS()->ClientID, true);
  // Valid from one hour before to one hour after the stamp, so a clock that is somewhat off still
  // falls inside. A stamp of 10000 gives iat 6400, exp 13600 and jti 10000000.
  claims.AddMember("iat", TimeStamp - 3600, true);
  claims.AddMember("exp", TimeStamp + 3600, true);
  claims.AddMember("jti", TimeStamp * 1000, true);
  claims.AddMember("ver", versao, true);
  OAuth()->ParamsOAuth = claims.ToJSON();
  // Cleared before adding, so that repeated token requests do not pile up the same headers.
  OAuth()->LimparHeaderParams();
  OAuth()->AdicionarHeaderParam("Accept-Encoding", "gzip, deflate, br");
  OAuth()->AdicionarHeaderParam("Accept-Charset", "UTF-8");
  OAuth()->AdicionarHeaderParam("Accept", "*/*");
  // AToken was cleared at the start and is filled only on success, so it stays empty when this
  // throws.
  if (!OAuth()->GerarToken())
    throw EVidoZizaveWSException(std::string(ClassName()) + "Erro ao gerar token de Autenticação: " +
                                 OAuth()->ErroComunicacao);
  AToken = OAuth()->Token;
}

// Only for the client-credentials grant. In signature mode it does nothing, because Autenticar
// hands the claims to OAuth()->ParamsOAuth itself. The values are joined as they are, without URL
// encoding.
void TBoletoW_Bradesco::DefinirParamOAuth() {
  if (!ModoCertificado(DFeSSL)) return;
  const TVozuCedenteWS* c = Boleto->Cedente()->CedenteWS();
  ParamsOAuth = "grant_type=client_credentials&client_id=" + c->ClientID + "&client_secret=" + c->ClientSecret;
}

// ---------------------------------------------------------------- answers

namespace {

constexpr std::pair<int, const char*> kSituacoes[] = {
    {1, "A VENCER / VENCIDO"},
    {2, "COM PAGAMENTO VINCULADO"},
    {3, "COM PAGTO VINCULADO E INSTRUCAO AGENDADA"},
    {4, "COM INSTRUCAO DE PROTESTO"},
    {5, "COM INSTR. DE PROTESTO E PAGTO VINCULADO"},
    {6, "EM PODER DO CARTORIO"},
    {7, "COM INSTR. E PEDIDO SUSTACAO - SEM BAIXA"},
    {8, "COM INSTR. E PEDIDO SUSTACAO - COM BAIXA"},
    {9, "EM CARTORIO E PEDIDO SUSTACAO - S/ BAIXA"},
    {10, "EM CARTORIO E PEDIDO SUSTACAO - C/ BAIXA"},
    {11, "COM BAIXA SOLICITADA"},
    {12, "COM EXECUCAO SOLICITADA"},
    {13, "PAGO NO DIA"},
    {14, "EM CARTORIO COM PAGAMENTO VINCULADO"},
    {15, "INSTR. PED. SUST. - S/ BAIXA - PGTO VINC"},
    {16, "INSTR. PED. SUST. - C/ BAIXA - PGTO VINC"},
    {17, "CARTORIO PED. SUST.-S/ BAIXA - PGTO VINC"},
    {18, "CARTORIO PED. SUST.-C/ BAIXA - PGTO VINC"},
    {19, "SUSTADO SEM REMESSA AO CARTORIO"},
    {20, "SUSTADO RETIRADO DE CARTORIO"},
    {21, "SUSTADO JUDICIALMENTE"},
    {22, "PENDENTE NO DISTRIBUIDOR"},
    {23, "TITULO COM IRREGULARIDADE"},
    {24, "AGUARDANDO APONTAMENTO DE IRREGULARIDADE"},
    {25, "AGUARDANDO SOLICIT. DE SUSTACAO C/ BAIXA"},
    {26, "AGUARDANDO SOLICIT. DE SUSTACAO S/BAIXA"},
    {27, "SOLIC. SUSTACAO C/ENVIO CARTOR. C/BAIXA"},
    {28, "SOLIC. SUSTACAO C/ENVIO CARTOR. S/BAIXA"},
    {29, "EM CARTORIO COM EDITAL"},
    {30, "COM PAGAMENTO RETIDO"},
    {31, "COM INSTR NEGATIVACAO"},
    {32, "EM PROC NEGATIVACAO"},
    {33, "NEGATIVADO"},
    {34, "EXCL NEG S/BAIXA"},
    {35, "EXCL NEG C/BAIXA"},
    {51, "POR ACERTO (QUANDO PAGAMENTO ocorrer VIA QR CODE)"},
    {52, "BAIXA POR REGISTRO DUPLICADO"},
    {53, "POR DECURSO DE PRAZO"},
    {54, "POR MEDIDA JUDICIAL"},
    {55, "POR REMESSA (CEB)"},
    {56, "COBRADO - POR RASTREAMENTO"},
    {57, "CONFORME SEU PEDIDO"},
    {58, "PROTESTADO"},
    {59, "DEVOLVIDO"},
    {60, "ENTREGUE FRANCO DE PAGAMENTO"},
    {61, "PAGO"},
    {62, "PAGO EM CARTORIO"},
    {63, "SUSTADO RETIRADO DE CARTORIO"},
    {64, "SUSTADO SEM REMESSA A CARTORIO"},
    {65, "TRANSFERIDO PARA DESCONTO"},
    {66, "CREDITO EXDD"},
    {67, "CREDITO EXDD - PAGO EM CARTORIO"},
    {68, "COBRADO - POR BAIXA MANUAL"},
    {69, "COBRADO-POR BAIXA MANUAL-PAGO EM CARTORIO"},
    {70, "TRANSFERENCIA RECEBIVEIS"},
    {71, "DEVOLUCAO TRANSF RECEBIVEIS"},
    {72, "TRANSF. FUNDOS RECEB./COBRANCA"},
    {73, "DEV. FUNDOS RECEB./COBRANCA"},
    {98, "POR REGISTRO DUPLICADO"},
    {99, "COM REATIVACAO SOLICITADA"},
};

constexpr std::pair<int, const char*> kFormasCredito[] = {
    {1, "DISP VARIOS CHEQUES E DINHEIRO"},         {2, "DISP CHEQUE BRADESCO E DINHEIRO"},
    {3, "DISP MEIO ELETRONICO"},                   {4, "DISP VARIOS CHEQUES BRADESCO/ORGANIZACAO"},
    {5, "DISP CHEQUE OUTRO BANCO"},                {6, "DISP OUTRO BANCO"},
    {7, "INDISP MEIO ELETRONICO"},                 {8, "INDISP VRS CHEQUES BRADESCO/ORGANIZACAO"},
    {9, "INDISP CHEQUE OUTRO BANCO"},              {10, "INDISP OUTRO BANCO"},
};

// The array length is deduced, so tables of different sizes share one search. An unknown code
// gives the caller's fallback text and not an empty one.
template <size_t N>
std::string Texto(const std::pair<int, const char*> (&tabela)[N], int codigo, const char* outro) {
  for (const auto& [c, t] : tabela)
    if (c == codigo) return t;
  return outro;
}

std::string Situacao(int codigo) { return Texto(kSituacoes, codigo, "CÓDIGO DESCONHECIDO"); }

// The write-off group: the status texts of 51 to 69 but 65, and 69 spelt
// with blanks around its dashes.
std::string TextoBaixa(int codigo) {
  if (codigo == 69) return "COBRADO - POR BAIXA MANUAL - PAGO EM CARTORIO";
  if (codigo < 51 || codigo > 68 || codigo == 65) return "CÓDIGO DESCONHECIDO";
  return Situacao(codigo);
}

// Carries the target and the mode through the table rows. T() returns a reference into R, so what
// a row assigns lands directly in the answer; the reader owns nothing.
struct TLeitura {
  TVidoZizaveRetornoWS* R;
  bool Certificado;
  TVidoZizaveTituloRet& T() const { return R->DadosRet.TituloRet; }
};

// Certificate mode reads day, month and year from the digits alone; signature mode reads fixed
// positions of a year-first text such as "2024-05-01". Whatever does not form a real date gives 0,
// so an empty field does not raise an exception.
TDateTime Data(const TLeitura& l, const std::string& texto) {
  std::string dia, mes, ano;
  if (l.Certificado) {
    std::string d = fu::OnlyNumber(texto);
    // A date sent as a number loses its leading zero: "1052024" becomes "01052024", 1 May 2024. An
    // empty text becomes eight zeros, which is no valid date and ends as 0.
    if (d.size() < 8) d.insert(0, 8 - d.size(), '0');
    dia = d.substr(0, 2), mes = d.substr(2, 2), ano = d.substr(4, 4);
  } else {
    ano = Desde(texto, 0, 4), mes = Desde(texto, 5, 2), dia = Desde(texto, 8, 2);
  }
  TDateTime r = 0;
  const int d = vero::rtl::StrToIntDef(dia, -1), m = vero::rtl::StrToIntDef(mes, -1), a = vero::rtl::StrToIntDef(ano, -1);
  return vero::rtl::TryEncodeDate(a, m, d, r) ? r : 0;
}

// "DD-MM-YYYY".
TDateTime DataBrTraco(const std::string& texto) {
  TDateTime r = 0;
  const int d = vero::rtl::StrToIntDef(Desde(texto, 0, 2), -1), m = vero::rtl::StrToIntDef(Desde(texto, 3, 2), -1),
            a = vero::rtl::StrToIntDef(Desde(texto, 6, 4), -1);
  return vero::rtl::TryEncodeDate(a, m, d, r) ? r : 0;
}

// For amounts sent as whole cents: 12345 becomes 123.45.
Currency DeCentavos(TVozuJSONObject& o, const char* n) {
  return Currency::FromDouble(static_cast<double>(o.GetAsInt64(n)) / 100);
}

using L = TMembroLido<TLeitura>;
#define LER [](TLeitura & l, TVozuJSONObject & o, const char* n)

// Answer to a registration, whatever the form sent. The status code fills both status fields
// because no text is looked up here. valMoeda10 comes in cents in certificate mode and as a
// decimal amount in signature mode.
constexpr L kRegistro[] = {
    {"ctitloCobrCdent", LER { l.T().NossoNumero = o.GetAsString(n); }},
    {"codBarras10", LER { l.T().CodBarras = DecodificarI25(o.GetAsString(n)); }},
    {"linhaDig10", LER { l.T().LinhaDig = fu::OnlyNumber(o.GetAsString(n)); }},
    {"codStatus10", LER { l.T().EstadoTituloCobranca = l.T().CodigoEstadoTituloCobranca = o.GetAsString(n); }},
    {"snumero10", LER { l.T().SeuNumero = o.GetAsString(n); }},
    {"dataReg10", LER { l.T().DataRegistro = Data(l, o.GetAsString(n)); }},
    {"dataImpressao10", LER { l.T().DataProcessamento = Data(l, o.GetAsString(n)); }},
    {"dataEmis10", LER { l.T().DataDocumento = Data(l, o.GetAsString(n)); }},
    {"valMoeda10", LER {
       const double v = o.GetAsFloat(n);
       l.T().ValorDocumento = Currency::FromDouble(l.Certificado ? v / 100 : v);
     }},
    {"dataVencto10", LER { l.T().Vencimento = Data(l, o.GetAsString(n)); }},
    {"iconcPgtoSpi", LER { l.T().Tx_ID = o.GetAsString(n); }},
    {"wqrcdPdraoMercd", LER { l.T().emv = o.GetAsString(n); }},
};

// Status, payer and identity of both detail forms; "sacado" / member in the
// plain form.
void LerSituacao(TLeitura& l, TVozuJSONObject& o, const char* n) {
  // The same member is read as a number for the text lookup and as text for the raw code; a number
  // outside the table keeps its raw code beside the fallback text.
  l.T().EstadoTituloCobranca = Situacao(o.GetAsInteger(n));
  l.T().CodigoEstadoTituloCobranca = o.GetAsString(n);
}

// Detail answer of certificate mode with the hybrid choice, where the payer's fields lie flat
// beside the title's. dataVencto comes with day first and dashes, so it has its own reader.
// vlrPagto is taken as it comes, while the other amounts are divided by 100.
constexpr L kHibridoDetalhe[] = {
    {"codStatus", LerSituacao},
    {"nomeSacado", LER { l.T().Sacado.NomeSacado = o.GetAsString(n); }},
    {"endSacado", LER { l.T().Sacado.Logradouro = o.GetAsString(n); }},
    {"baiSacado", LER { l.T().Sacado.Bairro = o.GetAsString(n); }},
    {"cnpjSacado", LER { l.T().Sacado.CNPJCPF = o.GetAsString(n); }},
    {"cidSacado", LER { l.T().Sacado.Cidade = o.GetAsString(n); }},
    {"ufSacado", LER { l.T().Sacado.UF = o.GetAsString(n); }},
    {"cepSacado", LER { l.T().Sacado.CEP = o.GetAsString(n) + o.GetAsString("cepcSacado"); }},
    {"snumero", LER { l.T().SeuNumero = o.GetAsString(n); }},
    {"dataReg", LER { l.T().DataRegistro = Data(l, o.GetAsString(n)); }},
    {"dataEmis", LER { l.T().DataProcessamento = l.T().DataDocumento = Data(l, o.GetAsString(n)); }},
    {"dataVencto", LER { l.T().Vencimento = DataBrTraco(o.GetAsString(n)); }},
    {"dtPagto", LER { l.T().DataMovimento = l.T().DataBaixa = l.T().DataCredito = Data(l, o.GetAsString(n)); }},
    {"valorMoedaBol", LER { l.T().ValorDocumento = DeCentavos(o, n); }},
    {"vlrPagto", LER { l.T().ValorPago = Currency::FromDouble(o.GetAsFloat(n)); }},
    {"valAbat", LER { l.T().ValorAbatimento = DeCentavos(o, n); }},
    {"dataMulta", LER { l.T().DataMulta = Data(l, o.GetAsString(n)); }},
    {"valMulta", LER { l.T().ValorMulta = DeCentavos(o, n); }},
    {"dataPerm", LER { l.T().DataMoraJuros = Data(l, o.GetAsString(n)); }},
    {"valPerm", LER { l.T().ValorMoraJuros = DeCentavos(o, n); }},
    {"dataDesc1", LER { l.T().DataDesconto = Data(l, o.GetAsString(n)); }},
    {"valDesc1", LER { l.T().ValorDesconto = DeCentavos(o, n); }},
    {"dataDesc2", LER { l.T().DataDesconto2 = Data(l, o.GetAsString(n)); }},
    {"valDesc2", LER { l.T().ValorDesconto2 = DeCentavos(o, n); }},
    {"dataDesc3", LER { l.T().DataDesconto3 = Data(l, o.GetAsString(n)); }},
    {"valDesc3", LER { l.T().ValorDesconto3 = DeCentavos(o, n); }},
    {"codBarras", LER { l.T().CodBarras = DecodificarI25(o.GetAsString(n)); }},
    {"linhaDig", LER { l.T().LinhaDig = fu::OnlyNumber(o.GetAsString(n)); }},
    {"semvQrcode", LER { l.T().emv = o.GetAsString(n); }},
};

// The plain detail before and after the barcode, which it reads from the root.
constexpr L kPlanoDetalheInicio[] = {
    {"codStatus", LerSituacao},
    {"sacado", LER {
       TVozuJSONObject* s = o.GetAsJSONObject(n);
       if (s == nullptr) return;
       TVidoZizaveSacadoRet& p = l.T().Sacado;
       p.NomeSacado = s->GetAsString("nome");
       p.Logradouro = s->GetAsString("endereco");
       p.Bairro = s->GetAsString("bairro");
       p.CNPJCPF = s->GetAsString("cnpj");
       p.Cidade = s->GetAsString("cidade");
       p.UF = s->GetAsString("uf");
       p.CEP = s->GetAsString("cep") + s->GetAsString("cepc");
     }},
    {"snumero", LER { l.T().SeuNumero = o.GetAsString(n); }},
    {"dataReg", LER { l.T().DataRegistro = Data(l, o.GetAsString(n)); }},
    {"dataEmis", LER { l.T().DataProcessamento = l.T().DataDocumento = Data(l, o.GetAsString(n)); }},
    {"dataVencto", LER { l.T().Vencimento = Data(l, o.GetAsString(n)); }},
    {"dtPagto", LER { l.T().DataMovimento = l.T().DataBaixa = Data(l, o.GetAsString(n)); }},
};
constexpr L kPlanoDetalheLinha[] = {
    {"linhaDig", LER { l.T().LinhaDig = fu::OnlyNumber(o.GetAsString(n)); }},
};
constexpr L kPlanoDetalheFim[] = {
    {"valMoeda", LER { l.T().ValorDocumento = DeCentavos(o, n); }},
    {"vlrPagto", LER { l.T().ValorPago = Currency::FromDouble(o.GetAsFloat(n)); }},
    {"valAbat", LER { l.T().ValorAbatimento = DeCentavos(o, n); }},
    {"dataMulta", LER { l.T().DataMulta = Data(l, o.GetAsString(n)); }},
    {"valMulta", LER { l.T().ValorMulta = DeCentavos(o, n); }},
    {"dataPerm", LER { l.T().DataMoraJuros = Data(l, o.GetAsString(n)); }},
    {"valPerm", LER { l.T().ValorMoraJuros = DeCentavos(o, n); }},
    {"dataDesc1", LER { l.T().DataDesconto = Data(l, o.GetAsString(n)); }},
    {"valDesc1", LER { l.T().ValorDesconto = DeCentavos(o, n); }},
    {"dataDesc2", LER { l.T().DataDesconto2 = Data(l, o.GetAsString(n)); }},
    {"valDesc2", LER { l.T().ValorDesconto2 = DeCentavos(o, n); }},
    {"dataDesc3", LER { l.T().DataDesconto3 = Data(l, o.GetAsString(n)); }},
    {"valDesc3", LER { l.T().ValorDesconto3 = DeCentavos(o, n); }},
};

// One title of the list answer, with both amounts in cents. The payment date always gives the
// credit date, but becomes the write-off date only when the paid amount is above zero. Without
// codigoFormaCredito both status fields are left untouched; with it, the text joins the credit
// form and the origin's description.
constexpr L kItemLista[] = {
    {"nossoNumero", LER { l.R->DadosRet.IDBoleto.NossoNum = l.T().NossoNumero = o.GetAsString(n); }},
    {"seuNumero", LER { l.T().SeuNumero = o.GetAsString(n); }},
    {"dataVencimento", LER { l.T().Vencimento = Data(l, o.GetAsString(n)); }},
    {"dataMovimento", LER { l.T().DataRegistro = l.T().DataMovimento = Data(l, o.GetAsString(n)); }},
    {"valorTitulo", LER { l.T().ValorDocumento = Currency::FromDouble(o.GetAsFloat(n) / 100); }},
    {"valorPagamento", LER { l.T().ValorPago = Currency::FromDouble(o.GetAsFloat(n) / 100); }},
    {"dataPagamento", LER {
       l.T().DataCredito = Data(l, o.GetAsString(n));
       if (o.GetAsFloat("valorPagamento") > 0) l.T().DataBaixa = l.T().DataCredito;
     }},
    {"nomePagador", LER { l.T().Sacado.NomeSacado = o.GetAsString(n); }},
    {"codigoFormaCredito", LER {
       if (!o.HasValue(n)) return;
       const int codigo = o.GetAsInteger(n);
       l.T().CodigoEstadoTituloCobranca = std::to_string(codigo);
       l.T().EstadoTituloCobranca =
           Texto(kFormasCredito, codigo, "CÓDIGO INVÁLIDO") + " - " + o.GetAsString("descricaoOrigemPagamento");
     }},
};
#undef LER

bool ModoCertificadoLeitor(TVidoZizave* b) { return b->Configuracoes()->WebService()->UseCertificateHTTP(); }

}  // namespace

// Returns true on every path, also for a rejected request; whether the bank accepted it shows in
// ListaRejeicao and HTTPResultCode. A title is read only when no rejection was recorded.
bool TRetornoEnvio_Bradesco::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVozuWebService* ws = Boleto->Configuracoes()->WebService();
  ARetornoWS->DadosEnvio = DadosEnvio;
  ARetornoWS->HTTPResultCode = HTTPResultCode;
  // Set before parsing, so the number is there even when the answer is empty or a rejection.
  if (Titulo != nullptr) ARetornoWS->DadosRet.TituloRet.NossoNumero = Titulo->GetNossoNumero();
  if (RetWS().empty()) return true;
  auto json = TVozuJSONObject::Parse(RetWS());
  ARetornoWS->JSON = json->ToJSON();

  if (HTTPResultCode == 207 || HTTPResultCode == 400 || HTTPResultCode == 406 || HTTPResultCode == 500) {
    TVozuJSONArray* detalhes = json->GetAsJSONArray("details");
    // An error answer without details still has to leave a trace, so its general code and message
    // become the single rejection.
    if (detalhes->Count() == 0) {
      TVidoZizaveRejeicao* j = ARetornoWS->CriarRejeicaoLista();
      j->Codigo = json->GetAsString("code");
      j->Mensagem = json->GetAsString("message");
    }
    for (int i = 0; i < detalhes->Count(); ++i) {
      TVozuJSONObject* item = detalhes->ItemAsJSONObject(i);
      // Created before the null test, so an entry that is not an object still counts as a
      // rejection, only a blank one, and stops the reading below.
      TVidoZizaveRejeicao* j = ARetornoWS->CriarRejeicaoLista();
      if (item == nullptr) continue;
      j->Codigo = item->GetAsString("name");
      j->Mensagem = item->GetAsString("value");
    }
  }
  if (ARetornoWS->ListaRejeicao.Count() > 0) return true;

  TLeitura l{ARetornoWS, ModoCertificadoLeitor(Boleto)};
  const bool pix = Boleto->Cedente()->CedenteWS()->IndicadorPix;
  if (ws->Operacao == TOperacao::tpInclui) {
    LerMembros<TLeitura>(l, *json, kRegistro);
  } else if (ws->Operacao == TOperacao::tpConsultaDetalhe) {
    if (l.Certificado && pix) {
      LerMembros<TLeitura>(l, *json, kHibridoDetalhe);
    } else {
      TVozuJSONObject* titulo = json->GetAsJSONObject("titulo");
      // Stands in for a missing "titulo", so the same calls run without null tests and the
      // barcode, which lies outside that object, is still read.
      TVozuJSONObject vazio;
      TVozuJSONObject& t = titulo != nullptr ? *titulo : vazio;
      LerMembros<TLeitura>(l, t, kPlanoDetalheInicio);
      l.T().CodBarras = DecodificarI25(json->GetAsString("codBarras"));
      LerMembros<TLeitura>(l, t, kPlanoDetalheLinha);
      LerMembros<TLeitura>(l, t, kPlanoDetalheFim);
      TVozuJSONObject* baixa = t.GetAsJSONObject("baixa");
      // Codes above 50 mean the title is closed. They replace the status and the movement and
      // write-off dates set from kPlanoDetalheInicio, so this has to come after the tables. Code
      // 61 gives "PAGO", while 50 or less keeps the status already read.
      if (baixa != nullptr && baixa->GetAsInteger("codigo") > 50) {
        const int codigo = baixa->GetAsInteger("codigo");
        l.T().EstadoTituloCobranca = TextoBaixa(codigo);
        l.T().CodigoEstadoTituloCobranca = std::to_string(codigo);
        l.T().DataMovimento = l.T().DataBaixa = Data(l, baixa->GetAsString("data"));
      }
    }
  }
  return true;
}

bool TRetornoEnvio_Bradesco::LerListaRetorno() {
  // Made before anything is checked, so the caller finds at least one entry with status and sent
  // data even when the answer is empty or refused.
  TVidoZizaveRetornoWS* primeiro = Boleto->CriarRetornoWebNaLista();
  primeiro->HTTPResultCode = HTTPResultCode;
  primeiro->DadosEnvio = DadosEnvio;
  if (RetWS().empty()) return true;
  auto json = TVozuJSONObject::Parse(RetWS());
  // An error becomes a rejection only when the answer has a "codigo"; an error status without one
  // goes on to the title list.
  if ((HTTPResultCode == 400 || HTTPResultCode == 404) && !json->GetAsString("codigo").empty()) {
    TVidoZizaveRejeicao* j = primeiro->CriarRejeicaoLista();
    j->Codigo = json->GetAsString("codigo");
    j->Versao = json->GetAsString("parametro");
    j->Mensagem = json->GetAsString("mensagem");
  }
  if (primeiro->ListaRejeicao.Count() > 0) return true;
  const bool continua = json->GetAsString("indMaisPagina") == "S";
  TVozuJSONArray* titulos = json->GetAsJSONArray("titulos");
  for (int i = 0; i < titulos->Count(); ++i) {
    TVozuJSONObject* item = titulos->ItemAsJSONObject(i);
    // The first title reuses the entry made at the start, so three titles give three entries and
    // not four. Only that first one holds the HTTP status and the sent data.
    TLeitura l{i == 0 ? primeiro : Boleto->CriarRetornoWebNaLista(), ModoCertificadoLeitor(Boleto)};
    // Whether more pages follow is repeated in each entry, so the caller can read it from any of
    // them, also where the item was not an object.
    l.R->IndicadorContinuidade = continua;
    if (item != nullptr) LerMembros<TLeitura>(l, *item, kItemLista);
  }
  return true;
}

// The caller owns the new client, while the TBoletoWS it is given stays the caller's own.
// CriarLeitorBradesco does the same for the reader.
std::unique_ptr<TBoletoWSClass> CriarClienteBradesco(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_Bradesco>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorBradesco(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Bradesco>(ABoleto);
}

}  // namespace vero::boleto::ws
