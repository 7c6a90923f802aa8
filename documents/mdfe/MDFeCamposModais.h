/*
 * Holds constant tables in which one row serves both directions: on writing, its accessor takes a
 * value out of the group object, and on reading it puts the tag's text back. A row gives tag,
 * number, format, length limits, required or not, accessor, description and layout range. Row
 * order is element order, so a group is split into several tables where a list or a chosen element
 * falls between its fields, and these must be walked in sequence. A range leaves out its end:
 * kV300, 0 means 3.00 on; 0, kV300 means before it. SoEscrita rows serve writing only.
 */
#pragma once
// The MDF-e modal groups described once (road, air, waterway, rail), in the
// conventions of MDFeCampos.h. Which modal is written, the choices inside
// the road group (infANTT or the 1.00 fields, the payment's bank form, a
// CNPJ or CPF) and the checks after a field stay in the writer.

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/mdfe/MDFeCampos.h"
#include "documents/mdfe/MDFeClass.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::mdfe::campos {

// ---- rodo ----

// Layout 1.00 only, before veicTracao.
inline constexpr TDescricaoCampo<Trodo> kRodo[] = {
    {"RNTRC", "#02", F::fcTexto, 8, 8, 0, D::Formato, Ajustado<&Trodo::RNTRC, &Digitos>(), "Registro Nacional de Transportadores Rodoviários de Carga", 0, kV300},
    {"CIOT", "#03", F::fcTexto, 12, 12, 0, D::Formato, Membro<&Trodo::CIOT>(), "Código Identificador da Operação de Transporte", 0, kV300},
};
// Both layouts, after the vouchers.
inline constexpr TDescricaoCampo<Trodo> kRodoCodAgPorto[] = {
    {"codAgPorto", "#45", F::fcTexto, 1, 16, 0, D::Formato, Membro<&Trodo::codAgPorto>(), "Código de Agendamento no Porto"},
};
// Applied once to each item of Trodo::lacRodo. The item class is shared with the seals of the
// manifest and of the transport and cargo units, so a field added to the class for the road group
// appears in those lists too. The number is text of 1 to 20 characters, not an integer, so a seal
// such as "000123" keeps its leading zeros in the field.
inline constexpr TDescricaoCampo<TlacresCollectionItem> kLacRodo[] = {
    {"nLacre", "#58", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TlacresCollectionItem::nLacre>(), "Número dos Lacres"},
};

// The 3.00 home of the RNTRC that kRodo writes from Trodo in 1.00. The row has no layout range of
// its own, so it is the caller's choice of group that keeps it out of a 1.00 manifest. It is
// optional here, while the owner's RNTRC in kProp is required; both pass through Digitos and must
// come to exactly 8 characters. The lists and the voucher group of infANTT have tables of their
// own because they nest further elements.
inline constexpr TDescricaoCampo<TinfANTT> kInfANTT[] = {
    {"RNTRC", "#02", F::fcTexto, 8, 8, 0, D::Formato, Ajustado<&TinfANTT::RNTRC, &Digitos>(), "Registro Nacional de Transportadores Rodoviários de Carga"},
};

// Before the responsible's CNPJ or CPF.
inline constexpr TDescricaoCampo<TinfCIOTCollectionItem> kInfCIOT[] = {
    {"CIOT", "#05", F::fcTexto, 12, 12, 0, D::Formato, Membro<&TinfCIOTCollectionItem::CIOT>(), "Código Identificador da Operação de Transporte"},
};

// After the list "disp"; the category of 3.00 only.
inline constexpr TDescricaoCampo<TvalePed> kValePed[] = {
    {"categCombVeic", "#02", F::fcTexto, 1, 2, 0, D::Formato, Codigo<&TvalePed::categCombVeic, &cv::CategCombVeicToStr, &cv::StrToCategCombVeic>(), "Categoria de Combinação Veicular", kV300, 0},
};

