/*
 * Binds the members of the CT-e structures to their XML tags and INI keys through constexpr
 * tables. A tagged row joins the field's ID, format, size limits, minimum occurrence, accessor and
 * message text, with layout bounds and an INI key where needed; a CampoIni row serves the INI
 * alone. Membro hands over the member as stored, Ajustado passes it through Chave or Digitos, and
 * Codigo converts between an enumeration and its text. Row order is output order, so a group is
 * cut into several tables wherever a nested group or a step of the writer's falls between two
 * fields. The caller picks the tables and their sequence.
 */
#pragma once
// The CT-e groups of the transport contents (infCTeNorm: cargo, documents
// and their units, previous documents, insurance, dangerous goods, new
// vehicles, the CT-e OS service and references, GTV-e references), of the
// cargo's parties, of the complementary and annulment CT-e, of the GTV-e
// and of the simplified CT-e's items. Same conventions as CTeCampos.h: a
// field whose XML value the writer works out (a key taken out of a longer
// text, digits only, a name the environment imposes) keeps its INI key in a
// row of its own, right where the INI form has it.

#include "documents/cte/CTeCampos.h"

namespace vero::documents::cte::campos {

// The exact reader: a model outside the table raises.
inline constexpr TvkteModeloNF (*kStrToModeloNF)(std::string_view) = &cv::StrToTpModeloNF;

// ---- infCTeNorm of the CT-e OS ----

inline constexpr TDescricaoCampo<TInfCTeNorm> kRefCTeCanc[] = {
    {"refCTeCanc", "#133", F::fcTexto, 44, 44, 0, D::Formato, Ajustado<&TInfCTeNorm::refCTeCanc, &Chave>(), "Chave do DFe"},
    CampoIni<TInfCTeNorm>("refCTeCanc", T::Texto, Membro<&TInfCTeNorm::refCTeCanc>()),
};

// Kept apart from the quantity below because the CT-e OS layout puts qCarga one level deeper,
// inside infQ; a single table would set both tags side by side. The description has the same text
// in both forms, so one row carries the XML tag and the INI key together.
inline constexpr TDescricaoCampo<TInfServico> kInfServico[] = {
    {"xDescServ", "#133", F::fcTexto, 1, 30, 1, D::Formato, Membro<&TInfServico::xDescServ>(), "Descrição do Serviço", 0, 0, {"xDescServ", T::Texto}},
};
// The content of infQ, taken from the same TInfServico as the description, so one object goes
// through both tables. The quantity has four decimals, where the money fields of this header have
// two. The last value of the INI part is the default: a section without qCarga reads as 0.
inline constexpr TDescricaoCampo<TInfServico> kInfServicoQ[] = {
    {"qCarga", "#135", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TInfServico::qCarga>(), "Quantidade de Carga", 0, 0, {"qCarga", T::Numero, "0"}},
};

// A BP-e reference holds its key alone.
inline constexpr TDescricaoCampo<TinfDocRefCollectionItem> kInfDocRefBPe[] = {
    {"chBPe", "#137", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TinfDocRefCollectionItem::chBPe, &Chave>(), "Chave do BP-e"},
};
// The other form of a TinfDocRefCollectionItem: a document without an access key is identified by
// number, series and date. An item takes this table or kInfDocRefBPe, and the caller makes that
// choice, since no row here tests for it. nDoc passes through Digitos before its 1 to 20 size
// limit matters: "12.345-6" goes out as "123456". Series and subseries keep their letters.
inline constexpr TDescricaoCampo<TinfDocRefCollectionItem> kInfDocRef[] = {
    {"nDoc", "#137", F::fcTexto, 1, 20, 1, D::Formato, Ajustado<&TinfDocRefCollectionItem::nDoc, &Digitos>(), "Número da Nota Fiscal"},
    {"serie", "#138", F::fcTexto, 1, 3, 0, D::Formato, Membro<&TinfDocRefCollectionItem::serie>(), "Série do Documento Fiscal"},
    {"subserie", "#139", F::fcTexto, 1, 3, 0, D::Formato, Membro<&TinfDocRefCollectionItem::subserie>(), "Série do Documento Fiscal"},
    {"dEmi", "#140", F::fcData, 10, 10, 1, D::Formato, Data<&TinfDocRefCollectionItem::dEmi>(), "Data de emissão"},
    {"vDoc", "#141", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TinfDocRefCollectionItem::vDoc>(), "Valor Total do DF-e"},
};

// nAver and vCarga: the CT-e only.
inline constexpr TDescricaoCampo<TSegCollectionItem> kSeg[] = {
    {"respSeg", "#361", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TSegCollectionItem::respSeg, &cv::TpRspSegToStr, &cv::StrToTpRspSeg>(), "Responsável pelo Seguro", 0, 0, {"respSeg", T::Codigo}},
    {"xSeg", "#362", F::fcTexto, 1, 30, 0, D::Formato, Membro<&TSegCollectionItem::xSeg>(), "Nome da Seguradora", 0, 0, {"xSeg", T::Texto}},
    {"nApol", "#363", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TSegCollectionItem::nApol>(), "Número da Apólice", 0, 0, {"nApol", T::Texto}},
};
// Continues kSeg on the same item, so a CT-e gives respSeg, xSeg, nApol, nAver and vCarga in that
// order. Moving these rows into kSeg would also bring them into the CT-e OS. Both are optional;
// the vCarga here is the insured item's own member and is unrelated in storage to the required
// vCarga of kInfCarga.
inline constexpr TDescricaoCampo<TSegCollectionItem> kSegCTe[] = {
    {"nAver", "#364", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TSegCollectionItem::nAver>(), "Número da Averbação", 0, 0, {"nAver", T::Texto}},
    {"vCarga", "#365", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TSegCollectionItem::vCarga>(), "Valor da mercadoria para efeito de averbação", 0, 0, {"vCarga", T::Numero, "0"}},
};

// ---- cargo ----

// infQ comes between the two tables.
inline constexpr TDescricaoCampo<TInfCarga> kInfCarga[] = {
    {"vCarga", "#254", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TInfCarga::vCarga>(), "Valor total da mercadoria", 0, 0, {"vCarga", T::Numero, "0"}},
    {"proPred", "#255", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TInfCarga::proPred>(), "Produto predominante", 0, 0, {"proPred", T::Texto}},
    {"xOutCat", "#256", F::fcTexto, 1, 30, 0, D::Formato, Membro<&TInfCarga::xOutCat>(), "Outras características da carga", 0, 0, {"xOutCat", T::Texto}},
};
// Closes the cargo group once the infQ list is out; joined to kInfCarga, the field would land
// before that list and break the layout's sequence. The bound kV300 is the first layout that has
// the field, and the 0 after it means no upper end: 2.00 skips the row, 3.00 and 4.00 take it.
// Unlike vCarga, it is optional.
inline constexpr TDescricaoCampo<TInfCarga> kInfCargaAverb[] = {
    {"vCargaAverb", "#250", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TInfCarga::vCargaAverb>(), "Valor total da mercadoria", kV300, 0, {"vCargaAverb", T::Numero, "0"}},
};
// Applied once per measured quantity of the cargo. cUnid goes out through UnidMedToStr and comes
// back through StrToUnidMed, so a new unit must be known to both functions or it will not survive
// a round trip through the INI. The code is exactly two characters long: "1" would be too short
// where "01" fits.
inline constexpr TDescricaoCampo<TInfQCollectionItem> kInfQ[] = {
    {"cUnid", "#258", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TInfQCollectionItem::cUnid, &dfe::UnidMedToStr, &dfe::StrToUnidMed>(), "Código da unidade de medida", 0, 0, {"cUnid", T::Codigo}},
    {"tpMed", "#259", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TInfQCollectionItem::tpMed>(), "Tipo da Medida", 0, 0, {"tpMed", T::Texto}},
    {"qCarga", "#260", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TInfQCollectionItem::qCarga>(), "Quantidade", 0, 0, {"qCarga", T::Numero, "0"}},
};

// ---- documents of the cargo ----

// The SUFRAMA check follows PIN; the units follow the table.
inline constexpr TDescricaoCampo<TInfNFCollectionItem> kInfNF[] = {
    {"nRoma", "#263", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TInfNFCollectionItem::nRoma>(), "Numero do Romaneio", 0, 0, {"nRoma", T::Texto}},
    {"nPed", "#264", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TInfNFCollectionItem::nPed>(), "Numero do Pedido", 0, 0, {"nPed", T::Texto}},
    {"mod", "#265", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TInfNFCollectionItem::mod, &cv::TpModeloNFToStr, kStrToModeloNF>(), "Modelo do Documento Fiscal", 0, 0, {"mod", T::Codigo}},
    {"serie", "#266", F::fcTexto, 1, 3, 1, D::Formato, Membro<&TInfNFCollectionItem::serie>(), "Série do Documento Fiscal", 0, 0, {"serie", T::Texto}},
    {"nDoc", "#267", F::fcTexto, 1, 20, 1, D::Formato, Ajustado<&TInfNFCollectionItem::nDoc, &Digitos>(), "Número da Nota Fiscal"},
    CampoIni<TInfNFCollectionItem>("nDoc", T::Texto, Membro<&TInfNFCollectionItem::nDoc>()),
    {"dEmi", "#268", F::fcData, 10, 10, 1, D::Formato, Data<&TInfNFCollectionItem::dEmi>(), "Data de emissão", 0, 0, {"dEmi", T::Data}},
    {"vBC", "#269", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TInfNFCollectionItem::vBC>(), "Valor da BC do ICMS", 0, 0, {"vBC", T::Numero, "0"}},
    {"vICMS", "#270", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TInfNFCollectionItem::vICMS>(), "Valor do ICMS", 0, 0, {"vICMS", T::Numero, "0"}},
    {"vBCST", "#271", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TInfNFCollectionItem::vBCST>(), "Valor da BC do ICMS ST", 0, 0, {"vBCST", T::Numero, "0"}},
    {"vST", "#272", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TInfNFCollectionItem::vST>(), "Valor do ICMS Substituição Tributária", 0, 0, {"vST", T::Numero, "0"}},
    {"vProd", "#273", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TInfNFCollectionItem::vProd>(), "Valor Total Bruto dos Produtos ou Serviços", 0, 0, {"vProd", T::Numero, "0"}},
    {"vNF", "#274", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TInfNFCollectionItem::vNF>(), "Valor Total do DF-e", 0, 0, {"vNF", T::Numero, "0"}},
    {"nCFOP", "#275", F::fcInteiro, 4, 4, 1, D::Formato, Membro<&TInfNFCollectionItem::nCFOP>(), "CFOP", 0, 0, {"nCFOP", T::Inteiro, "0"}},
    {"nPeso", "#276", F::fcDecimal3, 1, 15, 0, D::Formato, Membro<&TInfNFCollectionItem::nPeso>(), "Peso", 0, 0, {"nPeso", T::Numero, "0"}},
    {"PIN", "#277", F::fcTexto, 2, 9, 0, D::Formato, Membro<&TInfNFCollectionItem::PIN>(), "Inscrição na SUFRAMA", 0, 0, {"PIN", T::Texto}},
    // Written to the INI too, so that what is written reads back.
    {"dPrev", "#278", F::fcData, 10, 10, 0, D::Formato, Data<&TInfNFCollectionItem::dPrev>(), "Data prevista de entrega", 0, 0, {"dPrev", T::Data}},
};

// The key's tag is chNFe in a simplified CT-e: the writer takes one of the
// two key rows.
inline constexpr TDescricaoCampo<TInfNFeCollectionItem> kInfNFe[] = {
    {"chave", "#298", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TInfNFeCollectionItem::chave, &Chave>(), "Chave de acesso das NF-e referenciadas"},
    {"chNFe", "#298", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TInfNFeCollectionItem::chave, &Chave>(), "Chave de acesso das NF-e referenciadas"},
    CampoIni<TInfNFeCollectionItem>("chave|chNFe", T::Texto, Membro<&TInfNFeCollectionItem::chave>()),
    {"PIN", "#299", F::fcTexto, 2, 9, 0, D::Formato, Membro<&TInfNFeCollectionItem::PIN>(), "Inscrição na SUFRAMA", 0, 0, {"PIN", T::Texto}},
    {"dPrev", "#300", F::fcData, 10, 10, 0, D::Formato, Data<&TInfNFeCollectionItem::dPrev>(), "Data prevista de entrega", 0, 0, {"dPrev", T::Data}},
};

// For cargo documents that are neither NF nor NF-e. nDoc goes through Membro here, not through
// Digitos as in kInfNF, so a number such as "A-15/2" keeps its letter and signs; that is also why
// it needs no INI row of its own. The document type is the one required field, and the others have
// a minimum occurrence of 0.
inline constexpr TDescricaoCampo<TInfOutrosCollectionItem> kInfOutros[] = {
    {"tpDoc", "#320", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TInfOutrosCollectionItem::tpDoc, &cv::TpDocumentoToStr, &cv::StrToTpDocumento>(), "Tipo de documento originário", 0, 0, {"tpDoc", T::Codigo}},
    {"descOutros", "#321", F::fcTexto, 1, 100, 0, D::Formato, Membro<&TInfOutrosCollectionItem::descOutros>(), "Descrição", 0, 0, {"descOutros", T::Texto}},
    {"nDoc", "#322", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TInfOutrosCollectionItem::nDoc>(), "Número do documento", 0, 0, {"nDoc", T::Texto}},
    {"dEmi", "#323", F::fcData, 10, 10, 0, D::Formato, Data<&TInfOutrosCollectionItem::dEmi>(), "Data de emissão", 0, 0, {"dEmi", T::Data}},
    {"vDocFisc", "#324", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TInfOutrosCollectionItem::vDocFisc>(), "Valor do documento", 0, 0, {"vDocFisc", T::Numero, "0"}},
    {"dPrev", "#325", F::fcData, 10, 10, 0, D::Formato, Data<&TInfOutrosCollectionItem::dPrev>(), "Data prevista de entrega", 0, 0, {"dPrev", T::Data}},
};

// One member, two rows, because the two forms differ: the XML gets the 44-character key that Chave
// takes out of the stored text, and the INI keeps that text whole. If the member holds a prefix
// followed by the key, the prefix shows in the INI and not in the XML. An INI key added to the
// first row would lose that difference.
inline constexpr TDescricaoCampo<TInfDCeCollectionItem> kInfDCe[] = {
    {"chave", "#298", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TInfDCeCollectionItem::chave, &Chave>(), "Chave de acesso das NF-e referenciadas"},
    CampoIni<TInfDCeCollectionItem>("chave", T::Texto, Membro<&TInfDCeCollectionItem::chave>()),
};

// ---- cargo and transport units: the seals come between the type and
// identification and the rated quantity (three decimals from 4.00 on) ----

inline constexpr TDescricaoCampo<TinfUnidCargaCollectionItem> kInfUnidCarga[] = {
    {"tpUnidCarga", "#292", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfUnidCargaCollectionItem::tpUnidCarga, &dfe::UnidCargaToStr, &dfe::StrToUnidCarga>(), "Tipo de Unidade de Carga", 0, 0, {"tpUnidCarga", T::Codigo, "1"}},
    {"idUnidCarga", "#293", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TinfUnidCargaCollectionItem::idUnidCarga>(), "Identificação da Unidade de Carga", 0, 0, {"idUnidCarga", T::Texto}},
};
// Two rows for one member, told apart by layout bounds that meet without overlapping: the first
// ends before kV400, the second starts at it. Layout 3.00 therefore writes qtdRat with two
// decimals and 4.00 with three, never both. Moving one bound without the other would leave a
// layout with no quantity or with two. The INI key stands on the first row alone, so it occurs
// once in the table.
inline constexpr TDescricaoCampo<TinfUnidCargaCollectionItem> kInfUnidCargaRateio[] = {
    {"qtdRat", "#296", F::fcDecimal2, 1, 5, 0, D::Formato, Membro<&TinfUnidCargaCollectionItem::qtdRat>(), "Quantidade Rateada", 0, kV400, {"qtdRat", T::Numero, "0"}},
    {"qtdRat", "#296", F::fcDecimal3, 1, 5, 0, D::Formato, Membro<&TinfUnidCargaCollectionItem::qtdRat>(), "Quantidade Rateada", kV400, 0},
};
// Applied to each seal of a cargo unit, after kInfUnidCarga and before kInfUnidCargaRateio. The
// seal number is text, so "000123" keeps its zeros in both the XML and the INI.
inline constexpr TDescricaoCampo<TLacreCollectionItem> kLacUnidCarga[] = {
    {"nLacre", "#295", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TLacreCollectionItem::nLacre>(), "Número dos Lacres", 0, 0, {"nLacre", T::Texto}},
};
// Opens a transport unit. In the layout its seals follow, then the cargo units it carries, and
// last its rated quantity, which is why that quantity has a table of its own. The "1" applies to
// INI reading: a section without tpUnidTransp takes code 1, while the XML is written from whatever
// the member holds.
inline constexpr TDescricaoCampo<TinfUnidTranspCollectionItem> kInfUnidTransp[] = {
    {"tpUnidTransp", "#280", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfUnidTranspCollectionItem::tpUnidTransp, &dfe::UnidTranspToStr, &dfe::StrToUnidTransp>(), "Tipo de Unidade de Transporte", 0, 0, {"tpUnidTransp", T::Codigo, "1"}},
    {"idUnidTransp", "#281", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TinfUnidTranspCollectionItem::idUnidTransp>(), "Identificação da Unidade de Transporte", 0, 0, {"idUnidTransp", T::Texto}},
};
// Ends the transport unit, after its seals and the cargo units nested in it. The quantity belongs
// to the transport unit itself and is a different member from that of kInfUnidCargaRateio, though
// tag, ID and the split at kV400 are the same. A change in the number of decimals has to be made
// in both tables.
inline constexpr TDescricaoCampo<TinfUnidTranspCollectionItem> kInfUnidTranspRateio[] = {
    {"qtdRat", "#296", F::fcDecimal2, 1, 5, 0, D::Formato, Membro<&TinfUnidTranspCollectionItem::qtdRat>(), "Quantidade Rateada", 0, kV400, {"qtdRat", T::Numero, "0"}},
    {"qtdRat", "#296", F::fcDecimal3, 1, 5, 0, D::Formato, Membro<&TinfUnidTranspCollectionItem::qtdRat>(), "Quantidade Rateada", kV400, 0},
};
// The transport unit's seals: the same member, another ID.
inline constexpr TDescricaoCampo<TLacreCollectionItem> kLacUnidTransp[] = {
    {"nLacre", "#283", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TLacreCollectionItem::nLacre>(), "Número dos Lacres", 0, 0, {"nLacre", T::Texto}},
};

// ---- previous documents ----

// The CNPJ or CPF and the IE are the writer's; their keys come first.
inline constexpr TDescricaoCampo<TEmiDocAntCollectionItem> kEmiDocAnt[] = {
    CampoIni<TEmiDocAntCollectionItem>("CNPJCPF", T::Texto, Membro<&TEmiDocAntCollectionItem::CNPJCPF>()),
    CampoIni<TEmiDocAntCollectionItem>("IE", T::Texto, Membro<&TEmiDocAntCollectionItem::IE>()),
    {"UF", "#349", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TEmiDocAntCollectionItem::UF>(), "Sigla da UF", 0, 0, {"UF", T::Texto}},
    {"xNome", "#350", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TEmiDocAntCollectionItem::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto}},
};
// Previous documents on paper, identified by type, series and number; the electronic ones need
// just the key of kIdDocAntEle. The limits are this group's own: nDoc takes 30 characters here
// against 20 in kInfNF, and subser takes 2 against 3 for the subserie of kInfDocRef, so rows
// cannot be copied across unchanged. dEmi also names "0" as its INI default, which the dEmi of
// kInfNF does not.
inline constexpr TDescricaoCampo<TIdDocAntPapCollectionItem> kIdDocAntPap[] = {
    {"tpDoc", "#353", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TIdDocAntPapCollectionItem::tpDoc, &cv::TpDocumentoAnteriorToStr, &cv::StrToTpDocumentoAnterior>(), "Tipo do Documento Fiscal", 0, 0, {"tpDoc", T::Codigo}},
    {"serie", "#354", F::fcTexto, 1, 3, 1, D::Formato, Membro<&TIdDocAntPapCollectionItem::serie>(), "Série do Documento Fiscal", 0, 0, {"serie", T::Texto}},
    {"subser", "#355", F::fcTexto, 1, 2, 0, D::Formato, Membro<&TIdDocAntPapCollectionItem::subser>(), "Série do Documento Fiscal", 0, 0, {"subser", T::Texto}},
    {"nDoc", "#356", F::fcTexto, 1, 30, 1, D::Formato, Membro<&TIdDocAntPapCollectionItem::nDoc>(), "Numero do Documento Fiscal", 0, 0, {"nDoc", T::Texto}},
    {"dEmi", "#357", F::fcData, 10, 10, 1, D::Formato, Data<&TIdDocAntPapCollectionItem::dEmi>(), "Data de emissão", 0, 0, {"dEmi", T::Data, "0"}},
};
// The key's tag and member change with the layout.
inline constexpr TDescricaoCampo<TIdDocAntEleCollectionItem> kIdDocAntEle[] = {
    {"chCTe", "#359", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TIdDocAntEleCollectionItem::chCTe, &Chave>(), "Chave do DFe", kV300, 0},
    {"chave", "#359", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TIdDocAntEleCollectionItem::chave, &Chave>(), "Chave do DFe", 0, kV300},
    CampoIni<TIdDocAntEleCollectionItem>("chCTe", T::Texto, Membro<&TIdDocAntEleCollectionItem::chCTe>()),
};

