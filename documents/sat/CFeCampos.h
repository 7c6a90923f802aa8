/*
 * Binds the fields of the sale, cancellation and network groups to struct members in constexpr
 * tables. A TMembroCampo holds two functions, one fetching the value and one storing it; a null
 * one closes that direction, and the helpers at the top build such pairs. Row order carries
 * meaning, in kPIS and kCOFINS also as an index. PreenchidoPeloSAT and PreenchidoPeloSATCanc tell
 * by identifier which rows to leave out of what is sent to the device. Sale and cancellation reuse
 * identifiers for different fields, so each test goes only with the tables of its own section.
 */
#pragma once
// The CF-e groups of the sale and of its cancellation, and the device's
// network settings, described once, for
// the writer and the reader alike: each table lists a group's fields in the
// layout's order with their format, sizes and member. What a table cannot
// say (the group of a tax code, computed values, fields written only when
// another is) stays in the writer's and reader's own code.

#include <string>
#include <string_view>

#include "documents/core/vknConversao.h"
#include "documents/core/xml/DescricaoCampo.h"
#include "documents/sat/vknCFe.h"
#include "documents/sat/vknCFeCanc.h"
#include "documents/sat/vknRede.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::sat::campos {

using F = TFormatoCampo;
using D = TDecimaisCampo;
using vero::documents::CampoIni;
using vero::documents::Codigo;
using vero::documents::Membro;
using vero::documents::TDescricaoCampo;
using vero::documents::TMembroCampo;
using vero::documents::TTipoIni;
using vero::documents::miSoEscrita;
using vero::documents::miSoLeitura;

// A field the reader takes and the writer leaves to hand-written code (a
// choice between the CNPJ and CPF tags).
template <typename G>
constexpr TMembroCampo<G> SoLeitura(TMembroCampo<G> m) {
  // m is a copy of the caller's pair, so clearing its fetching half touches this row alone. The
  // storing half stays: the reader can fill DigestValue of kSignature, while a writer finds
  // nothing to fetch there.
  m.Valor = nullptr;
  return m;
}

// A code written as its number.
template <auto M, auto ParaTexto>
constexpr TMembroCampo<descricao::GrupoDe<M>> CodigoNumerico() {
  using G = descricao::GrupoDe<M>;
  // The code's text becomes a number: "3" gives 3, while an empty text or one that is not a number
  // gives 0, the same as a real "0". That loss cannot be undone, so the store function is null and
  // a field bound this way needs a reader of its own.
  return {[](const G& g) { return TVariant(vero::rtl::StrToIntDef(ParaTexto(g.*M), 0)); }, nullptr};
}

// The day and the time of day of an issue date-time.
template <typename G>
constexpr TMembroCampo<G> DiaEmissao() {
  // The date sits behind dEmi() and SetdEmi(), not in a plain member, so Membro cannot bind it. G
  // has to offer both, as Tide, canc::TInfCFe and canc::Tide do.
  return {[](const G& g) { return TVariant::DataHora(g.dEmi()); },
          [](G& g, const TVariant& v) { g.SetdEmi(v.AsDateTime()); }};
}
template <typename G>
constexpr TMembroCampo<G> HoraEmissao() {
  return {[](const G& g) { return TVariant::DataHora(g.hEmi()); },
          [](G& g, const TVariant& v) { g.SethEmi(v.AsDateTime()); }};
}

// The state registration as the device takes it: digits only, blank-padded
// to twelve.
inline std::string IESAT(std::string_view AIE) {
  // Punctuation and letters go before the length is measured: "123.456" counts as six, not seven,
  // and a text without digits, such as "ISENTO", becomes empty and then twelve blanks.
  std::string ie = vero::foundation::OnlyNumber(vero::rtl::Trim(std::string(AIE)));
  // Fills up but does not cut: "123456" gains six blanks, twelve digits pass unchanged, and
  // fourteen stay fourteen, the most the IE row of kEmitCanc admits.
  if (vero::foundation::LengthNativeString(ie) < 12) ie = vero::foundation::PadRight(ie, 12);
  return ie;
}

// Layout versions of the application data.
inline constexpr double cVersao008 = 0.08;
// Stands in the cAut row of kMP, as cVersao008 does in the CEST row of kProd. Both are doubles:
// compare them with a version read from the same decimal text, not with a computed one, as 0.08 +
// 0.01 need not equal 0.09.
inline constexpr double cVersao009 = 0.09;

// ---- sale ----

// Attributes of the XML form; the INI form has them as keys.
inline constexpr TDescricaoCampo<TInfCFe> kInfCFe[] = {
    CampoIni("ID", TTipoIni::Texto, Membro<&TInfCFe::ID>()),
    CampoIni("VersaoDadosEnt", TTipoIni::Numero, Membro<&TInfCFe::versaoDadosEnt>()),
    CampoIni("versao", TTipoIni::Numero, Membro<&TInfCFe::versao>()),
    CampoIni("versaoSB", TTipoIni::Inteiro, Membro<&TInfCFe::versaoSB>()),
};

