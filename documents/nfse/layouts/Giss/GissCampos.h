/*
 * Maps INI keys to the members of the foreign-trade, federal-tax and total-tax records. The Giss
 * reader and writer both walk these tables, so a key renamed here changes what is written and what
 * is read together. Coded values carry a pair of converters, one for each direction, and the
 * remaining rows name just the member.
 */
#pragma once
// The Giss 2.04 INI sections of the reform groups: foreign trade, federal
// taxes and total taxes, with the reader's defaults.

#include "documents/nfse/VozuNFSeXIni.h"

namespace vero::documents::nfse::giss {

namespace cv = VozuNFSeXConversao;
using C = TComExterior;
using Fe = TtribFed;
using T = TtotTrib;

// The quoted code after a key is its default text, "0" or "00" according to the field. Rows
// without one have no default given here.
inline constexpr TCampoIniNFSe<C> kComercioExterior[] = {
    IniCodigo<&cv::mdPrestacaoToStr, &cv::StrTomdPrestacao, &C::mdPrestacao>("mdPrestacao", "0"),
    IniCodigo<&cv::vincPrestToStr, &cv::StrTovincPrest, &C::vincPrest>("vincPrest", "0"),
    IniInteiro<&C::tpMoeda>("tpMoeda"),
    IniDecimalRegional<&C::vServMoeda>("vServMoeda"),
    IniCodigo<&cv::mecAFComexPToStr, &cv::StrTomecAFComexP, &C::mecAFComexP>("mecAFComexP", "00"),
    IniCodigo<&cv::mecAFComexTToStr, &cv::StrTomecAFComexT, &C::mecAFComexT>("mecAFComexT", "00"),
    IniCodigo<&cv::MovTempBensToStr, &cv::StrToMovTempBens, &C::movTempBens>("movTempBens", "00"),
    IniTexto<&C::nDI>("nDI"),
    IniTexto<&C::nRE>("nRE"),
    IniInteiro<&C::mdic>("mdic"),
};

// Flat, unlike the XML: the rows from CST to tpRetPisCofins sit in piscofins there, and the vRet
// rows directly in tribFed.
inline constexpr TCampoIniNFSe<Fe> kTribFederal[] = {
    IniCodigo<&cv::CSTToStr, &cv::StrToCST, &Fe::CST>("CST"),
    IniDecimalRegional<&Fe::vBCPisCofins>("vBCPisCofins"),
    IniDecimalRegional<&Fe::pAliqPis>("pAliqPis"),
    IniDecimalRegional<&Fe::pAliqCofins>("pAliqCofins"),
    IniDecimalRegional<&Fe::vPis>("vPis"),
    IniDecimalRegional<&Fe::vCofins>("vCofins"),
    IniCodigo<&cv::tpRetPisCofinsToStr, &cv::StrTotpRetPisCofins, &Fe::tpRetPisCofins>("tpRetPisCofins"),
    IniDecimalRegional<&Fe::vRetCP>("vRetCP"),
    IniDecimalRegional<&Fe::vRetIRRF>("vRetIRRF"),
    IniDecimalRegional<&Fe::vRetCSLL>("vRetCSLL"),
};

// Amounts (v) and percentages (p) share one section. indTotTrib defaults to "0" here, whereas
// LerTotTrib takes "1" for an empty XML element.
inline constexpr TCampoIniNFSe<T> kTotTrib[] = {
    IniCodigo<&cv::indTotTribToStr, &cv::StrToindTotTrib, &T::indTotTrib>("indTotTrib", "0"),
    IniDecimalRegional<&T::pTotTribSN>("pTotTribSN"),
    IniDecimalRegional<&T::vTotTribFed>("vTotTribFed"),
    IniDecimalRegional<&T::vTotTribEst>("vTotTribEst"),
    IniDecimalRegional<&T::vTotTribMun>("vTotTribMun"),
    IniDecimalRegional<&T::pTotTribFed>("pTotTribFed"),
    IniDecimalRegional<&T::pTotTribEst>("pTotTribEst"),
    IniDecimalRegional<&T::pTotTribMun>("pTotTribMun"),
};

}  // namespace vero::documents::nfse::giss
