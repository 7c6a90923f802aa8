#include "monitor/nfe/VozuCarregarNFe.h"

#include <functional>

#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::monitor::nfe {

using vero::rtl::Exception;

namespace {

// The search every loader makes for a name that is no XML text: the name
// as given, then the name in the saving folder, then that name plus the
// kind's suffix there, until one loads. Nothing loaded: false, with the
// names tried in erros.
bool ProcurarArquivo(vero::documents::nfe::TVozuNFe& nfe, const std::string& nome, const std::string& sufixo,
                     const std::function<void(const std::string&)>& carregar, const std::function<bool()>& carregado,
                     std::string& erros) {
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(nfe.Configuracoes().Arquivos().PathSalvar());
  for (const std::string& tentativa : {nome, pasta + nome, pasta + nome + sufixo}) {
    if (!tentativa.empty() && vero::rtl::FileExists(tentativa))
      carregar(tentativa);
    else
      erros += "Arquivo " + vero::rtl::TrechoEntrada(tentativa) + " nao encontrado.\r\n";
    if (carregado()) return true;
  }
  return false;
}

}  // namespace

TVozuCarregarNFe::TVozuCarregarNFe(vero::documents::nfe::TVozuNFe& nfe, const std::string& texto,
                                   bool retornaFalha)
    : fNFe(nfe) {
  if (texto.find('<') != std::string::npos && texto.find('>') != std::string::npos) {
    CarregarDeTextoXML(texto);
    return;
  }
  std::string erros;
  const bool achou = ProcurarArquivo(
      fNFe, texto, "-nfe.xml", [this](const std::string& nome) { CarregarDeArquivo(nome); },
      [this] { return fNFe.NotasFiscais().Count() > 0; }, erros);
  if (!achou && retornaFalha) throw Exception(vero::rtl::TrimRight(erros));
}

void TVozuCarregarNFe::CarregarDeArquivo(const std::string& arquivo) {
  if (!fNFe.NotasFiscais().LoadFromFile(arquivo, false))
    throw Exception("Erro ao abrir o arquivo da Nota Fiscal: " + arquivo);
}

void TVozuCarregarNFe::CarregarDeTextoXML(const std::string& xml) {
  if (!fNFe.NotasFiscais().LoadFromString(xml, false)) throw Exception("Erro ao carregar Nota Fiscal");
}

TVozuCarregarNFeEvento::TVozuCarregarNFeEvento(vero::documents::nfe::TVozuNFe& nfe, const std::string& texto)
    : fNFe(nfe) {
  auto& eventos = fNFe.EventoNFe();
  if (texto.find('<') != std::string::npos && texto.find('>') != std::string::npos) {
    if (!eventos.LerXMLFromString(texto)) throw Exception("Erro ao carregar Nota Fiscal");
    return;
  }
  std::string erros;
  const bool achou = ProcurarArquivo(
      fNFe, texto, "-eve.xml",
      [&eventos](const std::string& nome) {
        if (!eventos.LerXML(nome)) throw Exception("Erro ao abrir o arquivo da Nota Fiscal: " + nome);
      },
      [&eventos] { return eventos.Evento.Count() > 0; }, erros);
  if (!achou) throw Exception(vero::rtl::TrimRight(erros));
}

TVozuCarregarNFeInut::TVozuCarregarNFeInut(vero::documents::nfe::TVozuNFe& nfe, const std::string& texto)
    : fNFe(nfe) {
  auto& inut = fNFe.InutNFe();
  // A text the XML reader cannot take is the loader's failure, not the
  // reader's own message; a file that cannot be read (a pipe, a device, one
  // too large) keeps the file reader's.
  auto ler = [&inut](const std::string& conteudo, bool arquivo) {
    const std::string xml = arquivo ? vero::foundation::CarregarArquivo(conteudo) : conteudo;
    try {
      return inut.LerXML(xml);
    } catch (const std::exception&) {
      return false;
    }
  };
  if (texto.find('<') != std::string::npos && texto.find('>') != std::string::npos) {
    // Well-formed XML that holds no voiding is no voiding either.
    if (!ler(texto, false) || inut.ID.empty()) throw Exception("Erro ao carregar Nota Fiscal");
    return;
  }
  std::string erros;
  const bool achou = ProcurarArquivo(
      fNFe, texto, "-inu.xml",
      [&ler](const std::string& nome) {
        if (!ler(nome, true)) throw Exception("Erro ao abrir o arquivo da Nota Fiscal: " + nome);
      },
      [&inut] { return !inut.ID.empty(); }, erros);
  if (!achou) throw Exception(vero::rtl::TrimRight(erros));
}

}  // namespace vero::monitor::nfe
