#include "monitor/esocial/VozuObjetoeSocial.h"

#include <iterator>
#include <string_view>

#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/eSocialTotalizadores.h"
#include "documents/esocial/webservices/ZarpeSocialServicosComponente.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/config/VeroRevaruzConfig.h"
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

// The setters are refused too, so the keys can only be filled in the file:
// the refusal says which and where.
std::string ChavesAPreencher(bool semEmpregador, bool semTransmissor, const TMonitorConfig* config) {
  const std::string chaves = semEmpregador && semTransmissor ? "IdEmpregador e IdTransmissor"
                             : semEmpregador                 ? "IdEmpregador"
                                                             : "IdTransmissor";
  std::string texto = "Preencha " + chaves + " na seção [eSocial] da configuração";
  if (config != nullptr && !config->NomeArquivo().empty()) texto += " (" + config->NomeArquivo() + ")";
  return texto + ".";
}

// A totalizer is an event the government returns, which the event list
// holds no place for: saying so beats a failure to open a file that opened.
void RecusarTotalizador(const std::string& xml, const std::string& origem) {
  const auto tot = de::TotalizadorNoTexto(xml);
  if (!tot) return;
  throw Exception(origem + " contém o evento totalizador " + std::string(tot->Codigo) + " (" +
                  std::string(tot->Tag) +
                  "), que o eSocial devolve no retorno do lote: totalizadores não são validados nem enviados.");
}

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
    throw Exception("ID do Empregador/Transmissor Inválido. " + ChavesAPreencher(geral.IdEmpregador().empty(),
                                                                                geral.IdTransmissor().empty(), Config()));
  ExecutarMetodo(indice);
}

TVozuCarregareSocial::TVozuCarregareSocial(de::TZarpeSocial& eSocial, const std::string& texto) {
  auto& eventos = eSocial.Eventos();
  if (EhXML(texto)) {
    if (!eventos.LoadFromString(texto)) {
      RecusarTotalizador(texto, "O XML");
      throw Exception("Erro ao carregar eSocial");
    }
    return;
  }
  std::string erros;
  auto tentar = [&](const std::string& nome) {
    if (!texto.empty() && vero::rtl::FileExists(nome)) {
      if (!eventos.LoadFromFile(nome, true)) {
        RecusarTotalizador(vero::rtl::LerArquivoComum(nome), "O arquivo " + nome);
        throw Exception("Erro ao abrir o arquivo do eSocial: " + nome);
      }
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
  tentar(vero::rtl::IncludeTrailingPathDelimiter(eSocial.Configuracoes().Arquivos().PathSalvar()) + texto);
  if (eventos.Count() <= antes) throw Exception(erros);
}

}  // namespace vero::monitor::esocial
