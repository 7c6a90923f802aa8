/*
 * Translates the service note to and from its outside forms through constant tables, each row
 * pairing a member or key name with the function or field pointer that moves its value. For
 * sending, kRps draws from a TFonteNota, which joins the note with its writer. For reading, kNota
 * fills a TAlvoNota, whose flags choose between rows and variants, and whose address and contact
 * pointers are turned to the provider, then the taker, so that both share the same rows. Row order
 * matters there, because hooks use what earlier rows stored. The INI tables bind keys directly to
 * note fields, with separate tables for the keys of an issued note.
 */
#pragma once
// The Aspec tables: the RPS object the writer sends, the JSON note layout
// ("DadosNfse" / "DadosNota") that the Aspec, Bauhaus and eISS readers
// read, and the sections of the Aspec INI form.

#include <string>
#include <string_view>

#include "documents/nfse/VozuNFSeXIni.h"
#include "documents/nfse/VozuNFSeXReader.h"
#include "documents/nfse/VozuNFSeXWriter.h"
#include "documents/nfse/layouts/Comum/IniLeiaute.h"
#include "documents/nfse/layouts/Comum/MembrosJson.h"
#include "documents/nfse/layouts/Comum/Totais.h"
#include "foundation/runtime/FormatSettings.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::aspec {

namespace fnd = vero::foundation;
using namespace json;  // NOLINT: the member-table vocabulary

// ---- writing ----

// What a row of a JSON writer sees: the note and the writer (the access
// key, the provider's code texts).
struct TFonteNota {
  // Both members are references, so the note and the writer must outlive the source object while
  // the rows run.
  const TNFSe& Nota;
  // kRps needs it for "tokenRPS", whose value is held by the writer and not by the note.
  const TNFSeWClass& Escritor;
};
using FN = TFonteNota;

// Dates the layouts send as text, in the Brazilian form whatever the
// process's settings.
inline std::string DataBr(vero::rtl::TDateTime d) {
  // Day and month take two digits, so 5 March 2024 gives "05/03/2024". The settings are passed
  // explicitly to keep the separators independent of the machine's locale.
  return vero::rtl::FormatDateTime("dd/mm/yyyy", d, vero::rtl::TFormatSettings::BrazilianPortuguese());
}

// Chooses a member name by counting the digits of the document, so a mask of dots and dashes makes
// no difference. Eleven digits give the CPF name; every other length, an empty document included,
// gives the CNPJ name.
inline std::string_view NomeCpfCnpj(std::string_view documento, std::string_view cpf, std::string_view cnpj) {
  return fnd::OnlyNumber(documento).size() == 11 ? cpf : cnpj;
}

// Copy(texto, inicio, quantos) with the first character at 1.
inline std::string Trecho(const std::string& texto, size_t inicio, size_t quantos) {
  // The bound is tested first because substr throws when the start lies beyond the end; a start
  // past the text gives an empty string instead. A start of 0 wraps to the largest size_t and is
  // empty too. With "11987654321", (1, 3) gives "119" and (3, 11) gives "987654321", the count
  // being cut at the end of the text.
  return inicio - 1 < texto.size() ? texto.substr(inicio - 1, quantos) : std::string();
}

// The country is read from the taker's address whichever party kLocalPrestacao picks for the city.
inline constexpr TMembroGravado<FN> kPaisPrestacao[] = {
    GravaInteiro<FN>("codigoBacen", [](const FN& f) -> int64_t { return f.Nota.Tomador.Endereco.CodigoPais; }),
};
// Holds the city where the service was rendered, taken from the address of one of the two parties
// and not from the service's own CodigoMunicipio.
inline constexpr TMembroGravado<FN> kLocalPrestacao[] = {
    GravaInteiro<FN>("codIBGE",
                     [](const FN& f) -> int64_t {
                       // Bound to a short name because the choice below reads three parts of the
                       // note.
                       const TNFSe& n = f.Nota;
                       // Only llpPrestador selects the provider's city; every other place value
                       // falls to the taker's. The address keeps the code as text, hence the
                       // conversion to an integer.
                       return vero::rtl::StrToInt(n.LogradouLocalPrestacaoServico ==
                                                          TLogradouroLocalPrestacaoServico::llpPrestador
                                                      ? n.Prestador.Endereco.CodigoMunicipio
                                                      : n.Tomador.Endereco.CodigoMunicipio);
                     }),
};
// Wraps the service list item in an object of its own, since the layout expects "servico" to be an
// object holding a "codigo".
inline constexpr TMembroGravado<FN> kServicoCodigo[] = {
    GravaTexto<FN>("codigo", [](const FN& f) { return f.Nota.Servico.ItemListaServico; }),
};

