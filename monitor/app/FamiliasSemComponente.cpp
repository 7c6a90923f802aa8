#include "monitor/app/FamiliasSemComponente.h"

#include <string>
#include <string_view>

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

// A command class the family's component will run: without an Execute of
// its own it answers "<class>.Execute, não implementado".
#define VERO_SEM_EXECUTE(classe)                 \
  class classe : public TVozuMetodo {            \
   public:                                       \
    using TVozuMetodo::TVozuMetodo;              \
  };

VERO_SEM_EXECUTE(TMetodoAdicionarCTe)
VERO_SEM_EXECUTE(TMetodoAdicionarMDFe)
VERO_SEM_EXECUTE(TMetodoAssinarBPe)
VERO_SEM_EXECUTE(TMetodoAssinarCTe)
VERO_SEM_EXECUTE(TMetodoAssinarMDFe)
VERO_SEM_EXECUTE(TMetodoCNPJCertificado)
VERO_SEM_EXECUTE(TMetodoCancelarBPe)
VERO_SEM_EXECUTE(TMetodoCancelarCTe)
VERO_SEM_EXECUTE(TMetodoCancelarMDFe)
VERO_SEM_EXECUTE(TMetodoCarregarXMLEventoReinf)
VERO_SEM_EXECUTE(TMetodoCartaCorrecao)
VERO_SEM_EXECUTE(TMetodoCertificadoDataVencimento)
VERO_SEM_EXECUTE(TMetodoConsultaCadastro)
VERO_SEM_EXECUTE(TMetodoConsultaConfig)
VERO_SEM_EXECUTE(TMetodoConsultaMDFeNaoEnc)
VERO_SEM_EXECUTE(TMetodoConsultarBPe)
VERO_SEM_EXECUTE(TMetodoConsultarCTe)
VERO_SEM_EXECUTE(TMetodoConsultarMDFe)
VERO_SEM_EXECUTE(TMetodoConsultarReciboReinf)
VERO_SEM_EXECUTE(TMetodoConsultarReinf)
VERO_SEM_EXECUTE(TMetodoCriarBPe)
VERO_SEM_EXECUTE(TMetodoCriarCTe)
VERO_SEM_EXECUTE(TMetodoCriarEnviarBPe)
VERO_SEM_EXECUTE(TMetodoCriarEnviarCTe)
VERO_SEM_EXECUTE(TMetodoCriarEnviarMDFe)
VERO_SEM_EXECUTE(TMetodoCriarEnviarReinf)
VERO_SEM_EXECUTE(TMetodoCriarEventoReinf)
VERO_SEM_EXECUTE(TMetodoCriarMDFe)
VERO_SEM_EXECUTE(TMetodoDistribuicaoDFe)
VERO_SEM_EXECUTE(TMetodoDistribuicaoDFePorChaveCTe)
VERO_SEM_EXECUTE(TMetodoDistribuicaoDFePorChaveMDFe)
VERO_SEM_EXECUTE(TMetodoDistribuicaoDFePorNSU)
VERO_SEM_EXECUTE(TMetodoDistribuicaoDFePorUltNSU)
VERO_SEM_EXECUTE(TMetodoEncerrarMDFe)
VERO_SEM_EXECUTE(TMetodoEnviarBPe)
VERO_SEM_EXECUTE(TMetodoEnviarCTe)
VERO_SEM_EXECUTE(TMetodoEnviarEmail)
VERO_SEM_EXECUTE(TMetodoEnviarEvento)
VERO_SEM_EXECUTE(TMetodoEnviarLoteCTe)
VERO_SEM_EXECUTE(TMetodoEnviarLoteMDFe)
VERO_SEM_EXECUTE(TMetodoEnviarMDFe)
VERO_SEM_EXECUTE(TMetodoEnviarReinf)
VERO_SEM_EXECUTE(TMetodoEnviaremailEvento)
VERO_SEM_EXECUTE(TMetodoEnviaremailInutilizacao)
VERO_SEM_EXECUTE(TMetodoGeraChave)
VERO_SEM_EXECUTE(TMetodoGerarGuia)
VERO_SEM_EXECUTE(TMetodoGerarXML)
VERO_SEM_EXECUTE(TMetodoGetPathBPe)
VERO_SEM_EXECUTE(TMetodoGetPathCCe)
VERO_SEM_EXECUTE(TMetodoGetPathCTe)
VERO_SEM_EXECUTE(TMetodoGetPathCan)
VERO_SEM_EXECUTE(TMetodoGetPathEvento)
VERO_SEM_EXECUTE(TMetodoGetPathInu)
VERO_SEM_EXECUTE(TMetodoGetPathMDFe)
VERO_SEM_EXECUTE(TMetodoImprimirDaBPe)
VERO_SEM_EXECUTE(TMetodoImprimirDaCTe)
VERO_SEM_EXECUTE(TMetodoImprimirDaCTePDF)
VERO_SEM_EXECUTE(TMetodoImprimirDaMDFe)
VERO_SEM_EXECUTE(TMetodoImprimirDaMDFePDF)
VERO_SEM_EXECUTE(TMetodoImprimirEvento)
VERO_SEM_EXECUTE(TMetodoImprimirEventoPDF)
VERO_SEM_EXECUTE(TMetodoImprimirGNRe)
VERO_SEM_EXECUTE(TMetodoImprimirGNRePDF)
VERO_SEM_EXECUTE(TMetodoImprimirInutilizacao)
VERO_SEM_EXECUTE(TMetodoImprimirInutilizacaoPDF)
VERO_SEM_EXECUTE(TMetodoInutilizarCTe)
VERO_SEM_EXECUTE(TMetodoInutilizarMDFe)
VERO_SEM_EXECUTE(TMetodoLerBPe)
VERO_SEM_EXECUTE(TMetodoLerCTe)
VERO_SEM_EXECUTE(TMetodoLerMDFe)
VERO_SEM_EXECUTE(TMetodoLimparReinf)
VERO_SEM_EXECUTE(TMetodoMDFeToTxt)
VERO_SEM_EXECUTE(TMetodoReciboCTe)
VERO_SEM_EXECUTE(TMetodoReciboMDFe)
VERO_SEM_EXECUTE(TMetodoSetAmbiente)
VERO_SEM_EXECUTE(TMetodoSetFormaEmissao)
VERO_SEM_EXECUTE(TMetodoSetIDContribuinte)
VERO_SEM_EXECUTE(TMetodoSetIDTransmissor)
VERO_SEM_EXECUTE(TMetodoSetLogoMarca)
VERO_SEM_EXECUTE(TMetodoSetModeloDF)
VERO_SEM_EXECUTE(TMetodoSetTipoContribuinte)
VERO_SEM_EXECUTE(TMetodoSetTipoImpressao)
VERO_SEM_EXECUTE(TMetodoSetVersaoDF)
VERO_SEM_EXECUTE(TMetodoSetformaEmissao)
VERO_SEM_EXECUTE(TMetodoStatusServico)
VERO_SEM_EXECUTE(TMetodoValidarBPe)
VERO_SEM_EXECUTE(TMetodoValidarCTe)
VERO_SEM_EXECUTE(TMetodoValidarMDFe)
VERO_SEM_EXECUTE(TMetodoValidarRegrasNegocios)
VERO_SEM_EXECUTE(TMetodoValidarReinf)
VERO_SEM_EXECUTE(TMetodoXMLEnviarEvento)

