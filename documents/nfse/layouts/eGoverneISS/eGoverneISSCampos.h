/*
 * Maps elements to note fields through constexpr rows: element name, format, smallest and largest
 * size, whether the element is required, and the functions that get or set the value. GerarFilhos
 * builds a TFonte and writes kAntesTomador, the taker group, then kDepoisTomador; GerarTomador
 * uses the TDadosTomador tables and kEndereco. LerXmlRps goes the other way with kValores,
 * kLocalLido, kTomadorLido and kEndereco, the one table serving both directions. Row order is
 * element order when writing, and the writer cuts kAntesTomador by row count, so adding or moving
 * rows there must keep that count right.
 */
#pragma once
// The eGoverneISS RPS ("NotaFiscal") as field tables: the writer walks the
// element tables over a view of the note (the service place and the access
// key worked out once), the reader walks its own tables over the note.
// Choices between elements (CNPJ or CPF, the area code), the yes/no texts
// and the taker group stay in the writer's code.

#include <string>
#include <string_view>

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/layouts/Comum/CamposLeiaute.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::egoverneiss {

using F = TFormatoCampo;
namespace conv = VozuNFSeXConversao;

// What the writer's rows read: the note, the service place (the service's
// own address when it has a street, else the taker's) and the access key.
struct TFonte {
  // Held by reference, as Local is, so a TFonte must not outlive the note it was built from.
  // GerarFilhos keeps it as a local for the length of one writing.
  const TNFSe& N;
  // Chosen before the rows run, so the service-place rows and SemIncidenciaISS describe one and
  // the same address and never mix fields of the service with fields of the taker.
  const TEndereco& Local;
  // A view, not a copy: the string behind it has to stay alive and unchanged while the tables are
  // walked.
  std::string_view Chave;
};

// A blank country counts as home, so a note that names none is not reported as foreign: "" and
// "BRASIL" give false, "PORTUGAL" gives true. Trim serves only the blank test; the comparison
// itself is exact, in case and in spaces. It decides both SemIncidenciaISS, from the service
// place, and TomadorEstrangeiro, from the taker's address.
inline bool Estrangeiro(const std::string& xPais) {
  return !vero::rtl::Trim(xPais).empty() && xPais != "BRASIL";
}
// The words have 4 and 5 letters, which is why the rows using them carry the sizes 4 and 5.
// LerXmlRps compares against the same lower-case words, so a change of spelling here must be made
// there too.
inline const char* SimNao(bool v) { return v ? "true" : "false"; }

using E = TFonte;

// Before the taker group.
inline constexpr TDescricaoCampo<E> kAntesTomador[] = {
    {"Aliquota", "#1", F::fcDecimal4, 1, 15, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.Valores.Aliquota); })},
    {"Atividade", "#1", F::fcTexto, 1, 9, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.ItemListaServico); })},
    {"ChaveAutenticacao", "#1", F::fcTexto, 1, 36, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.Chave); })},
    {"CodObra", "#1", F::fcTexto, 1, 15, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.ConstrucaoCivil.CodigoObra); })},
    // Only with an RPS number: a zero date leaves it out.
    {"DataRecibo", "#1", F::fcData, 1, 10, 0, {}, Escrito<E>([](const E& f) {
       // The date depends on the number because the note can hold an issue date without being tied
       // to an RPS. With an empty number the optional NumeroRecibo row has nothing to write
       // either, so the receipt's date does not appear without its number.
       return f.N.IdentificacaoRps.Numero.empty() ? TVariant::DataHora(0) : TVariant::DataHora(f.N.DataEmissaoRps);
     })},
    {"EqptoRecibo", "#1", F::fcTexto, 1, 5, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.EqptoRecibo); })},
    {"Homologacao", "#1", F::fcTexto, 4, 5, 1, {},
     Escrito<E>([](const E& f) { return TVariant(SimNao(f.N.Producao != TnfseSimNao::snSim)); })},
    {"InformacoesAdicionais", "#1", F::fcTexto, 1, 2300, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.OutrasInformacoes); })},
    {"NotaSubstituida", "#1", F::fcTexto, 1, 10, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.NfseSubstituida); })},
    {"NotificarTomadorPorEmail", "#1", F::fcTexto, 4, 5, 1, {},
     Escrito<E>([](const E& f) { return TVariant(SimNao(!f.N.Tomador.Contato.Email.empty())); })},
    {"NumeroCDC", "#1", F::fcTexto, 1, 15, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.ConstrucaoCivil.Art); })},
    {"NumeroCei", "#1", F::fcTexto, 1, 15, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.ConstrucaoCivil.nCei); })},
    {"NumeroRecibo", "#1", F::fcTexto, 1, 15, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.IdentificacaoRps.Numero); })},
    {"SimplesNacional", "#1", F::fcTexto, 4, 5, 1, {},
     Escrito<E>([](const E& f) { return TVariant(SimNao(f.N.OptanteSimplesNacional == TnfseSimNao::snSim)); })},
    // SubstituicaoTributaria: written by hand (its sizes depend on the value).
    {"BairroPrestacaoServico", "#1", F::fcTexto, 1, 36, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.Local.Bairro); })},
    {"CEPPrestacaoServico", "#1", F::fcTexto, 1, 36, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.Local.CEP); })},
    {"CidadePrestacaoServico", "#1", F::fcTexto, 1, 36, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.Local.xMunicipio); })},
    {"CodigoCidadeIBGEPrestacaoServico", "#1", F::fcTexto, 7, 7, 1, {},
     Escrito<E>([](const E& f) { return TVariant(f.Local.CodigoMunicipio); })},
    {"EnderecoPrestacaoServico", "#1", F::fcTexto, 1, 36, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.Local.Endereco); })},
    {"EstadoPrestacaoServico", "#1", F::fcTexto, 2, 2, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.Local.UF); })},
    {"NumeroPrestacaoServico", "#1", F::fcTexto, 1, 36, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.Local.Numero); })},
    {"PaisPrestacaoServico", "#1", F::fcTexto, 1, 36, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.Local.xPais); })},
    {"SemIncidenciaISS", "#1", F::fcTexto, 4, 5, 1, {},
     Escrito<E>([](const E& f) { return TVariant(SimNao(Estrangeiro(f.Local.xPais))); })},
};

