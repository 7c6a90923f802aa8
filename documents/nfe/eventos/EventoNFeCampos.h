/*
 * Gives the constant tables, and the accessors they use, that map the members of an NF-e event to
 * its XML elements and INI keys. Detalhe finds the entry of an event type in kDetalhes, and
 * GerarDetEvento walks that entry's rows over the TDetEvento, so the order of rows in a walked
 * table is the order of the elements. An accessor pairs a getter, which produces the value to
 * write, with a setter for the value read; either may be null. Repeated and optional groups have
 * tables of their own, which the code that opens the group walks. Nothing here holds changing
 * state.
 */
#pragma once
// The NF-e event groups described once: each row is a field of the event's
// XML (its tag, ID, format, sizes) and, where the event INI layout has it,
// its key in the same row. The writer walks the rows with a tag, the INI
// reader the rows with a key; a row with only a key is a field the INI
// gives and the XML writes by hand or not at all (and the reverse). What
// the rows cannot say stays in the writer's and reader's code: the choice
// of CNPJ or CPF, the groups of the authority's form (EPEC), the alerts,
// the numbered series of sections.

#include <array>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vknConversaoNFe.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfe/eventos/EventoNFeClasses.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::nfe::evento {

using E = TVozuTipoEvento;
using F = TFormatoCampo;
using T = TTipoIni;
using G = TDetEvento;
using Campo = TDescricaoCampo<G>;

// A date-time of the detail in the layout's form, with the offset of the
// State the detail names (the author's authority, or its UF text).
inline std::string DataHoraUTC(vero::rtl::TDateTime AData, const std::string& AUF) {
  // GetUTC receives the date as well as the State because a State's offset can differ from one
  // date to another, as with daylight saving time.
  return vero::foundation::DateTimeTodh(AData) + vero::foundation::GetUTC(AUF, AData);
}
// The authority is held as a number, such as 35, while the offset lookup takes the State's
// letters, "SP".
inline std::string UFAutor(const G& g) { return vero::foundation::CodigoUFparaUF(g.cOrgaoAutor); }

// A coded member whose unknown code reads as the given value.
template <auto M, auto ParaTexto, auto DeTexto, auto Padrao>
constexpr TMembroCampo<descricao::GrupoDe<M>> CodigoOu() {
  using Grupo = descricao::GrupoDe<M>;
  // The lambdas capture nothing: the member and both converters arrive as template arguments,
  // which lets the pair be built at compile time and placed in the constant tables.
  return {[](const Grupo& g) { return TVariant(ParaTexto(g.*M)); },
          [](Grupo& g, const TVariant& v) {
            bool ok = false;
            const auto lido = DeTexto(ok, v.AsString());
            // An unrecognised code replaces whatever the member held. For tpMotivo, for example,
            // an unknown text gives tmNaoEncontrado.
            g.*M = ok ? lido : Padrao;
          }};
}

// The author's code: written as the writer gives it (a fixed "1", or the
// member's code); read into the member, an unknown code as the issuer.
inline void LerAutor(G& g, const TVariant& v) {
  // The reading half shared by Autor1 and AutorCodigo, which differ only in what they write.
  bool ok = false;
  const TvknTipoAutor t = vknConversaoNFe::StrToTipoAutor(ok, v.AsString());
  g.tpAutor = ok ? t : TvknTipoAutor::taEmpresaEmitente;
}
constexpr TMembroCampo<G> Autor1() {
  // The getter ignores tpAutor: an INI that names another author changes the member while the XML
  // still carries "1".
  return {[](const G&) { return TVariant("1"); }, &LerAutor};
}
constexpr TMembroCampo<G> AutorCodigo() {
  // Here the member decides what is written, so tpAutor must be filled before the XML is
  // generated.
  return {[](const G& g) { return TVariant(vknConversaoNFe::TipoAutorToStr(g.tpAutor)); }, &LerAutor};
}
// The date-times written with the State's offset and read as dates.
template <auto M>
constexpr TMembroCampo<G> DataAutor() {
  // The offset is worked out when the field is written, from cOrgaoAutor as it then stands, so the
  // order in which the date and the authority are filled does not matter.
  return {[](const G& g) { return TVariant(DataHoraUTC(g.*M, UFAutor(g))); },
          [](G& g, const TVariant& v) { g.*M = v.AsDateTime(); }};
}
template <auto M>
constexpr TMembroCampo<G> DataUF() {
  // Takes the State from the UF text and not from cOrgaoAutor, which in kInsucessoEntrega is 92 by
  // default, a number that is no State's code.
  return {[](const G& g) { return TVariant(DataHoraUTC(g.*M, g.UF)); },
          [](G& g, const TVariant& v) { g.*M = v.AsDateTime(); }};
}

// ---- the event and the fields every detail reads ----

