/*
 * Binds the XML tags and INI keys of a CT-e to struct members through constant tables, with small
 * helpers that format values on the way out. Each row's accessor pairs a getter with a setter; the
 * helpers run inside getters, so the structs keep the value as given and the adjusted text exists
 * only in the output. A null setter marks a value that is not read back through that row. Nothing
 * here holds mutable state: conditions such as NaoSimplificado look at the document passed in. Row
 * order matters, both for the XML sequence and for which of two equal tags Linha returns.
 */
#pragma once
// The CT-e groups described once: each table lists a group's fields in the
// layout's order with their format, sizes, occurrence, member, description
// and layout window, and, where the INI layout has the field, its key, kind
// and default. What a table cannot say stays in the writer: which kind
// writes which row, choices between groups, computed values and counts.
//
// A field written twice with different rules (a layout or a kind changes
// its type or ID) has one row per rule; only the first carries the INI key,
// so the INI form sees the field once. A field whose XML value the writer
// works out (a date with the State's offset, digits only) has its INI key in
// a row of its own. The INI form ignores the layout windows. The parties'
// INI keys are not in these rows yet.

#include <stdexcept>
#include <string>
#include <string_view>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/vknConversao.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/cte/CTeClass.h"
#include "foundation/dates/TimeZoneConf.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::cte::campos {

using F = TFormatoCampo;
using D = TDecimaisCampo;
using T = TTipoIni;
namespace dfe = VozuDFeConversao;
namespace conv = vknConversao;
namespace cv = vkteConversaoCTe;

// Used by the telephone, IE and IEST rows, whose size limits count digits alone: "(11) 3333-4444"
// goes out as "1133334444", ten characters within the 7 to 12 of fone. The member itself is not
// changed, so an INI row reading it directly still sees the punctuation.
inline std::string Digitos(const std::string& texto) { return vero::foundation::OnlyNumber(texto); }
// The refCTE row accepts exactly 44 characters, so the XML must get the bare key even when the
// member holds more text around it. The refCTe row of kIdeSoIni reads the same member without this
// step.
inline std::string Chave(const std::string& texto) { return ExtrairChaveAcesso(texto); }

// Date and time with the UTC offset of the issuer's State at that moment.
inline std::string DataHoraComFuso(TDateTime dh, int cUF) {
  // The date and time take 19 characters and the offset 6, which makes the fixed 25 that the dhEmi
  // and dhCont rows demand, as in 2024-05-10T14:30:00-03:00 for cUF 35 (SP). The moment goes to
  // GetUTC as well as the State, because a State's offset can depend on the date. The numeric cUF
  // is first turned into the State's letters, the form GetUTC is given, so cUF must be filled in
  // before any of these dates is written.
  return vero::foundation::DateTimeTodh(dh) + vero::foundation::GetUTC(vero::foundation::CodigoUFparaUF(cUF), dh);
}
// A time of day as hh:nn:ss.
inline std::string Hora(TDateTime t) { return vero::rtl::FormatDateTime("hh:nn:ss", t); }

// A table's row by its tag (and ID), looked up while writing; a row the
// table lacks is a programming error.
template <typename G>
const TDescricaoCampo<G>& Linha(Tabela<G> tabela, std::string_view tag, std::string_view id = {}) {
  // The scan returns the first match, and an empty id matches any row. Pass the ID when a tag
  // repeats: in kIde, "UFIni" alone finds the simplified CT-e's row "#028", while the ordinary
  // CT-e needs "#030". An ID cannot separate the two dhEmi rows, both "#013": the lookup gives the
  // one for 3.00 on, since it stands first. Reordering rows can therefore change what a caller
  // gets. The result refers to the table's own element, so the table must outlive its use, as
  // these namespace constants do.
  for (const TDescricaoCampo<G>& c : tabela)
    if (c.Tag == tag && (id.empty() || c.ID == id)) return c;
  // Throwing stops the writer at once instead of letting it leave a field out unnoticed. The
  // message carries the tag only, so a known tag asked for with a wrong ID gives the same text as
  // an unknown tag. The view is converted explicitly because std::string does not accept one
  // implicitly.
  throw std::logic_error("campo fora da tabela: " + std::string(tag));
}

// The three layouts as a row's version window.
inline constexpr double kV200 = 2.00;
// As the first number of a window it opens a row at 3.00, as the second it ends the row there, and
// 0 leaves that side open. A field whose form changes at 3.00 uses both: dhEmi has a 25-character
// row with {kV300, 0} and a 19-character row with {0, kV300}. Whole numbers are exact in a double,
// so comparing versions brings no rounding trouble.
inline constexpr double kV300 = 3.00;
// Only vTotDFe opens at 4.00 through its window. CRT also changes at 4.00, but through the
// occurrence the writer passes, so its row has no window.
inline constexpr double kV400 = 4.00;

// ---- ide ----

// The INI writer leaves some keys out of a simplified CT-e.
inline bool NaoSimplificado(const TIde& i) {
  // True for every kind except the simplified CT-e and its substitute. It is attached to the INI
  // part of indGlobalizado, indIEToma and the start and end municipalities; the UFIni and UFFim
  // keys do not carry it, so they stay for the simplified kinds too. The answer comes from tpCTe
  // of the document itself, which must be set first. A further simplified kind would have to be
  // added here, or those keys would appear for it.
  return i.tpCTe != cv::TvkteTipoCTe::tcCTeSimp && i.tpCTe != cv::TvkteTipoCTe::tcSubstCTeSimpl;
}

// A getter of its own is needed because the text depends on two members, dhEmi and cUF, while
// Membro, Data and Ajustado each take one. The setter is null since this text serves the XML only;
// the INI key goes through the Data accessor in kIdeSoIni.
inline constexpr TMembroCampo<TIde> kDhEmiComFuso = {
    [](const TIde& i) { return TVariant(DataHoraComFuso(i.dhEmi, i.cUF)); }, nullptr};