// After the taker group.
inline constexpr TDescricaoCampo<E> kDepoisTomador[] = {
    {"TomadorEstrangeiro", "#1", F::fcTexto, 4, 5, 1, {},
     Escrito<E>([](const E& f) { return TVariant(SimNao(Estrangeiro(f.N.Tomador.Endereco.xPais))); })},
    {"Valor", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.Valores.ValorServicos); })},
    {"ValorCSLL", "#1", F::fcDecimal2, 1, 15, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.Valores.ValorCsll); })},
    {"ValorCOFINS", "#1", F::fcDecimal2, 1, 15, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.Valores.ValorCofins); })},
    {"ValorDeducao", "#1", F::fcDecimal2, 1, 15, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.Valores.ValorDeducoes); })},
    {"ValorINSS", "#1", F::fcDecimal2, 1, 15, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.Valores.ValorInss); })},
    {"ValorIR", "#1", F::fcDecimal2, 1, 15, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.Valores.ValorIr); })},
    {"ValorOutrosImpostos", "#1", F::fcDecimal2, 1, 15, 0, {},
     Escrito<E>([](const E& f) { return TVariant(f.N.Servico.Valores.OutrasRetencoes); })},
    {"ValorPisPasep", "#1", F::fcDecimal2, 1, 15, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.Valores.ValorPis); })},
    {"ValorRepasse", "#1", F::fcDecimal2, 1, 15, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.Valores.ValorRepasse); })},
    {"ClassTrib", "#1", F::fcTexto, 1, 6, 0, {},
     Escrito<E>([](const E& f) { return TVariant(f.N.IBSCBS.valores.trib.gIBSCBS.cClassTrib); })},
    {"CodigoNBS", "#1", F::fcTexto, 1, 6, 0, {}, Escrito<E>([](const E& f) { return TVariant(f.N.Servico.CodigoNBS); })},
    // liMunicipio's code is "0": an optional integer, so no element.
    {"IdLocalIncidencia", "#1", F::fcInteiro, 1, 1, 0, {},
     Escrito<E>([](const E& f) { return TVariant(conv::IdLocalIncidenciaToStr(f.N.IBSCBS.IdLocalIncidencia)); })},
    {"IndOperacao", "#1", F::fcTexto, 6, 6, 1, {}, Escrito<E>([](const E& f) { return TVariant(f.N.IBSCBS.cIndOp); })},
};