// ---- dangerous goods: 3.00 on (nONU, qTotEmb, then infTotAP) and 2.00 ----

inline constexpr TDescricaoCampo<TPeriCollectionItem> kPeri[] = {
    {"nONU", "#13", F::fcTexto, 1, 4, 1, D::Formato, Membro<&TPeriCollectionItem::nONU>(), "Número ONU/UN", kV300, 0},
    {"qTotEmb", "#14", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TPeriCollectionItem::qTotEmb>(), "Quantidade Total de Embalagens", kV300, 0},
};
// Content of the infTotAP group, which follows qTotEmb from 3.00 on. These rows have no layout
// bounds, unlike those of kPeri and kPeriV200, so the caller has to keep the table away from 2.00:
// run there, it would give qTotProd a second time, next to the row of kPeriV200. The quantity is a
// text field, so no decimal formatting is applied to it.
inline constexpr TDescricaoCampo<TPeriCollectionItem> kInfTotAP[] = {
    {"qTotProd", "#16", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TPeriCollectionItem::qTotProd>(), "Quantidade total por produto"},
    {"uniAP", "#17", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TPeriCollectionItem::uniAP, &cv::TpUniMedToStr, &cv::StrToTpUniMed>(), "Unidade de Medida"},
};
// Each row ends before kV300 and those of kPeri begin there, so a given layout draws from one of
// the two tables and finds nothing in the other. nONU and qTotProd are the same members as in the
// 3.00 tables, but their messages carry other IDs. A field added here needs the same upper bound,
// or it would appear in 3.00 as well.
inline constexpr TDescricaoCampo<TPeriCollectionItem> kPeriV200[] = {
    {"nONU", "#370", F::fcTexto, 1, 4, 1, D::Formato, Membro<&TPeriCollectionItem::nONU>(), "Número ONU/UN", 0, kV300},
    {"xNomeAE", "#371", F::fcTexto, 1, 150, 1, D::Formato, Membro<&TPeriCollectionItem::xNomeAE>(), "Nome apropriado para embarque do produto", 0, kV300},
    {"xClaRisco", "#372", F::fcTexto, 1, 40, 1, D::Formato, Membro<&TPeriCollectionItem::xClaRisco>(), "Classe e Risco secundário", 0, kV300},
    {"grEmb", "#373", F::fcTexto, 1, 6, 0, D::Formato, Membro<&TPeriCollectionItem::grEmb>(), "Grupo de Embalagem", 0, kV300},
    {"qTotProd", "#374", F::fcTexto, 1, 20, 1, D::Formato, Membro<&TPeriCollectionItem::qTotProd>(), "Quantidade total por produto", 0, kV300},
    {"qVolTipo", "#375", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TPeriCollectionItem::qVolTipo>(), "Quantidade e tipo de volumes", 0, kV300},
    {"pontoFulgor", "#376", F::fcTexto, 1, 6, 0, D::Formato, Membro<&TPeriCollectionItem::pontoFulgor>(), "Ponto de Fulgor", 0, kV300},
};