// The event's own fields; the sender's CNPJ or CPF is a choice written by
// hand, the type is read by hand (a correction-letter batch forces it) and
// the layout version is the writer's.
using TEv = TInfEvento;
// GerarInfEvento asks for these rows by tag, so their order here does not set the order in the
// XML, but a changed tag breaks the lookup. A null setter marks a value that is written and not
// read, as in tpAmb and tpEvento. The cOrgao written and the State behind the offset of dhEvento
// both come from GetcOrgao(), while reading fills the cOrgao member itself.
inline constexpr TDescricaoCampo<TEv> kEvento[] = {
    {"cOrgao", "HP08", F::fcInteiro, 1, 2, 1, {},
     {[](const TEv& e) { return TVariant(e.GetcOrgao()); }, [](TEv& e, const TVariant& v) { e.cOrgao = v.AsInteger(); }},
     "", 0, 0, {"cOrgao", T::Inteiro, "0"}},
    {"tpAmb", "HP09", F::fcTexto, 1, 1, 1, {},
     {[](const TEv& e) { return TVariant(VozuDFeConversao::TipoAmbienteToStr(e.tpAmb)); }, nullptr},
     "Identificação do Ambiente"},
    CampoIni("CNPJ", T::Texto, Membro<&TEv::CNPJ>()),
    {"chNFe", "HP12", F::fcTexto, 44, 44, 1, {}, Membro<&TEv::chNFe>(), "Chave do DFe", 0, 0, {"chNFe", T::Texto, "FIM"}},
    {"dhEvento", "HP13", F::fcTexto, 1, 50, 1, {},
     {[](const TEv& e) { return TVariant(DataHoraUTC(e.dhEvento, vero::foundation::CodigoUFparaUF(e.GetcOrgao()))); },
      [](TEv& e, const TVariant& v) { e.dhEvento = v.AsDateTime(); }},
     "", 0, 0, {"dhEvento", T::Data, "", miAparar}},
    {"tpEvento", "HP14", F::fcInteiro, 6, 6, 1, {}, {[](const TEv& e) { return TVariant(e.TipoEvento()); }, nullptr}},
    {"nSeqEvento", "HP15", F::fcInteiro, 1, 2, 1, {}, Membro<&TEv::nSeqEvento>(), "", 0, 0,
     {"nSeqEvento", T::Inteiro, "1"}},
    CampoIni("versaoEvento", T::Texto, Membro<&TEv::versaoEvento>(), "1.00"),
};
// These rows have a key and no tag, so they only read. That is why the verAplic rows of the types
// below carry no key, nor do the cOrgaoAutor rows, except in kInsucessoEntrega and
// kCancInsucessoEntrega, which bring a default of their own.
inline constexpr Campo kDetalheIni[] = {
    CampoIni("cOrgaoAutor", T::Inteiro, Membro<&G::cOrgaoAutor>(), "0"),
    CampoIni("verAplic", T::Texto, Membro<&G::verAplic>(), "1.0"),
};
// Read for every type but the EPEC, whichever fields its XML has.
inline constexpr Campo kTextosIni[] = {
    CampoIni("xCorrecao", T::Texto, Membro<&G::xCorrecao>()),
    CampoIni("xCondUso", T::Texto,
             TMembroCampo<G>{nullptr, [](G& g, const TVariant& v) { g.SetxCondUso(v.AsString()); }}),
    CampoIni("nProt", T::Texto, Membro<&G::nProt>()),
    CampoIni("xJust", T::Texto, Membro<&G::xJust>()),
    CampoIni("chNFeRef", T::Texto, Membro<&G::chNFeRef>()),
    CampoIni("nProtEvento", T::Texto, Membro<&G::nProtEvento>()),
};

// ---- the detail of each type, after descEvento ----

