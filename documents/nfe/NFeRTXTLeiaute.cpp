// The record lines of the four TXT layout versions, as the layout
// publishes them: identifier, then the fields in the record's order. One
// list in table order; each line names the versions that have it, so a
// version's lines keep their order.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfe/NFeRTXT.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfe {

namespace {

enum : uint8_t { v110 = 1, v200 = 2, v310 = 4, v400 = 8, vTodas = 15 };

struct TLinhaLeiaute {
  uint8_t Versoes;
  std::string_view Linha;
};

// "A" carries the version, written in by CarregarLayoutTXT.
constexpr TLinhaLeiaute kLinhas[] = {
    {vTodas, "NOTA FISCAL|1"},
    {vTodas, "A|%VERSAO%|^id^"},
    {v110, "B|cUF|cNF|NatOp|indPag|mod|serie|nNF|dEmi|dSaiEnt|tpNF|cMunFG|TpImp|TpEmis|CDV|TpAmb|FinNFe|ProcEmi|VerProc"},
    {v200, "B|cUF|cNF|NatOp|indPag|mod|serie|nNF|dEmi|dSaiEnt|hSaiEnt|tpNF|cMunFG|TpImp|TpEmis|CDV|TpAmb|FinNFe|ProcEmi|VerProc|dhCont|xJust"},
    {v310, "B|cUF|cNF|NatOp|indPag|mod|serie|nNF|dhEmi|dhSaiEnt|tpNF|idDest|cMunFG|tpImp|tpEmis|CDV|tpAmb|finNFe|indFinal|indPres|procEmi|verProc|dhCont|xJust"},
    {v400, "B|cUF|cNF|NatOp|mod|serie|nNF|dhEmi|dhSaiEnt|tpNF|idDest|cMunFG|tpImp|tpEmis|CDV|tpAmb|finNFe|indFinal|indPres|procEmi|verProc|dhCont|xJust"},
    // The later 4.00 form, with the intermediary indicator after indPres;
    // taken when a record has exactly its number of fields.
    {v400, "B|cUF|cNF|NatOp|mod|serie|nNF|dhEmi|dhSaiEnt|tpNF|idDest|cMunFG|tpImp|tpEmis|CDV|tpAmb|finNFe|indFinal|indPres|indIntermed|procEmi|verProc|dhCont|xJust"},
    {v110 | v200, "B13|refNFe"},
    {v110 | v200, "B14|cUF|AAMM|CNPJ|Mod|serie|nNF"},
    {v200, "B20a|cUF|AAMM|IE|Mod|serie|nNF"},
    {v200, "B20d|CNPJ"},
    {v200, "B20e|CPF"},
    {v200, "B20i|refCTe"},
    {v200, "B20j|mod|nECF|nCOO"},
    {v310 | v400, "BA02|refNFe"},
    {v310 | v400, "BA03|cUF|AAMM|CNPJ|Mod|serie|nNF"},
    {v310 | v400, "BA10|cUF|AAMM|IE|Mod|serie|nNF|refCTe"},
    {v310 | v400, "BA13|CNPJ"},
    {v310 | v400, "BA14|CPF"},
    {v310 | v400, "BA20|mod|nECF|nCOO"},
    {v110, "C|XNome|XFant|IE|IEST|IM|CNAE"},
    {v200 | v310 | v400, "C|XNome|XFant|IE|IEST|IM|CNAE|CRT"},
    {vTodas, "C02|CNPJ"},
    {vTodas, "C02a|CPF"},
    {vTodas, "C05|XLgr|Nro|xCpl|xBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone"},
    {vTodas, "D|CNPJ|XOrgao|Matr|XAgente|Fone|UF|NDAR|DEmi|VDAR|RepEmi|DPag"},
    {v110, "E|XNome|IE|ISUF"},
    {v200, "E|XNome|IE|ISUF|EMAIL"},
    {v310 | v400, "E|XNome|indIEDest|IE|ISUF|IM|EMAIL"},
    {vTodas, "E02|CNPJ"},
    {vTodas, "E03|CPF"},
    {v310 | v400, "E03a|idEstrangeiro"},
    {vTodas, "E05|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone"},
    {v110, "F|CNPJ|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF"},
    {v200 | v310, "F|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF"},
    {v400, "F|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone|Email|IE"},
    {v200 | v310 | v400, "F02|CNPJ"},
    {v200 | v310 | v400, "F02a|CPF"},
    {v400, "F02b|XNome"},
    {v110, "G|CNPJ|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF"},
    {v200 | v310, "G|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF"},
    {v400, "G|XLgr|Nro|XCpl|XBairro|CMun|XMun|UF|CEP|CPais|XPais|Fone|Email|IE"},
    {v200 | v310 | v400, "G02|CNPJ"},
    {v200 | v310 | v400, "G02a|CPF"},
    {v400, "G02b|XNome"},
    {v310 | v400, "GA02|CNPJ"},
    {v310 | v400, "GA03|CPF"},

    // Items and product groups.
    {vTodas, "H|NItem|InfAdProd"},
    {v110, "I|CProd|CEAN|XProd|NCM|EXTIPI|Genero|CFOP|UCom|QCom|VUnCom|VProd|CEANTrib|UTrib|QTrib|VUnTrib|VFrete|VSeg|VDesc"},
    {v200 | v310, "I|CProd|CEAN|XProd|NCM|EXTIPI|CFOP|UCom|QCom|VUnCom|VProd|CEANTrib|UTrib|QTrib|VUnTrib|VFrete|VSeg|VDesc|VOutro|indTot|xPed|nItemPed|nFCI"},
    {v400, "I|CProd|CEAN|XProd|NCM|EXTIPI|CFOP|UCom|QCom|VUnCom|VProd|CEANTrib|UTrib|QTrib|VUnTrib|VFrete|VSeg|VDesc|VOutro|indTot|xPed|nItemPed|nFCI|indEscala|CNPJFab|cBenef"},
    // The later 4.00 form, with the benefit code after NCM and neither the
    // scale indicator nor the maker's CNPJ.
    {v400, "I|CProd|CEAN|XProd|NCM|cBenef|EXTIPI|CFOP|UCom|QCom|VUnCom|VProd|CEANTrib|UTrib|QTrib|VUnTrib|VFrete|VSeg|VDesc|VOutro|indTot|xPed|nItemPed|nFCI"},
    {v310 | v400, "I05a|NVE"},
    {v310 | v400, "I05c|CEST"},
    {v110 | v200, "I18|NDI|DDI|XLocDesemb|UFDesemb|DDesemb|CExportador"},
    {v310 | v400, "I18|NDI|DDI|XLocDesemb|UFDesemb|DDesemb|tpViaTransp|vAFRMM|tpIntermedio|CNPJ|UFTerceiro|CExportador"},
    {v110 | v200, "I25|NAdicao|NSeqAdic|CFabricante|VDescDI"},
    {v310 | v400, "I25|NAdicao|NSeqAdic|CFabricante|VDescDI|nDraw"},
    {v310 | v400, "I50|nDraw"},
    {v310 | v400, "I52|nRE|chNFe|qExport"},
    {v400, "I80|nLote|qLote|dFab|dVal|cAgreg"},
    {v110, "J|TpOp|Chassi|CCor|XCor|Pot|CM3|PesoL|PesoB|NSerie|TpComb|NMotor|CMKG|Dist|RENAVAM|AnoMod|AnoFab|TpPint|TpVeic|EspVeic|VIN|CondVeic|CMod"},
    {v200, "J|tpOp|chassi|cCor|xCor|pot|Cilin|pesoL|pesoB|NSerie|TpComb|NMotor|CMT|Dist|AnoMod|AnoFab|TpPint|TpVeic|EspVeic|VIN|CondVeic|CMod|cCorDENATRAN|lota|tpRest"},
    {v310 | v400, "JA|tpOp|chassi|cCor|xCor|pot|Cilin|pesoL|pesoB|NSerie|TpComb|NMotor|CMT|Dist|AnoMod|AnoFab|TpPint|TpVeic|EspVeic|VIN|CondVeic|CMod|cCorDENATRAN|lota|tpRest"},
    {v110 | v200 | v310, "K|NLote|QLote|DFab|DVal|VPMC"},
    {v400, "K|cProdANVISA|xMotivoIsencao|vPMC"},
    {vTodas, "L|TpArma|NSerie|NCano|Descr"},
    {v110, "L01|CProdANP|CODIF|QTemp"},
    {v200, "L01|CProdANP|CODIF|QTemp|UFCons"},
    {v310, "LA|CProdANP|pMixGN|CODIF|QTemp|UFCons"},
    {v400, "LA|cProdANP|descANP|pGLP|pGNn|pGNi|vPart|CODIF|qTemp|UFCons"},
    {v110 | v200, "L105|QBCProd|VAliqProd|VCIDE"},
    {v310 | v400, "LA07|QBCProd|VAliqProd|VCIDE"},
    {v400, "LA11|nBico|nBomba|nTanque|vEncIni|vEncFin"},
    {v310 | v400, "LB|nRECOPI"},
    {v110 | v200, "L109|VBCICMS|VICMS|VBCICMSST|VICMSST"},
    {v110 | v200, "L114|VBCICMSSTDest|VICMSSTDest"},
    {v110 | v200, "L117|VBCICMSSTCons|VICMSSTCons|UFCons"},
    {vTodas, "M|VTotTrib"},

    // Item taxes.
    {v110 | v200 | v310, "N"},
    {v400, "N|"},
    {v110 | v200 | v310, "N02|Orig|CST|ModBC|VBC|PICMS|VICMS"},
    {v400, "N02|Orig|CST|ModBC|VBC|PICMS|VICMS|pFCP|vFCP"},
    {v110 | v200 | v310, "N03|Orig|CST|ModBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST"},
    {v400, "N03|Orig|CST|ModBC|VBC|PICMS|VICMS|vBCFCP|pFCP|vFCP|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|vBCFCPST|pFCPST|vFCPST"},
    {v110 | v200, "N04|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS"},
    {v310, "N04|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|VICMSDeson|MotDesICMS"},
    {v400, "N04|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|vBCFCP|pFCP|vFCP|VICMSDeson|MotDesICMS"},
    {v110 | v200, "N05|Orig|CST|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST"},
    {v310, "N05|Orig|CST|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|VICMSDeson|MotDesICMS"},
    {v400, "N05|Orig|CST|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|vBCFCPST|pFCPST|vFCPST|VICMSDeson|MotDesICMS"},
    {v110 | v200, "N06|Orig|CST"},
    {v310 | v400, "N06|Orig|CST|vICMSDeson|MotDesICMS"},
    {v110 | v200, "N07|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS"},
    {v310, "N07|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMSOp|PDif|VICMSDif|VICMS"},
    {v400, "N07|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMSOp|PDif|VICMSDif|VICMS|vBCFCP|pFCP|vFCP"},
    {v110, "N08|Orig|CST|VBCST|VICMSST"},
    {v200 | v310, "N08|Orig|CST|VBCSTRet|VICMSSTRet"},
    {v400, "N08|Orig|CST|VBCSTRet|pST|vICMSSubstituto|vICMSSTRet|vBCFCPSTRet|pFCPSTRet|vFCPSTRet|pRedBCEfet|vBCEfet|pICMSEfet|vICMSEfet"},
    {v110 | v200, "N09|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST"},
    {v310, "N09|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|VICMSDeson|MotDesICMS"},
    {v400, "N09|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|vBCFCP|pFCP|vFCP|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|vBCFCPST|pFCPST|vFCPST|VICMSDeson|MotDesICMS"},
    {v110, "N10|Orig|CST|ModBC|VBC|PRedBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST"},
    {v200, "N10|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST"},
    {v310, "N10|Orig|CST|ModBC|VBC|PRedBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|VICMSDeson|MotDesICMS"},
    {v400, "N10|Orig|CST|ModBC|VBC|PRedBC|PICMS|VICMS|vBCFCP|pFCP|vFCP|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|vBCFCPST|pFCPST|vFCPST|VICMSDeson|MotDesICMS"},
    {v200, "N10a|Orig|CST|ModBC|PRedBC|VBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|pBCOp|UFST"},
    {v310 | v400, "N10a|Orig|CST|ModBC|VBC|PRedBC|PICMS|VICMS|ModBCST|PMVAST|PRedBCST|VBCST|PICMSST|VICMSST|pBCOp|UFST"},
    {v200 | v310, "N10b|Orig|CST|vBCSTRet|vICMSSTRet|vBCSTDest|vICMSSTDest"},
    {v400, "N10b|Orig|CST|vBCSTRet|pST|vICMSSubstituto|vICMSSTRet|vBCFCPSTRet|pFCPSTRet|vFCPSTRet|vBCSTDest|vICMSSTDest|pRedBCEfet|vBCEfet|pICMSEfet|vICMSEfet"},
    {v200 | v310 | v400, "N10c|Orig|CSOSN|pCredSN|vCredICMSSN"},
    {v200 | v310 | v400, "N10d|Orig|CSOSN"},
    {v200 | v310, "N10e|Orig|CSOSN|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|pCredSN|vCredICMSSN"},
    {v400, "N10e|Orig|CSOSN|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|vBCFCPST|pFCPST|vFCPST|pCredSN|vCredICMSSN"},
    {v200 | v310, "N10f|Orig|CSOSN|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST"},
    {v400, "N10f|Orig|CSOSN|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|vBCFCPST|pFCPST|vFCPST"},
    {v200, "N10g|Orig|CSOSN|modBCST|vBCSTRet|vICMSSTRet"},
    {v310, "N10g|Orig|CSOSN|vBCSTRet|vICMSSTRet"},
    {v400, "N10g|Orig|CSOSN|vBCSTRet|pST|vICMSSubstituto|vICMSSTRet|vBCFCPSTRet|pFCPSTRet|vFCPSTRet|pRedBCEfet|vBCEfet|pICMSEfet|vICMSEfet"},
    {v200 | v310, "N10h|Orig|CSOSN|modBC|vBC|pRedBC|pICMS|vICMS|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|pCredSN|vCredICMSSN"},
    {v400, "N10h|Orig|CSOSN|modBC|vBC|pRedBC|pICMS|vICMS|modBCST|pMVAST|pRedBCST|vBCST|pICMSST|vICMSST|vBCFCPST|pFCPST|vFCPST|pCredSN|vCredICMSSN"},
    {v310, "NA|vBCUFDest|pFCPUFDest|pICMSUFDest|pICMSInter|pICMSInterPart|vFCPUFDest|vICMSUFDest|vICMSUFRemet"},
    {v400, "NA|vBCUFDest|vBCFCPUFDest|pFCPUFDest|pICMSUFDest|pICMSInter|pICMSInterPart|vFCPUFDest|vICMSUFDest|vICMSUFRemet"},
    {v110 | v200 | v310, "O|ClEnq|CNPJProd|CSelo|QSelo|CEnq"},
    {v400, "O|CNPJProd|CSelo|QSelo|CEnq"},
    {vTodas, "O07|CST|VIPI"},
    {v110 | v200, "O10|VBC|PIPI"},
    {v310 | v400, "O10|VBC|PIPI|VIPI"},
    {v110 | v200, "O11|QUnid|VUnid"},
    {v310 | v400, "O11|QUnid|VUnid|VIPI"},
    {vTodas, "O08|CST"},
    {vTodas, "P|VBC|VDespAdu|VII|VIOF"},
    {vTodas, "Q"},
    {vTodas, "Q02|CST|VBC|PPIS|VPIS"},
    {vTodas, "Q03|CST|QBCProd|VAliqProd|VPIS"},
    {vTodas, "Q04|CST"},
    {vTodas, "Q05|CST|VPIS"},
    {v110 | v200, "Q07|VBC|PPIS"},
    {v310 | v400, "Q07|VBC|PPIS|VPIS"},
    {vTodas, "Q10|QBCProd|VAliqProd"},
    {vTodas, "R|VPIS"},
    {v110 | v200 | v310, "R02|VBC|PPIS"},
    {v400, "R02|VBC|PPIS|VPIS"},
    {v110 | v200 | v310, "R04|QBCProd|VAliqProd"},
    {v400, "R04|QBCProd|VAliqProd|VPIS"},
    {vTodas, "S"},
    {vTodas, "S02|CST|VBC|PCOFINS|VCOFINS"},
    {vTodas, "S03|CST|QBCProd|VAliqProd|VCOFINS"},
    {vTodas, "S04|CST"},
    {vTodas, "S05|CST|VCOFINS"},
    {vTodas, "S07|VBC|PCOFINS"},
    {vTodas, "S09|QBCProd|VAliqProd"},
    {vTodas, "T|VCOFINS"},
    {vTodas, "T02|VBC|PCOFINS"},
    {vTodas, "T04|QBCProd|VAliqProd"},
    {v110, "U|VBC|VAliq|VISSQN|CMunFG|CListServ"},
    {v200, "U|VBC|VAliq|VISSQN|CMunFG|CListServ|CSitTrib"},
    {v310 | v400, "U|VBC|VAliq|VISSQN|CMunFG|CListServ|VDeducao|VOutro|VDescIncond|VDescCond|VISSRet|IndISS|CServico|CMun|CPais|NProcesso|IndIncentivo"},
    {v310, "UA|ImpostoDevol|PDevol|IPI|VIPIDevol"},
    {v400, "UA|PDevol"},
    {v400, "UA3|vIPIDevol"},

    // Totals, transport, billing, payment and additional groups.
    {vTodas, "W"},
    {v110 | v200, "W02|VBC|VICMS|VBCST|VST|VProd|VFrete|VSeg|VDesc|VII|VIPI|VPIS|VCOFINS|VOutro|VNF|VTotTrib"},
    {v310, "W02|vBC|vICMS|vICMSDeson|vBCST|vST|vProd|vFrete|vSeg|vDesc|vII|vIPI|vPIS|vCOFINS|vOutro|vNF|vTotTrib"},
    {v400, "W02|vBC|vICMS|vICMSDeson|vFCP|vBCST|vST|vFCPST|vFCPSTRet|vProd|vFrete|vSeg|vDesc|vII|vIPI|vIPIDevol|vPIS|vCOFINS|vOutro|vNF|vTotTrib"},
    {v310 | v400, "W04c|vFCPUFDest"},
    {v310 | v400, "W04e|vICMSUFDest"},
    {v310 | v400, "W04g|vICMSUFRemet"},
    {v110 | v200, "W17|VServ|VBC|VISS|VPIS|VCOFINS"},
    {v310 | v400, "W17|VServ|VBC|VISS|VPIS|VCOFINS|dCompet|vDeducao|vOutro|vDescIncond|vDescCond|vISSRet|cRegTrib"},
    {vTodas, "W23|VRetPIS|VRetCOFINS|VRetCSLL|VBCIRRF|VIRRF|VBCRetPrev|VRetPrev"},
    {vTodas, "X|ModFrete"},
    {v110 | v200, "X03|XNome|IE|XEnder|UF|XMun"},
    {v310 | v400, "X03|XNome|IE|XEnder|XMun|UF"},
    {vTodas, "X04|CNPJ"},
    {vTodas, "X05|CPF"},
    {vTodas, "X11|VServ|VBCRet|PICMSRet|VICMSRet|CFOP|CMunFG"},
    {vTodas, "X18|Placa|UF|RNTC"},
    {v110 | v200 | v400, "X22|Placa|UF|RNTC"},
    {v310, "X22|Placa|UF|RNTC|Vagao|Balsa"},
    {v400, "X25a|Vagao"},
    {v400, "X25b|Balsa"},
    {vTodas, "X26|QVol|Esp|Marca|NVol|PesoL|PesoB"},
    {vTodas, "X33|NLacre"},
    {vTodas, "Y"},
    {vTodas, "Y02|NFat|VOrig|VDesc|VLiq"},
    {vTodas, "Y07|NDup|DVenc|VDup"},
    {v310, "YA|TPag|VPag|Card|CNPJ|TBand|CAut"},
    {v400, "YA"},
    {v400, "YA01|indPag|tPag|vPag"},
    {v400, "YA04|CNPJ|tBand|cAut"},
    {v400, "YA09|vTroco"},
    {vTodas, "Z|InfAdFisco|InfCpl"},
    {vTodas, "Z04|XCampo|XTexto"},
    {v200 | v310 | v400, "Z07|XCampo|XTexto"},
    {vTodas, "Z10|NProc|IndProc"},
    {v110 | v200, "ZA|UFEmbarq|XLocEmbarq"},
    {v310 | v400, "ZA|UFSaidaPais|XLocExporta|XLocDespacho"},
    {vTodas, "ZB|XNEmp|XPed|XCont"},
    {v310 | v400, "ZC|Safra|Ref|QTotMes|QTotAnt|QTotGer|VFor|VTotDed|VLiqFor"},
    {v310 | v400, "ZC04|Dia|Qtde"},
    {v310 | v400, "ZC10|XDed|VDed"},
    {v400, "ZD01|CNPJ|xContato|email|fone"},
    {v400, "ZD07|idCSRT|hashCSRT"},
};

uint8_t BitDaVersao(std::string_view versao) {
  if (versao == "1.10") return v110;
  if (versao == "2.00") return v200;
  if (versao == "3.10") return v310;
  if (versao == "4.00") return v400;
  return 0;
}

}  // namespace