// Applied once per vehicle carried, with all fields required. The chassis number has a fixed
// length of 17, the length of a standard VIN, and is written as stored: spaces or hyphens inside
// it would count towards that length. Colour and model codes are text, so a code such as "01"
// keeps its zero. The two amounts read as 0 when their INI keys are missing.
inline constexpr TDescricaoCampo<TVeicNovosCollectionItem> kVeicNovos[] = {
    {"chassi", "#378", F::fcTexto, 17, 17, 1, D::Formato, Membro<&TVeicNovosCollectionItem::chassi>(), "Número do chassi", 0, 0, {"chassi", T::Texto}},
    {"cCor", "#379", F::fcTexto, 1, 4, 1, D::Formato, Membro<&TVeicNovosCollectionItem::cCor>(), "Cor do Veículo", 0, 0, {"cCor", T::Texto}},
    {"xCor", "#380", F::fcTexto, 1, 40, 1, D::Formato, Membro<&TVeicNovosCollectionItem::xCor>(), "Descrição da Cor", 0, 0, {"xCor", T::Texto}},
    {"cMod", "#381", F::fcTexto, 1, 6, 1, D::Formato, Membro<&TVeicNovosCollectionItem::cMod>(), "Modelo do Veículo", 0, 0, {"cMod", T::Texto}},
    {"vUnit", "#382", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TVeicNovosCollectionItem::vUnit>(), "Valor Unitário do Veículo", 0, 0, {"vUnit", T::Numero, "0"}},
    {"vFrete", "#383", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TVeicNovosCollectionItem::vFrete>(), "Frete Unitário", 0, 0, {"vFrete", T::Numero, "0"}},
};

