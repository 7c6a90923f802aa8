/*
 * Sends boleto titles to PenseBank as JSON and reads the bank's answers into return records.
 * Member tables drive both directions: each row of a request table pairs a JSON name with a
 * function that takes the value from the title or the assignor, and each row of an answer table
 * pairs a name with a function that stores it. The current operation picks the path in DefinirURL
 * and the body in GerarDados, and both find the kind of change through the same lookup. On the way
 * back, RetornoEnvio goes to the list reader or the single-title reader, and both look for
 * rejections before they read title data.
 */
#include "boleto/webservices/banks/PenseBank.h"

#include <cmath>

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/JsonMembros.h"
#include "boleto/webservices/OAuth.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::boleto::ws {

namespace {

using vero::rtl::Currency;
using vero::rtl::TDateTime;
using TOc = TVozuTipoOcorrencia;

// What the request rows work from: the title and the component that holds assignor and bank. Both
// pointers are borrowed. T may be null, because GerarDados fills the struct before it tests for a
// title, so the rows may run only after that test.
struct TContexto {
  TVozuTitulo* T;
  TVidoZizave* B;
};

// Slashed dates serve the issue and due dates; the discount and fine rows use the dotted form from
// DataPonto. The two are not interchangeable between tables.
std::string Data(TDateTime d) { return vero::rtl::FormatDateTime("dd/mm/yyyy", d); }
std::string DataPonto(TDateTime d) { return vero::rtl::FormatDateTime("dd.mm.yyyy", d); }
int64_t Dias(TDateTime ate, TDateTime de) { return static_cast<int64_t>(std::trunc(ate - de)); }

// Only a to z change; every other byte stays as it is.
std::string MaiusculasAZ(const std::string& s) {
  std::string r = s;
  for (char& ch : r)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return r;
}

// The first n characters (UTF-8 sequences count as one).
std::string Primeiros(const std::string& s, size_t n) {
  // i walks bytes while contados counts characters. For "AÇO" and n = 2, the loop adds 1 byte and
  // then 2, so the cut falls after byte 3 and never inside the "Ç".
  size_t i = 0, contados = 0;
  while (i < s.size() && contados < n) {
    const auto b = static_cast<unsigned char>(s[i]);
    // The lead byte tells how long the sequence is: 0xC3 shifted right by 5 is 6, so 2 bytes. A
    // byte that fits no pattern counts as one character, which keeps the loop moving forward on
    // malformed text.
    const size_t tam = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    i += tam;
    ++contados;
  }
  // A sequence cut short at the end of the text can carry i past the size, so the length is
  // brought back to what is there.
  return s.substr(0, std::min(i, s.size()));
}

// Reduces the document number to the characters kept for this field: A to Z, digits, space,
// hyphen, dot and the accented capitals listed below. Other characters are dropped, not replaced,
// so "NF-12/3" becomes "NF-123". The limit of 30 characters applies after the filtering, so
// dropped characters do not use up room.
std::string CampoBeneficiario(const std::string& documento) {
  // Accented letters missing from this list, such as "Ç" and "Ñ", are dropped from the field.
  static const std::string kAcentuadas = "ÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜ";
  const std::string m = vero::rtl::AnsiUpperCase(documento);
  std::string r;
  for (size_t i = 0; i < m.size();) {
    const auto b = static_cast<unsigned char>(m[i]);
    if (b < 0x80) {
      const char ch = m[i];
      if (ch == ' ' || ch == '-' || ch == '.' || (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z')) r += ch;
      ++i;
      continue;
    }
    // The whole sequence is measured and skipped at once, so its trailing bytes are not taken for
    // lead bytes on the next turn.
    const size_t tam = (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
    const std::string letra = m.substr(i, tam);
    if (tam == 2) {
      // Each letter in the list takes two bytes in UTF-8. Stepping by two keeps the comparison on
      // letter boundaries; a plain substring search could match the second half of one letter
      // joined to the first half of the next.
      for (size_t k = 0; k + 1 < kAcentuadas.size(); k += 2)
        if (kAcentuadas.compare(k, 2, letra) == 0) r += letra;
    }
    i += tam;
  }
  return Primeiros(r, 30);
}

// Pairs a document kind's abbreviation with the number that goes out in codigoTipoTitulo.
struct TEspecie {
  const char* Sigla;
  int32_t Codigo;
};
constexpr TEspecie kEspecies[] = {
    {"CH", 1},   {"DM", 2},   {"DMI", 3},  {"DS", 4},   {"DSI", 5},  {"DR", 6},   {"LC", 7},   {"NCC", 8},
    {"NCE", 9},  {"NCI", 10}, {"NCR", 11}, {"NP", 12},  {"NPR", 13}, {"TM", 14},  {"TS", 15},  {"NS", 16},
    {"RC", 17},  {"FAT", 18}, {"ND", 19},  {"AP", 20},  {"ME", 21},  {"PC", 22},
};
// The table is tried first, with an exact, case-sensitive match: "DMI" gives 3. Text that is not
// in it may already be the number, so "2" gives 2, and whatever cannot be read as a number gives
// 0.
int32_t CodigoEspecie(const std::string& especie) {
  for (const TEspecie& e : kEspecies)
    if (especie == e.Sigla) return e.Codigo;
  return vero::rtl::StrToIntDef(especie, 0);
}

// Sorts the fine into 1 for a fixed amount, 2 for a percentage and 3 for none. PercentualMulta
// holds the amount or the rate, depending on MultaValorFixo: 5 with the flag set is type 1 and
// goes out as an amount of 5, without it type 2 and a rate of 5.
int TipoMulta(const TContexto& c) {
  if (c.T->PercentualMulta > 0) return c.T->MultaValorFixo ? 1 : 2;
  return 3;
}
// The payer's document without punctuation. The rows below judge the kind of person by its length:
// 11 characters is a CPF and gives type 1, another length gives type 2.
std::string DocumentoPagador(const TContexto& c) { return vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->CNPJCPF); }
std::string DocumentoAvalista(const TContexto& c) {
  return vero::foundation::OnlyCPFCNPJAlphaNum(c.T->Sacado()->SacadoAvalista()->CNPJCPF);
}

using M = TMembroJSON<TContexto>;

// The ordinal of TipoDesconto goes out as the type and also decides which member carries
// ValorDesconto: 1 sends it as "valor", 2 as "porcentagem". With another type neither is sent, so
// a change to the enum's order would change the request.
constexpr M kDesconto[] = {
    {"tipo", [](const TContexto& c) -> TValorJSON { return static_cast<int32_t>(c.T->TipoDesconto); }},
    {"dataExpiracao", [](const TContexto& c) -> TValorJSON { return DataPonto(c.T->DataDesconto); }},
    {"valor", [](const TContexto& c) -> TValorJSON { return c.T->ValorDesconto.ToDouble(); },
     [](const TContexto& c) { return static_cast<int>(c.T->TipoDesconto) == 1; }},
    {"porcentagem", [](const TContexto& c) -> TValorJSON { return c.T->ValorDesconto.ToDouble(); },
     [](const TContexto& c) { return static_cast<int>(c.T->TipoDesconto) == 2; }},
};

// An empty or non-numeric interest code counts as 3. That matches neither amount row in kJuros, so
// only the type is sent.
int32_t CodigoJuros(const TContexto& c) { return vero::rtl::StrToIntDef(c.T->CodigoMora(), 3); }
// ValorMoraJuros goes out under one name at most. With code "1" and a value of 0.5 the object
// holds type 1 and "valor" 0.5; with code "2" the same 0.5 goes under "porcentagem".
constexpr M kJuros[] = {
    {"tipo", [](const TContexto& c) -> TValorJSON { return CodigoJuros(c); }},
    {"valor", [](const TContexto& c) -> TValorJSON { return c.T->ValorMoraJuros; },
     [](const TContexto& c) { return CodigoJuros(c) == 1; }},
    {"porcentagem", [](const TContexto& c) -> TValorJSON { return c.T->ValorMoraJuros; },
     [](const TContexto& c) { return CodigoJuros(c) == 2; }},
};

// Repeats the split made by TipoMulta, so the type and the member sent with it cannot disagree. A
// title with a fine date but a zero fine gives type 3 alone, without date or amount.
constexpr M kMulta[] = {
    {"tipo", [](const TContexto& c) -> TValorJSON { return int32_t{TipoMulta(c)}; }},
    {"data", [](const TContexto& c) -> TValorJSON { return DataPonto(c.T->DataMulta); },
     [](const TContexto& c) { return TipoMulta(c) != 3; }},
    {"valor", [](const TContexto& c) -> TValorJSON { return c.T->PercentualMulta; },
     [](const TContexto& c) { return TipoMulta(c) == 1; }},
    {"porcentagem", [](const TContexto& c) -> TValorJSON { return c.T->PercentualMulta; },
     [](const TContexto& c) { return TipoMulta(c) == 2; }},
};

// The payer's document goes as text, while the postal code goes as an integer made of its digits:
// "80010-000" becomes 80010000.
constexpr M kPagador[] = {
    {"tipoInscricao", [](const TContexto& c) -> TValorJSON { return DocumentoPagador(c).size() == 11 ? int32_t{1} : int32_t{2}; }},
    {"numeroInscricao", [](const TContexto& c) -> TValorJSON { return DocumentoPagador(c); }},
    {"nome", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->NomeSacado; }},
    {"endereco", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Logradouro + " " + c.T->Sacado()->Numero; }},
    {"cep", [](const TContexto& c) -> TValorJSON { return int32_t{vero::rtl::StrToInt(vero::foundation::OnlyNumber(c.T->Sacado()->CEP))}; }},
    {"cidade", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Cidade; }},
    {"bairro", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Bairro; }},
    {"uf", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->UF; }},
    {"telefone", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Fone; }},
    {"email", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->Email; }},
};