// Only CNPJ (B11), signAC (B12) and numeroCaixa (B14) have identifiers that PreenchidoPeloSAT lets
// through; number, series, date, environment and QR signature come from the device. A change to
// the nCFe row therefore shows in a complete document and not in the application part. The mod and
// dhEmi rows do not store, so a loop over the table leaves both to the hand-written reader.
inline constexpr TDescricaoCampo<Tide> kIde[] = {
    {"cUF", "B02", F::fcInteiro, 2, 2, 0, D::Formato, Membro<&Tide::cUF>(), "Código IBGE da UF", 0, 0,
     {"cUF", TTipoIni::Inteiro}},
    {"cNF", "B03", F::fcInteiro, 6, 6, 0, D::Formato, Membro<&Tide::cNF>(), "Código do Documento Fiscal", 0, 0,
     {"cNF|Codigo", TTipoIni::Inteiro}},
    // Read by hand: an empty or unreadable model keeps the current one.
    {"mod", "B04", F::fcInteiro, 2, 2, 0, D::Formato, SoEscrita(Membro<&Tide::mod>()), "Modelo do Documento Fiscal",
     0, 0, {"mod", TTipoIni::Inteiro}},
    {"nserieSAT", "B05", F::fcInteiro, 9, 9, 0, D::Formato, Membro<&Tide::nserieSAT>(), "Série do Documento Fiscal",
     0, 0, {"nserieSAT", TTipoIni::Inteiro}},
    {"nCFe", "B06", F::fcInteiro, 6, 6, 0, D::Formato, Membro<&Tide::nCFe>(), "Número do Cupom Fiscal Eletronico",
     0, 0, {"nCFe|nNF", TTipoIni::Inteiro}},
    {"dEmi", "B07", F::fcDataCompacta, 8, 8, 0, D::Formato, DiaEmissao<Tide>(), "Data de emissão"},
    {"hEmi", "B08", F::fcHoraCompacta, 6, 6, 0, D::Formato, HoraEmissao<Tide>(), "Hora de emissão"},
    // The INI form has the issue date and time in one key; its reader
    // takes dhEmi, or else dEmi and hEmi, by hand.
    CampoIni<Tide>("dhEmi", TTipoIni::DataHora, {[](const Tide& i) { return TVariant::DataHora(i.DataHora); }, nullptr}),
    {"cDV", "B09", F::fcInteiro, 1, 1, 0, D::Formato, Membro<&Tide::cDV>(), "Digito Verificador", 0, 0,
     {"cDV", TTipoIni::Inteiro}},
    {"tpAmb", "B10", F::fcTexto, 1, 1, 0, D::Formato, Codigo<&Tide::tpAmb, &cnv::TpAmbToStr, &cnv::StrToTpAmb>(),
     "Identificação do Ambiente", 0, 0, {"tpAmb", TTipoIni::Texto}},
    // Written by hand, zero-filled.
    {"CNPJ", "B11", F::fcTexto, 14, 14, 1, D::Formato, Membro<&Tide::CNPJ>(), "CNPJ", 0, 0, {"CNPJ", TTipoIni::Texto}},
    {"signAC", "B12", F::fcTexto, 1, 344, 1, D::Formato, Membro<&Tide::signAC>(),
     "Assinatura do Aplicativo Comercial", 0, 0, {"signAC", TTipoIni::Texto}},
    {"assinaturaQRCODE", "B13", F::fcTexto, 344, 344, 0, D::Formato, Membro<&Tide::assinaturaQRCODE>(),
     "Assinatura Digital para uso em QRCODE", 0, 0, {"assinaturaQRCODE", TTipoIni::Texto}},
    {"numeroCaixa", "B14", F::fcInteiro, 3, 3, 1, D::Formato, Membro<&Tide::numeroCaixa>(),
     "Número do Caixa ao qual o SAT está conectado", 0, 0, {"numeroCaixa", TTipoIni::Inteiro}},
};

// The CNPJ row allows exactly 14 characters, which a CPF with its 11 digits cannot meet, hence the
// choice made by hand. In the application part xNome, xFant and cRegTrib (C03, C04, C14) drop out,
// leaving the CNPJ, IE, IM, cRegTribISSQN and indRatISSQN. Both regime rows use CodigoNumerico and
// only write; indRatISSQN uses Codigo and goes both ways.
inline constexpr TDescricaoCampo<TEmit> kEmit[] = {
    // A CNPJ or a CPF: the XML writer and reader take it by hand, the INI
    // reader under either key.
    {"CNPJ", "C02", F::fcTexto, 14, 14, 1, D::Formato, Membro<&TEmit::CNPJ>(), "CNPJ", 0, 0,
     {"CNPJ|CNPJCPF", TTipoIni::Texto}},
    {"xNome", "C03", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TEmit::xNome>(), "Razão social ou Nome", 0, 0,
     {"xNome|Razao", TTipoIni::Texto}},
    {"xFant", "C04", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TEmit::xFant>(), "Razão social ou Nome", 0, 0,
     {"xFant|Fantasia", TTipoIni::Texto}},
    {"IE", "C12", F::fcTextoOriginal, 2, 14, 1, D::Formato, Membro<&TEmit::IE>(), "Inscrição Estadual", 0, 0,
     {"IE", TTipoIni::Texto}},
    {"IM", "C13", F::fcTexto, 1, 15, 1, D::Formato, Membro<&TEmit::IM>(), "Inscrição Municipal", 0, 0,
     {"IM", TTipoIni::Texto}},
    // Read by hand from their texts: the number a code is written as does
    // not tell an absent code from "0".
    {"cRegTrib", "C14", F::fcInteiro, 1, 1, 1, D::Formato, CodigoNumerico<&TEmit::cRegTrib, &cnv::RegTribToStr>(),
     "Código de Regime Tributário", 0, 0, {"cRegTrib", TTipoIni::Inteiro}},
    {"cRegTribISSQN", "C15", F::fcInteiro, 1, 1, 1, D::Formato,
     CodigoNumerico<&TEmit::cRegTribISSQN,
      &cnv::RegTribISSQNToStr>(), "Regime Especial de Tributação do ISSQN", 0, 0, {"cRegTribISSQN", TTipoIni::Inteiro}},
    {"indRatISSQN", "C16", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TEmit::indRatISSQN, &cnv::indRatISSQNToStr, &cnv::StrToindRatISSQN>(),
     "Indicador de rateio do Desconto sobre subtotal entre itens sujeitos à tributação pelo ISSQN.", 0, 0,
     {"indRatISSQN", TTipoIni::Texto}},
};

// C06 to C11 lie between xFant (C04) and IE (C12), so by identifier the address goes into the
// middle of kEmit's rows. None of them is in kPreenchidosPeloSAT: PreenchidoPeloSAT answers false
// for the whole group, and leaving the address out of a request is not something that test can do.
inline constexpr TDescricaoCampo<TenderEmit> kEnderEmit[] = {
    {"xLgr", "C06", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TenderEmit::xLgr>(), "Logradouro", 0, 0,
     {"xLgr|Logradouro", TTipoIni::Texto}},
    {"nro", "C07", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderEmit::nro>(), "Número do Logradouro", 0, 0,
     {"nro|Numero", TTipoIni::Texto}},
    {"xCpl", "C08", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderEmit::xCpl>(), "Complemento", 0, 0,
     {"xCpl|Complemento", TTipoIni::Texto}},
    {"xBairro", "C09", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TenderEmit::xBairro>(), "Bairro", 0, 0,
     {"xBairro|Bairro", TTipoIni::Texto}},
    {"xMun", "C10", F::fcTexto, 2, 60, 0, D::Formato, Membro<&TenderEmit::xMun>(), "Nome do município", 0, 0,
     {"xMun|Cidade", TTipoIni::Texto}},
    {"CEP", "C11", F::fcInteiro, 8, 8, 0, D::Formato, Membro<&TenderEmit::CEP>(), "CEP", 0, 0,
     {"CEP", TTipoIni::Inteiro}},
};