#undef VERO_SEM_EXECUTE

namespace bpe {

// The BP-e distribution commands send nothing.
class TMetodoServicoIndisponivel : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override { Responder("Serviço ainda não disponibilizado pela Sefaz"); }
};

}  // namespace bpe

// The file checks and the program's version need no component.
class TMetodoFileExists : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override {
    if (!vero::rtl::FileExists(Texto(0)))
      throw vero::rtl::Exception("Arquivo " + vero::rtl::TrechoEntrada(Texto(0)) + " não encontrado");
  }
};

class TMetodoVersao : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;
  void Execute() override { Responder(VersaoArquivoExe()); }
};

// BPE
constexpr TVozuMetodoDef kBPE[] = {
    {"statusservico", CriarMetodo<TMetodoStatusServico>},
    {"validarbpe", CriarMetodo<TMetodoValidarBPe>},
    {"assinarbpe", CriarMetodo<TMetodoAssinarBPe>},
    {"consultarbpe", CriarMetodo<TMetodoConsultarBPe>},
    {"cancelarbpe", CriarMetodo<TMetodoCancelarBPe>},
    {"imprimirdabpe", CriarMetodo<TMetodoImprimirDaBPe>},
    {"imprimirevento", CriarMetodo<TMetodoImprimirEvento>},
    {"enviarbpe", CriarMetodo<TMetodoEnviarBPe>},
    {"criarbpe", CriarMetodo<TMetodoCriarBPe>},
    {"criarenviarbpe", CriarMetodo<TMetodoCriarEnviarBPe>},
    {"enviaremail", CriarMetodo<TMetodoEnviarEmail>},
    {"setambiente", CriarMetodo<TMetodoSetAmbiente>},
    {"setformaemissao", CriarMetodo<TMetodoSetformaEmissao>},
    {"setversaodf", CriarMetodo<TMetodoSetVersaoDF>},
    {"lerbpe", CriarMetodo<TMetodoLerBPe>},
    {"fileexists", CriarMetodo<TMetodoFileExists>},
    {"certificadodatavencimento", CriarMetodo<TMetodoCertificadoDataVencimento>},
    {"gerarchave", CriarMetodo<TMetodoGeraChave>},
    {"versao", CriarMetodo<TMetodoVersao>},
    {"cnpjcertificado", CriarMetodo<TMetodoCNPJCertificado>},
    {"getpathbpe", CriarMetodo<TMetodoGetPathBPe>},
    {"getpathevento", CriarMetodo<TMetodoGetPathEvento>},
    {"gerarinibpe", CriarMetodo<TMetodoLerBPe>},
    {"enviarevento", CriarMetodo<TMetodoEnviarEvento>},
    {"xmlenviarevento", CriarMetodo<TMetodoXMLEnviarEvento>},
    {"distribuicaodfeporchavebpe", CriarMetodo<bpe::TMetodoServicoIndisponivel>},
    {"distribuicaodfepornsu", CriarMetodo<bpe::TMetodoServicoIndisponivel>},
    {"distribuicaodfeporultnsu", CriarMetodo<bpe::TMetodoServicoIndisponivel>},
    {"enviaremailevento", CriarMetodo<TMetodoEnviaremailEvento>},
    {"validarnferegranegocios", CriarMetodo<TMetodoValidarRegrasNegocios>},
    {"datavencimentocertificado", CriarMetodo<TMetodoCertificadoDataVencimento>},
};
// GNRE
constexpr TVozuMetodoDef kGNRE[] = {
    {"consultaconfig", CriarMetodo<TMetodoConsultaConfig>},
    {"imprimirgnre", CriarMetodo<TMetodoImprimirGNRe>},
    {"imprimirgnrepdf", CriarMetodo<TMetodoImprimirGNRePDF>},
    {"gerarguia", CriarMetodo<TMetodoGerarGuia>},
    {"setformaemissao", CriarMetodo<TMetodoSetFormaEmissao>},
    {"gerarxml", CriarMetodo<TMetodoGerarXML>},
};
// REINF
constexpr TVozuMetodoDef kREINF[] = {
    {"criareventoreinf", CriarMetodo<TMetodoCriarEventoReinf>},
    {"enviarreinf", CriarMetodo<TMetodoEnviarReinf>},
    {"criarenviarreinf", CriarMetodo<TMetodoCriarEnviarReinf>},
    {"consultarreinf", CriarMetodo<TMetodoConsultarReinf>},
    {"limparreinf", CriarMetodo<TMetodoLimparReinf>},
    {"carregarxmleventoreinf", CriarMetodo<TMetodoCarregarXMLEventoReinf>},
    {"setidcontribuinte", CriarMetodo<TMetodoSetIDContribuinte>},
    {"setidtransmissor", CriarMetodo<TMetodoSetIDTransmissor>},
    {"consultarreciboreinf", CriarMetodo<TMetodoConsultarReciboReinf>},
    {"setversaodf", CriarMetodo<TMetodoSetVersaoDF>},
    {"settipocontribuinte", CriarMetodo<TMetodoSetTipoContribuinte>},
    {"validarreinf", CriarMetodo<TMetodoValidarReinf>},
};