// Holds the guarantor. kRegistro adds this object only when the guarantor's document is filled in,
// so these rows do not test for an empty one.
constexpr M kBeneficiarioFinal[] = {
    {"tipoInscricao", [](const TContexto& c) -> TValorJSON { return DocumentoAvalista(c).size() == 11 ? int32_t{1} : int32_t{2}; }},
    {"numeroInscricao", [](const TContexto& c) -> TValorJSON { return vero::rtl::StrToInt64Def(DocumentoAvalista(c), 0); }},
    {"nome", [](const TContexto& c) -> TValorJSON { return c.T->Sacado()->SacadoAvalista()->NomeAvalista; }},
};

// A zero date means that no protest was asked for, and the day count is then left out of the
// registration.
bool Protesto(const TContexto& c) { return c.T->DataProtesto() > 0; }
// Shared by the day count and the agency row, so the two are sent together or not at all.
bool Negativacao(const TContexto& c) { return c.T->DiasDeNegativacao() > 0; }

// Body of a registration. Rows with a third entry are sent only when that condition holds: the
// discount and the fine hang on their dates, the interest on a value above zero. Day counts run
// from the due date, so a title due on the 10th with protest on the 15th sends 5.
constexpr M kRegistro[] = {
    {"idexterno", [](const TContexto& c) -> TValorJSON { return c.T->SeuNumero; }},
    {"dataEmissao", [](const TContexto& c) -> TValorJSON { return Data(c.T->DataDocumento); }},
    {"dataVencimento", [](const TContexto& c) -> TValorJSON { return Data(c.T->Vencimento()); }},
    {"valorOriginal", [](const TContexto& c) -> TValorJSON { return c.T->ValorDocumento().ToDouble(); }},
    {"valorAbatimento", [](const TContexto& c) -> TValorJSON { return c.T->ValorAbatimento.ToDouble(); }},
    {"quantidadeDiasProtesto", [](const TContexto& c) -> TValorJSON { return Dias(c.T->DataProtesto(), c.T->Vencimento()); },
     Protesto},
    {"quantidadeDiasNegativacao", [](const TContexto& c) -> TValorJSON { return c.T->DiasDeNegativacao(); }, Negativacao},
    {"orgaoNegativador", [](const TContexto& c) -> TValorJSON { return vero::rtl::StrToInt64Def(c.T->OrgaoNegativador, 0); },
     Negativacao},
    {"indicadorAceiteTituloVencido", [](const TContexto& c) -> TValorJSON {
       // DataLimitePagto decides this flag and the day count in the next row. Both must keep the
       // same test, or an "N" could go out with a limit above zero.
       return std::string(c.T->DataLimitePagto > 0 ? "S" : "N");
     }},
    {"numeroDiasLimiteRecebimento", [](const TContexto& c) -> TValorJSON {
       // Days after the due date during which payment is still accepted; 0 when no limit date is
       // set, which goes with the "N" above.
       return static_cast<int32_t>(c.T->DataLimitePagto > 0 ? Dias(c.T->DataLimitePagto, c.T->Vencimento()) : 0);
     }},
    {"codigoAceite", [](const TContexto& c) -> TValorJSON { return std::string(c.T->Aceite == TVozuAceiteTitulo::atSim ? "A" : "N"); }},
    {"codigoTipoTitulo", [](const TContexto& c) -> TValorJSON { return CodigoEspecie(c.T->EspecieDoc); }},
    {"descricaoTipoTitulo", [](const TContexto& c) -> TValorJSON { return c.T->EspecieDoc; }},
    {"indicadorPermissaoRecebimentoParcial", [](const TContexto&) -> TValorJSON { return std::string("S"); },
     [](const TContexto& c) { return c.T->TipoPagamento == TTipo_Pagamento::tpAceita_Qualquer_Valor; }},
    {"campoUtilizacaoBeneficiario", [](const TContexto& c) -> TValorJSON { return CampoBeneficiario(c.T->NumeroDocumento); }},
    {"numeroTituloBeneficiario", [](const TContexto& c) -> TValorJSON {
       // Falls back to the document number when the title has no SeuNumero. Upper-casing changes
       // no lengths, so the limit of 15 characters gives the same cut before or after it.
       return Primeiros(MaiusculasAZ(c.T->SeuNumero.empty() ? c.T->NumeroDocumento : c.T->SeuNumero), 15);
     }},
    {"mensagemBloquetoOcorrencia", [](const TContexto& c) -> TValorJSON {
       // Joins the title's messages with line breaks between them, none before the first or after
       // the last. A title without messages sends an empty text.
       std::string texto;
       for (size_t i = 0; i < c.T->Mensagem.size(); ++i) texto += (i > 0 ? "\r\n" : "") + c.T->Mensagem[i];
       // The line breaks count towards the 105 characters, two for each. Two messages of 60 make
       // 122, so the second keeps only its first 43.
       return MaiusculasAZ(Primeiros(texto, 105));
     }},
    {"desconto", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kDesconto}); },
     [](const TContexto& c) { return c.T->DataDesconto > 0; }},
    {"jurosMora", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kJuros}); },
     [](const TContexto& c) { return c.T->ValorMoraJuros > 0; }},
    {"multa", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kMulta}); },
     [](const TContexto& c) { return c.T->DataMulta > 0; }},
    {"pagador", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kPagador}); }},
    {"beneficiarioFinal", [](const TContexto& c) -> TValorJSON { return ObjetoJSON<TContexto>(c, {kBeneficiarioFinal}); },
     [](const TContexto& c) { return !c.T->Sacado()->SacadoAvalista()->CNPJCPF.empty(); }},
    {"cnpjSh", [](const TContexto& c) -> TValorJSON { return c.B->Cedente()->CedenteWS()->KeyUser; }},
    {"pix", [](const TContexto& c) -> TValorJSON { return c.B->Cedente()->CedenteWS()->IndicadorPix; }},
    {"emailGeracao", [](const TContexto& c) -> TValorJSON { return c.B->Cedente()->CedenteWS()->IndicadorEmail; }},
    {"sms", [](const TContexto& c) -> TValorJSON { return c.B->Cedente()->CedenteWS()->IndicadorSMS; }},
    {"fatura", [](const TContexto&) -> TValorJSON { return false; }},
};

