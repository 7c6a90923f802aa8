#include "monitor/reinf/VozuObjetoReinf.h"

#include <iterator>
#include <string_view>

#include "documents/reinf/VozuReinf.h"
#include "documents/reinf/VozuReinfEventos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/reinf/MetodosReinf.h"

namespace vero::monitor::reinf {

namespace dr = vero::documents::reinf;
using vero::rtl::Exception;

namespace {

constexpr TVozuMetodoDef kMetodos[] = {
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
static_assert(std::size(kMetodos) == 12);

// The thirteenth name runs on the generic object.
constexpr std::string_view kGenericos[] = {"obtercertificados"};

bool EhXML(const std::string& texto) {
  return texto.find('<') != std::string::npos && texto.find('>') != std::string::npos;
}

TFabricaServicosReinf gFabrica = nullptr;

}  // namespace

TVozuObjetoReinf::TVozuObjetoReinf(TMonitorConfig* config, dr::TVozuReinf& reinf)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), fReinf(&reinf) {}

void TVozuObjetoReinf::Executar(TVozuCmd& cmd) {
  const int indice = LocalizarMetodo(cmd);
  // The setters too: a component without both identifiers takes nothing.
  const auto& geral = fReinf->Configuracoes().Geral();
  if (geral.IdContribuinte().empty() || geral.IdTransmissor().empty())
    throw Exception("ID do Contribuinte/Transmissor Inválido.");
  ExecutarMetodo(indice);
}

TVozuCarregarReinf::TVozuCarregarReinf(dr::TVozuReinf& reinf, const std::string& texto) {
  auto& eventos = reinf.Eventos();
  if (EhXML(texto)) {
    if (!eventos.LoadFromString(texto)) throw Exception("Erro ao carregar Reinf");
    return;
  }
  std::string erros;
  auto tentar = [&](const std::string& nome) {
    if (!texto.empty() && vero::rtl::FileExists(nome)) {
      if (!eventos.LoadFromFile(nome, true)) throw Exception("Erro ao abrir o arquivo do Reinf: " + nome);
    } else {
      if (!erros.empty()) erros += "\r\n";
      erros += "Arquivo " + vero::rtl::TrechoEntrada(nome) + " nao encontrado.";
    }
  };
  // Events loaded before do not count as this text's: a name not found
  // would otherwise answer as loaded.
  const int antes = eventos.Count();
  tentar(texto);
  if (eventos.Count() > antes) return;
  tentar(vero::rtl::IncludeTrailingPathDelimiter(reinf.Configuracoes().Arquivos().PathSalvar()) + texto);
  if (eventos.Count() <= antes) throw Exception(erros);
}

void RegistrarServicosReinf(TFabricaServicosReinf fabrica) { gFabrica = fabrica; }

TFabricaServicosReinf FabricaServicosReinf() { return gFabrica; }

std::shared_ptr<dr::TVozuReinf> CriarComponenteReinf() {
  auto reinf = std::make_shared<dr::TVozuReinf>();
  if (gFabrica != nullptr) reinf->SetWebServices(gFabrica(*reinf));
  return reinf;
}

}  // namespace vero::monitor::reinf