// Members of the RPS object in the order of the table. The first two rows have a computed name as
// well as a computed value, and the three GravaObjeto rows nest the small tables above. The
// taker's company name feeds both nomePessoaTomador and razaoSocialPessoaTomador, so a change to
// one row probably concerns the other.
inline constexpr TMembroGravado<FN> kRps[] = {
    GravaTexto<FN>(
        [](const FN& f) {
          // The document is reduced to digits only to choose the name; the value function beside
          // it hands over CNPJCPF as the note holds it.
          return NomeCpfCnpj(f.Nota.Prestador.IdentificacaoPrestador.CNPJCPF, "cpfPessoaPrestador",
                             "cnpjPessoaPrestador");
        },
        [](const FN& f) { return f.Nota.Prestador.IdentificacaoPrestador.CNPJCPF; }),
    GravaTexto<FN>(
        [](const FN& f) {
          // Decided separately from the provider, so one RPS may carry a cnpjPessoaPrestador next
          // to a cpfPessoaTomador.
          return NomeCpfCnpj(f.Nota.Tomador.IdentificacaoTomador.CNPJCPF, "cpfPessoaTomador", "cnpjPessoaTomador");
        },
        [](const FN& f) { return f.Nota.Tomador.IdentificacaoTomador.CNPJCPF; }),
    GravaTexto<FN>("nomePessoaTomador", [](const FN& f) { return vero::rtl::Trim(f.Nota.Tomador.RazaoSocial); }),
    GravaTexto<FN>("razaoSocialPessoaTomador",
                   [](const FN& f) { return vero::rtl::Trim(f.Nota.Tomador.RazaoSocial); }),
    GravaTexto<FN>("nomeFantasiaTomador", [](const FN& f) { return vero::rtl::Trim(f.Nota.Tomador.NomeFantasia); }),
    GravaTexto<FN>("bairroId", [](const FN& f) { return f.Nota.Tomador.Endereco.CodigoMunicipio; }),
    GravaTexto<FN>("logradouroId", [](const FN& f) { return f.Nota.Tomador.Endereco.CodigoMunicipio; }),
    GravaTexto<FN>("bairroEnderecoTomador", [](const FN& f) { return vero::rtl::Trim(f.Nota.Tomador.Endereco.Bairro); }),
    GravaTexto<FN>("logradouroEnderecoTomador",
                   [](const FN& f) { return vero::rtl::Trim(f.Nota.Tomador.Endereco.Endereco); }),
    GravaTexto<FN>("numeroEnderecoTomador", [](const FN& f) { return f.Nota.Tomador.Endereco.Numero; }),
    GravaTexto<FN>("complementoEnderecoTomador",
                   [](const FN& f) { return vero::rtl::Trim(f.Nota.Tomador.Endereco.Complemento); }),
    GravaTexto<FN>("inscricaoEstadualTomador",
                   [](const FN& f) { return f.Nota.Tomador.IdentificacaoTomador.InscricaoEstadual; }),
    GravaTexto<FN>("inscricaoMunicipalTomador",
                   [](const FN& f) { return f.Nota.Tomador.IdentificacaoTomador.InscricaoMunicipal; }),
    // The third character is the last of the area code and the first of
    // the number, as the system takes them.
    GravaTexto<FN>("dddFixoTomador", [](const FN& f) { return Trecho(f.Nota.Tomador.Contato.Telefone, 1, 3); }),
    GravaTexto<FN>("telefoneFixoTomador",
                   [](const FN& f) { return Trecho(f.Nota.Tomador.Contato.Telefone, 3, 11); }),
    GravaTexto<FN>("emailTomador", [](const FN& f) { return vero::rtl::Trim(f.Nota.Tomador.Contato.Email); }),
    GravaObjeto<FN>("paisLocalPrestacaoServico", kPaisPrestacao),
    GravaObjeto<FN>("localPrestacaoServico", kLocalPrestacao),
    GravaObjeto<FN>("servico", kServicoCodigo),
    GravaNumero<FN>("aliquota", [](const FN& f) { return f.Nota.Servico.Valores.Aliquota; }),
    GravaTexto<FN>("issRetidoPeloTomador",
                   [](const FN& f) {
                     // Only stRetencao counts as withheld by the taker; any other withholding
                     // value in the note is sent as "NAO".
                     return std::string(f.Nota.Servico.Valores.IssRetido == TnfseIssRetido::stRetencao ? "SIM"
                                                                                                       : "NAO");
                   }),
    GravaTexto<FN>("discriminacaoServico", [](const FN& f) { return f.Nota.Servico.Discriminacao; }),
    GravaNumero<FN>("valorTotal", [](const FN& f) { return f.Nota.Servico.Valores.ValorServicos; }),
    GravaNumero<FN>("valorDeducoes", [](const FN& f) { return f.Nota.Servico.Valores.ValorDeducoes; }),
    GravaNumero<FN>("descontoCondicionado", [](const FN& f) { return f.Nota.Servico.Valores.DescontoCondicionado; }),
    GravaNumero<FN>("descontoIncondicionado",
                    [](const FN& f) { return f.Nota.Servico.Valores.DescontoIncondicionado; }),
    GravaNumero<FN>("valorBaseCalculo", [](const FN& f) { return f.Nota.Servico.Valores.BaseCalculo; }),
    GravaNumero<FN>("cofins", [](const FN& f) { return f.Nota.Servico.Valores.ValorCofins; }),
    GravaNumero<FN>("csll", [](const FN& f) { return f.Nota.Servico.Valores.ValorCsll; }),
    GravaNumero<FN>("inss", [](const FN& f) { return f.Nota.Servico.Valores.ValorInss; }),
    GravaNumero<FN>("irrf", [](const FN& f) { return f.Nota.Servico.Valores.ValorIr; }),
    GravaNumero<FN>("pisPasep", [](const FN& f) { return f.Nota.Servico.Valores.ValorPis; }),
    GravaTexto<FN>("rpsDataEmissaoStr", [](const FN& f) { return DataBr(f.Nota.DataEmissaoRps); }),
    GravaTexto<FN>("rpsSerie", [](const FN& f) { return f.Nota.IdentificacaoRps.Serie; }),
    GravaInteiro<FN>("rpsNumero",
                     [](const FN& f) -> int64_t { return vero::rtl::StrToInt(f.Nota.IdentificacaoRps.Numero); }),
    GravaTexto<FN>("tokenRPS", [](const FN& f) { return f.Escritor.WSChaveAcesso; }),
};