// Names the title in write-offs, cancellations and the protest and negative-listing changes. The
// bank's number goes in the format given by the bank class, not as it is stored in the title.
constexpr M kIdentificacao[] = {
    {"idboleto", [](const TContexto& c) -> TValorJSON { return c.T->NumeroDocumento; }},
    {"numeroTituloCliente", [](const TContexto& c) -> TValorJSON { return c.B->Banco()->FormataNossoNumero(c.T); }},
};
// The due-date change has its own table because the new date sits between the two identifying
// members, where kIdentificacao followed by another group would put it last.
constexpr M kProrrogacao[] = {
    {"idboleto", [](const TContexto& c) -> TValorJSON { return c.T->NumeroDocumento; }},
    {"dataVencimento", [](const TContexto& c) -> TValorJSON { return Data(c.T->Vencimento()); }},
    {"numeroTituloCliente", [](const TContexto& c) -> TValorJSON { return c.B->Banco()->FormataNossoNumero(c.T); }},
};
constexpr M kDiasProtesto[] = {
    {"quantidadeDiasProtesto", [](const TContexto& c) -> TValorJSON { return c.T->DiasDeProtesto(); }},
};
constexpr M kDiasNegativacao[] = {
    {"quantidadeDiasNegativacao", [](const TContexto& c) -> TValorJSON { return c.T->DiasDeNegativacao(); }},
};
// One table for each code. The row functions are plain function pointers and cannot capture a
// value, so the number is fixed at compile time through the template parameter.
template <int N>
constexpr M kTipoNegativacao[] = {
    {"tipoNegativacao", [](const TContexto&) -> TValorJSON { return int32_t{N}; }},
};