// The note has a lower limit as well as an upper one: "Carga geral", with 11 characters, is too
// short for the minimum of 15, and anything above 256 is too long.
inline constexpr TDescricaoCampo<TInfGlobalizado> kInfGlobalizado[] = {
    {"xObs", "#387", F::fcTexto, 15, 256, 1, D::Formato, Membro<&TInfGlobalizado::xObs>(), "Observações Gerais", 0, 0, {"xObs", T::Texto}},
};

// The two keys below are written as stored.
inline constexpr TDescricaoCampo<TInfCTeMultimodalCollectionItem> kInfCTeMultimodal[] = {
    {"chCTeMultimodal", "#390", F::fcTexto, 44, 44, 1, D::Formato, Membro<&TInfCTeMultimodalCollectionItem::chCTeMultimodal>(), "Chave do CT-e Multimodal", 0, 0, {"chCTeMultimodal", T::Texto}},
};
// Membro is used in place of Chave, so the member must already hold the bare 44-character key:
// with a three-letter prefix in front it would be 47 long and over the limit. In return the XML
// and the INI share one value, and a single row is enough for both.
inline constexpr TDescricaoCampo<TinfGTVeCollectionItem> kInfGTVe[] = {
    {"chCTe", "#390", F::fcTexto, 44, 44, 1, D::Formato, Membro<&TinfGTVeCollectionItem::chCTe>(), "Chave do DFe", 0, 0, {"chCTe", T::Texto}},
};
// The value components that belong to one GTV-e reference, applied once per component. tpComp
// needs its two conversion functions to agree on the codes; when the INI has no such key, the text
// "0" is what goes to StrToTpComp. The description is optional and limited to 15 characters.
inline constexpr TDescricaoCampo<TinfGTVeCompCollectionItem> kInfGTVeComp[] = {
    {"tpComp", "#212", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfGTVeCompCollectionItem::tpComp, &cv::TpCompToStr, &cv::StrToTpComp>(), "Tipo de Componente", 0, 0, {"tpComp", T::Codigo, "0"}},
    {"vComp", "#213", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TinfGTVeCompCollectionItem::vComp>(), "Valor do Componente", 0, 0, {"vComp", T::Numero, "0"}},
    {"xComp", "#213", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TinfGTVeCompCollectionItem::xComp>(), "Descrição do Componente", 0, 0, {"xComp", T::Texto}},
};