// ---- reading the JSON note layout ----

// What a row of the note reader sees. Endereco and Contato point at the
// party being read; the flags are the readers' differences.
struct TAlvoNota {
  // The note being filled. It is a reference, so rows write straight into the caller's note and
  // nothing is copied back afterwards.
  TNFSe& Nota;
  // Supplies what the JSON lacks: the line break marker, the service descriptions and the
  // normalising and naming of cities.
  TNFSeRClass& Leitor;
  // True for an issued note, false for an RPS. SoNFSe and SoRps test it to switch rows on and off,
  // so it must be set before kNota runs.
  bool NFSe = false;
  bool QuebraIgnoraCaixa = false;  // Aspec matches the marker ignoring case
  bool DataDoRps = false;          // Bauhaus: the RPS date is the issue date too
  bool DescricaoDoItem = true;     // the service item's description looked up
  bool UnitarioEmDezMilesimos = false;  // XTRTecnologia: whole ten-thousandths
  bool CancelamentoSoObjeto = false;    // XTRTecnologia: a text is no cancellation
  // Null until ComPrestador or ComTomador sets it. The kEndereco rows dereference it without a
  // test, so that table may only be run after one of the two.
  TEndereco* Endereco = nullptr;
  // Follows the same rule as Endereco and is always set together with it, so the two point at the
  // same party.
  TContato* Contato = nullptr;
  // Carries the answer of LerTipoTomador over to LerMunicipioTomador, which runs later in the same
  // taker object.
  bool TomadorPJ = false;
};
using AN = TAlvoNota;
using V = TValorLido;

struct TAlvoItem {
  // The item already added to the note's list; the kItem rows fill it in place.
  TItemServicoCollectionItem& Item;
  // Items take only the reader's settings from here, the line break marker and the unit price
  // variant, so a const reference is enough.
  const TAlvoNota& Nota;
};
using AI = TAlvoItem;

// Row condition for members that are read only from an issued note. Rows without a condition are
// read in both cases.
inline bool SoNFSe(const AN& a) { return a.NFSe; }
// Exact opposite of SoNFSe, so a row guarded by one is never active together with a row guarded by
// the other.
inline bool SoRps(const AN& a) { return !a.NFSe; }

// Puts the line breaks back into free text by replacing the reader's marker. Notes and items both
// go through it, so that the Aspec case rule applies equally to the two.
inline std::string Restaurada(const AN& a, std::string_view texto) {
  return RestaurarQuebras(texto, a.Leitor.QuebradeLinha, a.QuebraIgnoraCaixa);
}

// Activity codes of the service. kNota reads this group only for an RPS.
inline constexpr TMembroLido<AN> kAtividade[] = {
    Le<AN>("Codigo", TTipoLido::Texto,
           [](AN& a, const V& v) { a.Nota.Servico.CodigoTributacaoMunicipio = v.Texto; }),
    Le<AN>("CodigoCnae", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.Servico.CodigoCnae = v.Texto; }),
    Le<AN>("CodigoLc116", TTipoLido::Texto,
           [](AN& a, const V& v) {
             // The code is stored as received, and the same received text is the key for the
             // description lookup.
             a.Nota.Servico.ItemListaServico = v.Texto;
             // With the flag off, xItemListaServico keeps whatever the note had, because nothing
             // else in the JSON tables sets it.
             if (a.DescricaoDoItem) a.Nota.Servico.xItemListaServico = a.Leitor.ObterDescricaoServico(v.Texto);
           }),
};