// The tag says CNPJ, but the member CNPJCPF holds either number and the 14 characters fit only one
// of the two; a CPF has 11. The INI form needs no such choice and accepts three spellings of the
// key for the one member.
inline constexpr TDescricaoCampo<TDest> kDest[] = {
    // A CNPJ or a CPF: the XML writer and reader take it by hand.
    {"CNPJ", "E02", F::fcTexto, 14, 14, 0, D::Formato, Membro<&TDest::CNPJCPF>(), "CNPJ ou CPF", 0, 0,
     {"CNPJ|CNPJCPF|CPF", TTipoIni::Texto, "", 0, "CNPJCPF"}},
    {"xNome", "E04", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TDest::xNome>(), "Razão social ou Nome", 0, 0,
     {"xNome|NomeRazao", TTipoIni::Texto}},
};

// Unlike the emitter's address this one has the UF and no CEP, and its INI keys have no second
// spelling. Sizes differ too: xBairro may be a single character here where kEnderEmit asks for
// two, so the tables cannot stand in for each other.
inline constexpr TDescricaoCampo<TEntrega> kEntrega[] = {
    {"xLgr", "G02", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TEntrega::xLgr>(), "Logradouro", 0, 0,
     {"xLgr", TTipoIni::Texto}},
    {"nro", "G03", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TEntrega::nro>(), "Número do Logradouro", 0, 0,
     {"nro", TTipoIni::Texto}},
    {"xCpl", "G04", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TEntrega::xCpl>(), "Complemento", 0, 0,
     {"xCpl", TTipoIni::Texto}},
    {"xBairro", "G05", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TEntrega::xBairro>(), "Bairro", 0, 0,
     {"xBairro", TTipoIni::Texto}},
    {"xMun", "G06", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TEntrega::xMun>(), "Nome do município", 0, 0,
     {"xMun", TTipoIni::Texto}},
    {"UF", "G07", F::fcTexto, 2, 2, 1, D::Formato, Membro<&TEntrega::UF>(), "Sigla da UF", 0, 0,
     {"UF", TTipoIni::Texto}},
};

// Holds just what belongs to the item itself; product and taxes have their own structs and tables.
// V01 follows their identifiers (I, M, N, Q to U), so by the layout this text closes the item.
inline constexpr TDescricaoCampo<TDetCollectionItem> kDet[] = {
    {"infAdProd", "V01", F::fcTexto, 1, 500, 0, D::Formato, Membro<&TDetCollectionItem::infAdProd>(),
     "Informações adicionais do Produto", 0, 0, {"infAdProd", TTipoIni::Texto}},
};

// The device fills in vProd, vItem, vRatDesc and vRatAcr (I10, I14, I15, I16), so the application
// sends quantity, unit price, discount and other charges. vUnCom's format here is only the usual
// case, as the row cannot express the third decimal of fuel. Combustivel has no fetching function,
// so nothing is exported through it, and it becomes true for 1 alone: 2 makes it false just as 0
// does.
inline constexpr TDescricaoCampo<TProd> kProd[] = {
    {"cProd", "I02", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TProd::cProd>(), "Código do produto ou serviço", 0, 0,
     {"cProd|Codigo", TTipoIni::Texto}},
    {"cEAN", "I03", F::fcTexto, 8, 14, 0, D::Formato, Membro<&TProd::cEAN>(), "Código de Barra do Item", 0, 0,
     {"cEAN|EAN", TTipoIni::Texto}},
    {"xProd", "I04", F::fcTexto, 1, 120, 1, D::Formato, Membro<&TProd::xProd>(), "Descrição do Produto ou Serviço",
     0, 0, {"xProd|Descricao", TTipoIni::Texto}},
    {"NCM", "I05", F::fcTexto, 2, 8, 0, D::Formato, Membro<&TProd::NCM>(), "Código NCM", 0, 0,
     {"NCM", TTipoIni::Texto}},
    {"CEST", "I05w", F::fcTexto, 7, 7, 0, D::Formato, Membro<&TProd::CEST>(),
     "Código Identificador da Substitução Tributária", cVersao008, 0, {"CEST", TTipoIni::Texto}},
    // Written as its digits.
    {"CFOP", "I06", F::fcEspecial, 4, 4, 1, D::Formato, Membro<&TProd::CFOP>(), "CFOP", 0, 0,
     {"CFOP", TTipoIni::Texto}},
    {"uCom", "I07", F::fcTexto, 1, 6, 1, D::Formato, Membro<&TProd::uCom>(), "Unidade Comercial", 0, 0,
     {"uCom|Unidade", TTipoIni::Texto}},
    // The INI form has the fuel mark as a key of its own; the XML form
    // tells it by the rounding rule.
    CampoIni<TProd>("Combustivel", TTipoIni::Inteiro,
                    {nullptr, [](TProd& p, const TVariant& v) { p.Combustivel = v.AsInteger() == 1; }}),
    // The INI export writes it rounded to four decimals.
    {"qCom", "I08", F::fcDecimal4, 5, 15, 1, D::Formato, Membro<&TProd::qCom>(), "Quantidade Comercial", 0, 0,
     {"qCom|Quantidade", TTipoIni::Numero, "", miSoLeitura}},
    // Three decimals for fuel.
    {"vUnCom", "I09", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TProd::vUnCom>(),
     "Valor Unitário de Comercialização", 0, 0, {"vUnCom|ValorUnitario", TTipoIni::Numero}},
    {"vProd", "I10", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TProd::vProd>(),
     "Valor Total Bruto dos Produtos ou Serviços", 0, 0, {"vProd|ValorTotal", TTipoIni::Numero}},
    {"indRegra", "I11", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TProd::indRegra, &cnv::indRegraToStr,
      &cnv::StrToindRegra>(), "Item do Pedido de Compra da DI – adição", 0, 0, {"indRegra", TTipoIni::Texto, "A"}},
    {"vDesc", "I12", F::fcDecimal2, 3, 15, 0, D::Formato, Membro<&TProd::vDesc>(), "Valor do desconto", 0, 0,
     {"vDesc|ValorDesconto", TTipoIni::Numero}},
    {"vOutro", "I13", F::fcDecimal2, 3, 15, 0, D::Formato, Membro<&TProd::vOutro>(), "Outras Despesas Acessórias",
     0, 0, {"vOutro", TTipoIni::Numero}},
    {"vItem", "I14", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TProd::vItem>(), "Valor líquido do Item", 0, 0,
     {"vItem", TTipoIni::Numero}},
    {"vRatDesc", "I15", F::fcDecimal2, 3, 15, 0, D::Formato, Membro<&TProd::vRatDesc>(),
     "Rateio do desconto sobre subtotal", 0, 0, {"vRatDesc", TTipoIni::Numero}},
    {"vRatAcr", "I16", F::fcDecimal2, 3, 15, 0, D::Formato, Membro<&TProd::vRatAcr>(),
     "Rateio do acréscimo sobre subtotal", 0, 0, {"vRatAcr", TTipoIni::Numero}},
    // Written after the observations, from layout 0.10 on; read whatever the
    // version.
    {"cANP", "I20", F::fcInteiro, 9, 9, 0, D::Formato, Membro<&TProd::cANP>(), "Código ANP referente ao Produto", 0, 0,
     {"cANP", TTipoIni::Inteiro, "", miSoEscrita}},
};