// The taker's fields after CNPJ/CPF and the area code, as they stand.
inline constexpr TDescricaoCampo<TDadosTomador> kTomadorEmail[] = {
    {"Email", "#1", F::fcTexto, 1, 120, 0, {}, Escrito<TDadosTomador>([](const TDadosTomador& t) { return TVariant(t.Contato.Email); })},
};
// Kept apart from kTomadorEmail so that GerarTomador can put the Endereco group between Email and
// InscricaoMunicipal; joining the two tables would change the element order.
inline constexpr TDescricaoCampo<TDadosTomador> kTomadorDepois[] = {
    {"InscricaoMunicipal", "#1", F::fcTexto, 1, 11, 0, {},
     Escrito<TDadosTomador>([](const TDadosTomador& t) { return TVariant(t.IdentificacaoTomador.InscricaoMunicipal); })},
    {"Nome", "#1", F::fcTexto, 1, 120, 0, {}, Escrito<TDadosTomador>([](const TDadosTomador& t) { return TVariant(t.RazaoSocial); })},
    {"Telefone", "#1", F::fcTexto, 1, 8, 0, {}, Escrito<TDadosTomador>([](const TDadosTomador& t) {
       // Punctuation goes first, so that the count below is of digits alone. "(11) 3333-4444"
       // becomes "1133334444", of which the last eight, "33334444", are written here while
       // GerarTomador puts "11" in DDD.
       const std::string d = vero::foundation::OnlyNumber(t.Contato.Telefone);
       // The size test also guards the subtraction: size() is unsigned, so with five digits size()
       // - 8 would wrap to a huge position and substr would throw. Eight digits or fewer go out
       // whole.
       return TVariant(d.size() > 8 ? d.substr(d.size() - 8) : d);
     })},
};

// The taker's address: written from the note, read back (but for the city
// code) into it.
inline constexpr TDescricaoCampo<TEndereco> kEndereco[] = {
    {"Bairro", "#1", F::fcTexto, 1, 50, 1, {}, Membro<&TEndereco::Bairro>()},
    {"CEP", "#1", F::fcTexto, 1, 8, 1, {},
     {[](const TEndereco& e) { return TVariant(vero::foundation::OnlyNumber(e.CEP)); },
      [](TEndereco& e, const TVariant& v) { e.CEP = v.AsString(); }}},
    {"Cidade", "#1", F::fcTexto, 1, 50, 1, {}, Membro<&TEndereco::xMunicipio>()},
    {"CodigoCidadeIBGE", "#1", F::fcTexto, 7, 7, 1, {}, SoEscrita(Membro<&TEndereco::CodigoMunicipio>())},
    {"Complemento", "#1", F::fcTexto, 1, 30, 0, {}, Membro<&TEndereco::Complemento>()},
    {"Estado", "#1", F::fcTexto, 2, 2, 1, {}, Membro<&TEndereco::UF>()},
    {"Logradouro", "#1", F::fcTexto, 1, 50, 1, {}, Membro<&TEndereco::Endereco>()},
    {"Numero", "#1", F::fcTexto, 1, 9, 1, {}, Membro<&TEndereco::Numero>()},
    {"Pais", "#1", F::fcTexto, 1, 8, 1, {}, Membro<&TEndereco::xPais>()},
    {"TipoLogradouro", "#1", F::fcTexto, 1, 10, 0, {}, Membro<&TEndereco::TipoLogradouro>()},
};

// ---- reading an RPS ----

