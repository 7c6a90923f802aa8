/*
 * Describes SmarAPD's "nfd" as constant tables, where the order of the rows is the order of the
 * elements. The tables are split at the points where the document needs something other than plain
 * note fields: the instalment and service lists, and the parts that depend on a condition. Most
 * rows read straight from the note; the small functions decide the values that need a rule, such
 * as the kind of person or the withheld text. The reader of the RPS looks up these same names, so
 * the two have to change together.
 */
#pragma once
// The element tables of SmarAPD's "nfd" document, in document order: the
// header and taker before the instalments and services, the carrier and
// federal taxes after them, then the RPS identification of a note without
// number.

#include <string>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::smarapd {

using F = TFormatoCampo;
namespace fnd = vero::foundation;

// True for a number above zero once the blanks around it are trimmed: " 15 " counts, while an
// empty text, "0" and "A15" do not. It decides between the note's number and "0" in numeronfd, and
// tells apart the notes that take the RPS identification.
inline bool TemNumero(const TNFSe& n) {
  int64_t v = 0;
  return vero::rtl::TryStrToInt64(vero::rtl::Trim(n.Numero), v) && v > 0;
}

// The city code for abroad is tested first, so a foreign taker is "O" whatever its document
// number. Otherwise the digits are counted without punctuation: 11 make a CPF and give "F", and
// anything else gives "J", a taker without a document included.
inline std::string TipoPessoa(const TDadosTomador& t) {
  if (t.Endereco.CodigoMunicipio == "9999999") return "O";
  return fnd::OnlyNumber(t.IdentificacaoTomador.CNPJCPF).size() == 11 ? "F" : "J";
}

using N = TNFSe;
// The part before the lists. inscricaomunicipaltomador is the one row here with occurrence 0; the
// others have 1, so an empty value does not make them optional. numeronfd is "0" for a note
// without number, and codigocidade is the same for every note. Documents, registrations of the
// taker and postal code go out as digits alone, "12345-678" as "12345678", which keeps the code
// within its 8 characters; the provider's municipal registration goes out as the note has it. The
// issue date is in day-first form.
inline constexpr TDescricaoCampo<N> kNfdAntes[] = {
    {"numeronfd", "#1", F::fcTexto, 1, 12, 1, {},
     Escrito<N>([](const N& n) { return TVariant(TemNumero(n) ? n.Numero : std::string("0")); }), ""},
    {"codseriedocumento", "#2", F::fcTexto, 1, 12, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.IdentificacaoRps.Serie); }), ""},
    {"codnaturezaoperacao", "#2", F::fcTexto, 1, 12, 1, {},
     Escrito<N>([](const N& n) { return TVariant(VozuNFSeXConversao::NaturezaOperacaoToStr(n.NaturezaOperacao)); }), ""},
    {"codigocidade", "#2", F::fcTexto, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant("3"); }), ""},
    {"inscricaomunicipalemissor", "#2", F::fcTexto, 1, 11, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal); }), ""},
    {"dataemissao", "#2", F::fcDataBr, 1, 21, 1, {}, Escrito<N>([](const N& n) { return TVariant::DataHora(n.DataEmissao); }),
     ""},
    {"razaotomador", "#2", F::fcTexto, 1, 120, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.RazaoSocial); }),
     ""},
    {"tppessoa", "#2", F::fcTexto, 1, 1, 1, {}, Escrito<N>([](const N& n) { return TVariant(TipoPessoa(n.Tomador)); }), ""},
    {"nomefantasiatomador", "#2", F::fcTexto, 1, 120, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.Tomador.NomeFantasia); }), ""},
    {"enderecotomador", "#2", F::fcTexto, 1, 50, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.Tomador.Endereco.Endereco); }), ""},
    {"numeroendereco", "#2", F::fcTexto, 1, 50, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.Endereco.Numero); }),
     ""},
    {"cidadetomador", "#2", F::fcTexto, 1, 50, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.Tomador.Endereco.xMunicipio); }), ""},
    {"estadotomador", "#2", F::fcTexto, 1, 50, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.Endereco.UF); }), ""},
    {"paistomador", "#2", F::fcTexto, 1, 50, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.Endereco.xPais); }),
     ""},
    {"fonetomador", "#2", F::fcTexto, 1, 50, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.Contato.Telefone); }),
     ""},
    {"ceptomador", "#2", F::fcTexto, 1, 8, 1, {},
     Escrito<N>([](const N& n) { return TVariant(fnd::OnlyNumber(n.Tomador.Endereco.CEP)); }), ""},
    {"bairrotomador", "#2", F::fcTexto, 1, 50, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.Endereco.Bairro); }),
     ""},
    {"emailtomador", "#2", F::fcTexto, 1, 50, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Tomador.Contato.Email); }),
     ""},
    {"cpfcnpjtomador", "#2", F::fcTexto, 1, 14, 1, {},
     Escrito<N>([](const N& n) { return TVariant(fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.CNPJCPF)); }), ""},
    {"inscricaoestadualtomador", "#2", F::fcTexto, 1, 14, 1, {},
     Escrito<N>([](const N& n) { return TVariant(fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.InscricaoEstadual)); }), ""},
    {"inscricaomunicipaltomador", "#2", F::fcTexto, 1, 14, 0, {},
     Escrito<N>([](const N& n) { return TVariant(fnd::OnlyNumber(n.Tomador.IdentificacaoTomador.InscricaoMunicipal)); }),
     ""},
    {"observacao", "#2", F::fcTexto, 1, 50, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.OutrasInformacoes); }), ""},
};