// xCampoDet is given without an XML identifier or sizes, which leaves the attribute to the
// writer's and reader's own code, while xTextoDet is an ordinary element of 1 to 60 characters.
// I19 places these observations in the product; kObsFisco has a similar pair but leaves the
// identifier of xTexto empty, to be supplied by whoever writes it.
inline constexpr TDescricaoCampo<TobsFiscoDetCollectionItem> kObsFiscoDet[] = {
    // An attribute of the group in the XML form.
    CampoIni("xCampoDet", TTipoIni::Texto, Membro<&TobsFiscoDetCollectionItem::xCampoDet>()),
    {"xTextoDet", "I19", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TobsFiscoDetCollectionItem::xTextoDet>(),
     "Conteúdo do Campo", 0, 0, {"xTextoDet", TTipoIni::Texto}},
};

// The identifier depends on where the observations sit.
inline constexpr TDescricaoCampo<TobsFiscoCollectionItem> kObsFisco[] = {
    // An attribute of the group in the XML form.
    CampoIni("xCampo|Campo", TTipoIni::Texto, Membro<&TobsFiscoCollectionItem::xCampo>()),
    {"xTexto", "", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TobsFiscoCollectionItem::xTexto>(), "Conteúdo do Campo",
     0, 0, {"xTexto|Texto", TTipoIni::Texto}},
};

// The tables below cover the individual taxes; this amount belongs to none of them. M02 passes
// PreenchidoPeloSAT, so the item's approximate tax comes from the application, as vCFeLei12741
// (W22) does for the whole sale.
inline constexpr TDescricaoCampo<TImposto> kImposto[] = {
    {"vItem12741", "M02", F::fcDecimal2, 3, 15, 0, D::Formato, Membro<&TImposto::vItem12741>(),
     "Valor aproximado dos tributos do Produto ou serviço – Lei 12741/12", 0, 0, {"vItem12741|vTotTrib",
      TTipoIni::Numero}},
};

// Every field any ICMS group has; the code of the item chooses the group
// and which of them it carries.
inline constexpr TDescricaoCampo<TICMS> kICMS[] = {
    {"Orig", "N06", F::fcTexto, 1, 1, 1, D::Formato, Codigo<&TICMS::orig, &cnv::OrigToStr, &cnv::StrToOrig>(),
     "Origem da mercadoria", 0, 0, {"orig|Origem", TTipoIni::Texto, "0"}},
    {"CST", "N07", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TICMS::CST, &cnv::ICMSCSTToStr, &cnv::StrToICMSCST>(),
     "Código da situação tributária ", 0, 0, {"CST", TTipoIni::Texto, "00"}},
    {"CSOSN", "N10", F::fcTexto, 3, 3, 1, D::Formato, Codigo<&TICMS::CSOSN, &cnv::CSOSNToStr, &cnv::StrToCSOSN>(),
     "Código de Situação da Operação – Simples Nacional", 0, 0, {"CSOSN", TTipoIni::Texto}},
    {"pICMS", "N08", F::fcDecimal2, 3, 5, 1, D::Formato, Membro<&TICMS::pICMS>(), "Alíquota do imposto", 0, 0,
     {"pICMS|Aliquota", TTipoIni::Numero}},
    {"vICMS", "N09", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TICMS::vICMS>(), "Valor do ICMS", 0, 0,
     {"vICMS|Valor", TTipoIni::Numero}},
};

// PIS and COFINS share their shape: the code, the base and rate, the
// quantity and its rate, the value, in this order. The minimum sizes of the
// quantity and the value differ between the groups of the code.
inline constexpr size_t cCST = 0, cBase = 1, cAliquota = 2, cQuantidade = 3, cAliquotaQuantidade = 4, cValor = 5;

// The constants above index these rows, so position counts and not the identifier: vPIS is Q10 yet
// stands last, at cValor = 5, after qBCProd (Q11) at 3 and vAliqProd (Q12) at 4. A row added in
// the middle shifts those behind it, and kPIS[cValor] would then give another field without a
// compile error. vPIS is also the one row here that the device fills in.
inline constexpr TDescricaoCampo<TPIS> kPIS[] = {
    {"CST", "Q07", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TPIS::CST, &cnv::PISCSTToStr, &cnv::StrToPISCST>(),
     "Código da situação tributária ", 0, 0, {"CST", TTipoIni::Texto, "01"}},
    {"vBC", "Q08", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TPIS::vBC>(), "Valor da BC do ICMS", 0, 0,
     {"vBC|ValorBase", TTipoIni::Numero}},
    {"pPIS", "Q09", F::fcDecimal4, 5, 5, 1, D::Formato, Membro<&TPIS::pPIS>(), "Alíquota do PIS (em percentual)", 0, 0,
     {"pPIS|Aliquota", TTipoIni::Numero}},
    {"qBCProd", "Q11", F::fcDecimal4, 5, 16, 1, D::Formato, Membro<&TPIS::qBCProd>(), "BC da CIDE", 0, 0,
     {"qBCProd|Quantidade", TTipoIni::Numero}},
    {"vAliqProd", "Q12", F::fcDecimal4, 5, 15, 1, D::Formato, Membro<&TPIS::vAliqProd>(),
     "Valor da alíquota (em reais)", 0, 0, {"vAliqProd|ValorAliquota", TTipoIni::Numero}},
    {"vPIS", "Q10", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TPIS::vPIS>(), "Valor do PIS", 0, 0,
     {"vPIS|Valor", TTipoIni::Numero}},
};

