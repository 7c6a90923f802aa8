#include "monitor/nfse/VozuObjetoNFSe.h"

#include "documents/nfse/VozuNFSeX.h"
#include "monitor/command/SecoesIni.h"
#include "monitor/nfse/MetodosNFSe.h"

namespace vero::monitor::nfse {

namespace {

// The family's own commands, in the order of their index; the generic
// names follow.
constexpr TVozuMetodoDef kMetodos[] = {
    {"CriarEnviarRPS", CriarMetodo<TMetodoCriarEnviarRPS>},
    {"AdicionarRPS", CriarMetodo<TMetodoAdicionarRPS>},
    {"EnviarLoteRPS", CriarMetodo<TMetodoEnviarLoteRPS>},
    {"GerarLoteRPS", CriarMetodo<TMetodoGerarLoteRPS>},
    {"ConsultarSituacaoLote", CriarMetodo<TMetodoConsultarSituacaoLote>},
    {"ConsultarLote", CriarMetodo<TMetodoConsultarLote>},
    {"ConsultarNFSeporRPS", CriarMetodo<TMetodoConsultarNFSeporRPS>},
    {"ConsultarNFSeporNumero", CriarMetodo<TMetodoConsultarNFSeporNumero>},
    {"ConsultarNFSeporPeriodo", CriarMetodo<TMetodoConsultarNFSeporPeriodo>},
    {"ConsultarNFSeporFaixa", CriarMetodo<TMetodoConsultarNFSeporFaixa>},
    {"ConsultarNFSeGenerico", CriarMetodo<TMetodoConsultarNFSeGenerico>},
    {"ConsultarNFSeServicoPrestadoPorNumero", CriarMetodo<TMetodoConsultarNFSeServicoPrestadoPorNumero>},
    {"ConsultarNFSeServicoPrestadoPorTomador", CriarMetodo<TMetodoConsultarNFSeServicoPrestadoPorTomador>},
    {"ConsultarNFSeServicoPrestadoPorIntermediario", CriarMetodo<TMetodoConsultarNFSeServicoPrestadoPorIntermediario>},
    {"ConsultarNFSeServicoPrestadoPorPeriodo", CriarMetodo<TMetodoConsultarNFSeServicoPrestadoPorPeriodo>},
    {"ConsultarNFSeServicoTomadoPorNumero", CriarMetodo<TMetodoConsultarNFSeServicoTomadoPorNumero>},
    {"ConsultarNFSeServicoTomadoPorPrestador", CriarMetodo<TMetodoConsultarNFSeServicoTomadoPorPrestador>},
    {"ConsultarNFSeServicoTomadoPorTomador", CriarMetodo<TMetodoConsultarNFSeServicoTomadoPorTomador>},
    {"ConsultarNFSeServicoTomadoPorIntermediario", CriarMetodo<TMetodoConsultarNFSeServicoTomadoPorIntermediario>},
    {"ConsultarNFSeServicoTomadoPorPeriodo", CriarMetodo<TMetodoConsultarNFSeServicoTomadoPorPeriodo>},
    {"CancelarNFSe", CriarMetodo<TMetodoCancelarNFSe>},
    {"LinkNFSe", CriarMetodo<TMetodoLinkNFSe>},
    {"SubstituirNFSe", CriarMetodo<TMetodoSubstituirNFSe>},
    {"EnviarEmailNFSe", CriarMetodo<TMetodoEnviarEmailNFSe>},
    {"ImprimirNFSe", CriarMetodo<TMetodoImprimirNFSe>},
    {"ImprimirPDFNFSe", CriarMetodo<TMetodoImprimirPDFNFSe>},
    {"GerarTokenNFSe", CriarMetodo<TMetodoGerarTokenNFSe>},
    {"ConsultarDPSPorChave", CriarMetodo<TMetodoConsultarDPSPorChave>},
    {"ConsultarNFSePorChave", CriarMetodo<TMetodoConsultarNFSePorChave>},
    {"ObterDANFSE", CriarMetodo<TMetodoObterDANFSE>},
    {"EnviarEventoNFSe", CriarMetodo<TMetodoEnviarEventoNFSe>},
    {"ConsultarEventoNFSe", CriarMetodo<TMetodoConsultarEventoNFSe>},
    {"ConsultarDFeNFSePorNSU", CriarMetodo<TMetodoConsultarDFeNFSePorNSU>},
    {"ConsultarDFeNFSePorChave", CriarMetodo<TMetodoConsultarDFeNFSePorChave>},
    {"ConsultarParametrosNFSe", CriarMetodo<TMetodoConsultarParametrosNFSe>},
    {"LimparLoteRPS", CriarMetodo<TMetodoLimparLoteRPS>},
    {"TotalRPSLote", CriarMetodo<TMetodoTotalRPSLote>},
    {"ObterInformacoesProvedor", CriarMetodo<TMetodoObterInformacoesProvedor>},
    {"SetLayoutNFSe", CriarMetodo<TMetodoSetLayoutNFSe>},
    {"SetCodigoMunicipio", CriarMetodo<TMetodoSetCodigoMunicipio>},
    {"SetEmitente", CriarMetodo<TMetodoSetEmitente>},
    {"SetAutenticacaoNFSe", CriarMetodo<TMetodoSetAutenticacaoNFSe>},
    {"ConsultarLinkNFSe", CriarMetodo<TMetodoConsultarLinkNFSe>},
    {"SetPathArquivoWebServices", CriarMetodo<TMetodoSetPathArquivoWebServices>},
    {"setambiente", CriarMetodo<TMetodoSetAmbiente>},
    {"setversaodf", CriarMetodo<TMetodoSetVersaoDF>},
};

constexpr std::string_view kGenericos[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "obtercertificados", "restaurar", "ocultar",
    "encerrarmonitor", "ativo", "datahora", "data", "hora", "exit", "bye", "fim", "sair",
};

}  // namespace

TVozuObjetoNFSe::TVozuObjetoNFSe(TMonitorConfig* config, vero::documents::nfse::TVozuNFSeX& nfse)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), fVozuNFSeX(&nfse) {}

void TVozuObjetoNFSe::LerIniNFSe(const std::string& ArqINI) {
  // Without a provider the reading's own refusal comes first.
  if (fVozuNFSeX->Provider() != nullptr)
    ExigirSecaoIni(ArqINI,
                   {"IdentificacaoRps", "IdentificacaoNFSe", "RpsSubstituido", "NFSeCancelamento", "Prestador",
                    "Tomador", "Intermediario", "Transportadora", "ConstrucaoCivil", "Servico", "Deducoes*",
                    "Impostos*", "Despesas*", "Genericos*", "Quartos*", "Itens*", "Valores", "ValoresNFSe",
                    "CondicaoPagamento", "OrgaoGerador", "Parcelas*", "ComercioExterior", "Evento", "tribFederal",
                    "totTrib", "IBSCBS*", "Destinatario", "Imovel"},
                   "do RPS");
  fVozuNFSeX->NotasFiscais().LoadFromIni(ArqINI);
}

}  // namespace vero::monitor::nfse