// ---- the cargo's parties ----

// The name written in homologation, by layout.
inline constexpr std::string_view kXNomeHomologacaoV300 = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
// Differs from the text for 3.00 by a single character, the hyphen of "CT-E", so the two are easy
// to mix up when picking by layout. Both fit the 60-character limit of xNome: this one has 57
// characters, the other 58. They are written without accents, which keeps characters and bytes
// equal in number.
inline constexpr std::string_view kXNomeHomologacaoV400 = "CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

// The CNPJ or CPF and the IE are the writer's, and so is xNome in
// homologation; the party's address follows each table, its e-mail after
// the address. The telephone's INI key keeps the text as typed.
inline constexpr TDescricaoCampo<TRem> kRem[] = {
    CampoIni<TRem>("CNPJCPF", T::Texto, Membro<&TRem::CNPJCPF>()),
    CampoIni<TRem>("IE", T::Texto, Membro<&TRem::IE>()),
    {"xNome", "#042", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TRem::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto}},
    {"xFant", "#117", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TRem::xFant>(), "Nome fantasia", 0, 0, {"xFant", T::Texto}},
    {"fone", "#044", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TRem::fone, &Digitos>(), "Telefone"},
    CampoIni<TRem>("fone", T::Texto, Membro<&TRem::fone>()),
    // Keys are case-blind: "Email" is the key "email" the reader takes.
    CampoIni<TRem>("Email", T::Texto, Membro<&TRem::email>()),
};
// Apart from kRem because the address is written between the telephone and the e-mail. The row
// names no INI key since kRem already has "Email" for the same member; giving it one here would
// put the key in the section twice. The other parties do it the other way round, with the key in
// the e-mail table.
inline constexpr TDescricaoCampo<TRem> kRemEmail[] = {
    {"email", "#056", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TRem::email>(), "Endereço de E-mail"},
};
// The sender's pattern without the trade name and without an e-mail key, which comes with
// kExpedEmail. Both telephone rows use one member: "(11) 2345-6789" goes to the XML as
// "1123456789", 10 digits and within the 7 to 12 allowed, while the INI keeps the brackets and the
// hyphen. The size limits of the tagged row apply to the digits, not to the typed text.
inline constexpr TDescricaoCampo<TExped> kExped[] = {
    CampoIni<TExped>("CNPJCPF", T::Texto, Membro<&TExped::CNPJCPF>()),
    CampoIni<TExped>("IE", T::Texto, Membro<&TExped::IE>()),
    {"xNome", "#042", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TExped::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto}},
    {"fone", "#044", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TExped::fone, &Digitos>(), "Telefone"},
    CampoIni<TExped>("fone", T::Texto, Membro<&TExped::fone>()),
};
// Written to the INI too, so that what is written reads back.
inline constexpr TDescricaoCampo<TExped> kExpedEmail[] = {
    {"email", "#056", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TExped::email>(), "Endereço de E-mail", 0, 0, {"email", T::Texto}},
};
// Same rows as kExped, repeated because the accessors are bound to members of one type: a table
// for TExped cannot take a TReceb. A change to a common field has to be made in each party's
// table. CNPJCPF is an INI row because its XML tag depends on the value, CNPJ or CPF, and a row
// has one fixed tag.
inline constexpr TDescricaoCampo<TReceb> kReceb[] = {
    CampoIni<TReceb>("CNPJCPF", T::Texto, Membro<&TReceb::CNPJCPF>()),
    CampoIni<TReceb>("IE", T::Texto, Membro<&TReceb::IE>()),
    {"xNome", "#042", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TReceb::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto}},
    {"fone", "#044", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TReceb::fone, &Digitos>(), "Telefone"},
    CampoIni<TReceb>("fone", T::Texto, Membro<&TReceb::fone>()),
};
// Written after the receiver's address. The e-mail is the same text in the XML and in the INI, so
// one row serves both, where the telephone needs two.
inline constexpr TDescricaoCampo<TReceb> kRecebEmail[] = {
    {"email", "#056", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TReceb::email>(), "Endereço de E-mail", 0, 0, {"email", T::Texto}},
};
// The SUFRAMA check follows ISUF.
inline constexpr TDescricaoCampo<TDest> kDest[] = {
    CampoIni<TDest>("CNPJCPF", T::Texto, Membro<&TDest::CNPJCPF>()),
    CampoIni<TDest>("IE", T::Texto, Membro<&TDest::IE>()),
    {"xNome", "#042", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TDest::xNome>(), "Razão social ou Nome", 0, 0, {"xNome", T::Texto}},
    {"fone", "#044", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TDest::fone, &Digitos>(), "Telefone"},
    CampoIni<TDest>("fone", T::Texto, Membro<&TDest::fone>()),
    {"ISUF", "#184", F::fcTexto, 8, 9, 0, D::Formato, Membro<&TDest::ISUF>(), "Inscrição na SUFRAMA", 0, 0, {"ISUF", T::Texto}},
};
// Last part of the recipient: kDest ends with ISUF, then come the SUFRAMA check and the address,
// and then this row. Placed in kDest, the e-mail would come ahead of the address and out of the
// layout's order.
inline constexpr TDescricaoCampo<TDest> kDestEmail[] = {
    {"email", "#056", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TDest::email>(), "Endereço de E-mail", 0, 0, {"email", T::Texto}},
};

