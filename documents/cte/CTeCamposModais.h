/*
 * Constant tables that bind an XML tag or INI key to a model member, so one row can serve both
 * formats. The accessor in a row copies the member, formats a date, converts an enumeration
 * through a pair of functions, or adjusts the text on the way. The two numbers after the
 * description bound the layouts: the lower one is included, the upper one is not, and 0 leaves
 * that side open. A group is cut into several tables wherever something else must be written
 * between its rows. Tables ending in SoIni hold INI keys that have no XML row of their own.
 */
#pragma once
// The CT-e groups of the transport modes (road, CT-e OS road, air, water,
// rail, pipeline, multimodal), of billing, substitution, linked payments,
// totals, the technical responsible and the IBS/CBS taxes, described once
// as in CTeCampos.h: the XML rows in the layout's order, and where the INI
// layout has the field, its key, kind and default.
//
// The writer keeps what a row cannot say: the RNTRC's two forms, the
// handling codes of the air cargo (one element per item, by layout), the
// CNPJ/CPF pairs, which rows a layout writes in which place, the list
// counts and the key checks.

#include <string>

#include "documents/cte/CTeCampos.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::cte::campos {

// Gives the filter an address in this namespace, so that Ajustado can take it as a template
// argument. kPgto uses it for both of its CNPJ fields. Unlike Digitos it is the alphanumeric
// filter, so swapping the two would change what happens to a CNPJ that contains letters.
inline std::string CPFCNPJAlfa(const std::string& texto) { return vero::foundation::OnlyCPFCNPJAlphaNum(texto); }

// ---- road (rodo) ----

// RNTRC: 8-8 digits here; "ISENTO" is written 6-6 as it stands (writer).
inline constexpr TDescricaoCampo<TRodo> kRodo[] = {
    {"RNTRC", "#02", F::fcTexto, 8, 8, 1, D::Formato, Membro<&TRodo::RNTRC>(), "Registro Nacional de Transportadores Rodoviários de Carga", 0, 0, {"RNTRC", T::Texto}},
    {"dPrev", "#03", F::fcData, 10, 10, 1, D::Formato, Data<&TRodo::dPrev>(), "Data prevista de entrega", 0, kV300, {"dPrev", T::Data, "0"}},
    {"lota", "#04", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TRodo::lota, &cv::TpLotacaoToStr, &cv::StrToTpLotacao>(), "Indicador de lotação", 0, kV300, {"lota", T::Codigo, "0", miLerSoNaoVazio}},
    {"CIOT", "#05", F::fcTexto, 12, 12, 0, D::Formato, Membro<&TRodo::CIOT>(), "Código Identificador da Operação de Transporte", 0, kV300, {"CIOT", T::Texto, {}, miSoLeitura}},
};

// The series is handled as text and may be absent, while the order number and the date must be
// present. The "0" defaults belong to the INI side only: they stand in for a missing nOcc or dEmi
// key. No row has a layout bound, so the group is the same in every layout.
inline constexpr TDescricaoCampo<TOccCollectionItem> kOcc[] = {
    {"serie", "#07", F::fcTexto, 1, 3, 0, D::Formato, Membro<&TOccCollectionItem::serie>(), "Série do Documento Fiscal", 0, 0, {"serie", T::Texto}},
    {"nOcc", "#08", F::fcInteiro, 1, 6, 1, D::Formato, Membro<&TOccCollectionItem::nOcc>(), "Número da Ordem de Coleta", 0, 0, {"nOcc", T::Inteiro, "0"}},
    {"dEmi", "#09", F::fcData, 10, 10, 1, D::Formato, Data<&TOccCollectionItem::dEmi>(), "Data de emissão", 0, 0, {"dEmi", T::Data, "0"}},
};

// emiOcc: the CNPJ comes first (writer); the IE and the phone are written
// by their digits, so their INI keys are rows of their own.
inline constexpr TDescricaoCampo<TEmiOCC> kEmiOcc[] = {
    {"cInt", "#12", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TEmiOCC::cInt>(), "Código interno do emitente", 0, 0, {"cInt", T::Texto}},
    {"IE", "#13", F::fcTexto, 2, 14, 1, D::Formato, Ajustado<&TEmiOCC::IE, &Digitos>(), "Inscrição Estadual"},
    {"UF", "#14", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TEmiOCC::UF>(), "Código IBGE da UF", 0, 0, {"UF", T::Texto}},
    {"fone", "#15", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TEmiOCC::fone, &Digitos>(), "Telefone"},
};
// These rows use Membro where kEmiOcc uses Ajustado, so the INI file exchanges the member's text
// as it stands, punctuation included. The CNPJ has no row in kEmiOcc, and this is its only entry.
// Giving the IE or fone rows above an INI part as well would list the same key twice.
inline constexpr TDescricaoCampo<TEmiOCC> kEmiOccSoIni[] = {
    CampoIni<TEmiOCC>("CNPJ", T::Texto, Membro<&TEmiOCC::CNPJ>()),
    CampoIni<TEmiOCC>("IE", T::Texto, Membro<&TEmiOCC::IE>()),
    CampoIni<TEmiOCC>("fone", T::Texto, Membro<&TEmiOCC::fone>()),
};

// The lists below are layout 2.00 only; the INI reader takes them, the
// writer leaves them out.
inline constexpr TDescricaoCampo<TValePedCollectionItem> kValePed[] = {
    {"CNPJForn", "#17", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TValePedCollectionItem::CNPJForn>(), "CNPJ(MF)", 0, 0, {"CNPJForn", T::Texto, {}, miSoLeitura}},
    {"nCompra", "#18", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TValePedCollectionItem::nCompra>(), "Número do Comprovante de Compra", 0, 0, {"nCompra", T::Texto, {}, miSoLeitura}},
    {"CNPJPg", "#19", F::fcTexto, 14, 14, 0, D::Formato, Membro<&TValePedCollectionItem::CNPJPg>(), "CNPJ(MF)", 0, 0, {"CNPJPg", T::Texto, {}, miSoLeitura}},
    {"vValePed", "#20", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TValePedCollectionItem::vValePed>(), "Valor do Vale-Pedagio"},
};