// Has to keep the shape of kPIS row for row: kCOFINS[cAliquota] is pCOFINS as kPIS[cAliquota] is
// pPIS, and the shared constants hold only while that is so. The value again stands last although
// its identifier is S10, which the device fills in.
inline constexpr TDescricaoCampo<TCOFINS> kCOFINS[] = {
    {"CST", "S07", F::fcTexto, 2, 2, 1, D::Formato,
     Codigo<&TCOFINS::CST, &cnv::COFINSCSTToStr,
      &cnv::StrToCOFINSCST>(), "Código da situação tributária ", 0, 0, {"CST", TTipoIni::Texto, "01"}},
    {"vBC", "S08", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TCOFINS::vBC>(), "Valor da BC do ICMS", 0, 0,
     {"vBC|ValorBase", TTipoIni::Numero}},
    {"pCOFINS", "S09", F::fcDecimal4, 5, 5, 1, D::Formato, Membro<&TCOFINS::pCOFINS>(),
     "Alíquota da COFINS (em percentual)", 0, 0, {"pCOFINS|Aliquota", TTipoIni::Numero}},
    {"qBCProd", "S11", F::fcDecimal4, 5, 16, 1, D::Formato, Membro<&TCOFINS::qBCProd>(), "BC da CIDE", 0, 0,
     {"qBCProd|Quantidade", TTipoIni::Numero}},
    {"vAliqProd", "S12", F::fcDecimal4, 5, 15, 1, D::Formato, Membro<&TCOFINS::vAliqProd>(),
     "Valor da alíquota (em reais)", 0, 0, {"vAliqProd|ValorAliquota", TTipoIni::Numero}},
    {"vCOFINS", "S10", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TCOFINS::vCOFINS>(), "Valor do COFINS", 0, 0,
     {"vCOFINS|Valor", TTipoIni::Numero}},
};

// There is no CST row, so the positions cCST to cValor do not fit: kPISST[cBase], position 1,
// would be pPIS and not vBC. The INI key pPis differs in case from the tag pPIS, so keys cannot be
// made from tags. Of the five rows PreenchidoPeloSAT holds back vPIS (R06).
inline constexpr TDescricaoCampo<TPISST> kPISST[] = {
    {"vBC", "R02", F::fcDecimal2, 3, 15, 0, D::Formato, Membro<&TPISST::vBC>(), "Valor da BC do ICMS", 0, 0,
     {"vBC|ValorBase", TTipoIni::Numero, "", 0, "vBc"}},
    {"pPIS", "R03", F::fcDecimal4, 5, 5, 0, D::Formato, Membro<&TPISST::pPIS>(), "Alíquota do PIS (em percentual)",
     0, 0, {"pPis|AliquotaPerc", TTipoIni::Numero}},
    {"qBCProd", "R04", F::fcDecimal4, 5, 16, 0, D::Formato, Membro<&TPISST::qBCProd>(), "BC da CIDE", 0, 0,
     {"qBCProd|Quantidade", TTipoIni::Numero}},
    {"vAliqProd", "R05", F::fcDecimal4, 5, 15, 0, D::Formato, Membro<&TPISST::vAliqProd>(),
     "Valor da alíquota (em reais)", 0, 0, {"vAliqProd|AliquotaValor", TTipoIni::Numero}},
    {"vPIS", "R06", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TPISST::vPIS>(), "Valor do PIS", 0, 0,
     {"vPIS|ValorPISST", TTipoIni::Numero}},
};

// Same five kinds of field as kPISST, but not the same limits: qBCProd and vAliqProd start at 4
// characters instead of 5, and vCOFINS at 1 instead of 3. A row copied from one table to the other
// would change them. The device supplies vCOFINS (T06).
inline constexpr TDescricaoCampo<TCOFINSST> kCOFINSST[] = {
    {"vBC", "T02", F::fcDecimal2, 3, 15, 0, D::Formato, Membro<&TCOFINSST::vBC>(), "Valor da BC do ICMS", 0, 0,
     {"vBC|ValorBase", TTipoIni::Numero}},
    {"pCOFINS", "T03", F::fcDecimal4, 5, 5, 0, D::Formato, Membro<&TCOFINSST::pCOFINS>(),
     "Alíquota da COFINS (em percentual)", 0, 0, {"pCOFINS|AliquotaPerc", TTipoIni::Numero}},
    {"qBCProd", "T04", F::fcDecimal4, 4, 16, 0, D::Formato, Membro<&TCOFINSST::qBCProd>(), "BC da CIDE", 0, 0,
     {"qBCProd|Quantidade", TTipoIni::Numero}},
    {"vAliqProd", "T05", F::fcDecimal4, 4, 15, 0, D::Formato, Membro<&TCOFINSST::vAliqProd>(),
     "Valor da alíquota (em reais)", 0, 0, {"vAliqProd|AliquotaValor", TTipoIni::Numero}},
    {"vCOFINS", "T06", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TCOFINSST::vCOFINS>(), "Valor do COFINS", 0, 0,
     {"vCOFINS|ValorCOFINSST", TTipoIni::Numero}},
};

// Deductions and rate come from the application; base and tax, vBC (U03) and vISSQN (U05), are
// held back by PreenchidoPeloSAT. cListServ and cServTribMun have equal minimum and maximum, 5 and
// 20 characters, so a shorter code has to be brought to that length before it fits.
inline constexpr TDescricaoCampo<TISSQN> kISSQN[] = {
    {"vDeducISSQN", "U02", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TISSQN::vDeducISSQN>(),
     "Valor das deduções para ISSQN", 0, 0, {"vDeducISSQN", TTipoIni::Numero}},
    {"vBC", "U03", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TISSQN::vBC>(), "Valor da Base de Cálculo do ISSQN",
     0, 0, {"vBC|ValorBase", TTipoIni::Numero}},
    {"vAliq", "U04", F::fcDecimal2, 5, 5, 1, D::Formato, Membro<&TISSQN::vAliq>(), "Alíquota", 0, 0,
     {"vAliq|Aliquota", TTipoIni::Numero}},
    {"vISSQN", "U05", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TISSQN::vISSQN>(),
     "Valor do Imposto sobre Serviço de Qualquer Natureza", 0, 0, {"vISSQN|ValorISSQN", TTipoIni::Numero}},
    {"cMunFG", "U06", F::fcInteiro, 7, 7, 0, D::Formato, Membro<&TISSQN::cMunFG>(), "Código do Município FG", 0, 0,
     {"cMunFG", TTipoIni::Inteiro, "", miSoEscrita}},
    {"cListServ", "U07", F::fcTexto, 5, 5, 0, D::Formato, Membro<&TISSQN::cListServ>(), "Lista Prestação de Serviços",
     0, 0, {"cListServ|CodigoServico", TTipoIni::Texto}},
    {"cServTribMun", "U08", F::fcTexto, 20, 20, 0, D::Formato, Membro<&TISSQN::cServTribMun>(),
     "Codigo de tributação pelo ISSQN do municipio", 0, 0, {"cServTribMun", TTipoIni::Texto}},
    {"cNatOp", "U09", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&TISSQN::cNatOp>(), "Natureza da Operação de ISSQN",
     0, 0, {"cNatOp", TTipoIni::Inteiro}},
    {"indIncFisc", "U10", F::fcTexto, 1, 1, 1, D::Formato,
     Codigo<&TISSQN::indIncFisc, &cnv::IndIncentivoToStr, &cnv::StrToIndIncentivo>(),
     "Indicador de Incentivo Fiscal do ISSQN", 0, 0, {"indIncFisc", TTipoIni::Texto, "0"}},
};