// The offset is worked out for dhCont itself, not for dhEmi, so the two texts can differ in offset
// if the State's clock changed between the start of the contingency and the emission.
inline constexpr TMembroCampo<TIde> kDhContComFuso = {
    [](const TIde& i) { return TVariant(DataHoraComFuso(i.dhCont, i.cUF)); }, nullptr};
// Goes through DateTimeWithTimeZone, which takes the numeric cUF directly, and not through
// DataHoraComFuso. Its row has no layout window, so there is no older 19-character form beside it
// as there is for dhEmi.
inline constexpr TMembroCampo<TIde> kDhSaidaOrig = {
    [](const TIde& i) { return TVariant(vero::foundation::DateTimeWithTimeZone(i.dhSaidaOrig, i.cUF)); }, nullptr};
// The State passed is the issuer's cUF, not that of the place of arrival, so the member is taken
// as a time on the issuer's clock even when the journey ends in a State with another offset.
inline constexpr TMembroCampo<TIde> kDhChegadaDest = {
    [](const TIde& i) { return TVariant(vero::foundation::DateTimeWithTimeZone(i.dhChegadaDest, i.cUF)); },
    nullptr};

// In emission order. The writer picks the rows of the document's kind;
// layout windows are in the rows.
inline constexpr TDescricaoCampo<TIde> kIde[] = {
    {"cUF", "#005", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TIde::cUF>(), "Código IBGE da UF", 0, 0, {"cUF", T::Inteiro, "0"}},
    {"cCT", "#006", F::fcInteiro, 8, 8, 1, D::Formato, Membro<&TIde::cCT>(), "Código do Documento Fiscal", 0, 0, {"cCT", T::Inteiro, "0"}},
    {"CFOP", "#007", F::fcInteiro, 4, 4, 1, D::Formato, Membro<&TIde::CFOP>(), "CFOP", 0, 0, {"CFOP", T::Inteiro, "0"}},
    {"natOp", "#008", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TIde::natOp>(), "Descrição da Natureza da Operação", 0, 0, {"natOp", T::Texto}},
    {"forPag", "#009", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::forPag, &cv::TpFormaPagamentoToStr, &cv::StrToTpFormaPagamento>(), "Indicador da forma de pagamento", 0, kV300, {"forPag", T::Codigo, "0"}},
    {"mod", "#010", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TIde::mod>(), "", 0, 0, {"mod", T::Inteiro, "57"}},
    {"serie", "#011", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TIde::serie>(), "Série do Documento Fiscal", 0, 0, {"serie", T::Inteiro, "1"}},
    {"nCT", "#012", F::fcInteiro, 1, 9, 1, D::Formato, Membro<&TIde::nCT>(), "Numero do Documento Fiscal", 0, 0, {"nCT", T::Inteiro, "0"}},
    {"dhEmi", "#013", F::fcTexto, 25, 25, 1, D::Formato, kDhEmiComFuso, "Data de emissão", kV300, 0},
    {"dhEmi", "#013", F::fcDataHora, 19, 19, 1, D::Formato, Data<&TIde::dhEmi>(), "Data de emissão", 0, kV300},
    {"tpImp", "#014", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpImp, &dfe::TipoImpressaoToStr, &dfe::StrToTipoImpressao>(), "Formato de Impressão do Documento Auxiliar", 0, 0, {"tpImp", T::Codigo, "1"}},
    // The INI default of tpEmis and tpAmb is the reader's setting.
    {"tpEmis", "#015", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpEmis, &conv::TpEmisToStr, &conv::StrToTpEmis>(), "Tipo de Emissão", 0, 0, {"tpEmis", T::Codigo}},
    {"cDV", "#016", F::fcInteiro, 1, 1, 1, D::Formato, Membro<&TIde::cDV>(), "Digito Verificador"},
    {"tpAmb", "#017", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpAmb, &conv::TpAmbToStr, &conv::StrToTpAmb>(), "Identificação do Ambiente", 0, 0, {"tpAmb", T::Codigo}},
    {"tpCTe", "#018", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpCTe, &cv::TipoCTeToStr, &cv::StrToTipoCTe>(), "Tipo do Conhecimento", 0, 0, {"tpCTe", T::Codigo, "0"}},
    {"procEmi", "#019", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::procEmi, &dfe::ProcessoEmissaoToStr, &dfe::StrToProcessoEmissao>(), "Processo de emissão do DF-e", 0, 0, {"procEmi", T::Codigo, "0"}},
    {"verProc", "#020", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TIde::verProc>(), "Versão do processo de emissão", 0, 0, {"verProc", T::Texto, "ViriZIr"}},
    {"indGlobalizado", "#020", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::indGlobalizado, &dfe::IndicadorToStr, &dfe::StrToIndicador>(), "Indicador de CT-e Globalizado", kV300, 0, {"indGlobalizado", T::Codigo, "0", 0, {}, &NaoSimplificado}},
    {"refCTE", "#021", F::fcTexto, 44, 44, 0, D::Formato, Ajustado<&TIde::refCTE, &Chave>(), "Chave de acesso do CT-e referenciado", 0, kV300},
    {"cMunEnv", "#022", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TIde::cMunEnv>(), "Código do Município onde o CT-e está sendo emitido", 0, 0, {"cMunEnv", T::Inteiro, "0"}},
    {"xMunEnv", "#023", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TIde::xMunEnv>(), "Nome do município", 0, 0, {"xMunEnv", T::Texto}},
    {"UFEnv", "#024", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TIde::UFEnv>(), "Sigla da UF", 0, 0, {"UFEnv", T::Texto}},
    {"modal", "#025", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TIde::modal, &dfe::ModalToStr, &dfe::StrToModal>(), "Tipo de Modal", 0, 0, {"modal", T::Codigo, "01"}},
    {"tpServ", "#026", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::tpServ, &cv::TpServToStr, &cv::StrToTpServ>(), "Tipo do Serviço", 0, 0, {"tpServ", T::Codigo, "0"}},
    // CT-e OS.
    {"indIEToma", "#027", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::indIEToma, &dfe::indIEDestToStr, &dfe::StrToindIEDest>(), "Indicador de I.E. do tomador", kV300, 0, {"indIEToma", T::Codigo, "1", 0, {}, &NaoSimplificado}},
    // Simplified CT-e.
    {"UFIni", "#028", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TIde::UFIni>(), "Sigla da UF"},
    {"UFFim", "#029", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TIde::UFFim>(), "Sigla da UF"},
    // CT-e and CT-e OS: required in the CT-e, optional in the CT-e OS.
    {"cMunIni", "#028", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TIde::cMunIni>(), "Código do Município onde o CT-e está sendo emitido", 0, 0, {"cMunIni", T::Inteiro, "0", 0, {}, &NaoSimplificado}},
    {"xMunIni", "#029", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TIde::xMunIni>(), "Nome do município", 0, 0, {"xMunIni", T::Texto, {}, 0, {}, &NaoSimplificado}},
    {"UFIni", "#030", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TIde::UFIni>(), "Sigla da UF", 0, 0, {"UFIni", T::Texto}},
    {"cMunFim", "#031", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TIde::cMunFim>(), "Código do Município onde o CT-e está sendo emitido", 0, 0, {"cMunFim", T::Inteiro, "0", 0, {}, &NaoSimplificado}},
    {"xMunFim", "#032", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TIde::xMunFim>(), "Nome do município", 0, 0, {"xMunFim", T::Texto, {}, 0, {}, &NaoSimplificado}},
    {"UFFim", "#033", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TIde::UFFim>(), "Sigla da UF", 0, 0, {"UFFim", T::Texto}},
    // CT-e and simplified CT-e.
    {"retira", "#034", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::retira, &cv::TpRetiraToStr, &cv::StrToTpRetira>(), "Recebedor retira na Filial?", 0, 0, {"retira", T::Codigo, "0"}},
    {"xDetRetira", "#035", F::fcTexto, 1, 160, 0, D::Formato, Membro<&TIde::xDetRetira>(), "Detalhes da Retirada", 0, 0, {"xDetRetira", T::Texto, {}, miLerSoNaoVazio}},
    // CT-e and GTV-e.
    {"indIEToma", "#036", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TIde::indIEToma, &dfe::indIEDestToStr, &dfe::StrToindIEDest>(), "Indicador de I.E. do tomador", kV300, 0},
    // GTV-e.
    {"dhSaidaOrig", "#037", F::fcTexto, 25, 25, 1, D::Formato, kDhSaidaOrig, "Data de emissão"},
    {"dhChegadaDest", "#038", F::fcTexto, 25, 25, 1, D::Formato, kDhChegadaDest, "Data de emissão"},
    // Contingency FS-DA only.
    {"dhCont", "#057", F::fcTexto, 25, 25, 1, D::Formato, kDhContComFuso, "Data e Hora da entrada em contingência", kV300, 0},
    {"dhCont", "#057", F::fcDataHora, 19, 19, 1, D::Formato, Data<&TIde::dhCont>(), "Data e Hora da entrada em contingência", 0, kV300},
    {"xJust", "#058", F::fcTexto, 15, 256, 1, D::Formato, Membro<&TIde::xJust>(), "Justificativa da entrada em contingência", 0, 0, {"xJust", T::Texto}},
};

