#include <string>

#include "documents/nfse/VozuNFSeXProviderIntf.h"

namespace vero::documents::nfse {

std::string IVozuNFSeXProvider::NaturezaOperacaoDescricao(TnfseNaturezaOperacao t) {
  using N = TnfseNaturezaOperacao;
  switch (t) {
    case N::no1: return "1 - Tributação no município";
    case N::no2: return "2 - Tributação fora do município";
    case N::no3: return "3 - Isenção";
    case N::no4: return "4 - Imune";
    case N::no5: return "5 - Exigibilidade suspensa por decisão judicial";
    case N::no6: return "6 - Exigibilidade suspensa por procedimento administrativo";
    case N::noNenhum: return "";
    default: return NaturezaOperacaoToStr(t);
  }
}

std::string IVozuNFSeXProvider::RegimeEspecialTributacaoDescricao(TnfseRegimeEspecialTributacao t) {
  using R = TnfseRegimeEspecialTributacao;
  switch (t) {
    case R::retMicroempresaMunicipal: return "1 - Microempresa municipal";
    case R::retEstimativa: return "2 - Estimativa";
    case R::retSociedadeProfissionais: return "3 - Sociedade de profissionais";
    case R::retCooperativa: return "4 - Cooperativa";
    case R::retMicroempresarioIndividual: return "5 - Microempresário Individual (MEI)";
    case R::retMicroempresarioEmpresaPP: return "6 - Microempresário e Empresa de Pequeno Porte (ME EPP)";
    default: return "";
  }
}

std::string IVozuNFSeXProvider::IssRetidoDescricao(TnfseIssRetido t) {
  switch (t) {
    case TnfseIssRetido::stRetencao: return "Sim";
    case TnfseIssRetido::stNormal: return "Não";
    case TnfseIssRetido::stSubstituicao: return "Substituição";
    default: return "";
  }
}

std::string IVozuNFSeXProvider::ResponsavelRetencaoDescricao(TnfseResponsavelRetencao t) {
  switch (t) {
    case TnfseResponsavelRetencao::rtTomador: return "Tomador";
    case TnfseResponsavelRetencao::rtPrestador: return "Prestador";
    case TnfseResponsavelRetencao::rtIntermediario: return "Intermediário";
    case TnfseResponsavelRetencao::rtNenhum: return "";
  }
  return "";
}

std::string IVozuNFSeXProvider::ExigibilidadeISSDescricao(TnfseExigibilidadeISS t) {
  using E = TnfseExigibilidadeISS;
  switch (t) {
    case E::exiExigivel: return "Exigível";
    case E::exiNaoIncidencia: return "Não Incidência";
    case E::exiIsencao: return "Isenção";
    case E::exiExportacao: return "Exportação";
    case E::exiImunidade: return "Imunidade";
    case E::exiSuspensaDecisaoJudicial: return "Exigibilidade Suspensa por Decisão Judicial";
    case E::exiSuspensaProcessoAdministrativo: return "Exigibilidade Suspensa por Processo Administrativo";
    case E::exiISSFixo: return "ISS Fixo";
  }
  return "";
}

std::string IVozuNFSeXProvider::SimNaoDescricao(TnfseSimNao t) { return t == TnfseSimNao::snSim ? "Sim" : "Não"; }

}  // namespace vero::documents::nfse