// First of two tables applied to the "Rps" object. For an issued note its "Serie" is stored here
// as SeriePrestacao, and kGrupoRps then stores the same text as the series of the RPS.
inline constexpr TMembroLido<AN> kSerieNfse[] = {
    Le<AN>("Serie", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.SeriePrestacao = v.Texto; }),
};

// Amounts of the "Valores" object. They go to the service's values, except ValorCredito, which is
// a field of the note itself.
inline constexpr TMembroLido<AN> kValores[] = {
    Le<AN>("ValorServicos", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.Servico.Valores.ValorServicos = v.Numero; }),
    Le<AN>("ValorDeducoes", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.Servico.Valores.ValorDeducoes = v.Numero; }),
    Le<AN>("ValorPis", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.Servico.Valores.ValorPis = v.Numero; }),
    Le<AN>("ValorCofins", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.Servico.Valores.ValorCofins = v.Numero; }),
    Le<AN>("ValorInss", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.Servico.Valores.ValorInss = v.Numero; }),
    Le<AN>("ValorIr", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.Servico.Valores.ValorIr = v.Numero; }),
    Le<AN>("ValorCsll", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.Servico.Valores.ValorCsll = v.Numero; }),
    Le<AN>("OutrasRetencoes", TTipoLido::Numero,
           [](AN& a, const V& v) { a.Nota.Servico.Valores.OutrasRetencoes = v.Numero; }),
    Le<AN>("DescontoIncondicionado", TTipoLido::Numero,
           [](AN& a, const V& v) { a.Nota.Servico.Valores.DescontoIncondicionado = v.Numero; }),
    Le<AN>("DescontoCondicionado", TTipoLido::Numero,
           [](AN& a, const V& v) { a.Nota.Servico.Valores.DescontoCondicionado = v.Numero; }),
    Le<AN>("BaseCalculo", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.Servico.Valores.BaseCalculo = v.Numero; }),
    Le<AN>("Aliquota", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.Servico.Valores.Aliquota = v.Numero; }),
    Le<AN>("ValorIss", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.Servico.Valores.ValorIss = v.Numero; }),
    Le<AN>("ValorTotalTributos", TTipoLido::Numero,
           [](AN& a, const V& v) { a.Nota.Servico.Valores.ValorTotalTributos = v.Numero; }),
    Le<AN>("ValorCredito", TTipoLido::Numero, [](AN& a, const V& v) { a.Nota.ValorCredito = v.Numero; }),
};

// "IssRetido" stands beside "Valores", in the note object; only "N" is
// not withheld, a missing one included.
inline void DepoisDosValores(AN& a, TVozuJSONObject& nota) {
  // The hook receives the enclosing note object and not "Valores", which is why the member can be
  // fetched here. GetAsString gives a text other than "N" when the member is absent, so absence
  // falls on the withheld side.
  a.Nota.Servico.Valores.IssRetido =
      nota.GetAsString("IssRetido") == "N" ? TnfseIssRetido::stNormal : TnfseIssRetido::stRetencao;
  // Comes last because the totals are worked out from the amounts of kValores and from the
  // withholding just set.
  TotalizarValores(a.Nota.Servico.Valores);
}

// Only the presence of "Cancelamento" counts; its two members are the
// note object's own.
inline void LerCancelamento(AN& a, TVozuJSONObject& nota) {
  // Returning here leaves both Situacao and SituacaoNfse untouched. Normally a null or absent
  // member ends the reading; with CancelamentoSoObjeto, anything that is not an object ends it as
  // well.
  if (a.CancelamentoSoObjeto ? nota.GetAsJSONObject("Cancelamento") == nullptr : nota.IsNull("Cancelamento")) return;
  // A missing or non-numeric status becomes 0, which matches neither branch below.
  a.Nota.Situacao = vero::rtl::StrToIntDef(nota.GetAsString("SituacaoNfse"), 0);
  // Only two codes move SituacaoNfse: -8 makes the note normal and -2 makes it cancelled. Any
  // other code is kept in Situacao alone, and the earlier SituacaoNfse stands.
  if (a.Nota.Situacao == -8) {
    a.Nota.SituacaoNfse = TStatusNFSe::snNormal;
  } else if (a.Nota.Situacao == -2) {
    // The reason is read only in this branch, so a note in another state does not pick up a
    // "Motivo".
    a.Nota.SituacaoNfse = TStatusNFSe::snCancelado;
    a.Nota.MotivoCancelamento = nota.GetAsString("Motivo");
  }
}