// By identifier the two rows are far apart: kICMSTot (W03 to W10) goes before vCFe (W11), and
// kISSQNtot (W13 to W18) and kDescAcrEntr (W20, W21) come between it and vCFeLei12741 (W22).
// Writing the table in one pass would break that order. In the application part vCFe is left out
// and vCFeLei12741 is let through.
inline constexpr TDescricaoCampo<TTotal> kTotal[] = {
    {"vCFe", "W11", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TTotal::vCFe>(), "Valor Total do CF-e", 0, 0,
     {"vCFe|ValorNota", TTipoIni::Numero}},
    {"vCFeLei12741", "W22", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TTotal::vCFeLei12741>(),
     "Valor aproximado dos tributos do CFe-SAT – Lei 12741/12.", 0, 0, {"vCFeLei12741|vTotTrib", TTipoIni::Numero}},
};

// None of W03 to W10 is in kPreenchidosPeloSAT, so PreenchidoPeloSAT lets all eight through;
// keeping these totals out of an application part has to be decided for the group, before its rows
// are asked about. Names such as vPIS also occur in the item tables, and the identifier separates
// them: Q10 or R06 in an item, W06 here.
inline constexpr TDescricaoCampo<TICMSTot> kICMSTot[] = {
    {"vICMS", "W03", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TICMSTot::vICMS>(), "Valor do ICMS", 0, 0,
     {"vICMS|ValorICMS", TTipoIni::Numero}},
    {"vProd", "W04", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TICMSTot::vProd>(),
     "Valor Total Bruto dos Produtos ou Serviços", 0, 0, {"vProd|ValorProduto", TTipoIni::Numero}},
    {"vDesc", "W05", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TICMSTot::vDesc>(), "Valor do desconto", 0, 0,
     {"vDesc|ValorDesconto", TTipoIni::Numero}},
    {"vPIS", "W06", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TICMSTot::vPIS>(), "Valor do PIS", 0, 0,
     {"vPIS|ValorPIS", TTipoIni::Numero}},
    {"vCOFINS", "W07", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TICMSTot::vCOFINS>(), "Valor do COFINS", 0, 0,
     {"vCOFINS|ValorCOFINS", TTipoIni::Numero}},
    {"vPISST", "W08", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TICMSTot::vPISST>(), "Valor do PIS ST", 0, 0,
     {"vPISST|ValorPISST", TTipoIni::Numero}},
    {"vCOFINSST", "W09", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TICMSTot::vCOFINSST>(), "Valor do COFINS ST",
     0, 0, {"vCOFINSST|ValorCOFINSST", TTipoIni::Numero}},
    {"vOutro", "W10", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TICMSTot::vOutro>(), "Outras Despesas Acessórias",
     0, 0, {"vOutro|ValorOutrasDespesas", TTipoIni::Numero}},
};

// vPIS, vCOFINS, vPISST and vCOFINSST are first keys in kICMSTot as well; by key alone only the
// second spelling, ValorPISISS here against ValorPIS there, separates the two totals. As with
// kICMSTot, PreenchidoPeloSAT holds back no identifier from W13 to W18.
inline constexpr TDescricaoCampo<TISSQNtot> kISSQNtot[] = {
    {"vBC", "W13", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TISSQNtot::vBC>(), "Valor da BC do ICMS", 0, 0,
     {"vBC|ValorBaseISS", TTipoIni::Numero}},
    {"vISS", "W14", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TISSQNtot::vISS>(), "Valor do Imposto sobre Serviço",
     0, 0, {"vISS|ValorISSQN", TTipoIni::Numero}},
    {"vPIS", "W15", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TISSQNtot::vPIS>(), "Valor do PIS", 0, 0,
     {"vPIS|ValorPISISS", TTipoIni::Numero}},
    {"vCOFINS", "W16", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TISSQNtot::vCOFINS>(), "Valor do COFINS", 0, 0,
     {"vCOFINS|ValorCONFINSISS", TTipoIni::Numero}},
    {"vPISST", "W17", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TISSQNtot::vPISST>(), "Valor do PIS ST", 0, 0,
     {"vPISST|ValorPISISSST", TTipoIni::Numero}},
    {"vCOFINSST", "W18", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TISSQNtot::vCOFINSST>(), "Valor do COFINS ST",
     0, 0, {"vCOFINSST|ValorCONFINSISSST", TTipoIni::Numero}},
};

// Discount and surcharge on the subtotal come from the application: W20 and W21 pass
// PreenchidoPeloSAT, while the shares of them per item, vRatDesc and vRatAcr in kProd (I15, I16),
// do not. The table offers both rows and makes no choice between them.
inline constexpr TDescricaoCampo<TDescAcrEntr> kDescAcrEntr[] = {
    {"vDescSubtot", "W20", F::fcDecimal2, 3, 15, 0, D::Formato, Membro<&TDescAcrEntr::vDescSubtot>(),
     "Valor de Desconto sobre Subtotal", 0, 0, {"vDescSubtot", TTipoIni::Numero}},
    {"vAcresSubtot", "W21", F::fcDecimal2, 3, 15, 0, D::Formato, Membro<&TDescAcrEntr::vAcresSubtot>(),
     "Valor de Acréscimo sobre Subtotal", 0, 0, {"vAcresSubtot", TTipoIni::Numero}},
};

// The change belongs to the payments as a whole, so it is bound to the collection TMPCollection
// and not to an item. WA06 is on the device's list: vTroco can be read from a complete document
// but stays out of the application part, while the rows of kMP pass.
inline constexpr TDescricaoCampo<TMPCollection> kPgto[] = {
    {"vTroco", "WA06", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TMPCollection::vTroco>(), "Valor do troco", 0, 0,
     {"vTroco", TTipoIni::Numero}},
};