// The address keys of Exped, Receb and Dest (a missing country is
// Brazil's); the sender's are read the same and written under other names.
inline constexpr TDescricaoCampo<TEndereco> kEnderecoIniParte[] = {
    CampoIni<TEndereco>("xLgr", T::Texto, Membro<&TEndereco::xLgr>()),
    CampoIni<TEndereco>("nro", T::Texto, Membro<&TEndereco::nro>()),
    CampoIni<TEndereco>("xCpl", T::Texto, Membro<&TEndereco::xCpl>()),
    CampoIni<TEndereco>("xBairro", T::Texto, Membro<&TEndereco::xBairro>()),
    CampoIni<TEndereco>("cMun", T::Inteiro, Membro<&TEndereco::cMun>(), "0"),
    CampoIni<TEndereco>("xMun", T::Texto, Membro<&TEndereco::xMun>()),
    CampoIni<TEndereco>("CEP", T::Inteiro, Membro<&TEndereco::CEP>(), "0"),
    CampoIni<TEndereco>("UF", T::Texto, Membro<&TEndereco::UF>()),
    CampoIni<TEndereco>("cPais", T::Inteiro, Membro<&TEndereco::cPais>(), "1058"),
    CampoIni<TEndereco>("xPais", T::Texto, Membro<&TEndereco::xPais>(), "BRASIL"),
};
// Matches kEnderecoIniParte row for row except for the last argument of the two country rows,
// which gives the name used in writing: the code is read from cPais and written as PaisCod, the
// name is read from xPais and written as Pais. The 0 before it stands where kInfCteAnuSoIni passes
// miSoLeitura, so no such mode is set. A section without cPais gives 1058. CEP is read as an
// integer, so a leading zero is not kept: "01001000" becomes 1001000.
inline constexpr TDescricaoCampo<TEndereco> kEnderecoIniRem[] = {
    CampoIni<TEndereco>("xLgr", T::Texto, Membro<&TEndereco::xLgr>()),
    CampoIni<TEndereco>("nro", T::Texto, Membro<&TEndereco::nro>()),
    CampoIni<TEndereco>("xCpl", T::Texto, Membro<&TEndereco::xCpl>()),
    CampoIni<TEndereco>("xBairro", T::Texto, Membro<&TEndereco::xBairro>()),
    CampoIni<TEndereco>("cMun", T::Inteiro, Membro<&TEndereco::cMun>(), "0"),
    CampoIni<TEndereco>("xMun", T::Texto, Membro<&TEndereco::xMun>()),
    CampoIni<TEndereco>("CEP", T::Inteiro, Membro<&TEndereco::CEP>(), "0"),
    CampoIni<TEndereco>("UF", T::Texto, Membro<&TEndereco::UF>()),
    CampoIni<TEndereco>("cPais", T::Inteiro, Membro<&TEndereco::cPais>(), "1058", 0, "PaisCod"),
    CampoIni<TEndereco>("xPais", T::Texto, Membro<&TEndereco::xPais>(), "BRASIL", 0, "Pais"),
};

