#include "monitor/gnre/VozuObjetoGNRe.h"

#include <iterator>

#include "documents/gnre/GNRERetornoGuias.h"
#include "documents/gnre/VozuGNRE.h"
#include "documents/gnre/webservices/GNREServicosComponente.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/gnre/MetodoGNRe.h"

namespace vero::monitor::gnre {

namespace dg = vero::documents::gnre;
using vero::rtl::Exception;

namespace {

constexpr TVozuMetodoDef kMetodos[] = {
    {"consultaconfig", CriarMetodo<TMetodoConsultaConfig>},
    {"imprimirgnre", CriarMetodo<TMetodoImprimirGNRe>},
    {"imprimirgnrepdf", CriarMetodo<TMetodoImprimirGNRePDF>},
    {"gerarguia", CriarMetodo<TMetodoGerarGuia>},
    {"setformaemissao", CriarMetodo<TMetodoSetFormaEmissao>},
    {"gerarxml", CriarMetodo<TMetodoGerarXML>},
};
static_assert(std::size(kMetodos) == 6);

bool EhXML(const std::string& texto) {
  return texto.find('<') != std::string::npos && texto.find('>') != std::string::npos;
}

}  // namespace

TVozuObjetoGNRe::TVozuObjetoGNRe(TMonitorConfig* config, dg::TVozuGNRE& gnre)
    : TVozuObjetoDFe(config, kMetodos), fGNRE(&gnre) {}

dg::TWebServices& TVozuObjetoGNRe::WebServices() const { return dg::WebServicesDoComponente(*fGNRE); }

TVozuCarregarGNRe::TVozuCarregarGNRe(dg::TVozuGNRE& gnre, const std::string& texto) {
  auto& lista = gnre.GuiasRetorno();
  if (EhXML(texto)) {
    if (!lista.LoadFromString(texto)) throw Exception("Erro ao carregar GNRe");
    return;
  }
  std::string erros;
  auto tentar = [&](const std::string& nome) {
    if (!texto.empty() && vero::rtl::FileExists(nome)) {
      if (!lista.LoadFromFile(nome)) throw Exception("Erro ao abrir o arquivo da GNRe: " + nome);
    } else {
      if (!erros.empty()) erros += "\r\n";
      erros += "Arquivo " + vero::rtl::TrechoEntrada(nome) + " nao encontrado.";
    }
  };
  tentar(texto);
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(gnre.Configuracoes().Arquivos().PathSalvar());
  if (lista.Count() == 0) tentar(pasta + texto);
  if (lista.Count() == 0) tentar(pasta + texto + "-gnre.xml");
  if (lista.Count() == 0) throw Exception(erros);
}

}  // namespace vero::monitor::gnre