// The flags are bits joined with |. The four coded fields add miLerSoNaoVazio to miSoLeitura and
// have no default, so an empty key is not converted to a code; the three integers use "0" instead.
// tpProp converts with the cv functions here, whereas the field of the same name in kProp uses the
// dfe pair. The two are different enumerations and their converters cannot be exchanged.
inline constexpr TDescricaoCampo<TVeicCollectionItem> kVeic[] = {
    {"cInt", "#22", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TVeicCollectionItem::cInt>(), "Código interno do Veículo", 0, 0, {"cInt", T::Texto, {}, miSoLeitura}},
    {"RENAVAM", "#23", F::fcTexto, 9, 11, 1, D::Formato, Membro<&TVeicCollectionItem::RENAVAM>(), "RENAVAM", 0, 0, {"RENAVAM", T::Texto, {}, miSoLeitura}},
    {"placa", "#24", F::fcTexto, 1, 7, 1, D::Formato, Membro<&TVeicCollectionItem::placa>(), "Placa do Veículo", 0, 0, {"placa", T::Texto, {}, miSoLeitura}},
    {"tara", "#25", F::fcInteiro, 1, 6, 1, D::Formato, Membro<&TVeicCollectionItem::tara>(), "Tara em KG", 0, 0, {"tara", T::Inteiro, "0", miSoLeitura}},
    {"capKG", "#26", F::fcInteiro, 1, 6, 1, D::Formato, Membro<&TVeicCollectionItem::capKG>(), "Capacidade em KG", 0, 0, {"capKG", T::Inteiro, "0", miSoLeitura}},
    {"capM3", "#27", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TVeicCollectionItem::capM3>(), "Capacidade em M3", 0, 0, {"capM3", T::Inteiro, "0", miSoLeitura}},
    {"tpProp", "#28", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TVeicCollectionItem::tpProp, &cv::TpPropriedadeToStr, &cv::StrToTpPropriedade>(), "Tipo de Proprietário", 0, 0, {"tpProp", T::Codigo, {}, miSoLeitura | miLerSoNaoVazio}},
    {"tpVeic", "#29", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TVeicCollectionItem::tpVeic, &cv::TpVeiculoToStr, &cv::StrToTpVeiculo>(), "Tipo de Veículo", 0, 0, {"tpVeic", T::Codigo, {}, miSoLeitura | miLerSoNaoVazio}},
    {"tpRod", "#30", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TVeicCollectionItem::tpRod, &dfe::TipoRodadoToStr, &dfe::StrToTipoRodado>(), "Tipo de Rodado", 0, 0, {"tpRod", T::Codigo, {}, miSoLeitura | miLerSoNaoVazio}},
    {"tpCar", "#31", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TVeicCollectionItem::tpCar, &dfe::TipoCarroceriaToStr, &dfe::StrToTipoCarroceria>(), "Tipo de Carroceria", 0, 0, {"tpCar", T::Codigo, {}, miSoLeitura | miLerSoNaoVazio}},
    {"UF", "#32", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TVeicCollectionItem::UF>(), "Código IBGE da UF", 0, 0, {"UF", T::Texto, {}, miSoLeitura}},
};

// prop: the CNPJ or CPF first, and the RNTRC by its rule (writer); the IE
// between xNome and UF (GerarCampoIE).
inline constexpr TDescricaoCampo<TProp> kPropRNTRC[] = {
    {"RNTRC", "#36", F::fcTexto, 8, 8, 1, D::Formato, Membro<&TProp::RNTRC>(), "Registro Nacional de Transportadores Rodoviários de Carga", 0, 0, {"RNTRC", T::Texto, {}, miSoLeitura}},
    {"xNome", "#37", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TProp::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto, {}, miSoLeitura}},
};
// These rows come after the IE, whose id would fall between #37 and #39, so joining them to
// kPropRNTRC would leave no place for it. The INI keys start with Prop because kVeic already uses
// UF and tpProp for the vehicle itself. The plain tpProp is still listed as a second spelling for
// the owner's type.
inline constexpr TDescricaoCampo<TProp> kProp[] = {
    {"UF", "#39", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TProp::UF>(), "Código IBGE da UF", 0, 0, {"PropUF", T::Texto, {}, miSoLeitura}},
    {"tpProp", "#40", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TProp::tpProp, &dfe::tpPropToStr, &dfe::StrTotpProp>(), "Tipo de Proprietário", 0, 0, {"ProptpProp|tpProp", T::Codigo, {}, miSoLeitura}},
};
// The key is called CNPJ but fills CNPJCPF, so a CPF is given under the same key. The writer
// chooses the XML element from the content, which is why neither field has a tag here. The empty
// braces are the default and must stay, because the flag is the argument after it.
inline constexpr TDescricaoCampo<TProp> kPropSoIni[] = {
    CampoIni<TProp>("CNPJ", T::Texto, Membro<&TProp::CNPJCPF>(), {}, miSoLeitura),
    CampoIni<TProp>("IE", T::Texto, Membro<&TProp::IE>(), {}, miSoLeitura),
};

// Shares its item type with kLacreAquav but not its behaviour: the key here is read only, and the
// field id is that of the road group. The two tables therefore cannot be merged, even though the
// tag, the sizes and the accessor are equal.
inline constexpr TDescricaoCampo<TLacreCollectionItem> kLacRodo[] = {
    {"nLacre", "#42", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TLacreCollectionItem::nLacre>(), "Número dos Lacres", 0, 0, {"nLacre", T::Texto, {}, miSoLeitura}},
};

// Both fields are required for each driver and are taken with Membro, so the CPF enters the model
// as typed, with no digit filter. Its minimum and maximum are both 11, which leaves no room for
// dots or a dash.
inline constexpr TDescricaoCampo<TMotoCollectionItem> kMoto[] = {
    {"xNome", "#44", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TMotoCollectionItem::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto, {}, miSoLeitura}},
    {"CPF", "#45", F::fcTexto, 11, 11, 1, D::Formato, Membro<&TMotoCollectionItem::CPF>(), "CPF", 0, 0, {"CPF", T::Texto, {}, miSoLeitura}},
};

// ---- road of the CT-e OS (rodoOS): TAF, or NroRegEstadual when TAF is empty ----

inline constexpr TDescricaoCampo<TRodoOS> kRodoOS[] = {
    {"TAF", "#02", F::fcTexto, 12, 12, 1, D::Formato, Membro<&TRodoOS::TAF>(), "Termo de Autorização de Fretamento", 0, 0, {"TAF", T::Texto}},
    {"NroRegEstadual", "#03", F::fcTexto, 25, 25, 1, D::Formato, Membro<&TRodoOS::NroRegEstadual>(), "Número do Registro Estadual", 0, 0, {"NroRegEstadual", T::Texto}},
};

// veic: the owner between RENAVAM and UF (writer).
inline constexpr TDescricaoCampo<TVeicOS> kVeicOS[] = {
    {"placa", "#05", F::fcTexto, 1, 7, 1, D::Formato, Membro<&TVeicOS::placa>(), "Placa do Veículo", 0, 0, {"placa", T::Texto}},
    {"RENAVAM", "#06", F::fcTexto, 9, 11, 0, D::Formato, Membro<&TVeicOS::RENAVAM>(), "RENAVAM", 0, 0, {"RENAVAM", T::Texto}},
};
// One row on its own, because the owner group is written before it; moved into kVeicOS, the UF
// would come out ahead of the owner. The state is optional here, while the road vehicle in kVeic
// requires it.
inline constexpr TDescricaoCampo<TVeicOS> kVeicOSUF[] = {
    {"UF", "#16", F::fcTexto, 2, 2, 0, D::Formato, Membro<&TVeicOS::UF>(), "Código IBGE da UF", 0, 0, {"UF", T::Texto}},
};