// The pick-up and delivery places (locEnt is a TLocColeta): INI only.
inline constexpr TDescricaoCampo<TLocColeta> kLocColeta[] = {
    CampoIni<TLocColeta>("CNPJCPF", T::Texto, Membro<&TLocColeta::CNPJCPF>()),
    CampoIni<TLocColeta>("xNome", T::Texto, Membro<&TLocColeta::xNome>()),
    CampoIni<TLocColeta>("xLgr", T::Texto, Membro<&TLocColeta::xLgr>()),
    CampoIni<TLocColeta>("nro", T::Texto, Membro<&TLocColeta::nro>()),
    CampoIni<TLocColeta>("xCpl", T::Texto, Membro<&TLocColeta::xCpl>()),
    CampoIni<TLocColeta>("xBairro", T::Texto, Membro<&TLocColeta::xBairro>()),
    CampoIni<TLocColeta>("cMun", T::Inteiro, Membro<&TLocColeta::cMun>(), "0"),
    CampoIni<TLocColeta>("xMun", T::Texto, Membro<&TLocColeta::xMun>()),
    CampoIni<TLocColeta>("UF", T::Texto, Membro<&TLocColeta::UF>()),
};

// ---- complementary and annulment CT-e ----

inline constexpr TDescricaoCampo<TInfCteComp> kInfCteComp[] = {
    {"chCTe", "#411", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TInfCteComp::chCTe, &Chave>(), "Chave do DFe", kV300, 0},
    {"chave", "#411", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TInfCteComp::chCTe, &Chave>(), "Chave do DFe", 0, kV300},
};
// The list form of the complemented CT-e, applied once per item, each holding one key. It has no
// layout bounds, while kInfCteComp switches its tag at kV300, so the choice between the single
// group and the list lies with the caller. The messages of the two differ in ID, though tag and
// key extraction are the same from 3.00 on.
inline constexpr TDescricaoCampo<TInfCteCompCollectionItem> kInfCteCompLista[] = {
    {"chCTe", "#383", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TInfCteCompCollectionItem::chCTe, &Chave>(), "Chave do DFe"},
};
// chCte with a lower-case e, as in the layout.
inline constexpr TDescricaoCampo<TInfCteAnu> kInfCteAnu[] = {
    {"chCte", "#413", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TInfCteAnu::chCte, &Chave>(), "Chave do DFe"},
    {"dEmi", "#414", F::fcData, 10, 10, 1, D::Formato, Data<&TInfCteAnu::dEmi>(), "Data de emissão"},
};
// The INI reader takes these when chCte has a value; the writer never.
inline constexpr TDescricaoCampo<TInfCteAnu> kInfCteAnuSoIni[] = {
    CampoIni<TInfCteAnu>("chCte", T::Texto, Membro<&TInfCteAnu::chCte>(), {}, miSoLeitura),
    CampoIni<TInfCteAnu>("dEmi", T::Data, Data<&TInfCteAnu::dEmi>(), "0", miSoLeitura),
};

// ---- GTV-e ----