// The part after the lists. The three carrier rows and the two on deductions have occurrence 0,
// since many notes have neither; freight type and weights are constants and do not look at the
// note. The five federal taxes have occurrence 1, so they belong in the document at zero as well,
// and they are amounts without their rates.
inline constexpr TDescricaoCampo<N> kNfdDepois[] = {
    {"razaotransportadora", "#2", F::fcTexto, 1, 255, 0, {},
     Escrito<N>([](const N& n) { return TVariant(n.Transportadora.xNomeTrans); }), ""},
    {"cpfcnpjtransportadora", "#2", F::fcTexto, 1, 20, 0, {},
     Escrito<N>([](const N& n) { return TVariant(fnd::OnlyNumber(n.Transportadora.xCpfCnpjTrans)); }), ""},
    {"enderecotransportadora", "#2", F::fcTexto, 1, 255, 0, {},
     Escrito<N>([](const N& n) { return TVariant(n.Transportadora.xEndTrans); }), ""},
    {"tipofrete", "#2", F::fcTexto, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant("2"); }), ""},
    {"pesoliquido", "#2", F::fcTexto, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant("0"); }), ""},
    {"pesobruto", "#2", F::fcTexto, 1, 1, 1, {}, Escrito<N>([](const N&) { return TVariant("0"); }), ""},
    {"pis", "#2", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorPis); }), ""},
    {"cofins", "#2", F::fcDecimal2, 1, 15, 1, {},
     Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorCofins); }), ""},
    {"csll", "#2", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorCsll); }),
     ""},
    {"irrf", "#2", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorIr); }), ""},
    {"inss", "#2", F::fcDecimal2, 1, 15, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorInss); }),
     ""},
    {"descdeducoesconstrucao", "#2", F::fcTexto, 1, 500, 0, {},
     Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.JustificativaDeducao); }), ""},
    {"totaldeducoesconstrucao", "#2", F::fcDecimal2, 1, 15, 0, {},
     Escrito<N>([](const N& n) { return TVariant(n.Servico.Valores.ValorDeducoes); }), ""},
    {"tributadonomunicipio", "#1", F::fcTexto, 1, 5, 1, {},
     Escrito<N>([](const N& n) {
       // A text and not a flag, in lower case. One single taxation type gives "true"; every other
       // value of the enumeration gives "false", so a type added later falls there too.
       return TVariant(n.TipoTributacaoRPS == TTipoTributacaoRPS::ttTribnoMun ? "true" : "false");
     }),
     ""},
};