// The INI keys of ide whose XML form the writer works out (the dates with
// the State's offset, the reference reduced to its key).
inline bool SoGTVe(const TIde& i) { return i.mod == 64; }
// These accessors work on the members directly, so the XML adjustments never reach the INI. The
// key is spelled refCTe although the XML tag is refCTE, and both use the member refCTE; keep the
// spelling, since INI files depend on it. The two journey dates carry SoGTVe, which tests for
// model 64, so a document of model 57 does not have these keys written.
inline constexpr TDescricaoCampo<TIde> kIdeSoIni[] = {
    CampoIni<TIde>("dhEmi", T::DataHora, Data<&TIde::dhEmi>()),
    CampoIni<TIde>("dhCont", T::DataHora, Data<&TIde::dhCont>()),
    CampoIni<TIde>("refCTe", T::Texto, Membro<&TIde::refCTE>()),
    CampoIni<TIde>("dhSaidaOrig", T::DataHora, Data<&TIde::dhSaidaOrig>(), {}, 0, {}, &SoGTVe),
    CampoIni<TIde>("dhChegadaDest", T::DataHora, Data<&TIde::dhChegadaDest>(), {}, 0, {}, &SoGTVe),
};

// The ID "#036" also belongs to indIEToma in kIde and to toma in kTomaSimp. IDs do not identify a
// field across tables, so a lookup must start from the group's own table.
inline constexpr TDescricaoCampo<TToma03> kToma3[] = {
    {"toma", "#036", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TToma03::toma, &cv::TpTomadorToStr, &cv::StrToTpTomador>(), "Tomador do Serviço", 0, 0, {"toma", T::Codigo, "0"}},
};

// toma4 (tomaTerceiro of the GTV-e): the fields around the CNPJ or CPF,
// the IE and the address, which the writer makes itself.
inline constexpr TDescricaoCampo<TToma4> kToma4Toma[] = {
    {"toma", "#038", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TToma4::toma, &cv::TpTomadorToStr, &cv::StrToTpTomador>(), "Tomador do Serviço", 0, 0, {"toma", T::Codigo, "0", miSoLeitura}},
};
// The INI keys of the CNPJ or CPF, the IE and the telephone keep the text
// as typed.
inline constexpr TDescricaoCampo<TToma4> kToma4[] = {
    CampoIni<TToma4>("CNPJCPF", T::Texto, Membro<&TToma4::CNPJCPF>()),
    CampoIni<TToma4>("IE", T::Texto, Membro<&TToma4::IE>()),
    {"xNome", "#042", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TToma4::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto}},
    {"xFant", "#043", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TToma4::xFant>(), "Nome fantasia", 0, 0, {"xFant", T::Texto}},
    {"fone", "#044", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TToma4::fone, &Digitos>(), "Telefone"},
    CampoIni<TToma4>("fone", T::Texto, Membro<&TToma4::fone>()),
};
// Kept apart from kToma4 because the address goes between the telephone ("#044") and the e-mail
// ("#056"). Joined to the table above, the e-mail would come out before the address and break the
// layout's sequence.
inline constexpr TDescricaoCampo<TToma4> kToma4Email[] = {
    {"email", "#056", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TToma4::email>(), "Endereço de E-mail", 0, 0, {"email", T::Texto}},
};

