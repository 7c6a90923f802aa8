#include "monitor/cte/VozuCarregarCTe.h"

#include <functional>

#include "documents/cte/EventoCTe.h"
#include "documents/cte/InutCTe.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"

namespace vero::monitor::cte {

using vero::rtl::Exception;

namespace {

bool EhXML(const std::string& texto) {
  return texto.find('<') != std::string::npos && texto.find('>') != std::string::npos;
}

// One load with the three overrides: the text, then the file as named,
// then the two names in the saving folder, until something is loaded.
void Carregar(vero::documents::cte::TViriZIr& cte, const std::string& texto, const std::string& sufixo,
              bool retornaFalha, const std::function<bool(const std::string&)>& deArquivo,
              const std::function<bool(const std::string&)>& deTexto, const std::function<bool()>& carregado) {
  if (EhXML(texto)) {
    if (!deTexto(texto)) throw Exception("Erro ao carregar Conhecimento");
  } else {
    std::string erros;
    if (!texto.empty() && vero::rtl::FileExists(texto)) {
      if (!deArquivo(texto)) throw Exception("Erro ao abrir o arquivo do Conhecimento: " + texto);
    } else {
      erros = "Arquivo " + vero::rtl::TrechoEntrada(texto) + " nao encontrado.";
    }
    const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(cte.Configuracoes().Arquivos().PathSalvar());
    for (const std::string& alternativa : {pasta + texto, pasta + texto + sufixo}) {
      if (carregado()) break;
      if (!texto.empty() && vero::rtl::FileExists(alternativa) && !deArquivo(alternativa))
        throw Exception("Erro ao abrir o arquivo do Conhecimento: " + alternativa);
    }
    if (!carregado() && retornaFalha) throw Exception(erros.empty() ? "Erro ao carregar Conhecimento" : erros);
  }
}

}  // namespace

TVozuCarregarCTe::TVozuCarregarCTe(vero::documents::cte::TViriZIr& cte, const std::string& texto,
                                   bool retornaFalha) {
  auto& lista = cte.Conhecimentos();
  Carregar(
      cte, texto, "-cte.xml", retornaFalha, [&lista](const std::string& a) { return lista.LoadFromFile(a, false); },
      [&lista](const std::string& t) { return lista.LoadFromString(t, false); },
      [&lista] { return lista.Count() > 0; });
}

TVozuCarregarCTeEvento::TVozuCarregarCTeEvento(vero::documents::cte::TViriZIr& cte, const std::string& texto) {
  auto& evento = cte.EventoCTe();
  Carregar(
      cte, texto, "-eve.xml", true, [&evento](const std::string& a) { return evento.LerXML(a); },
      [&evento](const std::string& t) { return evento.LerXMLFromString(t); },
      [&evento] { return evento.Evento.Count() > 0; });
}

TVozuCarregarCTeInut::TVozuCarregarCTeInut(vero::documents::cte::TViriZIr& cte, const std::string& texto) {
  auto& inut = cte.InutCTe();
  Carregar(
      cte, texto, "-inu.xml", true, [&inut](const std::string& a) { return inut.LerXML(a); },
      [&inut](const std::string& t) { return inut.LerXMLFromString(t); }, [&inut] { return !inut.ID.empty(); });
}

}  // namespace vero::monitor::cte
