// The query commands: each converts its parameters, runs one query of the
// component and answers with the record of that query's response.

#include "documents/nfse/VozuNFSeXRequisicoes.h"
#include "monitor/nfse/MetodosNFSe.h"
#include "monitor/nfse/NFSeRespostas.h"

namespace vero::monitor::nfse {

namespace dn = vero::documents::nfse;
using dn::TtpPeriodo;

namespace {
constexpr TtpPeriodo kEmissao = TtpPeriodo::tpEmissao;
}

void TMetodoConsultarSituacaoLote::Execute() {
  NFSe().ConsultarSituacao(Param(0), Param(1));
  ResponderCom<TConsultaSituacaoResposta>(NFSe().WebService().ConsultaSituacao);
}

void TMetodoConsultarLote::Execute() {
  NFSe().ConsultarLoteRps(Param(0), Param(1));
  ResponderCom<TConsultaLoteRpsResposta>(NFSe().WebService().ConsultaLoteRps);
}

void TMetodoConsultarNFSeporRPS::Execute() {
  NFSe().ConsultarNFSePorRps(Param(0), Param(1), Param(2), Param(3), "", "");
  ResponderCom<TConsultaNFSePorRpsResposta>(NFSe().WebService().ConsultaNFSeporRps);
}

void TMetodoConsultarDPSPorChave::Execute() {
  NFSe().ConsultarDPSPorChave(Param(0));
  ResponderCom<TConsultaNFSePorRpsResposta>(NFSe().WebService().ConsultaNFSeporRps);
}

void TMetodoConsultarNFSeporNumero::Execute() {
  NFSe().ConsultarNFSePorNumero(Param(0), 1);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeporFaixa::Execute() {
  NFSe().ConsultarNFSePorFaixa(Param(0), Param(1), ParamInt(2, 1));
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeporPeriodo::Execute() {
  NFSe().ConsultarNFSePorPeriodo(ParamData(0, 0), ParamData(1, 0), ParamInt(2, 1), Param(3), kEmissao);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSePorChave::Execute() {
  NFSe().ConsultarNFSePorChave(Param(0));
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeGenerico::Execute() {
  dn::TInfConsultaNFSe criterios;
  criterios.LerFromIni(Param(0));
  NFSe().ConsultarNFSeGenerico(criterios);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarLinkNFSe::Execute() {
  dn::TInfConsultaLinkNFSe criterios;
  criterios.LerFromIni(Param(0));
  NFSe().ConsultarLinkNFSe(criterios);
  ResponderCom<TConsultarLinkNFSeResposta>(NFSe().WebService().ConsultaLinkNFSe);
}

void TMetodoConsultarNFSeServicoPrestadoPorNumero::Execute() {
  NFSe().ConsultarNFSeServicoPrestadoPorNumero(Param(0), ParamInt(1, 1), 0, 0, kEmissao);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeServicoPrestadoPorTomador::Execute() {
  NFSe().ConsultarNFSeServicoPrestadoPorTomador(Param(0), Param(1), ParamInt(2, 1), 0, 0, kEmissao);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeServicoPrestadoPorIntermediario::Execute() {
  NFSe().ConsultarNFSeServicoPrestadoPorIntermediario(Param(0), Param(1), ParamInt(2, 1), 0, 0, kEmissao);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeServicoPrestadoPorPeriodo::Execute() {
  NFSe().ConsultarNFSeServicoPrestadoPorPeriodo(ParamData(0, 0), ParamData(1, 0), ParamInt(2, 1), kEmissao);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeServicoTomadoPorNumero::Execute() {
  NFSe().ConsultarNFSeServicoTomadoPorNumero(Param(0), ParamInt(1, 1), 0, 0, kEmissao);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeServicoTomadoPorPrestador::Execute() {
  NFSe().ConsultarNFSeServicoTomadoPorPrestador(Param(0), Param(1), ParamInt(2, 1), 0, 0, kEmissao);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeServicoTomadoPorTomador::Execute() {
  NFSe().ConsultarNFSeServicoTomadoPorTomador(Param(0), Param(1), ParamInt(2, 1), 0, 0, kEmissao);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeServicoTomadoPorIntermediario::Execute() {
  NFSe().ConsultarNFSeServicoTomadoPorIntermediario(Param(0), Param(1), ParamInt(2, 1), 0, 0, kEmissao);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarNFSeServicoTomadoPorPeriodo::Execute() {
  NFSe().ConsultarNFSeServicoTomadoPorPeriodo(ParamData(0, 0), ParamData(1, 0), ParamInt(2, 1), kEmissao);
  ResponderCom<TConsultaNFSeResposta>(NFSe().WebService().ConsultaNFSe);
}

void TMetodoConsultarDFeNFSePorNSU::Execute() {
  NFSe().ConsultarDFe(static_cast<int64_t>(ParamInt(0, 0)));
  ResponderCom<TConsultaDFeResposta>(NFSe().WebService().ConsultarDFe);
}

void TMetodoConsultarDFeNFSePorChave::Execute() {
  NFSe().ConsultarDFe(Param(0));
  ResponderCom<TConsultaDFeResposta>(NFSe().WebService().ConsultarDFe);
}

}  // namespace vero::monitor::nfse