constexpr std::string_view kGenericos[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "obtercertificados", "restaurar", "ocultar",
    "encerrarmonitor", "ativo", "datahora", "data", "hora", "exit", "bye", "fim", "sair",
};
// The BP-e family lists no "obtercertificados".
constexpr std::string_view kGenericosBPe[] = {
    "savetofile", "loadfromfile", "lerini", "setcertificado", "restaurar", "ocultar", "encerrarmonitor",
    "ativo", "datahora", "data", "hora", "exit", "bye", "fim", "sair",
};
constexpr std::string_view kSoCertificados[] = {"obtercertificados"};

// Whether the settings a family's component would hold let a command run;
// raises when they do not.
using TConferencia = void (*)(const TMonitorConfig* config);

void IdsDoContribuinte(const TMonitorConfig* config) {
  if (config == nullptr || config->DFe.Reinf.IdContribuinte.empty() || config->DFe.Reinf.IdTransmissor.empty())
    throw vero::rtl::Exception("ID do Contribuinte/Transmissor Inválido.");
}

// A family's object over its name table. The component is not there, so
// the settings the monitor would hand it are read from the configuration.
class TVozuObjetoSemComponente : public TVozuObjetoDFe {
 public:
  TVozuObjetoSemComponente(TMonitorConfig* config, std::span<const TVozuMetodoDef> metodos,
                           std::span<const std::string_view> genericos, TConferencia conferir)
      : TVozuObjetoDFe(config, metodos, genericos), fConferir(conferir) {}

  void Executar(TVozuCmd& cmd) override {
    const int indice = LocalizarMetodo(cmd);
    if (fConferir != nullptr) fConferir(Config());
    ExecutarMetodo(indice);
  }

 private:
  TConferencia fConferir;
};

}  // namespace

#define VERO_FAMILIA_SEM_COMPONENTE(funcao, metodos, genericos, conferir)                                   \
  std::unique_ptr<TVozuObjeto> funcao(TMonitorConfig* config, void*) {                                      \
    return std::make_unique<TVozuObjetoSemComponente>(config, metodos, genericos, conferir);                \
  }

VERO_FAMILIA_SEM_COMPONENTE(ObjetoBPe, kBPE, kGenericosBPe, nullptr)
VERO_FAMILIA_SEM_COMPONENTE(ObjetoGNRe, kGNRE, std::span<const std::string_view>(), nullptr)
VERO_FAMILIA_SEM_COMPONENTE(ObjetoReinf, kREINF, kSoCertificados, IdsDoContribuinte)

#undef VERO_FAMILIA_SEM_COMPONENTE

}  // namespace vero::monitor