// Describes one kind of change: the title occurrence that asks for it, the path it is sent to and
// the member groups that make up its body.
struct TAlteracao {
  TOc Ocorrencia;
  const char* Caminho;
  // Null means that the change has no precondition. GerarDados tests for null before it calls
  // this.
  bool (*Condicao)(const TContexto&);
  // Only a view of its elements. The entries of kAlteracoes are brace-initialised in place, so
  // their backing arrays live as long as the table; a list made inside a function and stored here
  // would dangle.
  std::initializer_list<std::span<const M>> Grupos;
};

// Four entries share a path and are told apart by tipoNegativacao: 1 and 2 ask for the listing and
// also send its days, 3 and 4 remove it and send only the identification and the code. To support
// another change, add a row here; the path and the body both follow from it.
const TAlteracao kAlteracoes[] = {
    {TOc::toRemessaAlterarVencimento, "/BoletoProrrogacao", [](const TContexto& c) { return c.T->Vencimento() > 0; },
     {kProrrogacao}},
    {TOc::toRemessaProtestar, "/BoletoProtesto", [](const TContexto& c) { return c.T->DiasDeProtesto() > 0; },
     {kIdentificacao, kDiasProtesto}},
    {TOc::toRemessaNegativacaoSerasa, "/BoletoNegativacao", nullptr,
     {kIdentificacao, kDiasNegativacao, kTipoNegativacao<2>}},
    {TOc::toRemessaExcluirNegativacaoSerasaBaixar, "/BoletoNegativacao", nullptr, {kIdentificacao, kTipoNegativacao<4>}},
    {TOc::toRemessaPedidoNegativacao, "/BoletoNegativacao", nullptr,
     {kIdentificacao, kDiasNegativacao, kTipoNegativacao<1>}},
    {TOc::toRemessaExcluirNegativacaoBaixar, "/BoletoNegativacao", nullptr, {kIdentificacao, kTipoNegativacao<3>}},
};

// Finds the change that matches the title's original occurrence. Null covers both a missing title
// and an occurrence without an entry, so callers must test the result. The pointer leads into the
// static table and is not to be freed.
const TAlteracao* Alteracao(TVozuTitulo* t) {
  if (t == nullptr) return nullptr;
  for (const TAlteracao& a : kAlteracoes)
    if (a.Ocorrencia == t->OcorrenciaOriginal()->Tipo) return &a;
  return nullptr;
}

}  // namespace

