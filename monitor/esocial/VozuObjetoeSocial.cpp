#include "monitor/esocial/VozuObjetoeSocial.h"

#include <iterator>
#include <string_view>

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/webservices/ZarpeSocialServicosComponente.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/esocial/MetodoeSocial.h"

namespace vero::monitor::esocial {

namespace de = vero::documents::esocial;
using vero::rtl::Exception;

namespace {

constexpr TVozuMetodoDef kMetodos[] = {
    {"criareventoesocial", CriarMetodo<TMetodoCriarEventoeSocial>},
    {"enviaresocial", CriarMetodo<TMetodoEnviareSocial>},
    {"criarenviaresocial", CriarMetodo<TMetodoCriarEnviareSocial>},
    {"consultaresocial", CriarMetodo<TMetodoConsultareSocial>},
    {"limparesocial", CriarMetodo<TMetodoLimpareSocial>},
    {"carregarxmleventoesocial", CriarMetodo<TMetodoCarregarXMLEventoeSocial>},
    {"setidempregador", CriarMetodo<TMetodoSetIDEmpregador>},
    {"setidtransmissor", CriarMetodo<TMetodoSetIDTransmissor>},
    {"ConsultaIdentificadoresEventosEmpregador", CriarMetodo<TMetodoConsultaIdentificadoresEventosEmpregador>},
    {"ConsultaIdentificadoresEventosTabela", CriarMetodo<TMetodoConsultaIdentificadoresEventosTabela>},
    {"ConsultaIdentificadoresEventosTrabalhador", CriarMetodo<TMetodoConsultaIdentificadoresEventosTrabalhador>},
    {"DownloadEventos", CriarMetodo<TMetodoDownloadEventos>},
    {"settipoempregador", CriarMetodo<TMetodoSetTipoEmpregador>},
    {"setversaodf", CriarMetodo<TMetodoSetVersaoDF>},
    {"validaresocial", CriarMetodo<TMetodoValidareSocial>},
};
static_assert(std::size(kMetodos) == 15);

// The sixteenth name runs on the generic object.
constexpr std::string_view kGenericos[] = {"obtercertificados"};

bool EhXML(const std::string& texto) {
  return texto.find('<') != std::string::npos && texto.find('>') != std::string::npos;
}

}  // namespace

TVozuObjetoeSocial::TVozuObjetoeSocial(TMonitorConfig* config, de::TZarpeSocial& eSocial)
    : TVozuObjetoDFe(config, kMetodos, kGenericos), feSocial(&eSocial) {
  // The component sends through calls it cannot build itself.
  de::WebServicesDoComponente(eSocial);
}

void TVozuObjetoeSocial::Executar(TVozuCmd& cmd) {
  const int indice = LocalizarMetodo(cmd);
  const auto& geral = feSocial->Configuracoes().Geral();
  if (geral.IdEmpregador().empty() || geral.IdTransmissor().empty())
    throw Exception("ID do Empregador/Transmissor Inválido.");
  ExecutarMetodo(indice);
}

TVozuCarregareSocial::TVozuCarregareSocial(de::TZarpeSocial& eSocial, const std::string& texto) {
  auto& eventos = eSocial.Eventos();
  if (EhXML(texto)) {
    if (!eventos.LoadFromString(texto)) throw Exception("Erro ao carregar eSocial");
    return;
  }
  std::string erros;
  auto tentar = [&](const std::string& nome) {
    if (!texto.empty() && vero::rtl::FileExists(nome)) {
      if (!eventos.LoadFromFile(nome, true)) throw Exception("Erro ao abrir o arquivo do eSocial: " + nome);
    } else {
      if (!erros.empty()) erros += "\r\n";
      erros += "Arquivo " + nome + " nao encontrado.";
    }
  };
  // Events loaded before do not count as this text's: a name not found
  // would otherwise answer as loaded.
  const int antes = eventos.Count();
  tentar(texto);
  if (eventos.Count() > antes) return;
  tentar(vero::rtl::IncludeTrailingPathDelimiter(eSocial.Configuracoes().Arquivos().PathSalvar()) + texto);
  if (eventos.Count() <= antes) throw Exception(erros);
}

}  // namespace vero::monitor::esocial