// prop of the CT-e OS: CNPJ or CPF first (writer), TAF or NroRegEstadual,
// xNome, the IE (GerarCampoIE), UF, tpProp.
inline constexpr TDescricaoCampo<TPropOS> kPropOS[] = {
    {"TAF", "#10", F::fcTexto, 12, 12, 1, D::Formato, Membro<&TPropOS::TAF>(), "Termo de Autorização de Fretamento", 0, 0, {"TAF", T::Texto}},
    {"NroRegEstadual", "#11", F::fcTexto, 25, 25, 1, D::Formato, Membro<&TPropOS::NroRegEstadual>(), "Número do Registro Estadual", 0, 0, {"NroRegEstadual", T::Texto}},
    {"xNome", "#12", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TPropOS::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto}},
};
// The ids skip #13, the place of the IE, which is written between kPropOS and this table. Each INI
// entry lists two spellings separated by a bar, the prefixed one first, and then a single plain
// name as its last value. Keep that last value when editing the spellings, since it is a separate
// field of the row.
inline constexpr TDescricaoCampo<TPropOS> kPropOSFim[] = {
    {"UF", "#14", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TPropOS::UF>(), "Código IBGE da UF", 0, 0, {"propUF|UF", T::Texto, {}, 0, "UF"}},
    {"tpProp", "#15", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TPropOS::tpProp, &dfe::tpPropToStr, &dfe::StrTotpProp>(), "Tipo de Proprietário", 0, 0, {"ProptpProp|tpProp", T::Codigo, {}, 0, "tpProp"}},
};
// The key is CNPJCPF here, not CNPJ as in kPropSoIni, although both fill a member of the same
// name. These entries have no read-only flag, in contrast to the road owner's. The XML side has no
// row for either field, because the writer places them itself.
inline constexpr TDescricaoCampo<TPropOS> kPropOSSoIni[] = {
    CampoIni<TPropOS>("CNPJCPF", T::Texto, Membro<&TPropOS::CNPJCPF>()),
    CampoIni<TPropOS>("IE", T::Texto, Membro<&TPropOS::IE>()),
};

// dhViagem only for an occasional charter, with the State's offset (writer).
inline constexpr TDescricaoCampo<TinfFretamento> kInfFretamento[] = {
    {"tpFretamento", "#18", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfFretamento::tpFretamento, &cv::TpFretamentoToStr, &cv::StrToTpFretamento>(), "Tipo de Fretamento", 0, 0, {"tpFretamento", T::Codigo, "1"}},
};
// The rule that ties dhViagem to the type of charter is not expressed in this table, so the key is
// described for either type. The kind is DataHora because the time of day matters for the trip;
// with T::Data, the kind used by the plain dates, the entry would no longer be declared as a date
// with a time.
inline constexpr TDescricaoCampo<TinfFretamento> kInfFretamentoSoIni[] = {
    CampoIni<TinfFretamento>("dhViagem", T::DataHora, Data<&TinfFretamento::dhViagem>(), "0"),
};

// ---- air (aereo) ----

inline constexpr TDescricaoCampo<TAereo> kAereo[] = {
    {"nMinu", "#02", F::fcInteiro, 9, 9, 0, D::Formato, Membro<&TAereo::nMinu>(), "Número da Minuta", 0, 0, {"nMinu", T::Inteiro, "0"}},
    {"nOCA", "#03", F::fcTexto, 11, 11, 0, D::Formato, Membro<&TAereo::nOCA>(), "Número Operacional do Conhecimento Aéreo", 0, 0, {"nOCA", T::Texto}},
    {"dPrevAereo", "#04", F::fcData, 10, 10, 0, D::Formato, Data<&TAereo::dPrevAereo>(), "Data prevista de entrega", 0, 0, {"dPrevAereo", T::Data, "0"}},
    {"xLAgEmi", "#05", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TAereo::xLAgEmi>(), "Identificação do Emissor", 0, kV300, {"xLAgEmi", T::Texto}},
    {"IdT", "#06", F::fcTexto, 1, 14, 0, D::Formato, Membro<&TAereo::IdT>(), "Identificação Interna do Tomador", 0, kV300, {"IdT", T::Texto}},
};

// natCarga: cInfManu, one element per item, between xDime and cIMP
// (writer); cIMP's occurrence is the layout's (1 with 2.00, never later).
inline constexpr TDescricaoCampo<TNatCarga> kNatCarga[] = {
    {"xDime", "#12", F::fcTexto, 5, 14, 0, D::Formato, Membro<&TNatCarga::xDime>(), "Dimensão", 0, 0, {"xDime", T::Texto}},
};
// The occurrence 1 in this row is the one of layout 2.00. Code that writes the row for a later
// layout has to replace it, or an empty cIMP would be treated there as a missing required field.
// The code is kept as text of exactly three characters.
inline constexpr TDescricaoCampo<TNatCarga> kNatCargaCIMP[] = {
    {"cIMP", "#14", F::fcTexto, 3, 3, 1, D::Formato, Membro<&TNatCarga::cIMP>(), "Carga Especial", 0, 0, {"cIMP", T::Texto}},
};
// The two-digit handling code of the later layouts ("01" .. "15", "99"),
// the one StrToTpInfManu reads.
inline std::string TpInfManuDoisDigitos(TpInfManu valor) {
  // Must be tested before the arithmetic below, because 99 does not follow from the position of
  // imOUTRO in the enumeration. Without this line the value would get the number after its
  // position, which is a different code.
  if (valor == TpInfManu::imOUTRO) return "99";
  // The code is the enumerator's position plus one, so the first value, at position 0, gives 1 and
  // the one at position 14 gives 15. The order of TpInfManu is therefore part of the format:
  // inserting or moving an enumerator would silently change the codes written for those after it.
  const int n = static_cast<int>(valor) + 1;
  // Builds the tens and the units separately, so that codes below ten keep their leading zero. For
  // n = 7 the parts are 0 and 7, giving "07"; for n = 12 they are 1 and 2, giving "12". The left
  // side has to be a std::string, because adding two char values would be integer addition instead
  // of joining text. It holds for n up to 99; above that the tens would no longer be a single
  // digit.
  return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10);
}
// One element per item: the one-digit code with 2.00 (none for the six PI
// codes, which leaves the element out), the two-digit code later.
inline constexpr TDescricaoCampo<TpInfManuCollectionItem> kCInfManu[] = {
    {"cInfManu", "#13", F::fcTexto, 1, 2, 0, D::Formato, Codigo<&TpInfManuCollectionItem::cInfManu, &cv::TpInfManuToStr, &cv::StrToTpInfManuV2>(), "Informações de Manuseio", 0, kV300},
    {"cInfManu", "#13", F::fcTexto, 1, 2, 0, D::Formato, Codigo<&TpInfManuCollectionItem::cInfManu, &TpInfManuDoisDigitos, &cv::StrToTpInfManu>(), "Informações de Manuseio", kV300, 0},
};

