#pragma once
// The BP-e tax groups described once: imp, the ICMS groups by tax
// situation, ICMSUFFim, and the IBS/CBS groups with their totals. Which
// ICMS group a situation takes, the CST of the simplified regime and the
// conditions of the IBS/CBS groups stay in the writer.

#include "documents/bpe/BPeCampos.h"

namespace vero::documents::bpe::campos {

// ---- imp ----

// After ICMS: the approximate total and the fiscal note.
inline constexpr TDescricaoCampo<TImp> kImp[] = {
    {"vTotTrib", "#150", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TImp::vTotTrib>(), "Valor Aproximado dos Tributos"},
    {"infAdFisco", "#151", F::fcTexto, 1, 2000, 0, D::Formato, Membro<&TImp::infAdFisco>(), "Informações adicionais de interesse do Fisco"},
};

// Last of the ticket's imp.
inline constexpr TDescricaoCampo<TImp> kImpTotal[] = {
    {"vTotDFe", "#250", F::fcDecimal2, 1, 15, 0, D::Formato, Membro<&TImp::vTotDFe>(), "Valor total do documento fiscal"},
};

// Inside the trip's ICMS, after the situation's group.
inline constexpr TDescricaoCampo<TImp> kImpViagem[] = {
    {"infAdFisco", "#151", F::fcTexto, 1, 2000, 0, D::Formato, Membro<&TImp::infAdFisco>(), "Informações adicionais de interesse do Fisco"},
};

// ---- ICMS by situation ----

// The situation's code; the writer gives "90" for the simplified regime
// on the ticket.
inline constexpr TDescricaoCampo<TICMS> kICMSCST[] = {
    {"CST", "#128", F::fcTexto, 2, 2, 1, D::Formato, Codigo<&TICMS::CST, &cv::CSTIcmsBPeToStr, &cv::StrToCSTIcmsBPe>(), "Código da situação tributária "},
};

inline constexpr TDescricaoCampo<TICMS> kICMS00[] = {
    {"vBC", "#129", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBC>(), "Valor da BC do ICMS"},
    {"pICMS", "#130", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMS::pICMS>(), "Alíquota do imposto"},
    {"vICMS", "#131", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMS>(), "Valor do ICMS"},
};

inline constexpr TDescricaoCampo<TICMS> kICMS20[] = {
    {"pRedBC", "#133", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMS::pRedBC>(), "Percentual da Redução de BC"},
    {"vBC", "#134", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBC>(), "Valor da BC do ICMS"},
    {"pICMS", "#135", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMS::pICMS>(), "Alíquota do imposto"},
    {"vICMS", "#136", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMS>(), "Valor do ICMS"},
};
inline constexpr TDescricaoCampo<TICMS> kICMS20Deson[] = {
    {"vICMSDeson", "#137", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSDeson>(), "Valor do ICMS Desoneração"},
    {"cBenef", "#138", F::fcTexto, 10, 10, 1, D::Formato, Membro<&TICMS::cBenef>(), "Código de Benefício Fiscal na UF aplicado"},
};

// 40, 41 and 51 share ICMS45.
inline constexpr TDescricaoCampo<TICMS> kICMS45Deson[] = {
    {"vICMSDeson", "#140", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSDeson>(), "Valor do ICMS Desoneração"},
    {"cBenef", "#141", F::fcTexto, 10, 10, 1, D::Formato, Membro<&TICMS::cBenef>(), "Código de Benefício Fiscal na UF aplicado"},
};

inline constexpr TDescricaoCampo<TICMS> kICMS90[] = {
    {"pRedBC", "#143", F::fcDecimal2, 1, 5, 0, D::Formato, Membro<&TICMS::pRedBC>(), "Percentual da Redução de BC"},
    {"vBC", "#144", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vBC>(), "Valor da BC do ICMS"},
    {"pICMS", "#145", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMS::pICMS>(), "Alíquota do imposto"},
    {"vICMS", "#146", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMS>(), "Valor do ICMS"},
    {"vCred", "#147", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vCred>(), "Valor do Crédito Outorgado / Presumido"},
};
inline constexpr TDescricaoCampo<TICMS> kICMS90Deson[] = {
    {"vICMSDeson", "#148", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMS::vICMSDeson>(), "Valor do ICMS Desoneração"},
    {"cBenef", "#149", F::fcTexto, 10, 10, 1, D::Formato, Membro<&TICMS::cBenef>(), "Código de Benefício Fiscal na UF aplicado"},
};

// The simplified regime's fixed indicator.
inline constexpr TMembroCampo<TICMS> kIndSN = {[](const TICMS&) { return TVariant(std::string("1")); }, nullptr};
inline constexpr TDescricaoCampo<TICMS> kICMSSN[] = {
    {"indSN", "#151", F::fcTexto, 1, 1, 1, D::Formato, kIndSN, ""},
};

inline constexpr TDescricaoCampo<TICMSUFFim> kICMSUFFim[] = {
    {"vBCUFFim", "#153", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSUFFim::vBCUFFim>(), "Valor da BC"},
    {"pFCPUFFim", "#154", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMSUFFim::pFCPUFFim>(), "Percentual para Fundo ao Combate a Pobreza"},
    {"pICMSUFFim", "#155", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMSUFFim::pICMSUFFim>(), "Percentual do ICMS"},
    {"pICMSInter", "#156", F::fcDecimal2, 1, 5, 1, D::Formato, Membro<&TICMSUFFim::pICMSInter>(), "Percentual do ICMS Interno"},
    {"vFCPUFFim", "#157", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSUFFim::vFCPUFFim>(), "Valor do Fundo ao Combate a Pobreza"},
    {"vICMSUFFim", "#158", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSUFFim::vICMSUFFim>(), "Valor do ICMS da UF de Fim"},
    {"vICMSUFIni", "#159", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TICMSUFFim::vICMSUFIni>(), "Valor do ICMS da UF de Inicio"},
};

// ---- IBSCBS ----

inline constexpr TDescricaoCampo<TIBSCBS> kIBSCBS[] = {
    {"CST", "#1", F::fcTexto, 3, 3, 1, D::Formato, Codigo<&TIBSCBS::CST, &dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS>(), "Código da situação tributária "},
    {"cClassTrib", "#2", F::fcTexto, 6, 6, 1, D::Formato, Membro<&TIBSCBS::cClassTrib>(), "Código de Classificação Tributária do IBS e CBS"},
};

// Only for a donation; the value is fixed.
inline constexpr TMembroCampo<TIBSCBS> kIndDoacao = {
    [](const TIBSCBS&) { return TVariant(std::string("1")); },
    [](TIBSCBS& g, const TVariant& v) {
      g.indDoacao = v.AsString() == "1" ? TIndicadorEx::tieSim : TIndicadorEx::tieNenhum;
    }};
inline constexpr TDescricaoCampo<TIBSCBS> kIBSCBSDoacao[] = {
    {"indDoacao", "#3", F::fcTexto, 1, 1, 0, D::Formato, kIndDoacao, "Informar quando doação"},
};

inline constexpr TDescricaoCampo<TgIBSCBS> kGIBSCBS[] = {
    {"vBC", "#4", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSCBS::vBC>(), "Valor da BC do ICMS"},
};
// After gIBSUF and gIBSMun.
inline constexpr TDescricaoCampo<TgIBSCBS> kGIBSCBSVIBS[] = {
    {"vIBS", "#26a", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSCBS::vIBS>(), "Valor da IBS"},
};

// The three rate groups: the rate, the sub-groups, then the amount.
inline constexpr TDescricaoCampo<TgIBSUFValores> kGIBSUFAliquota[] = {
    {"pIBSUF", "#6", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgIBSUFValores::pIBSUF>(), "Alíquota do IBS de competência das UF"},
};
inline constexpr TDescricaoCampo<TgIBSUFValores> kGIBSUFValor[] = {
    {"vIBSUF", "#23", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSUFValores::vIBSUF>(), "Valor do IBS de competência da UF"},
};
inline constexpr TDescricaoCampo<TgIBSMunValores> kGIBSMunAliquota[] = {
    {"pIBSMun", "#6", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgIBSMunValores::pIBSMun>(), "Alíquota do IBS de competência do Município"},
};
inline constexpr TDescricaoCampo<TgIBSMunValores> kGIBSMunValor[] = {
    {"vIBSMun", "#23", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSMunValores::vIBSMun>(), "Valor do IBS de competência do Município"},
};
inline constexpr TDescricaoCampo<TgCBSValores> kGCBSAliquota[] = {
    {"pCBS", "#44", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgCBSValores::pCBS>(), "Alíquota da CBS"},
};
inline constexpr TDescricaoCampo<TgCBSValores> kGCBSValor[] = {
    {"vCBS", "#61", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBSValores::vCBS>(), "Valor da CBS"},
};

inline constexpr TDescricaoCampo<TgDif> kGDif[] = {
    {"pDif", "#10", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgDif::pDif>(), "Percentual de diferimento"},
    {"vDif", "#11", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgDif::vDif>(), "Valor do Diferimento"},
};
inline constexpr TDescricaoCampo<TgDevTrib> kGDevTrib[] = {
    {"vDevTrib", "#13", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgDevTrib::vDevTrib>(), "Valor do tributo devolvido"},
};
// The effective rate has two places beside the reduction's four.
inline constexpr TDescricaoCampo<TgRed> kGRed[] = {
    {"pRedAliq", "#15", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgRed::pRedAliq>(), "Percentual da redução de alíquota"},
    {"pAliqEfet", "#16", F::fcDecimal2, 1, 7, 1, D::Formato, Membro<&TgRed::pAliqEfet>(), "Aliquota Efetiva do IBS de competência das UF que será aplicada a Base de Cálculo"},
};

inline constexpr TDescricaoCampo<TgTribRegular> kGTribRegular[] = {
    {"CSTReg", "#56", F::fcTexto, 3, 3, 1, D::Formato, Codigo<&TgTribRegular::CSTReg, &dfe::CSTIBSCBSToStr, &dfe::StrToCSTIBSCBS>(), "Código da situação tributária "},
    {"cClassTribReg", "#57", F::fcTexto, 6, 6, 1, D::Formato, Membro<&TgTribRegular::cClassTribReg>(), "Código de Classificação Tributária do IBS e CBS"},
    {"pAliqEfetRegIBSUF", "#58", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribRegular::pAliqEfetRegIBSUF>(), "Valor da alíquota"},
    {"vTribRegIBSUF", "#59", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribRegular::vTribRegIBSUF>(), "Valor do Tributo"},
    {"pAliqEfetRegIBSMun", "#60", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribRegular::pAliqEfetRegIBSMun>(), "Valor da alíquota"},
    {"vTribRegIBSMun", "#61", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribRegular::vTribRegIBSMun>(), "Valor do Tributo"},
    {"pAliqEfetRegCBS", "#62", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribRegular::pAliqEfetRegCBS>(), "Valor da alíquota"},
    {"vTribRegCBS", "#63", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribRegular::vTribRegCBS>(), "Valor do Tributo"},
};

inline constexpr TDescricaoCampo<TgTribCompraGov> kGTribCompraGov[] = {
    {"pAliqIBSUF", "#1", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribCompraGov::pAliqIBSUF>(), "Aliquota do IBS UF"},
    {"vTribIBSUF", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribCompraGov::vTribIBSUF>(), "Valor da Tributação do IBS UF"},
    {"pAliqIBSMun", "#1", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribCompraGov::pAliqIBSMun>(), "Aliquota do IBS Municipal"},
    {"vTribIBSMun", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribCompraGov::vTribIBSMun>(), "Valor da Tributação do IBS Municipal"},
    {"pAliqCBS", "#1", F::fcDecimal4, 1, 7, 1, D::Formato, Membro<&TgTribCompraGov::pAliqCBS>(), "Aliquota do CBS"},
    {"vTribCBS", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgTribCompraGov::vTribCBS>(), "Valor da Tributação do CBS"},
};

inline constexpr TDescricaoCampo<TgEstornoCred> kGEstornoCred[] = {
    {"vIBSEstCred", "#1", F::fcDecimal2, 1, 7, 1, D::Formato, Membro<&TgEstornoCred::vIBSEstCred>(), "Valor do IBS a ser estornado"},
    {"vCBSEstCred", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgEstornoCred::vCBSEstCred>(), "Valor do CBS a ser estornado"},
};

// ---- IBSCBSTot (BP-e TM) ----

inline constexpr TDescricaoCampo<TIBSCBSTot> kIBSCBSTot[] = {
    {"vBCIBSCBS", "#1", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TIBSCBSTot::vBCIBSCBS>(), "Total da Base de cálculo do IBS/CBS"},
};
inline constexpr TDescricaoCampo<TgIBSUFTot> kGIBSUFTot[] = {
    {"vDif", "#4", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSUFTot::vDif>(), "Valor do Diferimento"},
    {"vDevTrib", "#5", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSUFTot::vDevTrib>(), "Valor do tributo devolvido"},
    {"vIBSUF", "#7", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSUFTot::vIBSUF>(), "Valor do IBS de competência da UF"},
};
inline constexpr TDescricaoCampo<TgIBSMunTot> kGIBSMunTot[] = {
    {"vDif", "#9", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSMunTot::vDif>(), "Valor do Diferimento"},
    {"vDevTrib", "#10", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSMunTot::vDevTrib>(), "Valor do tributo devolvido"},
    {"vIBSMun", "#12", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBSMunTot::vIBSMun>(), "Valor do IBS de competência do Município"},
};
inline constexpr TDescricaoCampo<TgIBS> kGIBSTot[] = {
    {"vIBS", "#15", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgIBS::vIBS>(), "Total do IBS (IBS UF + IBS Mun)"},
};
inline constexpr TDescricaoCampo<TgCBS> kGCBSTot[] = {
    {"vDif", "#17", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBS::vDif>(), "Valor do Diferimento"},
    {"vDevTrib", "#18", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBS::vDevTrib>(), "Valor do tributo devolvido"},
    {"vCBS", "#21", F::fcDecimal2, 1, 15, 1, D::Formato, Membro<&TgCBS::vCBS>(), "Valor da CBS"},
};

}  // namespace vero::documents::bpe::campos
