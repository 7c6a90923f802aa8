#include "monitor/mdfe/VozuCarregarMDFe.h"

#include <functional>

#include "documents/mdfe/EstruturaMDFe.h"
#include "documents/mdfe/EventoMDFe.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::monitor::mdfe {

using vero::rtl::Exception;

namespace {

bool EhXML(const std::string& texto) {
  return texto.find('<') != std::string::npos && texto.find('>') != std::string::npos;
}

// The text, then the file as named, then the two names in the saving
// folder, until something is loaded; every name not found is one line.
void Carregar(vero::documents::mdfe::TVozuMDFe& mdfe, const std::string& texto, const std::string& sufixo,
              bool retornaFalha, const std::function<bool(const std::string&)>& deArquivo,
              const std::function<bool(const std::string&)>& deTexto, const std::function<bool()>& carregado) {
  if (EhXML(texto)) {
    if (!deTexto(texto)) throw Exception("Erro ao carregar MDFe");
    return;
  }
  std::string erros;
  auto tentar = [&](const std::string& nome) {
    if (!texto.empty() && vero::rtl::FileExists(nome)) {
      if (!deArquivo(nome)) throw Exception("Erro ao abrir o arquivo do Manifesto: " + nome);
    } else {
      if (!erros.empty()) erros += "\r\n";
      erros += "Arquivo " + vero::rtl::TrechoEntrada(nome) + " nao encontrado.";
    }
  };
  tentar(texto);
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(mdfe.Configuracoes().Arquivos().PathSalvar());
  if (!carregado()) tentar(pasta + texto);
  if (!carregado()) tentar(pasta + texto + sufixo);
  if (!carregado() && retornaFalha) throw Exception(erros);
}

}  // namespace

TVozuCarregarMDFe::TVozuCarregarMDFe(vero::documents::mdfe::TVozuMDFe& mdfe, const std::string& texto,
                                     bool retornaFalha) {
  auto& lista = mdfe.Manifestos();
  Carregar(
      mdfe, texto, "-mdfe.xml", retornaFalha,
      [&lista](const std::string& a) {
        if (lista.LoadFromFile(a, false)) return true;
        // The file opened: the second line says what it holds instead.
        throw Exception("Erro ao abrir o arquivo do Manifesto: " + a + "\r\n" +
                        vero::documents::mdfe::MotivoSemMDFe(vero::foundation::CarregarArquivo(a)));
      },
      [&lista](const std::string& t) { return lista.LoadFromString(t, false); },
      [&lista] { return lista.Count() > 0; });
}

TVozuCarregarMDFeEvento::TVozuCarregarMDFeEvento(vero::documents::mdfe::TVozuMDFe& mdfe, const std::string& texto) {
  auto& evento = mdfe.EventoMDFe();
  Carregar(
      mdfe, texto, "-eve.xml", true, [&evento](const std::string& a) { return evento.LerXML(a); },
      [&evento](const std::string& t) { return evento.LerXMLFromString(t); },
      [&evento] { return evento.Evento.Count() > 0; });
}

}  // namespace vero::monitor::mdfe