// Shared by provider and taker: every row writes through a.Endereco, so the party depends on which
// of ComPrestador and ComTomador ran last.
inline constexpr TMembroLido<AN> kEndereco[] = {
    Le<AN>("Logradouro", TTipoLido::Texto, [](AN& a, const V& v) { a.Endereco->Endereco = v.Texto; }),
    Le<AN>("Numero", TTipoLido::Texto, [](AN& a, const V& v) { a.Endereco->Numero = v.Texto; }),
    Le<AN>("Complemento", TTipoLido::Texto, [](AN& a, const V& v) { a.Endereco->Complemento = v.Texto; }),
    Le<AN>("Bairro", TTipoLido::Texto, [](AN& a, const V& v) { a.Endereco->Bairro = v.Texto; }),
    Le<AN>("Municipio", TTipoLido::Texto,
           [](AN& a, const V& v) {
             // One city code yields three fields: the normalised code, the city's name and the
             // state.
             TEndereco& e = *a.Endereco;
             // LerMunicipioTomador compares this normalised form, so both parties' codes must pass
             // through the same step to be comparable.
             e.CodigoMunicipio = a.Leitor.NormatizarCodigoServico(v.Texto);
             std::string uf;
             // The lookup returns the name and hands the state back through uf. A code that is not
             // a number is looked up as 0.
             e.xMunicipio = a.Leitor.ObterNomeMunicipio(vero::rtl::StrToIntDef(e.CodigoMunicipio, 0), uf);
             // The looked-up state only fills a gap; one already in the note wins.
             if (e.UF.empty()) e.UF = uf;
           }),
    Le<AN>("Cep", TTipoLido::Texto, [](AN& a, const V& v) { a.Endereco->CEP = v.Texto; }),
};

// Like kEndereco, writes to whichever party the Contato pointer was last set to.
inline constexpr TMembroLido<AN> kContato[] = {
    Le<AN>("Telefone", TTipoLido::Texto, [](AN& a, const V& v) { a.Contato->Telefone = v.Texto; }),
    Le<AN>("Email", TTipoLido::Texto, [](AN& a, const V& v) { a.Contato->Email = v.Texto; }),
};

// From an RPS only InscricaoMunicipal is taken; name, document, address and contact are read for
// an issued note alone, and in an RPS those fields keep what the note had.
inline constexpr TMembroLido<AN> kPrestador[] = {
    Le<AN>("RazaoSocial", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.Prestador.RazaoSocial = v.Texto; }, SoNFSe),
    Le<AN>("NomeFantasia", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.Prestador.NomeFantasia = v.Texto; },
           SoNFSe),
    Le<AN>("Cnpj", TTipoLido::Texto,
           [](AN& a, const V& v) {
             // Digits only, filled with zeros on the left to the 14 of a CNPJ, which restores
             // leading zeros lost on the way: a 13-digit number gains one zero.
             a.Nota.Prestador.IdentificacaoPrestador.CNPJCPF = fnd::PadLeft(fnd::OnlyNumber(v.Texto), 14, '0');
           },
           SoNFSe),
    Le<AN>("InscricaoMunicipal", TTipoLido::Texto,
           [](AN& a, const V& v) { a.Nota.Prestador.IdentificacaoPrestador.InscricaoMunicipal = v.Texto; }),
    LeObjeto<AN>("Endereco", kEndereco, SoNFSe),
    LeObjeto<AN>("Contato", kContato, SoNFSe),
};

// "J" or "2" is a legal entity (14 digits), anything else a person (11).
inline void LerTipoTomador(AN& a, TVozuJSONObject& tomador) {
  // Needs the document digits already stored, so its hook stands after the "NrDocumento" row in
  // kTomador.
  const std::string tipo = tomador.GetAsString("TipoPessoa");
  TIdentificacao& id = a.Nota.Tomador.IdentificacaoTomador;
  a.TomadorPJ = tipo == "J" || tipo == "2";
  // The width follows the declared type and not the length received: 11 digits declared as "J"
  // gain three zeros in front, while a person's 10 digits gain one.
  id.CNPJCPF = fnd::PadLeft(id.CNPJCPF, a.TomadorPJ ? 14 : 11, '0');
  // Only a person can be settled here. A legal entity's type depends on its city, which is read
  // later, so LerMunicipioTomador sets it.
  if (!a.TomadorPJ) id.TipoPessoa = TTipoPessoa::tpPF;
}

// A legal entity is of the municipality when its city is the provider's
// (in an RPS the provider's city is what the note held).
inline void LerMunicipioTomador(AN& a, TVozuJSONObject&) {
  // Leaves the tpPF set by LerTipoTomador in place for a person.
  if (!a.TomadorPJ) return;
  // Compares the codes as text, so both cities must be in the note by now: the taker's from the
  // "Endereco" row just before this hook, the provider's because kNota reads "Prestador" ahead of
  // "Tomador".
  a.Nota.Tomador.IdentificacaoTomador.TipoPessoa =
      a.Nota.Tomador.Endereco.CodigoMunicipio == a.Nota.Prestador.Endereco.CodigoMunicipio
          ? TTipoPessoa::tpPJdoMunicipio
          : TTipoPessoa::tpPJforaMunicipio;
}