// Describes one item of the collection, so the occurrence of 1 means that each item must have its
// UFPer; it says nothing about how many items there may be. That count is left to the writer.
inline constexpr TDescricaoCampo<TinfPercursoCollectionItem> kInfPercurso[] = {
    {"UFPer", "#024", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TinfPercursoCollectionItem::UFPer>(), "Sigla da UF do percurso do veículo", 0, 0, {"UFPer", T::Texto}},
};

// The two codes have no INI default, unlike pRedutor with its "0", so the table does not choose a
// kind of entity or operation when the key is absent. pRedutor is written with four decimals,
// while the ICMS rates below use two.
inline constexpr TDescricaoCampo<TgCompraGovReduzido> kGCompraGov[] = {
    {"tpEnteGov", "B32", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TgCompraGovReduzido::tpEnteGov, &dfe::tpEnteGovToStr, &dfe::StrTotpEnteGov>(), "Tipo de Ente governamental", 0, 0, {"tpEnteGov", T::Codigo}},
    {"pRedutor", "B33", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgCompraGovReduzido::pRedutor>(), "Percentual de redução de aliquota em compra governamental", 0, 0, {"pRedutor", T::Numero, "0"}},
    {"tpOperGov", "B34", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TgCompraGovReduzido::tpOperGov, &dfe::tpOperGovToStr, &dfe::StrTotpOperGov>(), "Tipo de Operação com o ente governamental", 0, 0, {"tpOperGov", T::Codigo}},
};
// The member is read as it stands, without the Chave step that refCTE gets, so it must already
// hold the bare key of exactly 44 characters.
inline constexpr TDescricaoCampo<TrefDFeCollectionItem> kRefDFe[] = {
    {"refDFeAnt", "B35", F::fcTexto, 44, 44, 1, D::Formato, Membro<&TrefDFeCollectionItem::refDFeAnt>(), "Chave do DFe", 0, 0, {"refDFeAnt", T::Texto}},
};

// ---- compl ----

// The xObs row's ID is the kind's ("#063", or "#065" in the CT-e).
inline constexpr TDescricaoCampo<TCompl> kCompl[] = {
    {"xCaracAd", "#060", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TCompl::xCaracAd>(), "Caracteristica adicional do transporte", 0, 0, {"xCaracAd", T::Texto}},
    {"xCaracSer", "#061", F::fcTexto, 1, 30, 0, D::Formato, Membro<&TCompl::xCaracSer>(), "Caracteristica adicional do serviço", 0, 0, {"xCaracSer", T::Texto}},
    {"xEmi", "#062", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TCompl::xEmi>(), "Funcionário emissor do CTe", 0, 0, {"xEmi", T::Texto}},
    {"origCalc", "#063", F::fcTexto, 2, 40, 0, D::Formato, Membro<&TCompl::origCalc>(), "Município origem para efeito de cálculo do frete", 0, 0, {"origCalc", T::Texto}},
    {"destCalc", "#064", F::fcTexto, 2, 40, 0, D::Formato, Membro<&TCompl::destCalc>(), "Município destino para efeito de cálculo do frete", 0, 0, {"destCalc", T::Texto}},
    {"xObs", "#065", F::fcTexto, 1, 2000, 0, D::Formato, Membro<&TCompl::xObs>(), "Observações Gerais", 0, 0, {"xObs", T::Texto}},
    {"xObs", "#063", F::fcTexto, 1, 2000, 0, D::Formato, Membro<&TCompl::xObs>(), "Observações Gerais"},
};

// The flow is split over three tables because the passes sit in the middle: xOrig is "#064", xPass
// "#066", and xDest and xRota are "#067" and "#068". With origin and destination in a single table
// the writer could not put the passes between them.
inline constexpr TDescricaoCampo<TFluxo> kFluxoOrig[] = {
    {"xOrig", "#064", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TFluxo::xOrig>(), "Sigla ou código interno de Origem", 0, 0, {"xOrig", T::Texto}},
};
// Written after the passes. Both rows have occurrence 0, so either may be missing without the
// other.
inline constexpr TDescricaoCampo<TFluxo> kFluxoDest[] = {
    {"xDest", "#067", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TFluxo::xDest>(), "Sigla ou código interno do Destino", 0, 0, {"xDest", T::Texto}},
    {"xRota", "#068", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TFluxo::xRota>(), "Código da Rota de Entrega", 0, 0, {"xRota", T::Texto}},
};
// Stands last here but is written between kFluxoOrig and kFluxoDest, as its ID shows. One table
// pass writes one item, and xPass is required in each, although origin and destination are
// optional.
inline constexpr TDescricaoCampo<TPassCollectionItem> kPass[] = {
    {"xPass", "#066", F::fcTexto, 1, 15, 1, D::Formato, Membro<&TPassCollectionItem::xPass>(), "Sigla ou código interno da Passagem", 0, 0, {"xPass", T::Texto}},
};