inline constexpr Campo kCCe[] = {
    {"xCorrecao", "HP20", F::fcTexto, 15, 1000, 1, {}, Membro<&G::xCorrecao>()},
    {"xCondUso", "HP20a", F::fcTexto, 1, 5000, 1, {}, {[](const G& g) { return TVariant(g.xCondUso()); }, nullptr}},
};
// The numbers in a row are the least and the greatest size, then 1 for a required field or 0 for
// one that may be left out. So nProt takes 15 to 17 characters and xJust 15 to 255, both required.
// Neither has a key here because kTextosIni reads both members.
inline constexpr Campo kCancelamento[] = {
    {"nProt", "HP20", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProt>()},
    {"xJust", "HP21", F::fcTexto, 15, 255, 1, {}, Membro<&G::xJust>()},
};
// The 0 makes the justification optional: an empty xJust leaves the element out.
inline constexpr Campo kDesconhecimento[] = {
    {"xJust", "HP20", F::fcTexto, 15, 255, 0, {}, Membro<&G::xJust>()},
};
// The same row as in kDesconhecimento but required, so the two types cannot share a table.
inline constexpr Campo kOperNaoRealizada[] = {
    {"xJust", "HP20", F::fcTexto, 15, 255, 1, {}, Membro<&G::xJust>()},
};
// Used by both tePedProrrog1 and tePedProrrog2. The itemPedido groups come after this row and are
// built in GerarDetEvento.
inline constexpr Campo kPedProrrog[] = {
    {"nProt", "HP20", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProt>()},
};
// The request being cancelled is named by its event Id, hence exactly 54 characters: "ID", 6 of
// type, 44 of key and 2 of sequence, as GerarEvento composes it.
inline constexpr Campo kCanPedProrrog[] = {
    {"idPedidoCancelado", "HP20", F::fcTexto, 54, 54, 1, {}, Membro<&G::idPedidoCancelado>(), "", 0, 0,
     {"idPedidoCancelado", T::Texto}},
    {"nProt", "HP21", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProt>()},
};
// The tpAutor row writes a constant and has no key, so the INI does not reach the member through
// this table. GerarDetEvento checks chNFeRef once these rows are written.
inline constexpr Campo kCancSubst[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, SoEscrita(Autor1())},
    {"verAplic", "HP22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"nProt", "HP23", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProt>()},
    {"xJust", "HP24", F::fcTexto, 15, 255, 1, {}, Membro<&G::xJust>()},
    {"chNFeRef", "HP25", F::fcTexto, 44, 44, 1, {}, Membro<&G::chNFeRef>(), "Chave do DFe"},
};
// The recipient and the values are groups of their own (written by hand);
// the recipient's keys sit in the DEST section (kDestEPEC).
inline constexpr Campo kEPEC[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, Autor1(), "", 0, 0, {"tpAutor", T::Codigo, "1"}},
    {"verAplic", "HP22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"dhEmi", "HP23", F::fcTexto, 1, 50, 1, {}, DataAutor<&G::dhEmi>(), "", 0, 0, {"dhEmi", T::Data, "", miAparar}},
    {"tpNF", "HP24", F::fcTexto, 1, 1, 1, {},
     {[](const G& g) { return TVariant(g.tpNF == VozuDFeConversao::TTipoNFe::tnSaida ? "1" : "0"); },
      [](G& g, const TVariant& v) {
        // Only an exact "0" is an inbound note; "1", an empty text or anything else reads as
        // outbound. Writing is the reverse: only tnSaida gives "1".
        g.tpNF = v.AsString() == "0" ? VozuDFeConversao::TTipoNFe::tnEntrada : VozuDFeConversao::TTipoNFe::tnSaida;
      }},
     "", 0, 0, {"tpNF", T::Texto, "1"}},
    {"IE", "HP25", F::fcTexto, 2, 14, 1, {}, Membro<&G::IE>(), "", 0, 0, {"IE", T::Texto}},
};
// The recipient: the choice of its identification (a foreigner's, else a
// CNPJ or CPF) is written by hand.
inline constexpr TDescricaoCampo<TDestinatario> kDestEPEC[] = {
    {"UF", "HP27", F::fcTexto, 2, 2, 1, {}, Membro<&TDestinatario::UF>(), "", 0, 0, {"DestUF", T::Texto}},
    CampoIni("DestCNPJCPF", T::Texto, Membro<&TDestinatario::CNPJCPF>()),
    {"idEstrangeiro", "HP30", F::fcTexto, 5, 20, 1, {}, Membro<&TDestinatario::idEstrangeiro>()},
    {"IE", "HP31", F::fcTexto, 2, 14, 0, {}, Membro<&TDestinatario::IE>(), "", 0, 0, {"DestIE", T::Texto}},
};
// Serves in two ways: walked whole inside dest for model 55, and searched by tag for vNF and vICMS
// in the other models. A change to the tags affects the second use, a change to the order the
// first.
inline constexpr Campo kValoresEPEC[] = {
    {"vNF", "HP32", F::fcDecimal2, 1, 15, 1, {}, Membro<&G::vNF>(), "Valor Total do DF-e", 0, 0, {"vNF", T::Numero}},
    {"vICMS", "HP33", F::fcDecimal2, 1, 15, 1, {}, Membro<&G::vICMS>(), "Valor do ICMS", 0, 0,
     {"vICMS", T::Numero}},
    {"vST", "HP34", F::fcDecimal2, 1, 15, 1, {}, Membro<&G::vST>(), "Valor TOTAL Icms substituição Tributária", 0, 0,
     {"vST", T::Numero}},
};
// Both date-times take exactly 25 characters, 19 of date and time and 6 of offset, so a missing
// offset breaks the size. The offset depends on cOrgaoAutor. The coordinates have six decimals and
// may be left out; the document, the name and the hash may not.
inline constexpr Campo kComprEntrega[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, Autor1(), "", 0, 0, {"tpAutor", T::Codigo, "1"}},
    {"verAplic", "HP22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"dhEntrega", "HP23", F::fcTexto, 25, 25, 1, {}, DataAutor<&G::dhEntrega>(), "Data de emissão", 0, 0,
     {"dhEntrega", T::Data, "", miAparar}},
    {"nDoc", "HP24", F::fcTexto, 2, 20, 1, {}, Membro<&G::nDoc>(), "", 0, 0, {"nDoc", T::Texto}},
    {"xNome", "HP25", F::fcTexto, 2, 60, 1, {}, Membro<&G::xNome>(), "", 0, 0, {"xNome", T::Texto}},
    {"latGPS", "HP26", F::fcDecimal6, 1, 10, 0, {}, Membro<&G::latGPS>(), "", 0, 0, {"latGPS", T::Numero}},
    {"longGPS", "HP27", F::fcDecimal6, 1, 11, 0, {}, Membro<&G::longGPS>(), "", 0, 0, {"longGPS", T::Numero}},
    {"hashComprovante", "HP28", F::fcTexto, 28, 28, 1, {}, Membro<&G::hashComprovante>(), "", 0, 0,
     {"hashComprovante", T::Texto}},
    {"dhHashComprovante", "HP29", F::fcTexto, 25, 25, 1, {}, DataAutor<&G::dhHashComprovante>(), "Data de emissão", 0,
     0, {"dhHashComprovante", T::Data, "", miAparar}},
};
// The event being cancelled is identified by its protocol, read from the nProtEvento key in
// kTextosIni.
inline constexpr Campo kCancComprEntrega[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, Autor1(), "", 0, 0, {"tpAutor", T::Codigo, "1"}},
    {"verAplic", "HP22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"nProtEvento", "HP23", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProtEvento>()},
};
// Only the start of the detail: GerarDetEvento adds the autXML elements and then the
// kAutorizacaoAtor row, so a field that belongs after those cannot be appended here.
inline constexpr Campo kAtorInteressado[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, AutorCodigo(), "", 0, 0, {"tpAutor", T::Codigo, "1"}},
    {"verAplic", "HP22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
};
// The authorisation, written after the authorised readers; "not informed"
// leaves it out. Its conditions of use follow it by hand (a fixed text,
// only when the transport is allowed).
inline constexpr Campo kAutorizacaoAtor[] = {
    {"tpAutorizacao", "HP27", F::fcTexto, 1, 1, 0, {},
     {[](const G& g) {
        // An empty text on an optional row produces no element. The setter is borrowed from
        // CodigoOu, and a code that the converter rejects reads as taNaoPermite, not as
        // taNaoInformar.
        return TVariant(g.tpAutorizacao == TAutorizacao::taNaoInformar ? std::string()
                                                                       : vknConversaoNFe::AutorizacaoToStr(g.tpAutorizacao));
      },
      CodigoOu<&G::tpAutorizacao, &vknConversaoNFe::AutorizacaoToStr, &vknConversaoNFe::StrToAutorizacao,
               TAutorizacao::taNaoPermite>()
          .Atribuir},
     "", 0, 0, {"tpAutorizacao", T::Codigo}},
};
// The State's offset of these date-times comes from the UF key.
inline constexpr Campo kInsucessoEntrega[] = {
    {"cOrgaoAutor", "P20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>(), "", 0, 0,
     {"cOrgaoAutor", T::Inteiro, "92"}},
    {"verAplic", "P21", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"dhTentativaEntrega", "P30", F::fcTexto, 1, 50, 1, {}, DataUF<&G::dhTentativaEntrega>(), "", 0, 0,
     {"dhTentativaEntrega", T::Data, "", miAparar}},
    {"nTentativa", "P31", F::fcInteiro, 3, 3, 0, {}, Membro<&G::nTentativa>(), "", 0, 0, {"nTentativa", T::Inteiro, "1"}},
    {"tpMotivo", "P32", F::fcTexto, 1, 1, 1, {},
     CodigoOu<&G::tpMotivo, &vknConversaoNFe::MotivoInsucessoToStr, &vknConversaoNFe::StrToMotivoInsucesso,
              TtpMotivo::tmNaoEncontrado>(),
     "", 0, 0, {"tpMotivo", T::Codigo, "1"}},
    {"xJustMotivo", "P33", F::fcTexto, 25, 250, 0, {},
     {[](const G& g) { return TVariant(g.tpMotivo == TtpMotivo::tmOutro ? g.xJustMotivo : std::string()); },
      [](G& g, const TVariant& v) { g.xJustMotivo = v.AsString(); }},
     "", 0, 0, {"xJustMotivo", T::Texto}},
    {"latGPS", "P34", F::fcDecimal6, 1, 10, 0, {}, Membro<&G::latGPS>(), "", 0, 0, {"latGPS", T::Numero}},
    {"longGPS", "P35", F::fcDecimal6, 1, 11, 0, {}, Membro<&G::longGPS>(), "", 0, 0, {"longGPS", T::Numero}},
    {"hashTentativaEntrega", "P36", F::fcTexto, 20, 20, 1, {}, Membro<&G::hashTentativaEntrega>(), "", 0, 0,
     {"hashTentativaEntrega", T::Texto}},
    {"dhHashTentativaEntrega", "P37", F::fcTexto, 25, 25, 0, {},
     {[](const G& g) {
        // Zero stands for no date, and the row is optional, so the element is left out. Without
        // the test a zero date would be formatted as if it were real.
        return TVariant(g.dhHashTentativaEntrega == 0 ? std::string() : DataHoraUTC(g.dhHashTentativaEntrega, g.UF));
      },
      [](G& g, const TVariant& v) { g.dhHashTentativaEntrega = v.AsDateTime(); }},
     "", 0, 0, {"dhHashTentativaEntrega", T::Data, "", miAparar}},
    CampoIni("UF", T::Texto, Membro<&G::UF>()),
};
// As in the table above, an INI without cOrgaoAutor gets 92. No date-time is written here, so
// there is no UF row to read.
inline constexpr Campo kCancInsucessoEntrega[] = {
    {"cOrgaoAutor", "P20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>(), "", 0, 0,
     {"cOrgaoAutor", T::Inteiro, "92"}},
    {"verAplic", "P21", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"nProtEvento", "HP23", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProtEvento>()},
};
// The one plain field of this type after descEvento; the detPag groups follow it and
// GerarDetEvento builds them from the kDetPag tables.
inline constexpr Campo kConcFinanceira[] = {
    {"verAplic", "P20", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
};
// Neither authority nor author is written for this type: after the application version, the
// protocol alone points to the cancelled event.
inline constexpr Campo kCancConcFinanceira[] = {
    {"verAplic", "P22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"nProtEvento", "P23", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProtEvento>()},
};
// The event to cancel is named by its type, six characters like tpEvento itself, and by its
// protocol. The type needs a key in this row, while the protocol is read by kTextosIni.
inline constexpr Campo kCancGenerico[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"verAplic", "P21", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"tpEventoAut", "HP22", F::fcTexto, 6, 6, 1, {}, Membro<&G::tpEventoAut>(), "", 0, 0, {"tpEventoAut", T::Texto}},
    {"nProtEvento", "HP23", F::fcTexto, 15, 17, 1, {}, Membro<&G::nProtEvento>()},
};

// ---- the tax-reform details: the leading fields, then the type's own ----

// The acquirer's types (HP IDs) and the others (P IDs); the succession
// manifestations read an absent author as the successor ("8").
inline constexpr Campo kReformaHP[] = {
    {"cOrgaoAutor", "HP20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "HP21", F::fcTexto, 1, 1, 1, {}, AutorCodigo(), "", 0, 0, {"tpAutor", T::Codigo, "1"}},
    {"verAplic", "P22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
};
// The same members as in kReformaHP with other IDs in the first two rows. Alerts cite a field by
// its ID, so a type must point to the table that matches its layout.
inline constexpr Campo kReformaP[] = {
    {"cOrgaoAutor", "P20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "P21", F::fcTexto, 1, 1, 1, {}, AutorCodigo(), "", 0, 0, {"tpAutor", T::Codigo, "1"}},
    {"verAplic", "P22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
};
// The "8" covers an absent key only: a code that is present but unknown still goes through
// LerAutor and becomes taEmpresaEmitente. The acceptance is among the leading rows because both
// succession types carry it, which leaves their own tables empty in kDetalhes.
inline constexpr Campo kReformaSucessao[] = {
    {"cOrgaoAutor", "P20", F::fcInteiro, 1, 2, 1, {}, Membro<&G::cOrgaoAutor>()},
    {"tpAutor", "P21", F::fcTexto, 1, 1, 1, {}, AutorCodigo(), "", 0, 0, {"tpAutor", T::Codigo, "8"}},
    {"verAplic", "P22", F::fcTexto, 1, 20, 1, {}, Membro<&G::verAplic>()},
    {"indAceitacao", "P23", F::fcTexto, 1, 1, 1, {},
     {[](const G& g) { return TVariant(VozuDFeConversao::IndAceitacaoToStr(g.indAceitacao)); },
      [](G& g, const TVariant& v) { g.SetindAceitacao(VozuDFeConversao::StrToIndAceitacao(v.AsString())); }},
     "", 0, 0, {"indAceitacao", T::Codigo}},
};
// A constant with neither setter nor key, so nothing in the TDetEvento changes what is written.
inline constexpr Campo kQuitacao[] = {
    {"indQuitacao", "P23", F::fcTexto, 1, 1, 1, {}, {[](const G&) { return TVariant("1"); }, nullptr}},
};
// Two rows serve one member: the first has a tag and no key, so it writes; the second has a key
// and no tag, so it reads.
inline constexpr Campo kPrevEntrega[] = {
    {"dPrevEntrega", "P23", F::fcData, 10, 10, 1, {}, Data<&G::dPrevEntrega>()},
    // Read as a short date; an unreadable one is none.
    CampoIni("dPrevEntrega", T::Texto,
             TMembroCampo<G>{nullptr,
                             [](G& g, const TVariant& v) { g.dPrevEntrega = vero::rtl::StrToDateDef(v.AsString(), 0); }}),
};
// Written as a number, 1 for iaAceite and 0 for any other value, whereas kReformaSucessao writes
// the converter's text. An absent key is read as "0".
inline constexpr Campo kAceiteDebito[] = {
    {"indAceitacao", "P23", F::fcInteiro, 1, 2, 1, {},
     {[](const G& g) { return TVariant(g.indAceitacao == VozuDFeConversao::TIndAceitacao::iaAceite ? 1 : 0); },
      [](G& g, const TVariant& v) { g.SetindAceitacao(VozuDFeConversao::StrToIndAceitacao(v.AsString())); }},
     "", 0, 0, {"indAceitacao", T::Codigo, "0"}},
};

// ---- the repeated groups ----

inline constexpr TDescricaoCampo<TitemPedidoCollectionItem> kItemPedido[] = {
    // The item's number is the element's attribute.
    CampoIni("numItem", T::Inteiro, Membro<&TitemPedidoCollectionItem::numItem>(), "0"),
    {"qtdeItem", "HP22", F::fcDecimal2, 1, 15, 1, {}, Membro<&TitemPedidoCollectionItem::qtdeItem>(), "", 0, 0,
     {"qtdeItem", T::Numero}},
};

// A payment: its fields, the transaction's CNPJ and UF (when either is
// given), the card's, and the beneficiary's (when either is given).
using TPag = TdetPagCollectionItem;
namespace cn = vknConversaoNFe;
// The first rows of a payment, walked without a condition. An absent tPag reads as "01" and an
// unknown code as fpDinheiro; an unknown indPag reads as ipVista.
inline constexpr TDescricaoCampo<TPag> kDetPag[] = {
    {"indPag", "P22", F::fcTexto, 1, 1, 0, {},
     CodigoOu<&TPag::indPag, &cn::IndPagToStr, &cn::StrToIndPag, cn::TvknIndicadorPagamento::ipVista>(),
     "Indicador da forma de pagamento", 0, 0, {"indPag", T::Codigo}},
    {"tPag", "P23", F::fcTexto, 2, 2, 1, {},
     CodigoOu<&TPag::tPag, &cn::FormaPagamentoToStr, &cn::StrToFormaPagamento, cn::TvknFormaPagamento::fpDinheiro>(),
     "Forma de Pagamento", 0, 0, {"tPag", T::Codigo, "01"}},
    {"xPag", "P24", F::fcTexto, 2, 60, 0, {}, Membro<&TPag::xPag>(), "Descrição da forma de Pagamento", 0, 0,
     {"xPag", T::Texto}},
    {"vPag", "P25", F::fcDecimal2, 1, 15, 1, {}, Membro<&TPag::vPag>(), "Valor do Pagamento", 0, 0,
     {"vPag", T::Numero}},
    {"dPag", "P26", F::fcData, 10, 10, 1, {}, Data<&TPag::dPag>(), "Data de pagamento do Documento de Arrecadação", 0,
     0, {"dPag", T::Data, "", miAparar}},
};
// Both rows are required, so giving just the CNPJ or just the State brings in the other row too.
// The writer skips the table only when both are empty.
inline constexpr TDescricaoCampo<TPag> kDetPagTransacao[] = {
    {"CNPJPag", "P28", F::fcTexto, 14, 14, 1, {}, Membro<&TPag::CNPJPag>(), "CNPJ Transacional do Pagamento", 0, 0,
     {"CNPJPag", T::Texto}},
    {"UFPag", "P29", F::fcTexto, 2, 2, 1, {}, Membro<&TPag::UFPag>(),
     "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido", 0, 0, {"UFPag", T::Texto}},
};
// The writer walks these rows without a test of its own: they are optional, and an empty CNPJIF or
// cAut leaves its element out.
inline constexpr TDescricaoCampo<TPag> kDetPagCartao[] = {
    {"CNPJIF", "P30", F::fcTexto, 14, 14, 0, {}, Membro<&TPag::CNPJIF>(),
     "CNPJ da instituição financeira, de pagamento, adquirente ou subadquirente.", 0, 0, {"CNPJIF", T::Texto}},
    {"tBand", "P31", F::fcTexto, 2, 2, 0, {},
     CodigoOu<&TPag::tBand, &cn::BandeiraCartaoToStr, &cn::StrToBandeiraCartao, cn::TvknBandeiraCartao::bcVisa>(),
     "Bandeira da Operadora de Cartão", 0, 0, {"tBand", T::Codigo}},
    {"cAut", "P32", F::fcTexto, 1, 128, 0, {}, Membro<&TPag::cAut>(), "Número da Autorização", 0, 0,
     {"cAut", T::Texto}},
};
// Kept apart from the transaction rows because the card rows are written between the two. Here too
// either value is enough to bring in both rows.
inline constexpr TDescricaoCampo<TPag> kDetPagBeneficiario[] = {
    {"CNPJReceb", "P28", F::fcTexto, 14, 14, 1, {}, Membro<&TPag::CNPJReceb>(), "CNPJ do beneficiário do pagamento", 0,
     0, {"CNPJReceb", T::Texto}},
    {"UFReceb", "P29", F::fcTexto, 2, 2, 1, {}, Membro<&TPag::UFReceb>(),
     "UF do CNPJ do estabelecimento beneficiário do pagamento.", 0, 0, {"UFReceb", T::Texto}},
};

// The reform items: the item's number is the element's attribute, then its
// two values (their IDs differ between the groups).
template <typename Item>
constexpr std::array<TDescricaoCampo<Item>, 3> ValoresItem(std::string_view idIBS, std::string_view idCBS) {
  // The item number has a key and no tag, since it is not an element of its own. An absent key
  // gives 0 in the three rows. A change here reaches the seven item groups built from this
  // template.
  return {CampoIni("nItem", T::Inteiro, Membro<&Item::nItem>(), "0"),
          TDescricaoCampo<Item>{"vIBS", idIBS, F::fcDecimal2, 1, 15, 1, {}, Membro<&Item::vIBS>(), "", 0, 0,
                                {"vIBS", T::Real, "0"}},
          TDescricaoCampo<Item>{"vCBS", idCBS, F::fcDecimal2, 1, 15, 1, {}, Membro<&Item::vCBS>(), "", 0, 0,
                                {"vCBS", T::Real, "0"}}};
}

// The stock group of an item: its quantity and unit, whatever their names.
template <auto Quantidade, auto Unidade>
constexpr std::array<TDescricaoCampo<descricao::GrupoDe<Quantidade>>, 2> Estoque(std::string_view q,
                                                                                  std::string_view idQ, int16_t maxQ,
                                                                                  std::string_view u,
                                                                                  std::string_view idU) {
  using Grupo = descricao::GrupoDe<Quantidade>;
  // Each name serves as both XML tag and INI key, so the two cannot differ. Called with "qComb",
  // "HP28" and 15, the first row is a quantity with four decimals and a size of up to 15, written
  // and read as qComb. The owner class is deduced from the quantity member, so the unit must
  // belong to the same class.
  return {TDescricaoCampo<Grupo>{q, idQ, F::fcDecimal4, 1, maxQ, 1, {}, Membro<Quantidade>(), "", 0, 0, {q, T::Real, "0"}},
          TDescricaoCampo<Grupo>{u, idU, F::fcTexto, 1, 6, 1, {}, Membro<Unidade>(), "", 0, 0, {u, T::Texto}}};
}

// An item list of a reform type: the element of its items, their values and
// their stock group.
template <typename E>
struct TGrupoItens {
  // Inside this template E is the class of the stock group and hides the namespace's alias E for
  // the event type. This member is the name of the element opened for an item.
  std::string_view Elemento;
  // Rows over the item itself, which holds nItem, vIBS and vCBS.
  Tabela<TItemReforma<E>> Valores;
  // Rows over the stock object, a different class from the item, hence a second table.
  Tabela<E> Estoque;
};

using TZFM = TgControleEstoqueZFM;
using TForn = TgControleEstoquePerecimentoForn;
using TNaoForn = TgControleEstoqueItemNaoFornecido;
using TConsumo = TgControleEstoque;
using TPerec = TgControleEstoquePerecimento;
using TImob = TgControleEstoqueImobilizacao;
using TComb = TgControleEstoqueComb;

// The value tables from here to kValoresComb have the same rows and differ in the item class and
// in the IDs, which have to follow the layout of the type.
inline constexpr auto kValoresZFM = ValoresItem<TItemReforma<TZFM>>("P25", "P26");
inline constexpr auto kValoresForn = ValoresItem<TItemReforma<TForn>>("P25", "P26");
// One lower than in the two tables above: P24 and P25.
inline constexpr auto kValoresNaoForn = ValoresItem<TItemReforma<TNaoForn>>("P24", "P25");
// From this table on the IDs belong to the HP series, like the first two leading rows in
// kReformaHP.
inline constexpr auto kValoresConsumo = ValoresItem<TItemReforma<TConsumo>>("HP25", "HP26");
inline constexpr auto kValoresPerec = ValoresItem<TItemReforma<TPerec>>("HP25", "HP26");
inline constexpr auto kValoresImob = ValoresItem<TItemReforma<TImob>>("HP25", "HP26");
inline constexpr auto kValoresComb = ValoresItem<TItemReforma<TComb>>("HP25", "HP26");

// This class names its members simply qtde and unidade, and the tags and keys follow them.
inline constexpr auto kEstoqueZFM = Estoque<&TZFM::qtde, &TZFM::unidade>("qtde", "P28", 15, "unidade", "P29");
// The supplier's loss also carries the two values.
inline constexpr TDescricaoCampo<TForn> kEstoqueForn[] = {
    {"qPerecimento", "P28", F::fcDecimal4, 1, 15, 1, {}, Membro<&TForn::qPerecimento>(), "", 0, 0,
     {"qPerecimento", T::Real, "0"}},
    {"uPerecimento", "P29", F::fcTexto, 1, 6, 1, {}, Membro<&TForn::uPerecimento>(), "", 0, 0,
     {"uPerecimento", T::Texto}},
    {"vIBS", "P31", F::fcDecimal2, 1, 15, 1, {}, Membro<&TForn::vIBS>(), "", 0, 0, {"vIBS", T::Real, "0"}},
    {"vCBS", "P32", F::fcDecimal2, 1, 15, 1, {}, Membro<&TForn::vCBS>(), "", 0, 0, {"vCBS", T::Real, "0"}},
};
// The quantity's greatest size is 14 here, where the other stock tables allow 15.
inline constexpr auto kEstoqueNaoForn =
    Estoque<&TNaoForn::qNaoFornecida, &TNaoForn::uNaoFornecida>("qNaoFornecida", "P28", 14, "uNaoFornecida", "P29");
inline constexpr auto kEstoqueConsumo =
    Estoque<&TConsumo::qConsumo, &TConsumo::uConsumo>("qConsumo", "HP28", 15, "uConsumo", "HP29");
// The same two names as in kEstoqueForn but over another class and without the value rows, so the
// two kinds of loss need separate tables.
inline constexpr auto kEstoquePerec =
    Estoque<&TPerec::qPerecimento, &TPerec::uPerecimento>("qPerecimento", "HP28", 15, "uPerecimento", "HP29");
inline constexpr auto kEstoqueImob =
    Estoque<&TImob::qImobilizado, &TImob::uImobilizado>("qImobilizado", "HP28", 15, "uImobilizado", "HP29");
inline constexpr auto kEstoqueComb = Estoque<&TComb::qComb, &TComb::uComb>("qComb", "HP28", 15, "uComb", "HP29");

// The element name does not identify a group: gConsumo appears here and in kItensConsumo,
// gPerecimento in kItensForn and kItensPerec. The class given as template argument tells them
// apart, and it also keeps a value or stock table of another class from being put in by mistake,
// since that would not compile.
inline constexpr TGrupoItens<TZFM> kItensZFM{"gConsumo", kValoresZFM, kEstoqueZFM};
inline constexpr TGrupoItens<TForn> kItensForn{"gPerecimento", kValoresForn, kEstoqueForn};
inline constexpr TGrupoItens<TNaoForn> kItensNaoForn{"gItemNaoFornecido", kValoresNaoForn, kEstoqueNaoForn};
inline constexpr TGrupoItens<TConsumo> kItensConsumo{"gConsumo", kValoresConsumo, kEstoqueConsumo};
inline constexpr TGrupoItens<TPerec> kItensPerec{"gPerecimento", kValoresPerec, kEstoquePerec};
inline constexpr TGrupoItens<TImob> kItensImob{"gImobilizacao", kValoresImob, kEstoqueImob};
// Not interchangeable with kItensConsumo: the element is gConsumoComb, and the quantity and unit
// are qComb and uComb.
inline constexpr TGrupoItens<TComb> kItensComb{"gConsumoComb", kValoresComb, kEstoqueComb};

// The document a personal-use item refers to.
inline constexpr TDescricaoCampo<TDFeReferenciado> kDFeReferenciado[] = {
    {"chaveAcesso", "HP31", F::fcTexto, 1, 44, 1, {}, Membro<&TDFeReferenciado::chaveAcesso>(), "", 0, 0,
     {"chaveAcesso", T::Texto}},
    {"nItem", "HP32", F::fcInteiro, 1, 3, 1, {}, Membro<&TDFeReferenciado::nItem>(), "", 0, 0,
     {"nItem", T::Inteiro, "0"}},
};

// The presumed credit of an item, and its IBS and CBS groups.
using TCredPres = TgCredPresCollectionItem;
// Only the base value belongs to the item itself; the code, the rate and the amount of the credit
// are in kCredPresTributo because they are given per tax.
inline constexpr TDescricaoCampo<TCredPres> kCredPres[] = {
    CampoIni("nItem", T::Inteiro, Membro<&TCredPres::nItem>(), "0"),
    {"vBC", "HP22", F::fcDecimal2, 1, 15, 1, {}, Membro<&TCredPres::vBC>(), "", 0, 0, {"vBC", T::Real, "0"}},
};
// One table covers both taxes, since they share the class TgIBSgCBS. The code goes through Codigo,
// which is given no fallback value, unlike the CodigoOu rows above.
inline constexpr TDescricaoCampo<TgIBSgCBS> kCredPresTributo[] = {
    {"cCredPres", "HP27", F::fcTexto, 2, 2, 1, {},
     Codigo<&TgIBSgCBS::cCredPres, &VozuDFeConversao::cCredPresToStr, &VozuDFeConversao::StrTocCredPres>(),
     "Código de Classificação do Crédito Presumido", 0, 0, {"cCredPres", T::Codigo}},
    {"pCredPres", "HP28", F::fcDecimal2, 1, 7, 1, {}, Membro<&TgIBSgCBS::pCredPres>(), "", 0, 0,
     {"pCredPres", T::Real, "0"}},
    {"vCredPres", "HP29", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgIBSgCBS::vCredPres>(), "", 0, 0,
     {"vCredPres", T::Real, "0"}},
};
// Built like the rows of ValoresItem, but the members, tags and keys are vCredIBS and vCredCBS, so
// that template does not fit. Absent keys read as 0.
inline constexpr TDescricaoCampo<TgCreditoCollectionItem> kCredito[] = {
    CampoIni("nItem", T::Inteiro, Membro<&TgCreditoCollectionItem::nItem>(), "0"),
    {"vCredIBS", "HP25", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgCreditoCollectionItem::vCredIBS>(), "", 0, 0,
     {"vCredIBS", T::Real, "0"}},
    {"vCredCBS", "HP26", F::fcDecimal2, 1, 15, 1, {}, Membro<&TgCreditoCollectionItem::vCredCBS>(), "", 0, 0,
     {"vCredCBS", T::Real, "0"}},
};

// ---- each type's detail ----

// The detail's ID of descEvento, its leading rows (the reform types') and
// its own rows.
struct TLeiauteDetalhe {
  // Must be unique in kDetalhes: Detalhe stops at the first match, so a second row for the same
  // type would never be used.
  E Tipo;
  std::string_view IdDescricao;
  // Empty for the types outside the reform. GerarDetEvento walks only Campos for those, so rows
  // placed here for one of them would not be written.
  Tabela<G> Cabeca;
  // May be empty: teManifDestConfirmacao, for example, then has descEvento and nothing more in its
  // detail.
  Tabela<G> Campos;
};

// A type outside the reform with no row here gets no detEvento at all, so adding an event type
// starts with this table. The order of the rows is free, as the search is by type. Types with the
// same layout share a table, as teCanPedProrrog1 and teCanPedProrrog2 share kCanPedProrrog, so a
// change there reaches both.
inline constexpr TLeiauteDetalhe kDetalhes[] = {
    {E::teCCe, "HP19", {}, kCCe},
    {E::teCancelamento, "HP19", {}, kCancelamento},
    {E::teManifDestConfirmacao, "HP19", {}, {}},
    {E::teManifDestCiencia, "HP19", {}, {}},
    {E::teManifDestDesconhecimento, "HP19", {}, kDesconhecimento},
    {E::teManifDestOperNaoRealizada, "HP19", {}, kOperNaoRealizada},
    {E::tePedProrrog1, "HP19", {}, kPedProrrog},
    {E::tePedProrrog2, "HP19", {}, kPedProrrog},
    {E::teCanPedProrrog1, "HP19", {}, kCanPedProrrog},
    {E::teCanPedProrrog2, "HP19", {}, kCanPedProrrog},
    {E::teCancSubst, "HP19", {}, kCancSubst},
    {E::teEPECNFe, "HP19", {}, kEPEC},
    {E::teComprEntregaNFe, "HP19", {}, kComprEntrega},
    {E::teCancComprEntregaNFe, "HP19", {}, kCancComprEntrega},
    {E::teAtorInteressadoNFe, "HP19", {}, kAtorInteressado},
    {E::teInsucessoEntregaNFe, "HP19", {}, kInsucessoEntrega},
    {E::teCancInsucessoEntregaNFe, "HP19", {}, kCancInsucessoEntrega},
    {E::teConcFinanceira, "P19", {}, kConcFinanceira},
    {E::teCancConcFinanceira, "P19", {}, kCancConcFinanceira},
    {E::teCancGenerico, "HP19", {}, kCancGenerico},
    {E::tePagIntegLibCredPresAdq, "P19", kReformaHP, kQuitacao},
    {E::teImporALCZFM, "P19", kReformaP, {}},
    {E::tePerecPerdaRouboFurtoTranspContratFornec, "P19", kReformaP, {}},
    {E::teFornecNaoRealizPagAntec, "P19", kReformaP, {}},
    {E::teSolicApropCredPres, "P19", kReformaHP, {}},
    {E::teDestItemConsPessoal, "P19", kReformaHP, {}},
    {E::tePerecPerdaRouboFurtoTranspContratAqu, "P19", kReformaHP, {}},
    {E::teAceiteDebitoApuracaoNotaCredito, "P19", kReformaHP, kAceiteDebito},
    {E::teImobilizacaoItem, "P19", kReformaHP, {}},
    {E::teSolicApropCredCombustivel, "P19", kReformaHP, {}},
    {E::teSolicApropCredBensServicos, "P19", kReformaHP, {}},
    {E::teManifPedTransfCredIBSSucessao, "P19", kReformaSucessao, {}},
    {E::teManifPedTransfCredCBSSucessao, "P19", kReformaSucessao, {}},
    {E::teAtualizacaoDataPrevisaoEntrega, "P19", kReformaP, kPrevEntrega},
};

// The pointer leads into the constant table, so it stays valid and the caller must not free it.
// Null means that the type has no layout, which has to be tested before IdDescricao or Campos is
// read, as GerarDetEvento does.
inline const TLeiauteDetalhe* Detalhe(E ATipo) {
  for (const TLeiauteDetalhe& d : kDetalhes)
    if (d.Tipo == ATipo) return &d;
  return nullptr;
}

}  // namespace vero::documents::nfe::evento