// origem and destino take the address rows of CTeCampos.h, then this.
inline constexpr TDescricaoCampo<TEnderEmit> kLocalGTVeFone[] = {
    {"fone", "126", F::fcTexto, 7, 12, 0, D::Formato, Ajustado<&TEnderEmit::fone, &Digitos>(), "Telefone"},
};
// One field in a table of its own because it sits between two lists: in the layout the kinds of
// valuables come before qCarga and the vehicles after it, as the IDs #139 to #147 also show. The
// caller therefore goes through kInfEspecie, this table and kInfVeiculo, in that order.
inline constexpr TDescricaoCampo<TdetGTV> kDetGTV[] = {
    {"qCarga", "#143", F::fcDecimal4, 1, 15, 1, D::Formato, Membro<&TdetGTV::qCarga>(), "Quantidade de Carga"},
};
// Applied once per kind of valuables, ahead of the quantity in kDetGTV. The kind and the type of
// money are one-character codes, each with its own pair of conversion functions. xMoedaEstr has a
// minimum occurrence of 0, and no row ties it to tpNumerario: whether a foreign currency must be
// named is not decided here.
inline constexpr TDescricaoCampo<TinfEspecieCollectionItem> kInfEspecie[] = {
    {"tpEspecie", "#139", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfEspecieCollectionItem::tpEspecie, &cv::EspecieToStr, &cv::StrToEspecie>(), "Tipo de Espécie"},
    {"vEspecie", "#140", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TinfEspecieCollectionItem::vEspecie>(), "Valor em Espécie"},
    {"tpNumerario", "#141", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfEspecieCollectionItem::tpNumerario, &cv::TpNumerarioToStr, &cv::StrToTpNumerario>(), "Tipo de Numerário"},
    {"xMoedaEstr", "#142", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TinfEspecieCollectionItem::xMoedaEstr>(), "Nome da Moeda Estrangeira"},
};
// Applied once per vehicle, after qCarga. The plate is written as stored and may have 7 characters
// at most, so it has to be held without a hyphen: "ABC1234" fits, "ABC-1234" has 8 and does not.
// RNTRC is optional but of fixed length, and as text it keeps its leading zeros.
inline constexpr TDescricaoCampo<TinfVeiculoCollectionItem> kInfVeiculo[] = {
    {"placa", "#145", F::fcTexto, 1, 7, 1, D::Formato, Membro<&TinfVeiculoCollectionItem::placa>(), "Placa do Veículo", 0, 0, {"placa", T::Texto}},
    {"UF", "#146", F::fcTexto, 2, 2, 0, D::Formato, Membro<&TinfVeiculoCollectionItem::UF>(), "Sigla da UF", 0, 0, {"UF", T::Texto}},
    {"RNTRC", "#147", F::fcTexto, 8, 8, 0, D::Formato, Membro<&TinfVeiculoCollectionItem::RNTRC>(), "Registro Nacional de Transportadores Rodoviários de Carga", 0, 0, {"RNTRC", T::Texto}},
};

// ---- the simplified CT-e's items ----

// The city codes are checked after their fields; Comp, infNFe and
// infDocAnt follow the table.
inline constexpr TDescricaoCampo<TdetCollectionItem> kDet[] = {
    {"cMunIni", "#027", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TdetCollectionItem::cMunIni>(), "Código do Município onde o CT-e está sendo emitido", 0, 0, {"cMunIni", T::Inteiro, "0"}},
    {"xMunIni", "#028", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TdetCollectionItem::xMunIni>(), "Nome do município", 0, 0, {"xMunIni", T::Texto}},
    {"cMunFim", "#030", F::fcInteiro, 7, 7, 1, D::Formato, Membro<&TdetCollectionItem::cMunFim>(), "Código do Município onde o CT-e está sendo emitido", 0, 0, {"cMunFim", T::Inteiro, "0"}},
    {"xMunFim", "#031", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TdetCollectionItem::xMunFim>(), "Nome do município", 0, 0, {"xMunFim", T::Texto}},
    {"vPrest", "#209", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TdetCollectionItem::vPrest>(), "Valor total da prestação do serviço", 0, 0, {"vPrest", T::Numero, "0"}},
    {"vRec", "#210", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TdetCollectionItem::vRec>(), "Valor a Receber", 0, 0, {"vRec", T::Numero, "0"}},
};
// Previous documents of one simplified CT-e item. The tag is chCTe without layout bounds, unlike
// kIdDocAntEle, where it changes at kV300. tpPrest closes the table because the list of partly
// transported NF-e, described below, comes after it in the layout. An INI section without tpPrest
// reads as code 1.
inline constexpr TDescricaoCampo<TinfDocAntCollectionItem> kInfDocAnt[] = {
    {"chCTe", "#298", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TinfDocAntCollectionItem::chCTe, &Chave>(), "Chave de acesso das NF-e referenciadas"},
    {"tpPrest", "#349", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TinfDocAntCollectionItem::tpPrest, &cv::TpPrestToStr, &cv::StrToTpPrest>(), "Tipo de Prestação", 0, 0, {"tpPrest", T::Codigo, "1"}},
};
// Nested in a previous document and applied once per NF-e carried in part. As with the other keys
// that go through Chave, the first row gives the XML the 44 characters taken out of the member and
// the second gives the INI the text as stored. Both point to the same member, so renaming it means
// changing the two together.
inline constexpr TDescricaoCampo<TinfNFeTranspParcialCollectionItem> kInfNFeTranspParcial[] = {
    {"chNFe", "#298", F::fcTexto, 44, 44, 1, D::Formato, Ajustado<&TinfNFeTranspParcialCollectionItem::chNFe, &Chave>(), "Chave de acesso das NF-e referenciadas"},
    CampoIni<TinfNFeTranspParcialCollectionItem>("chNFe", T::Texto, Membro<&TinfNFeTranspParcialCollectionItem::chNFe>()),
};

}  // namespace vero::documents::cte::campos