// The tariff value has two decimals, while the field of the same name in kDuto has six, so the
// rows cannot be shared between the two modes. Only the code cTar may be left out; the class and
// the value are required.
inline constexpr TDescricaoCampo<TTarifa> kTarifa[] = {
    {"CL", "#08", F::fcTexto, 1, 2, 1, D::Formato, Membro<&TTarifa::CL>(), "Classe", 0, 0, {"CL", T::Texto}},
    {"cTar", "#09", F::fcTexto, 1, 4, 0, D::Formato, Membro<&TTarifa::cTar>(), "Código da Tarifa", 0, 0, {"cTar", T::Texto}},
    {"vTar", "#10", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TTarifa::vTar>(), "Valor da Tarifa", 0, 0, {"vTar", T::Numero, "0"}},
};

// ---- water (aquav) ----

// tpNav has two rows: mid-group and required with 2.00, last and optional
// later. The balsa list follows xNavio, the detCont list irin (writer).
inline constexpr TDescricaoCampo<TAquav> kAquav[] = {
    {"vPrest", "#02", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TAquav::vPrest>(), "Valor da prestação BC do AFRMM", 0, 0, {"vPrest", T::Numero, "0"}},
    {"vAFRMM", "#03", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TAquav::vAFRMM>(), "Valor da AFRMM", 0, 0, {"vAFRMM", T::Numero, "0"}},
    {"nBooking", "#04", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TAquav::nBooking>(), "Número do Booking", 0, kV300, {"nBooking", T::Texto, "0"}},
    {"nCtrl", "#05", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TAquav::nCtrl>(), "Número de Controle", 0, kV300, {"nCtrl", T::Texto}},
    {"xNavio", "#06", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TAquav::xNavio>(), "Identificação do Navio", 0, 0, {"xNavio", T::Texto}},
};
// Starts after the balsa list, which is why it is separate from kAquav. From 3.00 on, the three
// ports and this tpNav drop out, leaving nViag, direc and irin. The INI key of tpNav is declared
// on the row here and not on the one in kAquavTpNav, so a change to that key belongs in this
// table.
inline constexpr TDescricaoCampo<TAquav> kAquavViagem[] = {
    {"nViag", "#09", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TAquav::nViag>(), "Número da Viagem", 0, 0, {"nViag", T::Texto}},
    {"direc", "#10", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TAquav::direc, &cv::TpDirecaoToStr, &cv::StrToTpDirecao>(), "Direção", 0, 0, {"direc", T::Codigo}},
    {"prtEmb", "#11", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TAquav::prtEmb>(), "Porto de Embarque", 0, kV300, {"prtEmb", T::Texto}},
    {"prtTrans", "#12", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TAquav::prtTrans>(), "Porto de Transbordo", 0, kV300, {"prtTrans", T::Texto}},
    {"prtDest", "#13", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TAquav::prtDest>(), "Porto de Destino", 0, kV300, {"prtDest", T::Texto}},
    {"tpNav", "#14", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TAquav::tpNav, &dfe::TipoNavegacaoToStr, &dfe::StrToTipoNavegacao>(), "Tipo de Navegação", 0, kV300, {"tpNav", T::Codigo}},
    {"irin", "#15", F::fcTexto, 1, 10, 1, D::Formato, Membro<&TAquav::irin>(), "Irin do navio sempre deverá ser informado", 0, 0, {"irin", T::Texto}},
};
// Applies from 3.00 on, exactly where the upper bound of the row in kAquavViagem ends, so no
// layout gets the tag twice and none goes without it. The two bounds have to be changed together.
// It needs a table of its own because the containers are written between irin and this field.
inline constexpr TDescricaoCampo<TAquav> kAquavTpNav[] = {
    {"tpNav", "#28", F::fcTexto, 1, 1, 0, D::Formato, Codigo<&TAquav::tpNav, &dfe::TipoNavegacaoToStr, &dfe::StrToTipoNavegacao>(), "Tipo de Navegação", kV300, 0},
};

// One barge per item, with its name as the only field. The list sits between the last row of
// kAquav, #06, and the first of kAquavViagem, #09, so it must be written after the former and
// before the latter.
inline constexpr TDescricaoCampo<TBalsaCollectionItem> kBalsa[] = {
    {"xBalsa", "#08", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TBalsaCollectionItem::xBalsa>(), "Identificador da Balsa", 0, 0, {"xBalsa", T::Texto}},
};
// Only the container's own number. What the container holds is described by the next three tables,
// whose ids run from #19 to #27 and thus lie between this row and the final tpNav, #28. A
// container must have a number, since the occurrence is 1.
inline constexpr TDescricaoCampo<TdetContCollectionItem> kDetCont[] = {
    {"nCont", "#17", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TdetContCollectionItem::nCont>(), "Identificação do Container", 0, 0, {"nCont", T::Texto}},
};
// Unlike kLacRodo, which works on the same item type, this key carries no read-only flag. A change
// to TLacreCollectionItem affects both modes.
inline constexpr TDescricaoCampo<TLacreCollectionItem> kLacreAquav[] = {
    {"nLacre", "#19", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TLacreCollectionItem::nLacre>(), "Número dos Lacres", 0, 0, {"nLacre", T::Texto}},
};
// The document number goes through Digitos, so "12.345" is written as "12345". In contrast to the
// IE in kEmiOcc, the INI key sits on the same row and shares the adjusted accessor. The series is
// required and kept as text, and unidRat is optional with an INI default of "0".
inline constexpr TDescricaoCampo<TInfNFAquavCollectionItem> kInfNFAquav[] = {
    {"serie", "#22", F::fcTexto, 1, 3, 1, D::Formato, Membro<&TInfNFAquavCollectionItem::serie>(), "Série do Documento Fiscal", 0, 0, {"serie", T::Texto}},
    {"nDoc", "#23", F::fcTexto, 1, 20, 1, D::Formato, Ajustado<&TInfNFAquavCollectionItem::nDoc, &Digitos>(), "Número da Nota Fiscal", 0, 0, {"nDoc", T::Texto}},
    {"unidRat", "#24", F::fcDecimal2, 1, 5, 0, D::Formato, Membro<&TInfNFAquavCollectionItem::unidRat>(), "Quantidade Rateada", 0, 0, {"unidRat", T::Numero, "0"}},
};
// The access key must have exactly 44 characters after Chave has adjusted it, since minimum and
// maximum are equal. The row checks only the size; whether the key itself is valid is checked
// outside the table. unidRat follows the same rules as in kInfNFAquav.
inline constexpr TDescricaoCampo<TInfNFeAquavCollectionItem> kInfNFeAquav[] = {
    {"chave", "#26", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TInfNFeAquavCollectionItem::chave, &Chave>(), "Chave de acesso das NF-e referenciadas", 0, 0, {"chave", T::Texto}},
    {"unidRat", "#27", F::fcDecimal2, 1, 5, 0, D::Formato, Membro<&TInfNFeAquavCollectionItem::unidRat>(), "Quantidade Rateada", 0, 0, {"unidRat", T::Numero, "0"}},
};