// The payer is "CNPJPg" when it has 14 characters, else "CPFPg" (3.00);
// 1.00 writes "CNPJPg" always. Both hold the one field CNPJPg, so the
// CPF row is left to the reader's own hand.
inline constexpr TDescricaoCampo<TdispCollectionItem> kDisp[] = {
    {"CNPJForn", "#25", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TdispCollectionItem::CNPJForn>(), "CNPJ da empresa fornecedora do Vale-Pedágio"},
    {"CNPJPg", "#26", F::fcTexto, 14, 14, 0, D::Formato, Membro<&TdispCollectionItem::CNPJPg>(), "CNPJ do responsável pelo pagamento do Vale-Pedágio"},
    {"CPFPg", "#26", F::fcTexto, 11, 11, 0, D::Formato, SoEscrita(Membro<&TdispCollectionItem::CNPJPg>()), "CNPJ do responsável pelo pagamento do Vale-Pedágio", kV300, 0},
    {"nCompra", "#27", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TdispCollectionItem::nCompra>(), "Número do comprovante de compra"},
    {"vValePed", "#28", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TdispCollectionItem::vValePed>(), "Valor do Vale-Pedagio", kV300, 0},
    {"tpValePed", "#27", F::fcTexto, 1, 2, 0, D::Formato, Codigo<&TdispCollectionItem::tpValePed, &cv::TpValePedToStr, &cv::StrToTpValePed>(), "Tipo de Vale Pedágio", kV300, 0},
};

// Before idEstrangeiro or the CNPJ or CPF, which the writer chooses.
inline constexpr TDescricaoCampo<TinfContratanteCollectionItem> kInfContratante[] = {
    {"xNome", "#25", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TinfContratanteCollectionItem::xNome>(), "Razão social ou Nome"},
    {"idEstrangeiro", "#26", F::fcTexto, 2, 20, 0, D::Formato, Membro<&TinfContratanteCollectionItem::idEstrangeiro>(), "Identificação do Estrangeiro"},
};
// TinfContrato is held by value inside the contracting party, so it exists even when nobody filled
// it, with an empty number and a value of 0. Both rows are required and neither tests for that
// state, so whether the group belongs in the XML has to be settled before this table is walked. A
// contract needs both its number, 1 to 20 characters, and its global value.
inline constexpr TDescricaoCampo<TinfContrato> kInfContrato[] = {
    {"NroContrato", "#23", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TinfContrato::NroContrato>(), "Numero do Contrato do Transportador"},
    {"vContratoGlobal", "#24", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TinfContrato::vContratoGlobal>(), "Valor Global do Contrato"},
};

// infPag: the party (as infContratante), "Comp", the values, "infPrazo",
// tpAntecip, "infBanc".
inline constexpr TDescricaoCampo<TinfPagCollectionItem> kInfPag[] = {
    {"xNome", "#25", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TinfPagCollectionItem::xNome>(), "Razão social ou Nome"},
    {"idEstrangeiro", "#26", F::fcTexto, 2, 20, 0, D::Formato, Membro<&TinfPagCollectionItem::idEstrangeiro>(), "Identificação do Estrangeiro"},
};
// indAntecipaAdiant only when yes.
inline constexpr TDescricaoCampo<TinfPagCollectionItem> kInfPagValores[] = {
    {"vContrato", "#25", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TinfPagCollectionItem::vContrato>(), "Valor do Contrato"},
    {"indAltoDesemp", "#25", F::fcTexto, 1, 1, 0, D::Formato, Indicador<&TinfPagCollectionItem::indAltoDesemp>(), ""},
    {"indPag", "#25", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfPagCollectionItem::indPag, &cv::IndPagMDFeToStr, &cv::StrToIndPagMDFe>(), "Indicador da forma de pagamento"},
    {"vAdiant", "#25", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TinfPagCollectionItem::vAdiant>(), "Valor do Adiantamento"},
    {"indAntecipaAdiant", "#25", F::fcTexto, 1, 1, 1, D::Formato, Indicador<&TinfPagCollectionItem::indAntecipaAdiant>(), ""},
};
// A table of one row because "infPrazo" stands between the payment values and this element; moved
// into kInfPagValores, tpAntecip would come out ahead of the instalments and break the sequence.
// The three kInfPag tables share one item type, so the compiler does not notice if they are walked
// in the wrong order. The element is optional, with a code of one character.
inline constexpr TDescricaoCampo<TinfPagCollectionItem> kInfPagAntecip[] = {
    {"tpAntecip", "#25", F::fcTexto, 1, 1, 0, D::Formato, Codigo<&TinfPagCollectionItem::tpAntecip, &cv::TpAntecipToStr, &cv::StrToTpAntecip>(), "Tipo de Permissão de Antecipação das parcelas"},
};

