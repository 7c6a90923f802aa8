#pragma once
// The SpeedGov IBS/CBS values group and its INI keys.

#include "documents/core/xml/DescricaoCampo.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXIni.h"

namespace vero::documents::nfse::speedgov {

using F = TFormatoCampo;
namespace cv = VozuNFSeXConversao;

// An element of the values group: its tag, alert id, maximum length and
// where the note holds it.
struct TValorIBSCBS {
  std::string_view Tag;
  std::string_view ID;
  int16_t Max;
  double (*Valor)(const TNFSe&);
  void (*Atribuir)(TNFSe&, double);
};

#define VERO_SPEEDGOV_VALOR(tag, id, max, campo)                                                                       \
  TValorIBSCBS {                                                                                                       \
    tag, id, max, [](const TNFSe& n) { return static_cast<double>(n.campo); }, [](TNFSe& n, double v) { n.campo = v; } \
  }
#define VERO_SPEEDGOV_ESCRITO(tag, id, max, expr)                                   \
  TValorIBSCBS {                                                                    \
    tag, id, max, [](const TNFSe& n) { return static_cast<double>(expr); }, nullptr \
  }

// The reader takes the rows with Atribuir.
inline constexpr TValorIBSCBS kValoresIBSCBS[] = {
    VERO_SPEEDGOV_VALOR("IBSUFAliquota", "#29", 5, IBSCBS.valores.IbsEstadual),
    VERO_SPEEDGOV_VALOR("IBSMunAliquota", "#29", 5, IBSCBS.valores.IbsMunicipal),
    VERO_SPEEDGOV_VALOR("CBSAliquota", "#29", 5, IBSCBS.valores.Cbs),
    VERO_SPEEDGOV_VALOR("IBSUFValor", "#29", 15, IBSCBS.valores.ValorIbsEstadual),
    VERO_SPEEDGOV_VALOR("IBSMunValor", "#29", 15, IBSCBS.valores.ValorIbsMunicipal),
    VERO_SPEEDGOV_VALOR("CBSValor", "#29", 15, IBSCBS.valores.ValorCbs),
    VERO_SPEEDGOV_VALOR("IBSUFPercReducao", "#29", 15, infNFSe.IBSCBS.valores.uf.pRedAliqUF),
    VERO_SPEEDGOV_VALOR("IBSMunPercReducao", "#29", 15, infNFSe.IBSCBS.valores.mun.pRedAliqMun),
    VERO_SPEEDGOV_VALOR("CBSPercReducao", "#29", 15, infNFSe.IBSCBS.valores.fed.pRedAliqCBS),
    VERO_SPEEDGOV_VALOR("IBSUFAliquotaEfetiva", "#29", 15, infNFSe.IBSCBS.valores.uf.pAliqEfetUF),
    VERO_SPEEDGOV_VALOR("IBSMunAliquotaEfetiva", "#29", 15, infNFSe.IBSCBS.valores.mun.pAliqEfetMun),
    VERO_SPEEDGOV_VALOR("CBSAliquotaEfetiva", "#29", 15, infNFSe.IBSCBS.valores.fed.pAliqEfetCBS),
    VERO_SPEEDGOV_ESCRITO("IBSUFPercDiferimento", "#1", 15, n.IBSCBS.valores.trib.gIBSCBS.gDif.pDifUF),
    VERO_SPEEDGOV_ESCRITO("IBSMunPercDiferimento", "#1", 15, n.IBSCBS.valores.trib.gIBSCBS.gDif.pDifMun),
    VERO_SPEEDGOV_ESCRITO("CBSPercDiferimento", "#1", 15, n.IBSCBS.valores.trib.gIBSCBS.gDif.pDifCBS),
    VERO_SPEEDGOV_ESCRITO("IBSUFValorDiferido", "#1", 15, n.infNFSe.IBSCBS.totCIBS.gIBS.gIBSUFTot.vDifUF),
    VERO_SPEEDGOV_ESCRITO("IBSMunValorDiferido", "#1", 15, n.infNFSe.IBSCBS.totCIBS.gIBS.gIBSMunTot.vDifMun),
    VERO_SPEEDGOV_ESCRITO("CBSValorDiferido", "#1", 15, n.infNFSe.IBSCBS.totCIBS.gCBS.vDifCBS),
    VERO_SPEEDGOV_ESCRITO("IBSCreditoPresumidoAliq", "#1", 15, n.infNFSe.IBSCBS.totCIBS.gIBS.gIBSCredPres.pCredPresIBS),
    VERO_SPEEDGOV_ESCRITO("IBSCreditoPresumidoValor", "#1", 15,
                          n.infNFSe.IBSCBS.totCIBS.gIBS.gIBSCredPres.vCredPresIBS),
    VERO_SPEEDGOV_ESCRITO("CBSCreditoPresumidoAliq", "#1", 15, n.infNFSe.IBSCBS.totCIBS.gCBS.gCBSCredPres.pCredPresCBS),
    VERO_SPEEDGOV_ESCRITO("CBSCreditoPresumidoValor", "#1", 15,
                          n.infNFSe.IBSCBS.totCIBS.gCBS.gCBSCredPres.vCredPresCBS),
    VERO_SPEEDGOV_ESCRITO("IBSValorTotal", "#29", 15,
                          n.IBSCBS.valores.ValorIbsEstadual + n.IBSCBS.valores.ValorIbsMunicipal),
    VERO_SPEEDGOV_VALOR("ValorTotalComTributos", "#29", 15, Servico.Valores.ValorTotalNotaFiscal),
};

#undef VERO_SPEEDGOV_VALOR
#undef VERO_SPEEDGOV_ESCRITO

// ---- INI ----

using N = TNFSe;
using Va = TValores;

inline constexpr TCampoIniNFSe<N> kIniIdentificacao[] = {
    IniTexto<&N::cLocEmi>("cLocEmi"),
    IniTexto<&N::verAplic>("verAplic"),
};
inline constexpr TCampoIniNFSe<N> kIniValoresEscritos[] = {
    IniCodigo<&cv::tribISSQNToStr, &cv::StrTotribISSQN, &N::Servico, &TDadosServico::Valores, &Va::tribMun,
              &TtribMun::tribISSQN>("tribISSQN"),
};
inline constexpr TCampoIniNFSe<N> kIniValoresLidos[] = {
    IniDecimalRegional<&N::Servico, &TDadosServico::Valores, &Va::BaseCalculoPISCOFINS>("BaseCalculoPisCofins"),
    IniCodigo<&cv::CSTPisToStr, &cv::StrToCSTPis, &N::Servico, &TDadosServico::Valores, &Va::CSTPis>("CSTPis"),
    IniCodigo<&cv::tpRetPisCofinsToStr, &cv::StrTotpRetPisCofins, &N::Servico, &TDadosServico::Valores,
              &Va::tpRetPisCofins>("tpRetPisCofins"),
    IniCodigo<&cv::tribISSQNToStr, &cv::StrTotribISSQN, &N::Servico, &TDadosServico::Valores, &Va::tribMun,
              &TtribMun::tribISSQN>("tribISSQN"),
};

}  // namespace vero::documents::nfse::speedgov