// Only for a note without number.
inline constexpr TDescricaoCampo<N> kNfdRps[] = {
    {"numerort", "#2", F::fcTexto, 1, 2, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.IdentificacaoRps.Numero); }), ""},
    {"codigoseriert", "#2", F::fcTexto, 1, 2, 1, {}, Escrito<N>([](const N& n) { return TVariant(n.IdentificacaoRps.Serie); }),
     ""},
    {"dataemissaort", "#2", F::fcDataBr, 1, 21, 1, {},
     Escrito<N>([](const N& n) { return TVariant::DataHora(n.DataEmissaoRps); }), ""},
};

// Only with a competence.
inline constexpr TDescricaoCampo<N> kFatorGerador[] = {
    {"fatorgerador", "#2", F::fcTexto, 1, 21, 1, {},
     Escrito<N>([](const N& n) { return TVariant(vero::rtl::FormatDateTime("mmyyyy", n.Competencia)); }), ""},
};

using Pc = TParcelasCollectionItem;
// One instalment of the payment terms, read directly from its members. The due date goes through
// Data and the fcDataBr format, and the reader parses it with that same format.
inline constexpr TDescricaoCampo<Pc> kFatura[] = {
    {"numfatura", "#55", F::fcTexto, 1, 12, 1, {}, Membro<&Pc::Parcela>(), ""},
    {"vencimentofatura", "#56", F::fcDataBr, 1, 12, 1, {}, Data<&Pc::DataVencimento>(), ""},
    {"valorfatura", "#57", F::fcDecimal2, 1, 12, 1, {}, Membro<&Pc::Valor>(), ""},
};

// A service entry with its withheld text, which comes from the note.
struct TServicoSmarAPD {
  // Points into the note's item list and does not own the entry. The rows follow it without a null
  // check, so it must be set, and the list must stay unchanged while the rows are written.
  const TItemServicoCollectionItem* Item;
  // Kept beside the item because a row sees nothing but this struct, and the answer depends on the
  // note's operation nature and withholding, not on the single service.
  std::string ImpostoRetido;
};

using S = TServicoSmarAPD;
// The unit value has four decimals and the other numbers two, so a price such as 0.1234 is not
// sent as 0.12. No total is written: the reader multiplies quantity by unit value, and those extra
// decimals keep the product close. The service code here is CodServico, not the item of the
// service list.
inline constexpr TDescricaoCampo<S> kServico[] = {
    {"quantidade", "#55", F::fcDecimal2, 1, 15, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.Item->Quantidade); }), ""},
    {"descricao", "#56", F::fcTexto, 1, 255, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.Item->Descricao); }), ""},
    {"codatividade", "#57", F::fcTexto, 1, 20, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.Item->CodServico); }), ""},
    {"valorunitario", "#57", F::fcDecimal4, 1, 15, 1, {},
     Escrito<S>([](const S& s) { return TVariant(s.Item->ValorUnitario); }), ""},
    {"aliquota", "#57", F::fcDecimal2, 1, 15, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.Item->Aliquota); }), ""},
    {"impostoretido", "#57", F::fcTexto, 1, 5, 1, {}, Escrito<S>([](const S& s) { return TVariant(s.ImpostoRetido); }), ""},
};

// Gives the text for a TServicoSmarAPD. Operation nature no400 is looked at first and gives "i"
// whatever the withholding says. After that, normal and substitution count as not withheld and
// give "false"; any other value, such as stRetencao, gives "true".
inline std::string ImpostoRetido(const TNFSe& n) {
  if (n.NaturezaOperacao == TnfseNaturezaOperacao::no400) return "i";
  const TnfseIssRetido r = n.Servico.Valores.IssRetido;
  return r == TnfseIssRetido::stNormal || r == TnfseIssRetido::stSubstituicao ? "false" : "true";
}

}  // namespace vero::documents::nfse::smarapd