// Applied once to each item of the payment's Comp list. Codigo takes a pair of functions, one
// turning the enum into its code for the writer and one turning the code back for the reader, so a
// new component type has to be known to both. The code has exactly two characters. No row looks at
// another: xComp is optional whatever tpComp holds, and a text that is given needs 2 to 60
// characters.
inline constexpr TDescricaoCampo<TCompCollectionItem> kComp[] = {
    {"tpComp", "#25", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TCompCollectionItem::tpComp, &cv::TpCompMDFeToStr, &cv::StrToTpCompMDFe>(), "Tipo de Componente de Pagamento do Frete"},
    {"vComp", "#25", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TCompCollectionItem::vComp>(), "Valor do Componente de Pagamento do Frete"},
    {"xComp", "#25", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TCompCollectionItem::xComp>(), "Descrição do Componente de Pagamento do Frete (Outros)"},
};

// The instalment number with three digits.
inline constexpr TMembroCampo<TInfPrazoCollectionItem> kNParcela = {
    [](const TInfPrazoCollectionItem& p) { return TVariant(vero::rtl::FormatFloat("000", p.nParcela)); },
    [](TInfPrazoCollectionItem& p, const TVariant& v) { p.nParcela = vero::rtl::StrToIntDef(v.AsString(), 0); }};
// The number goes through kNParcela because the row demands exactly three characters: 1 becomes
// "001" and 12 becomes "012", where the plain integer would give one or two. Reading turns "012"
// back into 12, and a text that is not a number into 0, which would be written again as "000". The
// pattern pads but does not cut, so numbers should stay at 999 or below. The due date is required,
// although a dVenc of 0 means none, so it must be set for each instalment.
inline constexpr TDescricaoCampo<TInfPrazoCollectionItem> kInfPrazo[] = {
    {"nParcela", "#25", F::fcTexto, 3, 3, 1, D::Formato, kNParcela, "Numero da Parcela"},
    {"dVenc", "#25", F::fcData, 10, 10, 1, D::Formato, Data<&TInfPrazoCollectionItem::dVenc>(), "Data de vencimento"},
    {"vParcela", "#25", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TInfPrazoCollectionItem::vParcela>(), "Valor da Parcela"},
};

// One form only, which the writer picks: PIX, else CNPJIPEF, else bank and
// agency.
inline constexpr TDescricaoCampo<TinfBanc> kInfBanc[] = {
    {"codBanco", "#", F::fcTexto, 3, 5, 1, D::Formato, Membro<&TinfBanc::codBanco>(), "Código do Banco"},
    {"codAgencia", "#", F::fcTexto, 1, 10, 1, D::Formato, Membro<&TinfBanc::codAgencia>(), "Código da Agência"},
    {"CNPJIPEF", "#", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TinfBanc::CNPJIPEF>(), "CNPJ da Instituição de pagamento Eletrônico do Frete"},
    {"PIX", "#", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TinfBanc::PIX>(), "Chave PIX"},
};