// ---- rail (ferrov) ----

// trafMut between tpTraf and fluxo; the 2.00 rows after fluxo (writer).
inline constexpr TDescricaoCampo<TFerrov> kFerrovTpTraf[] = {
    {"tpTraf", "#02", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TFerrov::tpTraf, &cv::TpTrafegoToStr, &cv::StrToTpTrafego>(), "Tipo de Tráfego", 0, 0, {"tpTraf", T::Codigo}},
};
// The rows are in the order of writing, not of their ids: fluxo is #22 yet comes before #07 and
// #08. Sorting them by id would break the layout. From 3.00 on only fluxo remains, and the freight
// value moves to kTrafMut.
inline constexpr TDescricaoCampo<TFerrov> kFerrov[] = {
    {"fluxo", "#22", F::fcTexto, 1, 10, 1, D::Formato, Membro<&TFerrov::fluxo>(), "Fluxo Ferroviário", 0, 0, {"fluxo", T::Texto, "0"}},
    {"idTrem", "#07", F::fcTexto, 1, 7, 0, D::Formato, Membro<&TFerrov::idTrem>(), "Identificação do Trem", 0, kV300, {"idTrem", T::Texto, "0"}},
    {"vFrete", "#08", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TFerrov::vFrete>(), "Valor Total do Frete", 0, kV300, {"vFrete", T::Numero, "0"}},
};
// vFrete starts at 3.00, where the row of the same name in kFerrov stops, so each layout has it in
// one place only. This row has no INI part, and the vFrete key is declared in kFerrov. respFat and
// ferrEmi share one pair of converters, so a new code in that enumeration applies to both fields.
inline constexpr TDescricaoCampo<TTrafMut> kTrafMut[] = {
    {"respFat", "#04", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TTrafMut::respFat, &cv::TrafegoMutuoToStr, &cv::StrToTrafegoMutuo>(), "Responsável pelo Faturamento", 0, 0, {"respFat", T::Codigo}},
    {"ferrEmi", "#05", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TTrafMut::ferrEmi, &cv::TrafegoMutuoToStr, &cv::StrToTrafegoMutuo>(), "Ferrovia Emitente do CTe", 0, 0, {"ferrEmi", T::Codigo}},
    {"vFrete", "#06", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TTrafMut::vFrete>(), "Valor Total do Frete", kV300, 0},
    {"chCTeFerroOrigem", "#07", F::fcTexto, 44, 44, 0, D::Formato, Ajustado<&TTrafMut::chCTeFerroOrigem, &Chave>(), "Chave do DFe", kV300, 0, {"chCTeFerroOrigem", T::Texto}},
};
// ferroEnv: CNPJ first (writer), the IE only when given, then xNome and
// the address (kEnderecoLinhas).
inline constexpr TDescricaoCampo<TFerroEnvCollectionItem> kFerroEnv[] = {
    {"cInt", "#11", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TFerroEnvCollectionItem::cInt>(), "Código interno da Ferrovia envolvida", 0, 0, {"cInt", T::Texto}},
    {"IE", "#12", F::fcTexto, 2, 14, 1, D::Formato, Membro<&TFerroEnvCollectionItem::IE>(), "Inscrição Estadual", 0, 0, {"IE", T::Texto}},
    {"xNome", "#13", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TFerroEnvCollectionItem::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto}},
};
// The CNPJ is written ahead of cInt by the writer, so it has no row in kFerroEnv; adding one there
// would put the element in the XML twice. For the INI file this entry is the only one, and it
// passes the text unfiltered.
inline constexpr TDescricaoCampo<TFerroEnvCollectionItem> kFerroEnvSoIni[] = {
    CampoIni<TFerroEnvCollectionItem>("CNPJ", T::Texto, Membro<&TFerroEnvCollectionItem::CNPJ>()),
};
// nVag is declared InteiroEstrito and has no default, whereas the other integer keys of these
// groups use Inteiro with "0". A missing wagon number is thus not given a zero by the table, as a
// missing weight or capacity is. The weights are in tonnes with two decimals, as is the capacity.
inline constexpr TDescricaoCampo<TDetVagCollectionItem> kDetVag[] = {
    {"nVag", "#24", F::fcInteiro, 8, 8, 1, D::Formato, Membro<&TDetVagCollectionItem::nVag>(), "Identificação do vagão", 0, 0, {"nVag", T::InteiroEstrito}},
    {"cap", "#25", F::fcDecimal2, 1, 5, 0, D::Formato, Membro<&TDetVagCollectionItem::cap>(), "Capacidade em Toneladas", 0, 0, {"cap", T::Numero, "0"}},
    {"tpVag", "#26", F::fcTexto, 3, 3, 0, D::Formato, Membro<&TDetVagCollectionItem::tpVag>(), "Tipo de Vagão", 0, 0, {"tpVag", T::Texto}},
    {"pesoR", "#27", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TDetVagCollectionItem::pesoR>(), "Peso Real em Toneladas", 0, 0, {"pesoR", T::Numero, "0"}},
    {"pesoBC", "#28", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TDetVagCollectionItem::pesoBC>(), "Peso Base de Calculo de Frete em Toneladas", 0, 0, {"pesoBC", T::Numero, "0"}},
};

// ---- pipeline (duto) and multimodal ----

inline constexpr TDescricaoCampo<TDuto> kDuto[] = {
    {"vTar", "#02", F::fcDecimal6, 1, 15, 0, D::Formato, Membro<&TDuto::vTar>(), "Valor da Tarifa", 0, 0, {"vTar", T::Numero, "0"}},
    {"dIni", "#03", F::fcData, 10, 10, 1, D::Formato, Data<&TDuto::dIni>(), "Data inicial", 0, 0, {"dIni", T::Data, "0"}},
    {"dFim", "#04", F::fcData, 10, 10, 1, D::Formato, Data<&TDuto::dFim>(), "Data final", 0, 0, {"dFim", T::Data, "0"}},
    {"classDuto", "#05", F::fcTexto, 1, 1, 0, D::Formato, Codigo<&TDuto::classDuto, &cv::ClassDutoToStr, &cv::StrToClassDuto>(), "Classificação do Dutoviário", 0, 0, {"classDuto", T::Codigo}},
    {"tpContratacao", "#06", F::fcTexto, 1, 1, 0, D::Formato, Codigo<&TDuto::tpContratacao, &cv::TpContratacaoToStr, &cv::StrToTpContratacao>(), "Tipo de contratação do serviço de transporte (apenas para gasoduto)", 0, 0, {"tpContratacao", T::Codigo}},
    {"codPontoEntrada", "#07", F::fcTexto, 2, 20, 0, D::Formato, Membro<&TDuto::codPontoEntrada>(), "Código do Ponto de Entrada", 0, 0, {"codPontoEntrada", T::Texto}},
    {"codPontoSaida", "#08", F::fcTexto, 2, 20, 0, D::Formato, Membro<&TDuto::codPontoSaida>(), "Código do Ponto de Saída", 0, 0, {"codPontoSaida", T::Texto}},
    {"nContrato", "#09", F::fcTexto, 2, 20, 0, D::Formato, Membro<&TDuto::nContrato>(), "Número do Contrato de Capacidade", 0, 0, {"nContrato", T::Texto}},
};