// The order of these rows is a requirement. The document comes before LerTipoTomador, which pads
// it, and the address comes before LerMunicipioTomador, which compares its city.
inline constexpr TMembroLido<AN> kTomador[] = {
    Le<AN>("RazaoSocial", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.Tomador.RazaoSocial = v.Texto; }),
    Le<AN>("NomeFantasia", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.Tomador.NomeFantasia = v.Texto; }),
    Le<AN>("NrDocumento", TTipoLido::Texto,
           [](AN& a, const V& v) { a.Nota.Tomador.IdentificacaoTomador.CNPJCPF = fnd::OnlyNumber(v.Texto); }),
    LeGancho<AN>(LerTipoTomador),
    LeObjeto<AN>("Endereco", kEndereco),
    LeObjeto<AN>("Contato", kContato),
    LeGancho<AN>(LerMunicipioTomador),
};

// Identification of the RPS, read for both kinds of note.
inline constexpr TMembroLido<AN> kGrupoRps[] = {
    Le<AN>("DataEmissao", TTipoLido::DataISO,
           [](AN& a, const V& v) {
             // Stored in two steps because kNota reads the note's own "DataEmissao" earlier; with
             // DataDoRps set, the RPS date then replaces that date and its time of day.
             a.Nota.DataEmissaoRps = v.Data;
             if (a.DataDoRps) a.Nota.DataEmissao = a.Nota.DataEmissaoRps;
           }),
    Le<AN>("Numero", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.IdentificacaoRps.Numero = v.Texto; }),
    Le<AN>("Serie", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.IdentificacaoRps.Serie = v.Texto; }),
};

// "Quantidade" must be read before the hook at the end, which multiplies by it.
inline constexpr TMembroLido<AI> kItem[] = {
    Le<AI>("Unidade", TTipoLido::Texto, [](AI& a, const V& v) { a.Item.Unidade = v.Texto; }),
    Le<AI>("Descricao", TTipoLido::Texto, [](AI& a, const V& v) { a.Item.Descricao = Restaurada(a.Nota, v.Texto); }),
    Le<AI>("Quantidade", TTipoLido::Numero, [](AI& a, const V& v) { a.Item.Quantidade = v.Numero; }),
    LeGancho<AI>([](AI& a, TVozuJSONObject& item) {
      // Example of the integer variant: 15000 stands for 1.5. The other readers take the member as
      // a currency amount.
      a.Item.ValorUnitario = a.Nota.UnitarioEmDezMilesimos ? static_cast<double>(item.GetAsInt64("ValorUnitario")) / 10000
                                                           : item.GetAsCurrency("ValorUnitario").ToDouble();
      // The total is calculated and not read from the JSON: a unit price of 1.5 and a quantity of
      // 2 give 3.
      a.Item.ValorTotal = a.Item.ValorUnitario * a.Item.Quantidade;
    }),
};

// Adds one service item to the note per array element, in the array's order. Items already in the
// note stay, so reading into a used note appends to them.
inline void LerItens(AN& a, TVozuJSONArray& lista) {
  for (int i = 0; i < lista.Count(); ++i) {
    TVozuJSONObject* obj = lista.ItemAsJSONObjectRef(i);
    // New puts the item into the note's list at once, and the target merely refers to it. It is
    // built afresh on each turn, so no value carries over from one item to the next.
    AI alvo{*a.Nota.Servico.ItemServico.New(), a};
    LerMembros<AI>(*obj, alvo, kItem);
  }
}

// Runs before the provider's rows and turns both pointers together; setting only one would send an
// address and a contact to different parties.
inline void ComPrestador(AN& a) {
  a.Endereco = &a.Nota.Prestador.Endereco;
  a.Contato = &a.Nota.Prestador.Contato;
}
// Must run before the taker's rows, otherwise the taker's address and contact would overwrite the
// provider's.
inline void ComTomador(AN& a) {
  a.Endereco = &a.Nota.Tomador.Endereco;
  a.Contato = &a.Nota.Tomador.Contato;
}