// The delivery schedule: one date group and one time group.
// Which date group and which time group hold the schedule: INI only.
inline constexpr TDescricaoCampo<TEntrega> kEntregaTipoData[] = {
    CampoIni<TEntrega>("TipoData", T::Codigo, Codigo<&TEntrega::TipoData, &cv::TpDataPeriodoToStr, &cv::StrToTpDataPeriodo>(), "-1"),
};
// The default "-1" keeps a missing key apart from code "0", which is the default of tpHor inside
// the groups below. Changing it to "0" would make an absent schedule look like a chosen one.
inline constexpr TDescricaoCampo<TEntrega> kEntregaTipoHora[] = {
    CampoIni<TEntrega>("TipoHora", T::Codigo, Codigo<&TEntrega::TipoHora, &cv::TpHorarioIntervaloToStr, &cv::StrToTpHorarioIntervalo>(), "-1"),
};
// A delivery without a date carries its kind alone. The kind is stored twice, in TipoData, which
// tells the group, and in the group's own tpPer, which is what the XML gets, so both must be set
// to agree.
inline constexpr TDescricaoCampo<TSemData> kSemData[] = {
    {"tpPer", "#071", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TSemData::tpPer, &cv::TpDataPeriodoToStr, &cv::StrToTpDataPeriodo>(), "Tipo de data/período programado para entrega", 0, 0, {"tpPer", T::Codigo, "0"}},
};
// dProg is a plain date in both forms: ten characters in the XML, as in 2024-05-10, and the kind
// Data in the INI. A time of day left in the member does not reach the XML.
inline constexpr TDescricaoCampo<TComData> kComData[] = {
    {"tpPer", "#073", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TComData::tpPer, &cv::TpDataPeriodoToStr, &cv::StrToTpDataPeriodo>(), "Tipo de data/período programado para entrega", 0, 0, {"tpPer", T::Codigo, "0"}},
    {"dProg", "#074", F::fcData, 10, 10, 1, D::Formato, Data<&TComData::dProg>(), "Data programada", 0, 0, {"dProg", T::Data}},
};
// Both ends of the period are required. The XML has ten-character dates, yet the INI kind is
// DataHora, unlike dProg above with Data. Aligning the two kinds would change the INI form of
// these keys.
inline constexpr TDescricaoCampo<TNoPeriodo> kNoPeriodo[] = {
    {"tpPer", "#076", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TNoPeriodo::tpPer, &cv::TpDataPeriodoToStr, &cv::StrToTpDataPeriodo>(), "Tipo de data/período programado para entrega", 0, 0, {"tpPer", T::Codigo, "0"}},
    {"dIni", "#077", F::fcData, 10, 10, 1, D::Formato, Data<&TNoPeriodo::dIni>(), "Data inicial", 0, 0, {"dIni", T::DataHora}},
    {"dFim", "#078", F::fcData, 10, 10, 1, D::Formato, Data<&TNoPeriodo::dFim>(), "Data final", 0, 0, {"dFim", T::DataHora}},
};
// The counterpart of kSemData for the time of day: with no hour set, only the kind is written,
// from the group's own tpHor and not from TipoHora.
inline constexpr TDescricaoCampo<TSemHora> kSemHora[] = {
    {"tpHor", "#080", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TSemHora::tpHor, &cv::TpHorarioIntervaloToStr, &cv::StrToTpHorarioIntervalo>(), "Tipo de hora para entrega", 0, 0, {"tpHor", T::Codigo, "0"}},
};
// hProg has two rows because its two forms differ. The XML needs the fixed eight characters that
// Hora makes, so five past two in the afternoon is 14:05:00 on every machine, while the INI text
// follows the regional settings. Both setters are null, so a table-driven read does not fill
// hProg.
inline constexpr TDescricaoCampo<TComHora> kComHora[] = {
    {"tpHor", "#082", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TComHora::tpHor, &cv::TpHorarioIntervaloToStr, &cv::StrToTpHorarioIntervalo>(), "Tipo de hora para entrega", 0, 0, {"tpHor", T::Codigo, "0"}},
    {"hProg", "#083", F::fcTexto, 8, 8, 1, D::Formato, {[](const TComHora& g) { return TVariant(Hora(g.hProg)); }, nullptr}, "Hora programada"},
    CampoIni<TComHora>("hProg", T::Texto, {[](const TComHora& g) { return TVariant(vero::rtl::TimeToStr(g.hProg)); }, nullptr}),
};
// The times go out as text, so midnight, a TDateTime of 0, is the non-empty 00:00:00 and can
// satisfy a required field. Each time has an XML row and a separate INI row, and both rows must be
// kept when one is edited. As in kComHora, the null setters leave the reading of the times to code
// outside the table.
inline constexpr TDescricaoCampo<TNoInter> kNoInter[] = {
    {"tpHor", "#085", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TNoInter::tpHor, &cv::TpHorarioIntervaloToStr, &cv::StrToTpHorarioIntervalo>(), "Tipo de hora para entrega", 0, 0, {"tpHor", T::Codigo, "0"}},
    {"hIni", "#086", F::fcTexto, 8, 8, 1, D::Formato, {[](const TNoInter& g) { return TVariant(Hora(g.hIni)); }, nullptr}, "Hora inicial"},
    {"hFim", "#087", F::fcTexto, 8, 8, 1, D::Formato, {[](const TNoInter& g) { return TVariant(Hora(g.hFim)); }, nullptr}, "Hora final"},
    // Times of the INI: the regional long time; the reader converts them itself.
    CampoIni<TNoInter>("hIni", T::Texto, {[](const TNoInter& g) { return TVariant(vero::rtl::TimeToStr(g.hIni)); }, nullptr}),
    CampoIni<TNoInter>("hFim", T::Texto, {[](const TNoInter& g) { return TVariant(vero::rtl::TimeToStr(g.hFim)); }, nullptr}),
};

// ObsCont and ObsFisco: the xCampo attribute is the writer's.
inline constexpr TDescricaoCampo<TObsContCollectionItem> kObsCont[] = {
    CampoIni<TObsContCollectionItem>("Campo|xCampo", T::Texto, Membro<&TObsContCollectionItem::xCampo>(), {}, 0, "xCampo"),
    {"xTexto", "Z06", F::fcTexto, 1, 160, 1, D::Formato, Membro<&TObsContCollectionItem::xTexto>(), "Conteúdo do Campo", 0, 0, {"Texto|xTexto", T::Texto, {}, 0, "xTexto"}},
};

// ---- emit ----