// None of the multimodal rows has an INI part, here or in the two tables that follow, so these
// tables alone do not carry the group to or from an INI file. Both fields are required in the XML.
inline constexpr TDescricaoCampo<TMultimodal> kMultimodal[] = {
    {"COTM", "#02", F::fcTexto, 1, 255, 1, D::Formato, Membro<&TMultimodal::COTM>(), "Número do Certificado do Operador de Transporte Multimodal"},
    {"indNegociavel", "#03", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TMultimodal::indNegociavel, &cv::indNegociavelToStr, &cv::StrToindNegociavel>(), "Indicador Negociável"},
};
// seg: infSeg (xSeg, then the CNPJ by the writer) before nApol and nAver.
inline constexpr TDescricaoCampo<TMultimodal> kInfSeg[] = {
    {"xSeg", "#06", F::fcTexto, 1, 30, 0, D::Formato, Membro<&TMultimodal::xSeg>(), "Nome da Seguradora"},
};
// The model keeps the insurance data flat in TMultimodal, while the XML nests it, hence three
// tables over one type. The gap between #06 and #08 is the place of the insurer's CNPJ. All of the
// insurance rows are optional, so whether the group itself is opened has to be decided by the
// caller.
inline constexpr TDescricaoCampo<TMultimodal> kSegMultimodal[] = {
    {"nApol", "#08", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TMultimodal::nApol>(), "Número da Apólice"},
    {"nAver", "#09", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TMultimodal::nAver>(), "Número da Averbação"},
};

// ---- billing (cobr) ----

inline constexpr TDescricaoCampo<TFat> kFat[] = {
    {"nFat", "#386", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TFat::nFat>(), "Número da fatura", 0, 0, {"nFat", T::Texto}},
    {"vOrig", "#387", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TFat::vOrig>(), "Valor Original da Fatura", 0, 0, {"vOrig", T::Numero, "0"}},
    {"vDesc", "#388", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TFat::vDesc>(), "Valor do desconto", 0, 0, {"vDesc", T::Numero, "0"}},
    {"vLiq", "#389", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TFat::vLiq>(), "Valor Líquido da Fatura", 0, 0, {"vLiq", T::Numero, "0"}},
};
// All three fields of an instalment are optional in the XML, so an item with none of them filled
// would give an empty group unless the caller leaves it out. In the INI file a missing due date or
// value is read from the default "0".
inline constexpr TDescricaoCampo<TDupCollectionItem> kDup[] = {
    {"nDup", "#391", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TDupCollectionItem::nDup>(), "Número da duplicata", 0, 0, {"nDup", T::Texto}},
    {"dVenc", "#392", F::fcData, 10, 10, 0, D::Formato, Data<&TDupCollectionItem::dVenc>(), "Data de vencimento", 0, 0, {"dVenc", T::Data, "0"}},
    {"vDup", "#393", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TDupCollectionItem::vDup>(), "Valor da duplicata", 0, 0, {"vDup", T::Numero, "0"}},
};

// ---- substitution (infCteSub) ----

// The keys are checked after their fields (writer); the taker's reference
// depends on the layout.
inline constexpr TDescricaoCampo<TInfCteSub> kInfCteSub[] = {
    {"chCte", "#395", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TInfCteSub::chCte, &Chave>(), "Chave do DFe", 0, 0, {"chCte|chCTe", T::Texto, {}, 0, "chCTe"}},
    {"refCteAnu", "#372", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TInfCteSub::refCteAnu, &Chave>(), "Chave do DFe", kV300, kV400},
    {"indAlteraToma", "#385", F::fcTexto, 1, 1, 0, D::Formato, Codigo<&TInfCteSub::indAlteraToma, &dfe::IndicadorToStr, &dfe::StrToIndicador>(), "Indicador de alteração de Tomador", kV300, 0, {"indAlteraToma", T::Codigo, "0"}},
};
// Both rows have occurrence 1, so the table does not say which reference applies; the caller has
// to pick the one to write. Writing the whole table at once would treat the unused one as a
// required field left empty. The ids between #397 and #407 belong to refNF, described by kRefNF.
inline constexpr TDescricaoCampo<TTomaICMS> kTomaICMS[] = {
    {"refNFe", "#397", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TTomaICMS::refNFe, &Chave>(), "Chave do DFe", 0, 0, {"refNFe", T::Texto}},
    {"refCte", "#407", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TTomaICMS::refCte, &Chave>(), "Chave do DFe", 0, 0, {"refCte", T::Texto}},
};
// refNF: the CNPJ or CPF first (writer).
inline constexpr TDescricaoCampo<TRefNF> kRefNF[] = {
    {"mod", "#401", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TRefNF::mod>(), "Modelo do Documento Fiscal", 0, 0, {"mod", T::Texto}},
    {"serie", "#402", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&TRefNF::serie>(), "Série do Documento Fiscal", 0, 0, {"serie", T::Inteiro, "0"}},
    {"subserie", "#403", F::fcInteiro, 1, 3, 0, D::Formato, Membro<&TRefNF::subserie>(), "Série do Documento Fiscal", 0, 0, {"subserie", T::Inteiro, "0"}},
    {"nro", "#404", F::fcInteiro, 1, 6, 1, D::Formato, Membro<&TRefNF::nro>(), "Numero do Documento Fiscal", 0, 0, {"nro", T::Inteiro, "0"}},
    {"valor", "#405", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TRefNF::valor>(), "Valor do documento", 0, 0, {"valor", T::Numero, "0"}},
    {"dEmi", "#406", F::fcData, 10, 10, 1, D::Formato, Data<&TRefNF::dEmi>(), "Data de emissão", 0, 0, {"dEmi", T::DataHora, "0"}},
};
// As in kPropSoIni, the key named CNPJ also takes a CPF, because it fills the combined member
// CNPJCPF. The element name in the XML depends on which of the two it is, and a fixed tag in a row
// could not express that.
inline constexpr TDescricaoCampo<TRefNF> kRefNFSoIni[] = {
    CampoIni<TRefNF>("CNPJ", T::Texto, Membro<&TRefNF::CNPJCPF>()),
};
// A different member from refCteAnu in TInfCteSub, which has the same tag. That one is written
// only from 3.00 until before 4.00 and has no INI key; this one has no layout bound, and its key
// is read but not written back.
inline constexpr TDescricaoCampo<TTomaNaoICMS> kTomaNaoICMS[] = {
    {"refCteAnu", "#409", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TTomaNaoICMS::refCteAnu, &Chave>(), "Chave do DFe", 0, 0, {"refCteAnu", T::Texto, {}, miSoLeitura}},
};