// Up to capM3, then "prop" and the drivers, then kVeicTracaoFim.
inline constexpr TDescricaoCampo<TveicTracao> kVeicTracao[] = {
    {"cInt", "#05", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TveicTracao::cInt>(), "Código interno do veículo"},
    {"placa", "#06", F::fcTexto, 1, 7, 1, D::Formato, Membro<&TveicTracao::placa>(), "Placa do Veículo"},
    {"RENAVAM", "#06a", F::fcTexto, 9, 11, 0, D::Formato, Membro<&TveicTracao::RENAVAM>(), "RENAVAM"},
    {"tara", "#07", F::fcInteiro, 1, 6, 1, D::Formato, Membro<&TveicTracao::tara>(), "Tara em KG"},
    {"capKG", "#08", F::fcInteiro, 1, 6, 0, D::Formato, Membro<&TveicTracao::capKG>(), "Capacidade em KG"},
    {"capM3", "#09", F::fcInteiro, 1, 6, 0, D::Formato, Membro<&TveicTracao::capM3>(), "Capacidade em m3"},
};
// Closes the tractor after the owner and the drivers, which is why these rows are not part of
// kVeicTracao. The UF here is the vehicle's own and is optional; the owner's is a separate,
// required field in kProp. The wheel set and body type are required, and both enums start at their
// zero value with no mark for "not filled in", so the caller has to set them before writing.
inline constexpr TDescricaoCampo<TveicTracao> kVeicTracaoFim[] = {
    {"tpRod", "#21", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TveicTracao::tpRod, &conv::TpRodadoToStr, &conv::StrToTpRodado>(), "Tipo de Rodado"},
    {"tpCar", "#22", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TveicTracao::tpCar, &conv::TpCarroceriaToStr, &conv::StrToTpCarroceria>(), "Tipo de Carroceria"},
    {"UF", "#23", F::fcTexto, 2, 2, 0, D::Formato, Membro<&TveicTracao::UF>(), "Sigla da UF"},
};

// Applied once to each driver of the tractor, between its owner and kVeicTracaoFim. The CPF is
// taken by Membro as it stands, without the Digitos step that RNTRC gets, so the field should hold
// the bare 11 digits: with dots and dash the same CPF has 14 characters and no longer fits the
// limit. Both name and CPF are required for each driver in the list.
inline constexpr TDescricaoCampo<TcondutorCollectionItem> kCondutor[] = {
    {"xNome", "#19", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TcondutorCollectionItem::xNome>(), "Razão social ou Nome"},
    {"CPF", "#20", F::fcTexto, 11, 11, 1, D::Formato, Membro<&TcondutorCollectionItem::CPF>(), "CPF"},
};

// After the owner's CNPJ or CPF. The IE row is the "ISENTO" form; the
// writer writes any other IE by its digits, 2-14, and an empty one empty
// without a description.
inline constexpr TDescricaoCampo<Tprop> kProp[] = {
    {"RNTRC", "#13", F::fcTexto, 8, 8, 1, D::Formato, Ajustado<&Tprop::RNTRC, &Digitos>(), "Registro Nacional de Transportadores Rodoviários de Carga"},
    {"xNome", "#14", F::fcTexto, 2, 60, 1, D::Formato, Membro<&Tprop::xNome>(), "Razão social ou Nome"},
    {"IE", "#15", F::fcTexto, 0, 14, 1, D::Formato, Membro<&Tprop::IE>(), "Inscrição Estadual"},
    {"UF", "#16", F::fcTexto, 2, 2, 1, D::Formato, Membro<&Tprop::UF>(), "Sigla da UF"},
    {"tpProp", "#17", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&Tprop::tpProp, &conv::TpPropToStr, &conv::StrToTpProp>(), "Tipo de Proprietário"},
};