// Around the CNPJ (the writer's) and the address.
inline constexpr TDescricaoCampo<TEmit> kEmit[] = {
    CampoIni<TEmit>("CNPJ", T::Texto, Membro<&TEmit::CNPJ>()),
    CampoIni<TEmit>("IE", T::Texto, Membro<&TEmit::IE>()),
    {"IE", "#099", F::fcTexto, 2, 14, 1, D::Formato, Ajustado<&TEmit::IE, &Digitos>(), "Inscrição Estadual"},
    {"IEST", "#100", F::fcTexto, 2, 14, 0, D::Formato, Ajustado<&TEmit::IEST, &Digitos>(), "Inscrição Estadual do Substituto tributário", kV300, 0},
    {"xNome", "#101", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TEmit::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto}},
    {"xFant", "#102", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TEmit::xFant>(), "Nome fantasia", 0, 0, {"xFant", T::Texto}},
};
// Required from 4.00 on; the writer passes occurrence 0 before.
inline constexpr TDescricaoCampo<TEmit> kEmitCRT[] = {
    {"CRT", "#103", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TEmit::CRT, &cv::CRTCTeToStr, &cv::StrToCRTCTe>(), "Código do Regime Tributário", 0, 0, {"CRT", T::Codigo}},
};

// The address rows (TEndereco and TEnderEmit): the writer gives cMun, xMun
// and UF as the city normalisation put them, and nro padded when asked.
template <typename G>
constexpr TDescricaoCampo<G> kEnderecoLinhas[] = {
    {"xLgr", "C05", F::fcTexto, 2, 60, 1, D::Formato, Membro<&G::xLgr>(), "Logradouro", 0, 0, {"xLgr", T::Texto}},
    {"nro", "C06", F::fcTexto, 1, 60, 1, D::Formato, Membro<&G::nro>(), "Número do Logradouro", 0, 0, {"nro", T::Texto}},
    {"xCpl", "C07", F::fcTexto, 1, 60, 0, D::Formato, Membro<&G::xCpl>(), "Complemento", 0, 0, {"xCpl", T::Texto}},
    {"xBairro", "C08", F::fcTexto, 2, 60, 1, D::Formato, Membro<&G::xBairro>(), "Bairro", 0, 0, {"xBairro", T::Texto}},
    {"cMun", "C09", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&G::cMun>(), "Código IBGE do município", 0, 0, {"cMun", T::Inteiro, "0"}},
    {"xMun", "C10", F::fcTexto, 2, 60, 1, D::Formato, Membro<&G::xMun>(), "Nome do município", 0, 0, {"xMun", T::Texto}},
    {"CEP", "C12", F::fcInteiro, 8, 8, 1, D::Formato, Membro<&G::CEP>(), "CEP", 0, 0, {"CEP", T::Inteiro, "0"}},
    {"UF", "C11", F::fcTexto, 2, 2, 1, D::Formato, Membro<&G::UF>(), "Sigla da UF", 0, 0, {"UF", T::Texto}},
};
// Only TEndereco uses these rows, after UF; the issuer's TEnderEmit ends with its telephone
// instead. Both are optional, but a country code that is written must have four digits, as
// Brazil's 1058 has.
inline constexpr TDescricaoCampo<TEndereco> kEnderecoPais[] = {
    {"cPais", "C13", F::fcInteiro, 4, 4, 0, D::Formato, Membro<&TEndereco::cPais>(), "Código do País", 0, 0, {"cPais", T::Inteiro, "0"}},
    {"xPais", "C15", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TEndereco::xPais>(), "Nome do País", 0, 0, {"xPais", T::Texto}},
};
// The issuer's telephone belongs to the address group, while a taker's telephone stands beside the
// names, before the address. The first row gives the XML digits only and the second gives the INI
// the text as typed. The ID "C15" is also that of xPais, so it does not tell the two fields apart.
inline constexpr TDescricaoCampo<TEnderEmit> kEnderEmitFone[] = {
    {"fone", "C15", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TEnderEmit::fone, &Digitos>(), "Telefone"},
    CampoIni<TEnderEmit>("fone", T::Texto, Membro<&TEnderEmit::fone>()),
};

// ---- toma of the CT-e OS and of the simplified CT-e ----

// The simplified CT-e's two first fields.
inline constexpr TDescricaoCampo<TToma> kTomaSimp[] = {
    {"toma", "#036", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TToma::toma, &cv::TpTomadorToStr, &cv::StrToTpTomador>(), "Tomador do Serviço"},
    {"indIEToma", "#037", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TToma::indIEToma, &dfe::indIEDestToStr, &dfe::StrToindIEDest>(), "Indicador de I.E. do tomador"},
};
// xNome is the writer's in homologation of a simplified CT-e.
inline constexpr TDescricaoCampo<TToma> kToma[] = {
    {"xNome", "#068", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TToma::xNome>(), "Razão social ou Nome"},
    {"xFant", "#069", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TToma::xFant>(), "Nome fantasia"},
    {"fone", "#070", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TToma::fone, &Digitos>(), "Telefone"},
};
// Apart from kToma for the same reason as kToma4Email: the address comes between fone ("#070") and
// email ("#082"). The row has no INI part, so the INI form does not get this field from here.
inline constexpr TDescricaoCampo<TToma> kTomaEmail[] = {
    {"email", "#082", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TToma::email>(), "Endereço de E-mail"},
};

// ---- vPrest ----

inline constexpr TDescricaoCampo<TVPrest> kVPrest[] = {
    {"vTPrest", "#209", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TVPrest::vTPrest>(), "Valor total da prestação do serviço", 0, 0, {"vTPrest", T::Numero, "0"}},
    {"vRec", "#210", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TVPrest::vRec>(), "Valor a Receber", 0, 0, {"vRec", T::Numero, "0"}},
};
// One item of the list of price components. xNome is limited to 15 characters here, against 60 for
// the same tag in the parties' tables, so the row must be taken from this table. The values are
// copied from the items; the table does not add them up into vTPrest.
inline constexpr TDescricaoCampo<TCompCollectionItem> kComp[] = {
    {"xNome", "#212", F::fcTexto, 1, 15, 1, D::Formato, Membro<&TCompCollectionItem::xNome>(), "Nome do Componente", 0, 0, {"xNome", T::Texto}},
    {"vComp", "#213", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCompCollectionItem::vComp>(), "Valor do Componente", 0, 0, {"vComp", T::Numero, "0"}},
};

// ---- imp ----