// ---- linked payments, totals, technical responsible ----

// pgto: nPag and idTransacao are attributes (writer).
inline constexpr TDescricaoCampo<TpgtoCollectionItem> kPgto[] = {
    {"tpMeioPgto", "#44", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TpgtoCollectionItem::tpMeioPgto>(), "Meio de pagamento utilizado", 0, 0, {"tpMeioPgto", T::Texto}},
    {"CNPJReceb", "#44", F::fcTexto, 14, 14, 1, D::Formato, Ajustado<&TpgtoCollectionItem::CNPJReceb, &CPFCNPJAlfa>(), "CNPJ do recebedor do pagamento", 0, 0, {"CNPJReceb", T::Texto}},
    {"CNPJBasePSP", "#44", F::fcTexto, 8, 8, 1, D::Formato, Ajustado<&TpgtoCollectionItem::CNPJBasePSP, &CPFCNPJAlfa>(), "CNPJ base da instituição financeira", 0, 0, {"CNPJBasePSP", T::Texto}},
};
// As attributes these two cannot be rows of kPgto, because a row there produces a child element.
// They are listed here so that the INI file still carries them. A missing nPag is read as "0",
// while idTransacao has no default.
inline constexpr TDescricaoCampo<TpgtoCollectionItem> kPgtoSoIni[] = {
    CampoIni<TpgtoCollectionItem>("nPag", T::Inteiro, Membro<&TpgtoCollectionItem::nPag>(), "0"),
    CampoIni<TpgtoCollectionItem>("idTransacao", T::Texto, Membro<&TpgtoCollectionItem::idTransacao>()),
};

// total of the simplified CT-e; vTotDFe (of imp) follows with 4.00 (writer).
inline constexpr TDescricaoCampo<Ttotal> kTotal[] = {
    {"vTPrest", "#209", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&Ttotal::vTPrest>(), "Valor total da prestação do serviço", 0, 0, {"vTPrest", T::Numero, "0"}},
    {"vTRec", "#210", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&Ttotal::vTRec>(), "Valor a Receber", 0, 0, {"vTRec", T::Numero, "0"}},
};
// Separate from kTotal because a table is tied to one struct, and this value lives in TImp. Below
// 4.00 the lower bound excludes the only row, so the table writes nothing. The field is optional,
// and it has no INI key here.
inline constexpr TDescricaoCampo<TImp> kTotalDFe[] = {
    {"vTotDFe", "#250", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TImp::vTotDFe>(), "Valor total do documento fiscal", kV400, 0},
};

// infRespTec: the CNPJ first; idCSRT and hashCSRT come from the writer's
// settings, not from the model.
inline constexpr TDescricaoCampo<TinfRespTec> kInfRespTec[] = {
    {"xContato", "#083", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TinfRespTec::xContato>(), "Nome da pessoa a ser contatada", 0, 0, {"xContato", T::Texto}},
    {"email", "#084", F::fcTexto, 6, 60, 1, D::Formato, Membro<&TinfRespTec::email>(), "Endereço de E-mail", 0, 0, {"email", T::Texto}},
    {"fone", "#085", F::fcTexto, 7, 12, 1, D::Formato, Membro<&TinfRespTec::fone>(), "Telefone", 0, 0, {"fone", T::Texto}},
};
// The CNPJ comes before xContato in the XML and is written apart from kInfRespTec, so only its INI
// key is described. The entry uses Membro and therefore keeps the text as it was typed.
inline constexpr TDescricaoCampo<TinfRespTec> kInfRespTecSoIni[] = {
    CampoIni<TinfRespTec>("CNPJ", T::Texto, Membro<&TinfRespTec::CNPJ>()),
};

// ---- IBS/CBS (inside imp) ----

inline std::string DoacaoSim(TIndicadorEx i) { return i == TIndicadorEx::tieSim ? "1" : ""; }

// indDoacao is written "1" for tieSim and left out otherwise; its INI key
// keeps the code.
inline constexpr TDescricaoCampo<TIBSCBS> kIBSCBS[] = {
    {"CST", "#1", F::fcTexto, 3, 3, 1, D::Formato, Codigo<&TIBSCBS::CST, &dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS>(), "Código da situação tributária ", 0, 0, {"CST", T::Codigo}},
    {"cClassTrib", "#2", F::fcTexto, 6, 6, 1, D::Formato, Membro<&TIBSCBS::cClassTrib>(), "Código de Classificação Tributária do IBS e CBS", 0, 0, {"cClassTrib", T::Texto}},
    {"indDoacao", "#3", F::fcTexto, 1, 1, 0, D::Formato, SoEscrita(Codigo<&TIBSCBS::indDoacao, &DoacaoSim, &dfe::StrToIndicadorEx>()), "Informar quando doação"},
};
// The XML row turns every value other than tieSim into an empty string, which cannot be converted
// back. This entry uses the full pair of converters, so the other values of the indicator survive
// a trip through the INI file. It also explains the SoEscrita on the XML row: the INI value must
// not come through that lossy form.
inline constexpr TDescricaoCampo<TIBSCBS> kIBSCBSSoIni[] = {
    CampoIni<TIBSCBS>("indDoacao", T::Codigo, Codigo<&TIBSCBS::indDoacao, &dfe::IndicadorExToStr, &dfe::StrToIndicadorEx>()),
};

// gIBSCBS: vBC, gIBSUF, gIBSMun, vIBS, gCBS, then the optional groups.
inline constexpr TDescricaoCampo<TgIBSCBS> kGIBSCBS[] = {
    {"vBC", "#4", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSCBS::vBC>(), "Valor da BC do ICMS", 0, 0, {"vBC", T::Numero, "0"}},
    {"vIBS", "#26a", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSCBS::vIBS>(), "Valor da IBS", 0, 0, {"vIBS", T::Numero, "0"}},
};