// The hosts are read once, here, and DefinirURL copies them into the address object for each
// request.
TBoletoW_PenseBank_API::TBoletoW_PenseBank_API(TBoletoWS* ABoletoWS) : TBoletoWSRESTJSON(ABoletoWS) {
  HostProducao = LerServicoWS("PenseBank", "Producao");
  HostHomologacao = LerServicoWS("PenseBank", "Homologacao");
  Accept = "application/json";
}

void TBoletoW_PenseBank_API::Autenticar(std::string& AToken) { AToken = OAuth()->ClientID(); }

// Sets both hosts and leaves the choice of environment to the address object. Only the path
// depends on the operation.
void TBoletoW_PenseBank_API::DefinirURL() {
  WebServiceURL().URLProducao = HostProducao;
  WebServiceURL().URLHomologacao = HostHomologacao;
  std::string caminho;
  // Without a DFeSSL object the operation counts as a registration. GerarDados makes the same
  // assumption, and the two must agree or a body would go to another operation's path.
  switch (DFeSSL != nullptr ? DFeSSL->Operacao : TOperacao::tpInclui) {
    case TOperacao::tpInclui: caminho = "/Boleto"; break;
    case TOperacao::tpAltera:
      // With no matching change the path stays empty, and GerarDados finds no match either and
      // writes an empty object.
      if (const TAlteracao* a = Alteracao(Titulos)) caminho = a->Caminho;
      break;
    case TOperacao::tpBaixa: caminho = "/BoletoBaixa"; break;
    case TOperacao::tpConsulta: caminho = "/BoletoConsulta"; break;
    case TOperacao::tpConsultaDetalhe: caminho = "/BoletoConsultaLista"; break;
    case TOperacao::tpCancelar: caminho = "/BoletoCancelamento"; break;
    default: break;
  }
  WebServiceURL().SetPathURI(caminho);
}

// The assignor's key goes into the header only when there is a title; otherwise HeaderChave keeps
// the value it had.
void TBoletoW_PenseBank_API::GerarHeader() {
  DefinirContentType();
  if (Titulos != nullptr) HeaderChave = Boleto->Cedente()->CedenteWS()->KeyUser;
}

// Picks the HTTP method and builds the body for the operation. Without a title the method is still
// set, but DadosMsg is left as it was. An operation with no case here ends in the exception at the
// bottom.
void TBoletoW_PenseBank_API::GerarDados() {
  const TOperacao operacao = DFeSSL != nullptr ? DFeSSL->Operacao : TOperacao::tpInclui;
  const TContexto c{Titulos, Boleto};
  const bool comTitulo = Titulos != nullptr;
  switch (operacao) {
    case TOperacao::tpInclui:
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (comTitulo) DadosMsg = ObjetoJSON<TContexto>(c, {kRegistro})->ToJSON();
      return;
    case TOperacao::tpAltera:
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (comTitulo) {
        TVozuJSONObject o;
        const TAlteracao* a = Alteracao(Titulos);
        // The groups are written one after the other into the same object, so their members end up
        // side by side. If the change is unknown or its condition fails, such as a protest with
        // zero days, the body is "{}".
        if (a != nullptr && (a->Condicao == nullptr || a->Condicao(c)))
          for (const auto& g : a->Grupos) EscreverMembros(o, c, g);
        DadosMsg = o.ToJSON();
      }
      return;
    case TOperacao::tpBaixa:
    // Write-off and cancellation send the same body; only the path chosen in DefinirURL tells them
    // apart.
    case TOperacao::tpCancelar:
      MetodoHTTP = TMetodoHTTP::htPOST;
      if (comTitulo) DadosMsg = ObjetoJSON<TContexto>(c, {kIdentificacao})->ToJSON();
      return;
    case TOperacao::tpConsulta:
      MetodoHTTP = TMetodoHTTP::htGET;
      if (comTitulo) {
        // The title's own reference, with the document number as fallback. It is sent under one of
        // two names, depending on whether the bank's number is known.
        const std::string referencia = Titulos->SeuNumero.empty() ? Titulos->NumeroDocumento : Titulos->SeuNumero;
        const std::string nn = Titulos->GetNossoNumero();
        const int tamanho =
            Boleto->Banco()->CalculaTamanhoNossoNumero(Titulos->Carteira(), nn, Boleto->Cedente()->Convenio);
        // The bank's number counts as missing when it is empty, "0" or zeros over its full width,
        // for example "0000000000" when the width is 10. A negative width is raised to 0 first,
        // since as a size_t it would become a huge length.
        const bool semNN = nn.empty() || nn == "0" || nn == std::string(static_cast<size_t>(std::max(tamanho, 0)), '0');
        TVozuJSONObject o;
        // With a reference and no bank number, the title is looked up by the reference alone.
        // Otherwise both identifiers are sent, even if the reference is empty.
        if (!referencia.empty() && semNN) {
          o.AddMember("idexterno", referencia, true);
        } else {
          o.AddMember("idboleto", referencia, true);
          o.AddMember("numeroTituloCliente", Boleto->Banco()->FormataNossoNumero(Titulos), true);
        }
        DadosMsg = o.ToJSON();
      }
      return;
    case TOperacao::tpConsultaDetalhe:
      // The list query takes nothing from the title, so DadosMsg is not touched.
      MetodoHTTP = TMetodoHTTP::htGET;
      return;
    default: break;
  }
  throw EVidoZizaveWSException(std::string(ClassName()) + "Operação " + OperacaoToStr(operacao) +
                               " nao Implementado para este Banco");
}