// Applies to one payment at a time; WA06 is skipped between cAdmC (WA05) and cAut (WA07) because
// the change occurs once, in kPgto. cMP travels as a text of two characters through Codigo, so a
// leading zero survives that a number would lose. cAut alone is tied to a layout version.
inline constexpr TDescricaoCampo<TMPCollectionItem> kMP[] = {
    {"cMP", "WA03", F::fcTexto, 2, 2, 0, D::Formato,
     Codigo<&TMPCollectionItem::cMP, &cnv::CodigoMPToStr,
      &cnv::StrToCodigoMP>(), "Código do Meio de Pagamento", 0, 0, {"cMP", TTipoIni::Texto}},
    {"vMP", "WA04", F::fcDecimal2, 3, 15, 1, D::Formato, Membro<&TMPCollectionItem::vMP>(),
     "Valor do Meio de Pagamento", 0, 0, {"vMP|vPag", TTipoIni::Numero}},
    {"cAdmC", "WA05", F::fcInteiro, 3, 3, 0, D::Formato, Membro<&TMPCollectionItem::cAdmC>(),
     "Credenciadora de cartão de débito ou crédito", 0, 0, {"cAdmC", TTipoIni::Inteiro}},
    {"cAut", "WA07", F::fcTexto, 1, 20, 0, D::Formato, Membro<&TMPCollectionItem::cAut>(), "Número da Autorização",
     cVersao009, 0, {"cAut", TTipoIni::Texto}},
};

// One text of up to 5000 characters, ten times what infAdProd allows an item. Z02 passes
// PreenchidoPeloSAT, so the application supplies it. Its second INI key, Complemento, also stands
// for xCpl in kEnderEmit, so the key alone does not tell the two apart.
inline constexpr TDescricaoCampo<TInfAdic> kInfAdic[] = {
    {"infCpl", "Z02", F::fcTexto, 1, 5000, 0, D::Formato, Membro<&TInfAdic::infCpl>(),
     "Informações complementares de interesse do Contribuinte", 0, 0, {"infCpl|Complemento", TTipoIni::Texto}},
};

// The values the device's signature carries; its own writer lays it out.
inline constexpr TDescricaoCampo<TSignature> kSignature[] = {
    {"DigestValue", "", F::fcTexto, 0, 0, 0, D::Formato, SoLeitura(Membro<&TSignature::DigestValue>()), ""},
    {"SignatureValue", "", F::fcTexto, 0, 0, 0, D::Formato, SoLeitura(Membro<&TSignature::SignatureValue>()), ""},
    {"X509Certificate", "", F::fcTexto, 0, 0, 0, D::Formato, SoLeitura(Membro<&TSignature::X509Certificate>()), ""},
};

// The fields the device fills in: the application part a point-of-sale
// program sends leaves them out.
inline constexpr std::string_view kPreenchidosPeloSAT[] = {
    "B02", "B03", "B04", "B05", "B06", "B07", "B08", "B09", "B10", "B13", "C03", "C04", "C14", "I10",
    "I14", "I15", "I16", "N09", "Q10", "S10", "R06", "T06", "U03", "U05", "W11", "WA06"};

// Asked for every field of the application part: the first letter is
// compared before the whole ID, so most fields cost one byte a row.
constexpr bool PreenchidoPeloSAT(std::string_view AID) {
  // The loop reads AID[0], so an empty text must leave first. Fields without an identifier, such
  // as xTexto in kObsFisco and the rows of kSignature, therefore count as not filled in by the
  // device.
  if (AID.empty()) return false;
  // For "WA06" the entries from B to U fall out on the first letter, "W11" passes it and fails the
  // whole comparison, and the last entry matches. "W03" meets the same two W entries and matches
  // neither. Reading id[0] requires that no empty text is put in the list.
  for (std::string_view id : kPreenchidosPeloSAT)
    if (id[0] == AID[0] && id == AID) return true;
  // An identifier missing from the list counts as the application's to send, so a new row that the
  // device fills in has to be added there as well as to its table.
  return false;
}

// ---- cancellation ----

inline constexpr TDescricaoCampo<canc::TInfCFe> kInfCFeCanc[] = {
    {"dEmi", "A07", F::fcDataCompacta, 10, 10, 0, D::Formato, DiaEmissao<canc::TInfCFe>(), "Data de emissão"},
    {"hEmi", "A08", F::fcHoraCompacta, 8, 8, 0, D::Formato, HoraEmissao<canc::TInfCFe>(), "Hora de emissão"},
};

// Identifiers shift against the sale: B10 is the CNPJ here and tpAmb there, B12 the QR signature
// and not signAC, B13 numeroCaixa. Hence the separate list: the sale's would hold back the CNPJ
// and numeroCaixa and let assinaturaQRCODE through. The CNPJ row only stores, so writing it is
// left to code outside the table.
inline constexpr TDescricaoCampo<canc::Tide> kIdeCanc[] = {
    {"cUF", "B02", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&canc::Tide::cUF>(), "Código IBGE da UF"},
    // Written as a zero-padded text.
    {"cNF", "B03", F::fcInteiro, 6, 6, 1, D::Formato, Membro<&canc::Tide::cNF>(), "Código do Documento Fiscal"},
    {"mod", "B04", F::fcInteiro, 2, 2, 1, D::Formato, Membro<&canc::Tide::mod>(), "Modelo do Documento Fiscal"},
    {"nserieSAT", "B05", F::fcInteiro, 9, 9, 1, D::Formato, Membro<&canc::Tide::nserieSAT>(),
     "Série do Documento Fiscal"},
    {"nCFe", "B06", F::fcInteiro, 6, 6, 1, D::Formato, Membro<&canc::Tide::nCFe>(),
     "Número do Cupom Fiscal Eletronico"},
    {"dEmi", "B07", F::fcDataCompacta, 10, 10, 1, D::Formato, DiaEmissao<canc::Tide>(), "Data de emissão"},
    {"hEmi", "B08", F::fcHoraCompacta, 8, 8, 0, D::Formato, HoraEmissao<canc::Tide>(), "Hora de emissão"},
    {"cDV", "B09", F::fcInteiro, 1, 1, 1, D::Formato, Membro<&canc::Tide::cDV>(), "Digito Verificador"},
    {"CNPJ", "B10", F::fcTexto, 14, 14, 1, D::Formato, SoLeitura(Membro<&canc::Tide::CNPJ>()), "CNPJ"},
    {"signAC", "B11", F::fcTexto, 344, 344, 1, D::Formato, Membro<&canc::Tide::signAC>(),
     "Assinatura do Aplicativo Comercial"},
    {"assinaturaQRCODE", "B12", F::fcTexto, 441, 441, 1, D::Formato, Membro<&canc::Tide::assinaturaQRCODE>(),
     "Assinatura Digital para uso em QRCODE"},
    {"numeroCaixa", "B13", F::fcInteiro, 3, 3, 1, D::Formato, Membro<&canc::Tide::numeroCaixa>(),
     "Número do Caixa ao qual o SAT está conectado"},
};