// A trailer: capKG always written, no drivers and no wheel set; "prop"
// before tpCar.
inline constexpr TDescricaoCampo<TveicReboqueCollectionItem> kVeicReboque[] = {
    {"cInt", "#05", F::fcTexto, 1, 10, 0, D::Formato, Membro<&TveicReboqueCollectionItem::cInt>(), "Código interno do veículo"},
    {"placa", "#06", F::fcTexto, 1, 7, 1, D::Formato, Membro<&TveicReboqueCollectionItem::placa>(), "Placa do Veículo"},
    {"RENAVAM", "#06a", F::fcTexto, 9, 11, 0, D::Formato, Membro<&TveicReboqueCollectionItem::RENAVAM>(), "RENAVAM"},
    {"tara", "#07", F::fcInteiro, 1, 6, 1, D::Formato, Membro<&TveicReboqueCollectionItem::tara>(), "Tara em KG"},
    {"capKG", "#08", F::fcInteiro, 1, 6, 1, D::Formato, Membro<&TveicReboqueCollectionItem::capKG>(), "Capacidade em KG"},
    {"capM3", "#09", F::fcInteiro, 1, 6, 0, D::Formato, Membro<&TveicReboqueCollectionItem::capM3>(), "Capacidade em m3"},
};
// Has no tpRod row because the trailer class has no such field. Accessors are bound to members of
// one class, so the tractor's rows cannot be reused even where tag and limits agree, and a changed
// rule for the body type or the UF has to be made in kVeicTracaoFim as well. The same holds for
// plate, RENAVAM and tare in the two opening tables. Only kProp serves both vehicles, as they
// share the class Tprop.
inline constexpr TDescricaoCampo<TveicReboqueCollectionItem> kVeicReboqueFim[] = {
    {"tpCar", "#22", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TveicReboqueCollectionItem::tpCar, &conv::TpCarroceriaToStr, &conv::StrToTpCarroceria>(), "Tipo de Carroceria"},
    {"UF", "#23", F::fcTexto, 2, 2, 0, D::Formato, Membro<&TveicReboqueCollectionItem::UF>(), "Sigla da UF"},
};

// ---- aereo ----

inline constexpr TDescricaoCampo<Taereo> kAereo[] = {
    {"nac", "#02", F::fcTexto, 1, 4, 1, D::Formato, Membro<&Taereo::nac>(), "Marca da Nacionalidade da Aeronave"},
    {"matr", "#03", F::fcTexto, 1, 6, 1, D::Formato, Membro<&Taereo::matr>(), "Marca da Matricula da Aeronave"},
    {"nVoo", "#04", F::fcTexto, 5, 9, 1, D::Formato, Membro<&Taereo::nVoo>(), "Número do Vôo"},
    {"cAerEmb", "#05", F::fcTexto, 3, 4, 1, D::Formato, Membro<&Taereo::cAerEmb>(), "Aeródromo de Embarque"},
    {"cAerDes", "#06", F::fcTexto, 3, 4, 1, D::Formato, Membro<&Taereo::cAerDes>(), "Aeródromo de Destino"},
    {"dVoo", "#07", F::fcData, 10, 10, 0, D::Formato, Data<&Taereo::dVoo>(), "Data do Vôo"},
};

// ---- aquav ----