// The note object: body, provider, taker, RPS group, items.
inline constexpr TMembroLido<AN> kNota[] = {
    Le<AN>("MunicipioPrestacao", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.Servico.CodigoMunicipio = v.Texto; }),
    Le<AN>("NaturezaOperacao", TTipoLido::Texto,
           [](AN& a, const V& v) {
             // Required by the conversion as its success flag but not looked at afterwards, so an
             // unknown code raises no error here and the note takes whatever the conversion
             // returns.
             bool ok = true;
             a.Nota.NaturezaOperacao = VozuNFSeXConversao::StrToNaturezaOperacao(ok, v.Texto);
           },
           SoRps),
    LeObjeto<AN>("Atividade", kAtividade, SoRps),
    Le<AN>("NumeroNfse", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.Numero = v.Texto; }, SoNFSe),
    Le<AN>("CodigoValidacao", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.CodigoVerificacao = v.Texto; }, SoNFSe),
    Le<AN>("LinkNfse", TTipoLido::Texto,
           [](AN& a, const V& v) { a.Nota.Link = vero::rtl::StringReplace(v.Texto, "&amp;", "&", vero::rtl::rfReplaceAll); },
           SoNFSe),
    LeObjeto<AN>("Rps", kSerieNfse, SoNFSe),
    Le<AN>("DataEmissao", TTipoLido::DataHoraISO, [](AN& a, const V& v) { a.Nota.DataEmissao = v.Data; }, SoNFSe),
    Le<AN>("Competencia", TTipoLido::DataISO, [](AN& a, const V& v) { a.Nota.Competencia = v.Data; }, SoNFSe),
    LeGancho<AN>(LerCancelamento, SoNFSe),
    Le<AN>("Observacoes", TTipoLido::Texto, [](AN& a, const V& v) { a.Nota.OutrasInformacoes = Restaurada(a, v.Texto); }),
    LeObjeto<AN>("Valores", kValores, nullptr, nullptr, DepoisDosValores),
    LeObjeto<AN>("Prestador", kPrestador, nullptr, ComPrestador),
    LeObjeto<AN>("Tomador", kTomador, nullptr, ComTomador),
    LeObjeto<AN>("Rps", kGrupoRps),
    LeLista<AN>("Servicos", LerItens),
};

// ---- the INI form ----

using P = IVozuNFSeXProvider;
using N = TNFSe;
using DP = TDadosPrestador;
using DT = TDadosTomador;
using ID = TIdentificacao;
using EN = TEndereco;
using CT = TContato;
using SV = TDadosServico;
using VL = TValores;
namespace cv = VozuNFSeXConversao;

// Dates: read only when the key holds text.
template <auto... Ms>
constexpr TCampoIniNFSe<ini::RaizDe<Ms...>> IniDataSeHouver(std::string_view chave) {
  // An empty key leaves the date already in the note as it was, instead of replacing it with an
  // empty one.
  return IniDataHora<Ms...>(chave, miLerSoNaoVazio);
}

// Data that exists once the note is issued. ValorCredito uses the regional decimal form, unlike
// the amounts in the values tables, so the two kinds of row are not interchangeable.
inline constexpr TCampoIniNFSe<N> kIniIdentificacaoNFSe[] = {
    IniTexto<&N::Numero>("Numero"),
    IniTexto<&N::CodigoVerificacao>("CodigoVerificacao"),
    IniTexto<&N::Link>("Link"),
    IniDecimalRegional<&N::ValorCredito>("ValorCredito"),
    IniCodigo<&cv::StatusNFSeToStr, &cv::StrToStatusNFSe, &N::SituacaoNfse>("StatusNFSe"),
};

// Holds the reason alone; the cancelled state itself travels as "StatusNFSe" in
// kIniIdentificacaoNFSe.
inline constexpr TCampoIniNFSe<N> kIniNFSeCancelamento[] = {
    IniTexto<&N::MotivoCancelamento>("MotivoCancelamento"),
};