// A decimal read as the text's number (the last "." or "," the
// separator); a text that is no number reads as 0, as a missing one.
inline double DecimalOuZero(const std::string& texto) {
  // The conversion is wrapped here, once, so that the rows of kValores need no error handling of
  // their own and one malformed amount does not stop the reading of the whole note.
  try {
    // The default passed here is the same 0 that the handler returns, so callers get one result
    // for unusable text whichever way it is refused. They cannot tell it from an amount that
    // really was zero.
    return vero::foundation::TextoParaFloatDef(texto, 0);
  } catch (const vero::rtl::EConvertError&) {
    // Just the conversion error is absorbed; an exception of an unrelated type still reaches the
    // caller.
    return 0;
  }
}
// Builds the accessor pair for one TValores field. The field is a template argument, as in
// Decimal<&TValores::ValorPis>(), so one definition serves the whole of kValores and the choice is
// made at compile time.
template <auto M>
constexpr TMembroCampo<TValores> Decimal() {
  // The getter is null, so these rows are for reading and give a writer nothing to take. The
  // setter needs no capture because M is a compile-time constant. The value arrives as text, since
  // the rows are declared fcTexto, and is turned into a number only here; declaring a row as
  // decimal would take the conversion away from DecimalOuZero.
  return {nullptr, [](TValores& v, const TVariant& x) { v.*M = DecimalOuZero(x.AsString()); }};
}

// Taken as text and converted by DecimalOuZero.
inline constexpr TDescricaoCampo<TValores> kValores[] = {
    {"Aliquota", "", F::fcTexto, 0, 0, 0, {}, Decimal<&TValores::Aliquota>()},
    {"Valor", "", F::fcTexto, 0, 0, 0, {}, Decimal<&TValores::ValorServicos>()},
    {"ValorCSLL", "", F::fcTexto, 0, 0, 0, {}, Decimal<&TValores::ValorCsll>()},
    {"ValorCOFINS", "", F::fcTexto, 0, 0, 0, {}, Decimal<&TValores::ValorCofins>()},
    {"ValorDeducao", "", F::fcTexto, 0, 0, 0, {}, Decimal<&TValores::ValorDeducoes>()},
    {"ValorINSS", "", F::fcTexto, 0, 0, 0, {}, Decimal<&TValores::ValorInss>()},
    {"ValorIR", "", F::fcTexto, 0, 0, 0, {}, Decimal<&TValores::ValorIr>()},
    {"ValorOutrosImpostos", "", F::fcTexto, 0, 0, 0, {}, Decimal<&TValores::OutrasRetencoes>()},
    {"ValorPisPasep", "", F::fcTexto, 0, 0, 0, {}, Decimal<&TValores::ValorPis>()},
};

// The provider's address comes from the service-place elements.
inline constexpr TDescricaoCampo<TEndereco> kLocalLido[] = {
    {"EnderecoPrestacaoServico", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::Endereco>()},
    {"CEPPrestacaoServico", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::CEP>()},
    {"CidadePrestacaoServico", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::xMunicipio>()},
    {"EstadoPrestacaoServico", "", F::fcTexto, 0, 0, 0, {}, Membro<&TEndereco::UF>()},
};

// Covers the taker fields that need no special handling; LerXmlRps reads the document number, the
// phone and the address separately. InscricaoMunicipal and Email sit one level down, inside
// IdentificacaoTomador and Contato, so they use a setter of their own instead of Membro, and their
// null getter makes them read-only rows.
inline constexpr TDescricaoCampo<TDadosTomador> kTomadorLido[] = {
    {"Nome", "", F::fcTexto, 0, 0, 0, {}, Membro<&TDadosTomador::RazaoSocial>()},
    {"InscricaoMunicipal", "", F::fcTexto, 0, 0, 0, {},
     {nullptr, [](TDadosTomador& t, const TVariant& v) { t.IdentificacaoTomador.InscricaoMunicipal = v.AsString(); }}},
    {"Email", "", F::fcTexto, 0, 0, 0, {}, {nullptr, [](TDadosTomador& t, const TVariant& v) { t.Contato.Email = v.AsString(); }}},
};

}  // namespace vero::documents::nfse::egoverneiss