// Up to tpNav; the five lists and MMSI follow.
inline constexpr TDescricaoCampo<Taquav> kAquav[] = {
    {"CNPJAgeNav", "#02", F::fcTexto, 14, 14, 1, D::Formato, Membro<&Taquav::CNPJAgeNav>(), "CNPJ da Agência de Navegação", 0, kV300},
    {"irin", "#03", F::fcTexto, 1, 10, 1, D::Formato, Membro<&Taquav::irin>(), "Irin do navio sempre deverá ser informado", kV300, 0},
    {"tpEmb", "#04", F::fcTexto, 2, 2, 1, D::Formato, Membro<&Taquav::tpEmb>(), "Tipo de Embarcação"},
    {"cEmbar", "#05", F::fcTexto, 1, 10, 1, D::Formato, Membro<&Taquav::cEmbar>(), "Código da Embarcação"},
    {"xEmbar", "#06", F::fcTexto, 1, 60, 1, D::Formato, Membro<&Taquav::xEmbar>(), "Nome da Embarcação"},
    {"nViag", "#07", F::fcTexto, 1, 10, 1, D::Formato, Membro<&Taquav::nViag>(), "Número da Viagem"},
    {"cPrtEmb", "#08", F::fcTexto, 1, 5, 1, D::Formato, Membro<&Taquav::cPrtEmb>(), "Código do Porto de Embarque"},
    {"cPrtDest", "#09", F::fcTexto, 1, 5, 1, D::Formato, Membro<&Taquav::cPrtDest>(), "Código do Porto de Destino"},
    {"prtTrans", "#10", F::fcTexto, 1, 60, 0, D::Formato, Membro<&Taquav::prtTrans>(), "Porto de Transbordo", kV300, 0},
    {"tpNav", "#11", F::fcTexto, 1, 1, 0, D::Formato, Codigo<&Taquav::tpNav, &conv::TpNavegacaoToStr, &conv::StrToTpNavegacao>(), "Tipo de Navegação", kV300, 0},
};
// Stands apart from kAquav because the five lists come between tpNav and this element. It has the
// same number, "#11", as tpNav, so the numbers are not unique within the group and cannot serve as
// a key; the tag tells the rows apart. The element is optional, has no layout range, and is text
// of up to 9 characters, so leading zeros survive.
inline constexpr TDescricaoCampo<Taquav> kAquavMMSI[] = {
    {"MMSI", "#11", F::fcTexto, 1, 9, 0, D::Formato, Membro<&Taquav::MMSI>(), "Maritime Mobile Service Identify"},
};

// First of the five waterway lists, applied once to each loading terminal. Their numbers rise from
// "#13" here to "#24" for the empty transport units, in the order in which Taquav declares the
// lists. Both rows are required and neither has a layout range, so an item needs a code of 1 to 8
// characters and a name in 1.00 and 3.00 alike.
inline constexpr TDescricaoCampo<TinfTermCarregCollectionItem> kInfTermCarreg[] = {
    {"cTermCarreg", "#13", F::fcTexto, 1, 8, 1, D::Formato, Membro<&TinfTermCarregCollectionItem::cTermCarreg>(), "Código do Terminal de Carregamento"},
    {"xTermCarreg", "#14", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TinfTermCarregCollectionItem::xTermCarreg>(), "Nome do Terminal de Carregamento"},
};
// Same shape and limits as the loading terminals, but with its own item class and tags. Because
// the accessors name that class, handing a loading terminal to this table does not compile, which
// keeps the two lists from being mixed up. A changed limit for terminal codes or names has to be
// made in both tables.
inline constexpr TDescricaoCampo<TinfTermDescarregCollectionItem> kInfTermDescarreg[] = {
    {"cTermDescarreg", "#16", F::fcTexto, 1, 8, 1, D::Formato, Membro<&TinfTermDescarregCollectionItem::cTermDescarreg>(), "Código do Terminal de Descarregamento"},
    {"xTermDescarreg", "#17", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TinfTermDescarregCollectionItem::xTermDescarreg>(), "Nome do Terminal de Descarregamento"},
};
// Applied once to each vessel of the convoy. The number of elements depends on the layout: an item
// gives only cEmbComb in 1.00, but cEmbComb and then xBalsa in 3.00, where the name is required
// too. Data filled for 1.00 therefore needs a name of 1 to 60 characters added before it can be
// written as 3.00.
inline constexpr TDescricaoCampo<TinfEmbCombCollectionItem> kInfEmbComb[] = {
    {"cEmbComb", "#18", F::fcTexto, 1, 10, 1, D::Formato, Membro<&TinfEmbCombCollectionItem::cEmbComb>(), "Código da Embarcação do comboio"},
    {"xBalsa", "#19", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TinfEmbCombCollectionItem::xBalsa>(), "Identificador da Balsa", kV300, 0},
};
// Applied once to each empty cargo unit, with the identification ahead of the type. The type is
// the same enum that TinfUnidCargaCollectionItem uses for units carrying goods, but here it is
// bound to the field of the empty unit. It is required and starts at the enum's zero value, so a
// fresh item from New needs its type set as well as its identification.
inline constexpr TDescricaoCampo<TinfUnidCargaVaziaCollectionItem> kInfUnidCargaVazia[] = {
    {"idUnidCargaVazia", "#21", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TinfUnidCargaVaziaCollectionItem::idUnidCargaVazia>(), "Identificação da Unidade de Carga"},
    {"tpUnidCargaVazia", "#22", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfUnidCargaVaziaCollectionItem::tpUnidCargaVazia, &conv::UnidCargaToStr, &conv::StrToUnidCarga>(), "Tipo de Unidade de Carga"},
};
// Last of the five lists, so kAquavMMSI comes directly after it. It mirrors the empty cargo units,
// with an identification of 1 to 20 characters and a code of one, but converts through the
// UnidTransp pair. The two enums are distinct and their codes are not interchangeable, so the
// function pair must be chosen to match the type of the member.
inline constexpr TDescricaoCampo<TinfUnidTranspVaziaCollectionItem> kInfUnidTranspVazia[] = {
    {"idUnidTranspVazia", "#24", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TinfUnidTranspVaziaCollectionItem::idUnidTranspVazia>(), "Identificação da Unidade de Transporte"},
    {"tpUnidTranspVazia", "#25", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfUnidTranspVaziaCollectionItem::tpUnidTranspVazia, &conv::UnidTranspToStr, &conv::StrToUnidTransp>(), "Tipo de Unidade de Transporte"},
};

