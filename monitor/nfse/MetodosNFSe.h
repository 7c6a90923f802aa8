#pragma once
// The 46 NFSE commands, one class each; their Execute lives in the file of
// their group (configuration, RPS and batches, queries, the rest).

#include "monitor/nfse/MetodoNFSe.h"

namespace vero::monitor::nfse {

#define VERO_METODO_NFSE(Nome)              \
  class TMetodo##Nome : public TMetodoNFSe { \
 public:                                   \
  using TMetodoNFSe::TMetodoNFSe;           \
  void Execute() override;                  \
  };

VERO_METODO_NFSE(CriarEnviarRPS)
VERO_METODO_NFSE(AdicionarRPS)
VERO_METODO_NFSE(EnviarLoteRPS)
VERO_METODO_NFSE(GerarLoteRPS)
VERO_METODO_NFSE(ConsultarSituacaoLote)
VERO_METODO_NFSE(ConsultarLote)
VERO_METODO_NFSE(ConsultarNFSeporRPS)
VERO_METODO_NFSE(ConsultarNFSeporNumero)
VERO_METODO_NFSE(ConsultarNFSeporPeriodo)
VERO_METODO_NFSE(ConsultarNFSeporFaixa)
VERO_METODO_NFSE(ConsultarNFSeGenerico)
VERO_METODO_NFSE(ConsultarNFSeServicoPrestadoPorNumero)
VERO_METODO_NFSE(ConsultarNFSeServicoPrestadoPorTomador)
VERO_METODO_NFSE(ConsultarNFSeServicoPrestadoPorIntermediario)
VERO_METODO_NFSE(ConsultarNFSeServicoPrestadoPorPeriodo)
VERO_METODO_NFSE(ConsultarNFSeServicoTomadoPorNumero)
VERO_METODO_NFSE(ConsultarNFSeServicoTomadoPorPrestador)
VERO_METODO_NFSE(ConsultarNFSeServicoTomadoPorTomador)
VERO_METODO_NFSE(ConsultarNFSeServicoTomadoPorIntermediario)
VERO_METODO_NFSE(ConsultarNFSeServicoTomadoPorPeriodo)
VERO_METODO_NFSE(CancelarNFSe)
VERO_METODO_NFSE(LinkNFSe)
VERO_METODO_NFSE(SubstituirNFSe)
VERO_METODO_NFSE(EnviarEmailNFSe)
VERO_METODO_NFSE(ImprimirNFSe)
VERO_METODO_NFSE(ImprimirPDFNFSe)
VERO_METODO_NFSE(GerarTokenNFSe)
VERO_METODO_NFSE(ConsultarDPSPorChave)
VERO_METODO_NFSE(ConsultarNFSePorChave)
VERO_METODO_NFSE(ObterDANFSE)
VERO_METODO_NFSE(EnviarEventoNFSe)
VERO_METODO_NFSE(ConsultarEventoNFSe)
VERO_METODO_NFSE(ConsultarDFeNFSePorNSU)
VERO_METODO_NFSE(ConsultarDFeNFSePorChave)
VERO_METODO_NFSE(ConsultarParametrosNFSe)
VERO_METODO_NFSE(LimparLoteRPS)
VERO_METODO_NFSE(TotalRPSLote)
VERO_METODO_NFSE(ObterInformacoesProvedor)
VERO_METODO_NFSE(SetLayoutNFSe)
VERO_METODO_NFSE(SetCodigoMunicipio)
VERO_METODO_NFSE(SetEmitente)
VERO_METODO_NFSE(SetAutenticacaoNFSe)
VERO_METODO_NFSE(ConsultarLinkNFSe)
VERO_METODO_NFSE(SetPathArquivoWebServices)
VERO_METODO_NFSE(SetAmbiente)
VERO_METODO_NFSE(SetVersaoDF)

#undef VERO_METODO_NFSE

}  // namespace vero::monitor::nfse