// The three taxes: a rate, gDif, gDevTrib, gRed (writer), a value.
inline constexpr TDescricaoCampo<TgIBSUFValores> kGIBSUF[] = {
    {"pIBSUF", "#6", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgIBSUFValores::pIBSUF>(), "Alíquota do IBS de competência das UF", 0, 0, {"pIBSUF", T::Numero, "0"}},
    {"vIBSUF", "#23", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSUFValores::vIBSUF>(), "Valor do IBS de competência da UF", 0, 0, {"vIBSUF", T::Numero, "0"}},
};
// The ids #6 and #23 are the same as in kGIBSUF, so an id in a message does not identify the tax;
// the tag does. As with the state tax, the value row must not follow the rate directly when gDif,
// gDevTrib or gRed are present, since those groups belong between the two rows.
inline constexpr TDescricaoCampo<TgIBSMunValores> kGIBSMun[] = {
    {"pIBSMun", "#6", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgIBSMunValores::pIBSMun>(), "Alíquota do IBS de competência do Município", 0, 0, {"pIBSMun", T::Numero, "0"}},
    {"vIBSMun", "#23", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSMunValores::vIBSMun>(), "Valor do IBS de competência do Município", 0, 0, {"vIBSMun", T::Numero, "0"}},
};
// Same shape as the two IBS tables, with the rate at four decimals and the value at two. The
// struct and tags differ for each tax, which is why one common table cannot serve all three. A new
// field for all the taxes must be added in each of them.
inline constexpr TDescricaoCampo<TgCBSValores> kGCBS[] = {
    {"pCBS", "#44", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgCBSValores::pCBS>(), "Alíquota da CBS", 0, 0, {"pCBS", T::Numero, "0"}},
    {"vCBS", "#61", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBSValores::vCBS>(), "Valor da CBS", 0, 0, {"vCBS", T::Numero, "0"}},
};
// Neither the struct nor the tags name a tax, so one table serves gDif in all three. Nothing is
// calculated here: the percentage and the value are separate members, and a change to one does not
// update the other.
inline constexpr TDescricaoCampo<TgDif> kGDif[] = {
    {"pDif", "#10", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgDif::pDif>(), "Percentual de diferimento", 0, 0, {"pDif", T::Numero, "0"}},
    {"vDif", "#11", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgDif::vDif>(), "Valor do Diferimento", 0, 0, {"vDif", T::Numero, "0"}},
};
// This group has a value but no percentage. The single row is required, so a zero or unset value
// is not left out by the row itself; the decision to omit the group has to be taken before the
// table is used.
inline constexpr TDescricaoCampo<TgDevTrib> kGDevTrib[] = {
    {"vDevTrib", "#13", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgDevTrib::vDevTrib>(), "Valor do tributo devolvido", 0, 0, {"vDevTrib", T::Numero, "0"}},
};
// Shared by the three taxes, like kGDif. The effective rate is taken from the model and not
// derived from pRedAliq, so whoever fills the model has to keep both consistent. Both are
// percentages with four decimals, and both are read as "0" when the INI key is missing.
inline constexpr TDescricaoCampo<TgRed> kGRed[] = {
    {"pRedAliq", "#15", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgRed::pRedAliq>(), "Percentual da redução de alíquota", 0, 0, {"pRedAliq", T::Numero, "0"}},
    {"pAliqEfet", "#16", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgRed::pAliqEfet>(), "Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo", 0, 0, {"pAliqEfet", T::Numero, "0"}},
};
// After the two codes come three pairs, each a rate followed by its value, in the order state,
// municipality, CBS. The rates have four decimals and the values two. CSTReg uses the same
// converters as CST in kIBSCBS, so a new code in that enumeration reaches both, while the Reg in
// the names keeps their tags and INI keys apart.
inline constexpr TDescricaoCampo<TgTribRegular> kGTribRegular[] = {
    {"CSTReg", "#56", F::fcTexto, 3, 3, 1, D::Formato, Codigo<&TgTribRegular::CSTReg, &dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS>(), "Código da situação tributária ", 0, 0, {"CSTReg", T::Codigo}},
    {"cClassTribReg", "#57", F::fcTexto, 6, 6, 1, D::Formato, Membro<&TgTribRegular::cClassTribReg>(), "Código de Classificação Tributária do IBS e CBS", 0, 0, {"cClassTribReg", T::Texto}},
    {"pAliqEfetRegIBSUF", "#58", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribRegular::pAliqEfetRegIBSUF>(), "Valor da alíquota", 0, 0, {"pAliqEfetRegIBSUF", T::Numero, "0"}},
    {"vTribRegIBSUF", "#59", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribRegular::vTribRegIBSUF>(), "Valor do Tributo", 0, 0, {"vTribRegIBSUF", T::Numero, "0"}},
    {"pAliqEfetRegIBSMun", "#60", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribRegular::pAliqEfetRegIBSMun>(), "Valor da alíquota", 0, 0, {"pAliqEfetRegIBSMun", T::Numero, "0"}},
    {"vTribRegIBSMun", "#61", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribRegular::vTribRegIBSMun>(), "Valor do Tributo", 0, 0, {"vTribRegIBSMun", T::Numero, "0"}},
    {"pAliqEfetRegCBS", "#62", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribRegular::pAliqEfetRegCBS>(), "Valor da alíquota", 0, 0, {"pAliqEfetRegCBS", T::Numero, "0"}},
    {"vTribRegCBS", "#63", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribRegular::vTribRegCBS>(), "Valor do Tributo", 0, 0, {"vTribRegCBS", T::Numero, "0"}},
};
// The same three pairs as in kGTribRegular, in the same order, but without the leading codes.
// Every row has the id #1, so a message about this group can be traced only by its tag. All six
// fields are required once the group is written, and a missing INI key gives "0".
inline constexpr TDescricaoCampo<TgTribCompraGov> kGTribCompraGov[] = {
    {"pAliqIBSUF", "#1", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribCompraGov::pAliqIBSUF>(), "Aliquota do IBS UF", 0, 0, {"pAliqIBSUF", T::Numero, "0"}},
    {"vTribIBSUF", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribCompraGov::vTribIBSUF>(), "Valor da Tributação do IBS UF", 0, 0, {"vTribIBSUF", T::Numero, "0"}},
    {"pAliqIBSMun", "#1", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribCompraGov::pAliqIBSMun>(), "Aliquota do IBS Municipal", 0, 0, {"pAliqIBSMun", T::Numero, "0"}},
    {"vTribIBSMun", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribCompraGov::vTribIBSMun>(), "Valor da Tributação do IBS Municipal", 0, 0, {"vTribIBSMun", T::Numero, "0"}},
    {"pAliqCBS", "#1", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribCompraGov::pAliqCBS>(), "Aliquota do CBS", 0, 0, {"pAliqCBS", T::Numero, "0"}},
    {"vTribCBS", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribCompraGov::vTribCBS>(), "Valor da Tributação do CBS", 0, 0, {"vTribCBS", T::Numero, "0"}},
};
// vIBSEstCred's maximum size is 7, not 15 like its neighbour's.
inline constexpr TDescricaoCampo<TgEstornoCred> kGEstornoCred[] = {
    {"vIBSEstCred", "#1", F::fcDecimal2, 1, 7, 1, D::Formato, Membro<&TgEstornoCred::vIBSEstCred>(), "Valor do IBS a ser estornado", 0, 0, {"vIBSEstCred", T::Numero, "0"}},
    {"vCBSEstCred", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgEstornoCred::vCBSEstCred>(), "Valor do CBS a ser estornado", 0, 0, {"vCBSEstCred", T::Numero, "0"}},
};

}  // namespace vero::documents::cte::campos