std::vector<std::string_view> LinhasLeiauteTXT(std::string_view versao) {
  const uint8_t bit = BitDaVersao(versao);
  std::vector<std::string_view> linhas;
  if (bit == 0) return linhas;
  for (const TLinhaLeiaute& l : kLinhas)
    if ((l.Versoes & bit) != 0) linhas.push_back(l.Linha);
  return linhas;
}

std::string CarregarLayoutTXT(std::string_view versao) {
  const uint8_t bit = BitDaVersao(versao);
  std::string texto;
  auto adicionar = [&texto](std::string linha) {
    // Every field name ends with the field marker; the header's count and
    // the "A" line's values are fields of the layout like any other.
    std::string marcada;
    size_t inicio = 0;
    const size_t barra = linha.find('|');
    if (barra == std::string::npos || barra + 1 == linha.size()) {
      marcada = linha;
    } else {
      marcada = linha.substr(0, barra);
      inicio = barra + 1;
      while (inicio <= linha.size()) {
        size_t fim = linha.find('|', inicio);
        if (fim == std::string::npos) fim = linha.size();
        marcada += "|" + linha.substr(inicio, fim - inicio) + "\xC2\xA8";
        inicio = fim + 1;
      }
    }
    texto += vero::rtl::UpperCase(marcada) + "\n\r";
  };
  if (bit == 0) return texto;
  for (const TLinhaLeiaute& l : kLinhas) {
    if ((l.Versoes & bit) == 0) continue;
    std::string linha(l.Linha);
    const size_t marca = linha.find("%VERSAO%");
    if (marca != std::string::npos) linha.replace(marca, 8, versao);
    adicionar(std::move(linha));
  }
  return texto;
}

}  // namespace vero::documents::nfe