inline constexpr TDescricaoCampo<TImp> kImp[] = {
    {"vTotTrib", "#250", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TImp::vTotTrib>(), "Valor Aproximado dos Tributos", 0, 0, {"vTotTrib", T::Numero, "0"}},
    {"infAdFisco", "#251", F::fcTexto, 1, 2000, 0, D::Formato, Membro<&TImp::infAdFisco>(), "Informações adicionais de interesse do Fisco", 0, 0, {"infAdFisco", T::Texto}},
};
// After ICMSUFFim, infTribFed and IBSCBS; layout 4.00, CT-e and CT-e OS.
inline constexpr TDescricaoCampo<TImp> kImpTotal[] = {
    {"vTotDFe", "#250", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TImp::vTotDFe>(), "Valor total do documento fiscal", kV400, 0, {"vTotDFe", T::Numero, "0"}},
};

// The situation groups' CST: the group's own code, two digits.
template <typename G>
constexpr TMembroCampo<G> kCSTGrupo = Codigo<&G::CST, &dfe::CSTICMSToStr, &dfe::StrToCSTICMS>();
// Shared by the CST rows of all the situation groups below, so their messages stay the same. The
// view points at a string literal, which lives as long as the program, so rows can refer to it
// without owning a copy.
inline constexpr std::string_view kDescCST = "Código da situação tributária ";

// vICMSDeson and cBenef close ICMS20, ICMS45, ICMS60, ICMS90 and
// ICMSOutraUF, written only when vICMSDeson is above zero.
template <typename G>
constexpr TDescricaoCampo<G> kDesoneracao[] = {
    {"vICMSDeson", "#227", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&G::vICMSDeson>(), "Valor de ICMS de Desoneração"},
    // The INI writes it as money: rounded to four places.
    CampoIni<G>("vICMSDeson", T::Numero, {[](const G& g) { return TVariant(Currency::FromDouble(g.vICMSDeson).ToDouble()); }, [](G& g, const TVariant& v) { g.vICMSDeson = v.AsDouble(); }}, "0"),
    {"cBenef", "#228", F::fcTexto, 8, 10, 1, D::Formato, Membro<&G::cBenef>(), "Código do Benefício Fiscal", 0, 0, {"cBenef", T::Texto}},
};

// Base, rate and value are written as the members hold them; nothing here multiplies. A base of
// 1000.00 at 12.00 needs vICMS already set to 120.00. This group has no reduction row and is not
// among those closed by kDesoneracao. In the INI the amounts default to "0" but the CST has no
// default, so no situation is assumed.
inline constexpr TDescricaoCampo<TCST00> kICMS00[] = {
    {"CST", "#217", F::fcTexto, 2, 2, 1, D::Formato, kCSTGrupo<TCST00>, kDescCST, 0, 0, {"CST", T::Codigo}},
    {"vBC", "#218", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCST00::vBC>(), "Valor da BC do ICMS", 0, 0, {"vBC", T::Numero, "0"}},
    {"pICMS", "#219", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TCST00::pICMS>(), "Alíquota do imposto", 0, 0, {"pICMS", T::Numero, "0"}},
    {"vICMS", "#220", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCST00::vICMS>(), "Valor do ICMS", 0, 0, {"vICMS", T::Numero, "0"}},
};
// The reduction is required here and comes before the base. vBC must hold the base after the
// reduction, since the table does not apply pRedBC: 1000.00 reduced by 20.00 gives 800.00, and at
// 12.00 the tax is 96.00. The kDesoneracao rows follow vICMS when there is relief to declare.
inline constexpr TDescricaoCampo<TCST20> kICMS20[] = {
    {"CST", "#217", F::fcTexto, 2, 2, 1, D::Formato, kCSTGrupo<TCST20>, kDescCST, 0, 0, {"CST", T::Codigo}},
    {"pRedBC", "#223", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TCST20::pRedBC>(), "Percentual da Redução de BC", 0, 0, {"pRedBC", T::Numero, "0"}},
    {"vBC", "#224", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCST20::vBC>(), "Valor da BC do ICMS", 0, 0, {"vBC", T::Numero, "0"}},
    {"pICMS", "#225", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TCST20::pICMS>(), "Alíquota do imposto", 0, 0, {"pICMS", T::Numero, "0"}},
    {"vICMS", "#226", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCST20::vICMS>(), "Valor do ICMS", 0, 0, {"vICMS", T::Numero, "0"}},
};
// The situations written here have no tax to state, so there is no base, rate or value. More than
// one CST can share the group, which is why the code comes from the member and is not a constant,
// as it is in kICMSSN.
inline constexpr TDescricaoCampo<TCST45> kICMS45[] = {
    {"CST", "#228", F::fcTexto, 2, 2, 1, D::Formato, kCSTGrupo<TCST45>, kDescCST, 0, 0, {"CST", T::Codigo}},
};
// The value comes before the rate here, the reverse of ICMS00, ICMS20 and ICMS90; the order is the
// layout's and must not be made uniform. The tags end in STRet because the amounts concern tax
// already withheld by substitution. vCred is optional, and the kDesoneracao rows come after it.
inline constexpr TDescricaoCampo<TCST60> kICMS60[] = {
    {"CST", "#230", F::fcTexto, 2, 2, 1, D::Formato, kCSTGrupo<TCST60>, kDescCST, 0, 0, {"CST", T::Codigo}},
    {"vBCSTRet", "#231", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCST60::vBCSTRet>(), "Valor da BC do ICMS", 0, 0, {"vBCSTRet", T::Numero, "0"}},
    {"vICMSSTRet", "#232", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCST60::vICMSSTRet>(), "Valor do ICMS", 0, 0, {"vICMSSTRet", T::Numero, "0"}},
    {"pICMSSTRet", "#233", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TCST60::pICMSSTRet>(), "Alíquota do imposto", 0, 0, {"pICMSSTRet", T::Numero, "0"}},
    {"vCred", "#234", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TCST60::vCred>(), "Valor do Crédito outorgado/presumido", 0, 0, {"vCred", T::Numero, "0"}},
};
// pRedBC is optional here, with occurrence 0, though the same tag is required in ICMS20, so the
// two rows cannot be shared. Base, rate and value are required even when they are zero. vCred
// closes the table and is optional, ahead of the kDesoneracao rows.
inline constexpr TDescricaoCampo<TCST90> kICMS90[] = {
    {"CST", "#236", F::fcTexto, 2, 2, 1, D::Formato, kCSTGrupo<TCST90>, kDescCST, 0, 0, {"CST", T::Codigo}},
    {"pRedBC", "#237", F::fcDecimal2, 1, 5, 0, D::Formato, Membro<&TCST90::pRedBC>(), "Percentual da Redução de BC", 0, 0, {"pRedBC", T::Numero, "0"}},
    {"vBC", "#238", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCST90::vBC>(), "Valor da BC do ICMS", 0, 0, {"vBC", T::Numero, "0"}},
    {"pICMS", "#239", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TCST90::pICMS>(), "Alíquota do imposto", 0, 0, {"pICMS", T::Numero, "0"}},
    {"vICMS", "#240", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCST90::vICMS>(), "Valor do ICMS", 0, 0, {"vICMS", T::Numero, "0"}},
    {"vCred", "#241", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TCST90::vCred>(), "Valor do Crédito outorgado/presumido", 0, 0, {"vCred", T::Numero, "0"}},
};
// Follows ICMS90 in order and occurrence, but the tags have the suffix OutraUF and there is no
// vCred. The suffix is part of both the XML tag and the INI key, while CST stays without it. The
// IDs "#244" to "#247" appear again in kICMSUFFim, where "#247" alone covers four XML rows, and
// "#244" covers all of kInfTribFed, so look these fields up by tag.
inline constexpr TDescricaoCampo<TICMSOutraUF> kICMSOutraUF[] = {
    {"CST", "#243", F::fcTexto, 2, 2, 1, D::Formato, kCSTGrupo<TICMSOutraUF>, kDescCST, 0, 0, {"CST", T::Codigo}},
    {"pRedBCOutraUF", "#244", F::fcDecimal2, 1, 5, 0, D::Formato, Membro<&TICMSOutraUF::pRedBCOutraUF>(), "Percentual da Redução de BC", 0, 0, {"pRedBCOutraUF", T::Numero, "0"}},
    {"vBCOutraUF", "#245", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSOutraUF::vBCOutraUF>(), "Valor da BC do ICMS", 0, 0, {"vBCOutraUF", T::Numero, "0"}},
    {"pICMSOutraUF", "#246", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMSOutraUF::pICMSOutraUF>(), "Alíquota do imposto", 0, 0, {"pICMSOutraUF", T::Numero, "0"}},
    {"vICMSOutraUF", "#247", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSOutraUF::vICMSOutraUF>(), "Valor do ICMS", 0, 0, {"vICMSOutraUF", T::Numero, "0"}},
};
// The CST of ICMSSN is the constant 90, from 3.00 on; the INI section
// has indSN alone.
inline constexpr TDescricaoCampo<TICMSSN> kICMSSN[] = {
    {"CST", "#248", F::fcTexto, 2, 2, 1, D::Formato, {[](const TICMSSN&) { return TVariant(std::string("90")); }, nullptr}, kDescCST, kV300, 0},
    {"indSN", "#249", F::fcInteiro, 1, 1, 1, D::Formato, Membro<&TICMSSN::indSN>(), "Indicador de Simples Nacional", 0, 0, {"indSN", T::Inteiro, "0"}},
};