// IE is bound through Ajustado with IESAT, where the sale's table binds the member plainly. There
// is no CNPJ row, unlike in kEmit, so walking this table does not touch the emitter's CNPJ. C03 is
// not in kPreenchidosPeloSATCanc, so xNome passes that test although the sale's holds it back.
inline constexpr TDescricaoCampo<canc::TEmit> kEmitCanc[] = {
    {"xNome", "C03", F::fcTexto, 1, 60, 1, D::Formato, Membro<&canc::TEmit::xNome>(), "Razão social ou Nome"},
    {"xFant", "C04", F::fcTexto, 1, 60, 0, D::Formato, Membro<&canc::TEmit::xFant>(), "Razão social ou Nome"},
    {"IE", "C12", F::fcTextoOriginal, 2, 14, 1, D::Formato, vero::documents::Ajustado<&canc::TEmit::IE, &IESAT>(),
     "Inscrição Estadual"},
    {"IM", "C13", F::fcTexto, 1, 15, 0, D::Formato, Membro<&canc::TEmit::IM>(), "Inscrição Municipal"},
};

// Uses the same struct TenderEmit as the sale, so renaming a member affects both tables. The sizes
// agree with kEnderEmit; the figure after them does not, being 1 for all but xCpl where the sale
// has 0 throughout. Sharing one table would lose that difference.
inline constexpr TDescricaoCampo<TenderEmit> kEnderEmitCanc[] = {
    {"xLgr", "C06", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xLgr>(), "Logradouro"},
    {"nro", "C07", F::fcTexto, 1, 60, 1, D::Formato, Membro<&TenderEmit::nro>(), "Número do Logradouro"},
    {"xCpl", "C08", F::fcTexto, 1, 60, 0, D::Formato, Membro<&TenderEmit::xCpl>(), "Complemento"},
    {"xBairro", "C09", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xBairro>(), "Bairro"},
    {"xMun", "C10", F::fcTexto, 2, 60, 1, D::Formato, Membro<&TenderEmit::xMun>(), "Nome do município"},
    {"CEP", "C11", F::fcInteiro, 8, 8, 1, D::Formato, Membro<&TenderEmit::CEP>(), "CEP"},
};

// vCFe has a minimum of one character where kTotal asks for three. W11 is in the sale's list but
// not in kPreenchidosPeloSATCanc, so the total is not held back from a cancellation.
inline constexpr TDescricaoCampo<canc::TTotal> kTotalCanc[] = {
    {"vCFe", "W11", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&canc::TTotal::vCFe>(), "Valor Total do CF-e"},
};

// The cancellation request leaves out what the device fills in.
inline constexpr std::string_view kPreenchidosPeloSATCanc[] = {"B02", "B03", "B04", "B05", "B06",
                                                               "B07", "B08", "B09", "B12"};

// Of kIdeCanc it lets B10, B11 and B13 through: the CNPJ, signAC and numeroCaixa. It compares
// whole texts and does not read id[0], so an empty identifier needs no guard and simply matches
// nothing.
constexpr bool PreenchidoPeloSATCanc(std::string_view AID) {
  for (std::string_view id : kPreenchidosPeloSATCanc)
    if (id == AID) return true;
  // Also the answer for A07, A08, C03 to C13 and W11, so this test holds back rows of kIdeCanc and
  // of no other cancellation table.
  return false;
}

// ---- network settings ----

// In the order they are written: the PPPoE fields before the fixed-address
// ones. The interface and the proxy choose which groups of fields follow.
inline constexpr TDescricaoCampo<TRede> kRede[] = {
    {"tipoInter", "C01", F::fcTexto, 1, 4, 1, D::Formato,
     Codigo<&TRede::tipoInter, &TipoInterfaceToStr, &StrToTipoInterface>(),
     "Tipo de interface de rede utilizada pelo Equipamento"},
    {"SSID", "C02", F::fcTexto, 1, 32, 0, D::Formato, Membro<&TRede::SSID>(),
     "Nome da rede sem fio do estabelecimento"},
    {"seg", "C03", F::fcTexto, 1, 25, 0, D::Formato, Codigo<&TRede::seg, &SegSemFioToStr, &StrToSegSemFio>(),
     "Se a rede sem fio possui algum tipo de segurança"},
    {"codigo", "C04", F::fcTexto, 1, 64, 0, D::Formato, Membro<&TRede::codigo>(),
     "Frase ou chave de acesso à rede sem fio"},
    {"tipoLan", "C05", F::fcTexto, 1, 8, 1, D::Formato, Codigo<&TRede::tipoLan, &TipoLanToStr, &StrToTipoLan>(),
     "Tipo de Rede LAN utilizada"},
    {"usuario", "C11", F::fcTexto, 1, 64, 0, D::Formato, Membro<&TRede::usuario>(),
     "Se a rede necessitar de usuário para obtenção do endereço IP"},
    {"senha", "C12", F::fcTexto, 1, 64, 0, D::Formato, Membro<&TRede::senha>(),
     "Se a rede necessitar de senha para obtenção do endereço IP"},
    {"lanIP", "C06", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TRede::lanIP>(), "Endereço IP"},
    {"lanMask", "C07", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TRede::lanMask>(), "Máscara de sub-rede"},
    {"lanGW", "C08", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TRede::lanGW>(), "Gateway Padrão"},
    {"lanDNS1", "C09", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TRede::lanDNS1>(), "DNS preferencial"},
    {"lanDNS2", "C10", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TRede::lanDNS2>(), "DNS alternativo"},
    {"proxy", "C13", F::fcInteiro, 1, 1, 1, D::Formato, Membro<&TRede::proxy>(),
     "0= Não usa proxy, 1= Proxy com configuração, 2= Proxy transparente"},
    {"proxy_ip", "C14", F::fcTexto, 1, 15, 0, D::Formato, Membro<&TRede::proxy_ip>(), "Endereço IP do Servidor Proxy"},
    {"proxy_porta", "C15", F::fcInteiro, 1, 5, 0, D::Formato, Membro<&TRede::proxy_porta>(),
     "Porta TCP do Servidor Proxy"},
    {"proxy_user", "C16", F::fcTexto, 1, 64, 0, D::Formato, Membro<&TRede::proxy_user>(),
     "Se o proxy necessitar de usuário para navegação"},
    {"proxy_senha", "C17", F::fcTexto, 1, 64, 0, D::Formato, Membro<&TRede::proxy_senha>(),
     "Se o proxy necessitar de senha para navegação"},
};

}  // namespace vero::documents::sat::campos