// Full provider data. Each row names a path of member pointers from the note down to the field, so
// renaming a field breaks the build and not the file format.
inline constexpr TCampoIniNFSe<N> kIniDadosPrestador[] = {
    IniTexto<&N::Prestador, &DP::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Prestador, &DP::NomeFantasia>("NomeFantasia"),
    IniTexto<&N::Prestador, &DP::IdentificacaoPrestador, &ID::CNPJCPF>("CNPJ"),
    IniTexto<&N::Prestador, &DP::IdentificacaoPrestador, &ID::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::Endereco>("Logradouro"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::Numero>("Numero"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::Complemento>("Complemento"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::Bairro>("Bairro"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::xMunicipio>("xMunicipio"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::UF>("UF"),
    IniTexto<&N::Prestador, &DP::Endereco, &EN::CEP>("CEP"),
    IniTexto<&N::Prestador, &DP::Contato, &CT::Telefone>("Telefone"),
    IniTexto<&N::Prestador, &DP::Contato, &CT::Email>("Email"),
};

// Short form with the document alone, under the same key and into the same field as in
// kIniDadosPrestador.
inline constexpr TCampoIniNFSe<N> kIniPrestadorRps[] = {
    IniTexto<&N::Prestador, &DP::IdentificacaoPrestador, &ID::CNPJCPF>("CNPJ"),
};

// Covers every taker field that kRps sends. The document's key is "CNPJCPF" here, while the
// provider's tables use "CNPJ".
inline constexpr TCampoIniNFSe<N> kIniTomador[] = {
    IniTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::CNPJCPF>("CNPJCPF"),
    IniTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::InscricaoMunicipal>("InscricaoMunicipal"),
    IniTexto<&N::Tomador, &DT::IdentificacaoTomador, &ID::InscricaoEstadual>("InscricaoEstadual"),
    IniTexto<&N::Tomador, &DT::RazaoSocial>("RazaoSocial"),
    IniTexto<&N::Tomador, &DT::NomeFantasia>("NomeFantasia"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::CodigoMunicipio>("CodigoMunicipio"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Bairro>("Bairro"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Endereco>("Logradouro"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Numero>("Numero"),
    IniTexto<&N::Tomador, &DT::Endereco, &EN::Complemento>("Complemento"),
    IniInteiro<&N::Tomador, &DT::Endereco, &EN::CodigoPais>("CodigoPais"),
    IniTexto<&N::Tomador, &DT::Contato, &CT::Telefone>("Telefone"),
    IniTexto<&N::Tomador, &DT::Contato, &CT::Email>("Email"),
};

// The three RPS fields that kRps sends: number, series and issue date.
inline constexpr TCampoIniNFSe<N> kIniIdentificacaoRpsComum[] = {
    IniTexto<&N::IdentificacaoRps, &TIdentificacaoRps::Numero>("Numero", 0, "0"),
    IniTexto<&N::IdentificacaoRps, &TIdentificacaoRps::Serie>("Serie", 0, "0"),
    IniDataSeHouver<&N::DataEmissaoRps>("DataEmissaoRps"),
};
// Complements the common table with fields that kRps does not send. OutrasInformacoes is free
// text, hence the marker row in place of a plain text one.
inline constexpr TCampoIniNFSe<N> kIniIdentificacaoRpsNFSe[] = {
    IniCodigo<&cv::NaturezaOperacaoToStr, &cv::StrToNaturezaOperacao, &N::NaturezaOperacao>("NaturezaOperacao", "0"),
    IniTexto<&N::SeriePrestacao>("SeriePrestacao"),
    IniMarcador<&N::OutrasInformacoes>("OutrasInformacoes"),
    IniDataSeHouver<&N::Competencia>("Competencia"),
};

// Discriminacao goes through the marker row, like OutrasInformacoes, because it is free text that
// may span lines, which a single INI key cannot hold.
inline constexpr TCampoIniNFSe<N> kIniServicoComum[] = {
    IniTexto<&N::Servico, &SV::ItemListaServico>("ItemListaServico"),
    IniTexto<&N::Servico, &SV::xItemListaServico>("xItemListaServico"),
    IniMarcador<&N::Servico, &SV::Discriminacao>("Discriminacao"),
    IniTexto<&N::Servico, &SV::CodigoTributacaoMunicipio>("CodigoTributacaoMunicipio"),
    IniTexto<&N::Servico, &SV::CodigoCnae>("CodigoCnae"),
};
// City of the service, the field that the JSON reader fills from "MunicipioPrestacao".
inline constexpr TCampoIniNFSe<N> kIniServicoNFSe[] = {
    IniTexto<&N::Servico, &SV::CodigoMunicipio>("CodigoMunicipio"),
};

// Matches the amounts of kRps one for one, so an amount added to the RPS object needs a row here
// too. ISSRetido is converted by the provider's own methods and not by the general conversions,
// since its codes may differ between providers.
inline constexpr TCampoIniNFSe<N> kIniValoresComum[] = {
    IniDecimal<&N::Servico, &SV::Valores, &VL::Aliquota>("Aliquota"),
    IniProvedor<&P::IssRetidoToStr, &P::StrToIssRetido, &N::Servico, &SV::Valores, &VL::IssRetido>("ISSRetido", "0"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorServicos>("ValorServicos"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorDeducoes>("ValorDeducoes"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::DescontoCondicionado>("DescontoCondicionado"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::DescontoIncondicionado>("DescontoIncondicionado"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::BaseCalculo>("BaseCalculo"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorCofins>("ValorCofins"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorCsll>("ValorCsll"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorInss>("ValorInss"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorIr>("ValorIr"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorPis>("ValorPis"),
};
// Amounts that kRps does not send but that the JSON note carries in "Valores", kept apart from the
// common ones for that reason.
inline constexpr TCampoIniNFSe<N> kIniValoresNFSe[] = {
    IniDecimal<&N::Servico, &SV::Valores, &VL::OutrasRetencoes>("OutrasRetencoes"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorIss>("ValorIss"),
    IniDecimal<&N::Servico, &SV::Valores, &VL::ValorTotalTributos>("ValorTotalTributos"),
};

}  // namespace vero::documents::nfse::aspec