// pICMSInterPart is an INI key the XML does not have.
inline constexpr TDescricaoCampo<TICMSUFFim> kICMSUFFim[] = {
    {"vBCUFFim", "#244", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSUFFim::vBCUFFim>(), "Valor da BC do ICMS", 0, 0, {"vBCUFFim", T::Numero, "0"}},
    {"pFCPUFFim", "#245", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMSUFFim::pFCPUFFim>(), "Alíquota do imposto", 0, 0, {"pFCPUFFim", T::Numero, "0"}},
    {"pICMSUFFim", "#246", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMSUFFim::pICMSUFFim>(), "Alíquota do imposto", 0, 0, {"pICMSUFFim", T::Numero, "0"}},
    {"pICMSInter", "#247", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMSUFFim::pICMSInter>(), "Alíquota do imposto", 0, 0, {"pICMSInter", T::Numero, "0"}},
    CampoIni<TICMSUFFim>("pICMSInterPart", T::Numero, Membro<&TICMSUFFim::pICMSInterPart>(), "0"),
    {"vFCPUFFim", "#247", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSUFFim::vFCPUFFim>(), "Valor do ICMS", 0, 0, {"vFCPUFFim", T::Numero, "0"}},
    {"vICMSUFFim", "#247", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSUFFim::vICMSUFFim>(), "Valor do ICMS", 0, 0, {"vICMSUFFim", T::Numero, "0"}},
    {"vICMSUFIni", "#247", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSUFFim::vICMSUFIni>(), "Valor do ICMS", 0, 0, {"vICMSUFIni", T::Numero, "0"}},
};

// vINSS takes the writer's occurrence (required for a passenger or baggage
// service of a taker with a CNPJ or abroad). The INI writer writes the
// section for the CT-e OS only.
inline constexpr TDescricaoCampo<TinfTribFed> kInfTribFed[] = {
    {"vPIS", "#244", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TinfTribFed::vPIS>(), "Valor do PIS", 0, 0, {"vPIS", T::Numero, "0"}},
    {"vCOFINS", "#244", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TinfTribFed::vCOFINS>(), "Valor do COFINS", 0, 0, {"vCOFINS", T::Numero, "0"}},
    {"vIR", "#244", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TinfTribFed::vIR>(), "Valor do IR", 0, 0, {"vIR", T::Numero, "0"}},
    {"vINSS", "#244", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TinfTribFed::vINSS>(), "Valor do INSS", 0, 0, {"vINSS", T::Numero, "0"}},
    {"vCSLL", "#244", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TinfTribFed::vCSLL>(), "Valor do CSLL", 0, 0, {"vCSLL", T::Numero, "0"}},
};

}  // namespace vero::documents::cte::campos