// ---------------------------------------------------------------- answers

namespace {

// Keeps the last ten characters: "00012345678901" gives "2345678901". Shorter text is returned
// unchanged.
std::string Ultimos10(const std::string& s) { return s.size() > 10 ? s.substr(s.size() - 10) : s; }
Currency Moeda(TVozuJSONObject& o, const char* n) { return Currency::FromDouble(o.GetAsFloat(n)); }
// Meant for due dates, where the text must be a date: StrToDate raises when it cannot read it.
// Dates that may be blank go through DataOuZero.
TDateTime DataCurta(const std::string& s) { return vero::rtl::StrToDate(s, vero::rtl::TFormatSettings{}); }
// Gives 0, the unset date, when the text is blank or not a date, as can happen with the fine and
// payment dates of an unpaid title.
TDateTime DataOuZero(const std::string& s) {
  TDateTime d = 0;
  return vero::rtl::TryStrToDate(s, d, vero::rtl::TFormatSettings{}) ? d : 0;
}

using L = TMembroLido<TVidoZizaveRetornoWS>;
// Supplies the head of each reading function, so that a row shows only what it stores. The
// functions capture nothing, which lets them sit in a constexpr table.
#define LER [](TVidoZizaveRetornoWS & r, TVozuJSONObject & o, const char* n)

// Reads the answer to a registration. The barcode, the typeable line and the bank's number are
// stored twice, in IDBoleto and in TituloRet, so that the two parts of the record agree.
constexpr L kLerRegistro[] = {
    {"codigoBarraNumerico", LER { r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = o.GetAsString(n); }},
    {"linhaDigitavel", LER { r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"numeroTituloCliente",
     LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = Ultimos10(o.GetAsString(n)); }},
    {"idboleto", LER { r.DadosRet.IDBoleto.Identificador = vero::rtl::IntToStr(o.GetAsInt64(n)); }},
    {"url_boleto", LER { r.DadosRet.IDBoleto.URL = o.GetAsString(n); }},
    {"url_pdf", LER { r.DadosRet.IDBoleto.URLPDF = o.GetAsString(n); }},
    {"pixHash", LER { r.DadosRet.TituloRet.Tx_ID = o.GetAsString(n); }},
    {"pixQrCode", LER { r.DadosRet.TituloRet.emv = o.GetAsString(n); }},
    {"idexterno", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
};

// Reads the answer to a query. Several members have other names than in the registration answer,
// such as "codigoLinhaDigitavel", "pix_hash" and "idExterno", so the two tables cannot be merged
// by name.
constexpr L kLerConsulta[] = {
    {"idboleto", LER { r.DadosRet.IDBoleto.Identificador = vero::rtl::IntToStr(o.GetAsInt64(n)); }},
    {"codigoBarraNumerico", LER { r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = o.GetAsString(n); }},
    {"codigoLinhaDigitavel", LER { r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"numeroTituloCliente",
     LER { r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = Ultimos10(o.GetAsString(n)); }},
    {"numeroTituloBeneficiario", LER { r.DadosRet.TituloRet.NumeroDocumento = o.GetAsString(n); }},
    {"situacaoEstadoTituloCobranca", LER { r.DadosRet.TituloRet.EstadoTituloCobranca = o.GetAsString(n); }},
    {"valorPagoSacado", LER { r.DadosRet.TituloRet.ValorPago = Moeda(o, n); }},
    {"valorJuroMoraRecebido", LER { r.DadosRet.TituloRet.ValorMoraJuros = Moeda(o, n); }},
    {"", [](TVidoZizaveRetornoWS& r, TVozuJSONObject&, const char*) {
       // A row without a name reads nothing from the answer and only sets a fixed value: the fine
       // is marked as a percentage.
       r.DadosRet.TituloRet.CodigoMulta = TVozuCodigoMulta::cmPercentual;
     }},
    {"dataMultaTitulo", LER { r.DadosRet.TituloRet.DataMulta = DataOuZero(o.GetAsString(n)); }},
    {"valorMultaRecebido", LER { r.DadosRet.TituloRet.ValorMulta = Moeda(o, n); }},
    {"percentualMultaTitulo", LER { r.DadosRet.TituloRet.PercentualMulta = o.GetAsFloat(n); }},
    {"valorDescontoUtilizado", LER { r.DadosRet.TituloRet.ValorDesconto = Moeda(o, n); }},
    {"dataRecebimentoTitulo", LER { r.DadosRet.TituloRet.DataBaixa = DataOuZero(o.GetAsString(n)); }},
    {"url_boleto", LER { r.DadosRet.IDBoleto.URL = o.GetAsString(n); }},
    {"pix_hash", LER { r.DadosRet.TituloRet.Tx_ID = o.GetAsString(n); }},
    {"idExterno", LER { r.DadosRet.TituloRet.SeuNumero = o.GetAsString(n); }},
    {"dataVencimentoTituloCobranca", LER { r.DadosRet.TituloRet.Vencimento = DataCurta(o.GetAsString(n)); }},
    {"valorOriginalTituloCobranca", LER {
       r.DadosRet.TituloRet.ValorDocumento = Currency::FromDouble(o.GetAsFloat(n));
       r.DadosRet.TituloRet.ValorAtual = o.GetAsFloat(n);
     }},
};

// Reads one entry of the "boletos" array. It covers fewer fields than kLerConsulta.
constexpr L kLerItemLista[] = {
    {"idboleto", LER { r.DadosRet.IDBoleto.Identificador = vero::rtl::IntToStr(o.GetAsInt64(n)); }},
    {"", [](TVidoZizaveRetornoWS& r, TVozuJSONObject&, const char*) {
       // The list does not fill these fields, so they are emptied in both places.
       r.DadosRet.IDBoleto.CodBarras = r.DadosRet.TituloRet.CodBarras = "";
       r.DadosRet.IDBoleto.NossoNum = r.DadosRet.TituloRet.NossoNumero = "";
     }},
    {"codigoLinhaDigitavel", LER { r.DadosRet.IDBoleto.LinhaDig = r.DadosRet.TituloRet.LinhaDig = o.GetAsString(n); }},
    {"dataVencimentoTituloCobranca", LER { r.DadosRet.TituloRet.Vencimento = DataCurta(o.GetAsString(n)); }},
    {"valorOriginalTituloCobranca", LER {
       r.DadosRet.TituloRet.ValorDocumento = Currency::FromDouble(o.GetAsFloat(n));
       r.DadosRet.TituloRet.ValorAtual = o.GetAsFloat(n);
     }},
    {"valor", LER {
       const std::string s = o.GetAsString("situacaoEstadoTituloCobranca");
       if (s == "LIQUIDADO" || s == "BAIXADO POR SOLICITACAO") r.DadosRet.TituloRet.ValorPago = Moeda(o, n);
     }},
};
#undef LER

// Adds a rejection to the record. Callers take a count above zero as the sign to stop reading
// title data.
void Rejeitar(TVidoZizaveRetornoWS* r, const std::string& codigo, const std::string& mensagem) {
  TVidoZizaveRejeicao* j = r->CriarRejeicaoLista();
  j->Codigo = codigo;
  j->Mensagem = mensagem;
}

// Removes the marker only at the very start, so "ERRO:{...}" becomes "{...}" and can be parsed.
// The same word further inside the text stays.
std::string SemPrefixoErro(const std::string& texto) { return texto.rfind("ERRO:", 0) == 0 ? texto.substr(5) : texto; }

// The rejections of an answer of status 400 or above; the final
// "statusCode" one only where asked.
void RejeicoesDeErro(TVidoZizaveRetornoWS* r, TVozuJSONObject& json, int status, bool comStatusCode) {
  // Tries three shapes of error in order and stops at the first that yields something: a plain
  // "message", the "erros" list, then the "errors" list. The HTTP status serves as the code for a
  // plain message, which carries none of its own.
  const std::string mensagem = json.GetAsString("message");
  if (!mensagem.empty()) {
    Rejeitar(r, std::to_string(status), mensagem);
    return;
  }
  TVozuJSONArray* erros = json.GetAsJSONArray("erros");
  for (int i = 0; i < erros->Count(); ++i)
    if (TVozuJSONObject* e = erros->ItemAsJSONObject(i)) Rejeitar(r, e->GetAsString("codigo"), e->GetAsString("mensagem"));
  if (erros->Count() > 0) return;
  TVozuJSONArray* errors = json.GetAsJSONArray("errors");
  // Tells whether the last entry read had neither code nor message. It starts as true, so an empty
  // list also leads to the "statusCode" and "error" pair when the caller asks for it.
  bool ultimoVazio = true;
  for (int i = 0; i < errors->Count(); ++i) {
    TVozuJSONObject* e = errors->ItemAsJSONObject(i);
    if (e == nullptr) continue;
    Rejeitar(r, e->GetAsString("code"), e->GetAsString("message"));
    ultimoVazio = e->GetAsString("code").empty() && e->GetAsString("message").empty();
  }
  if (comStatusCode && ultimoVazio) Rejeitar(r, json.GetAsString("statusCode"), json.GetAsString("error"));
}

}  // namespace

// With no titles in the list, the answer is that of a list query and its records are created on
// the fly. Otherwise the answer goes into the return record of the title at AIndex.
bool TRetornoEnvio_PenseBank_API::RetornoEnvio(int AIndex) {
  if (Boleto->ListadeBoletos()->Count() == 0) return LerListaRetorno();
  TVozuTitulo* titulo = Boleto->ListadeBoletos()->GetObject(AIndex);
  const bool resultado = LerRetorno(titulo->RetornoWeb());
  // Runs after LerRetorno, once the answer is in the title's return record. Its result is not used
  // here.
  titulo->GetQrCode();
  return resultado;
}

// Returns false only when the text cannot be parsed as JSON. A rejected request still returns
// true, so callers must look at ListaRejeicao to learn whether the bank accepted it.
bool TRetornoEnvio_PenseBank_API::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  const TOperacao operacao = Boleto->Configuracoes()->WebService()->Operacao;
  ARetornoWS->HTTPResultCode = HTTPResultCode;
  ARetornoWS->DadosEnvio = DadosEnvio;
  ARetornoWS->Header.Operacao = operacao;
  // An empty body is not a failure: the record then holds just the status, the data sent and the
  // operation.
  if (RetWS().empty()) return true;
  const std::string texto = SemPrefixoErro(RetWS());
  std::unique_ptr<TVozuJSONObject> json;
  try {
    json = TVozuJSONObject::Parse(texto);
  } catch (const std::exception&) {
    // The text is kept even when it is not JSON, so that the caller can show what the server said.
    ARetornoWS->MsgRetorno = texto;
    return false;
  }
  ARetornoWS->MsgRetorno = texto;
  ARetornoWS->JSON = json->ToJSON();
  if (HTTPResultCode >= 400) RejeicoesDeErro(ARetornoWS, *json, HTTPResultCode, true);
  // Rejections end the reading here, so a refused title does not get its fields overwritten.
  if (ARetornoWS->ListaRejeicao.Count() > 0) return true;

  // "message" plays two parts: plain text in an error, which RejeicoesDeErro reads, and an object
  // with the title's data in a success. If it is not an object there is nothing more to read.
  TVozuJSONObject* dados = json->GetAsJSONObject("message");
  if (dados == nullptr) return true;
  if (operacao == TOperacao::tpInclui) {
    LerMembros<TVidoZizaveRetornoWS>(*ARetornoWS, *dados, kLerRegistro);
  } else if (operacao == TOperacao::tpConsulta || operacao == TOperacao::tpConsultaDetalhe) {
    LerMembros<TVidoZizaveRetornoWS>(*ARetornoWS, *dados, kLerConsulta);
    ARetornoWS->IndicadorContinuidade = false;
  }
  return true;
}

// The first record is created before the answer is examined, so the caller finds the HTTP status
// and the rejections even when no title comes back. The first entry of the list then goes into
// that same record.
bool TRetornoEnvio_PenseBank_API::LerListaRetorno() {
  TVidoZizaveRetornoWS* primeiro = Boleto->CriarRetornoWebNaLista();
  primeiro->HTTPResultCode = HTTPResultCode;
  primeiro->DadosEnvio = DadosEnvio;
  if (RetWS().empty()) {
    // An answer without a body explains nothing, so these two statuses get a message written here.
    // Other statuses leave the record without a rejection.
    if (HTTPResultCode == 404) {
      Rejeitar(primeiro, "404", "NÃO ENCONTRADO. O servidor não conseguiu encontrar o recurso solicitado.");
    } else if (HTTPResultCode == 503) {
      Rejeitar(primeiro, "503",
               "SERVIÇO INDISPONÍVEL. O servidor está impossibilitado de lidar com a requisição no momento. Tente "
               "mais tarde.");
      primeiro->ListaRejeicao[0]->Ocorrencia = "ERRO INTERNO nos servidores do Banco.";
    }
    return true;
  }
  // Stored before parsing and with its prefix, so the raw text survives when the parse fails.
  primeiro->JSON = RetWS();
  std::unique_ptr<TVozuJSONObject> json;
  try {
    json = TVozuJSONObject::Parse(SemPrefixoErro(RetWS()));
  } catch (const std::exception&) {
    return false;
  }
  // A 404 is left out, so its text does not become a rejection and the reading goes on to
  // "boletos". The closing "statusCode" rejection is not asked for here, unlike in LerRetorno.
  if (HTTPResultCode >= 400 && HTTPResultCode != 404) RejeicoesDeErro(primeiro, *json, HTTPResultCode, false);
  if (primeiro->ListaRejeicao.Count() > 0) return true;
  TVozuJSONArray* boletos = json->GetAsJSONArray("boletos");
  for (int i = 0; i < boletos->Count(); ++i) {
    TVozuJSONObject* item = boletos->ItemAsJSONObject(i);
    if (item == nullptr) continue;
    // Reuses the first record for entry 0 and creates one for each later entry: three entries give
    // three records, not four.
    TVidoZizaveRetornoWS* r = i == 0 ? primeiro : Boleto->CriarRetornoWebNaLista();
    LerMembros<TVidoZizaveRetornoWS>(*r, *item, kLerItemLista);
    r->IndicadorContinuidade = false;
  }
  return true;
}

// The two factories hand ownership to the caller; the object passed in is only borrowed.
std::unique_ptr<TBoletoWSClass> CriarClientePenseBank(TBoletoWS* ABoletoWS) {
  return std::make_unique<TBoletoW_PenseBank_API>(ABoletoWS);
}
std::unique_ptr<TRetornoEnvioClass> CriarLeitorPenseBank(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_PenseBank_API>(ABoleto);
}

}  // namespace vero::boleto::ws