// ---- ferrov ----

// The group "trem". dhTrem only when set; in 3.00 the writer puts in its
// text with the offset of the issuer's State.
inline constexpr TDescricaoCampo<Tferrov> kTrem[] = {
    {"xPref", "#03", F::fcTexto, 14, 14, 1, D::Formato, Membro<&Tferrov::xPref>(), "Prefixo do Trem"},
    {"dhTrem", "#04", F::fcTexto, 25, 25, 0, D::Formato, SoEscrita(Data<&Tferrov::dhTrem>()), "Data e Hora de liberação do Trem na origem", kV300, 0},
    {"dhTrem", "#04", F::fcDataHora, 19, 19, 0, D::Formato, Data<&Tferrov::dhTrem>(), "Data e Hora de liberação do Trem na origem", 0, kV300},
    {"xOri", "#05", F::fcTexto, 1, 3, 1, D::Formato, Membro<&Tferrov::xOri>(), "Origem do Trem"},
    {"xDest", "#06", F::fcTexto, 1, 3, 1, D::Formato, Membro<&Tferrov::xDest>(), "Destino do Trem"},
    {"qVag", "#07", F::fcInteiro, 1, 3, 1, D::Formato, Membro<&Tferrov::qVag>(), "Quantidade de vagões carregados"},
};

// The weights and the type from layout number 3.00 on.
inline constexpr TDescricaoCampo<TvagCollectionItem> kVag[] = {
    {"pesoBC", "#09", F::fcDecimal3, 1, 7, 1, D::Formato, Membro<&TvagCollectionItem::pesoBC>(), "****", kV300, 0},
    {"pesoR", "#10", F::fcDecimal3, 1, 7, 1, D::Formato, Membro<&TvagCollectionItem::pesoR>(), "****", kV300, 0},
    {"tpVag", "#11", F::fcTexto, 1, 3, 0, D::Formato, Membro<&TvagCollectionItem::tpVag>(), "****", kV300, 0},
    {"serie", "#12", F::fcTexto, 3, 3, 1, D::Formato, Membro<&TvagCollectionItem::serie>(), "Número de série"},
    {"nVag", "#13", F::fcInteiro, 1, 8, 1, D::Formato, Membro<&TvagCollectionItem::nVag>(), "Número de Identificação do vagão"},
    {"nSeq", "#14", F::fcInteiro, 1, 3, 0, D::Formato, Membro<&TvagCollectionItem::nSeq>(), "Sequência do vagão na composição"},
    {"TU", "#15", F::fcDecimal3, 1, 7, 1, D::Formato, Membro<&TvagCollectionItem::TU>(), "Tonelada Útil"},
};

}  // namespace vero::documents::mdfe::campos
