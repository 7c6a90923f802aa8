#include "monitor/nfe/VozuCarregarNFe.h"

#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::monitor::nfe {

using vero::rtl::Exception;

TVozuCarregarNFe::TVozuCarregarNFe(vero::documents::nfe::TVozuNFe& nfe, const std::string& texto,
                                   bool retornaFalha)
    : fNFe(nfe) {
  if (texto.find('<') != std::string::npos && texto.find('>') != std::string::npos) {
    CarregarDeTextoXML(texto);
    return;
  }
  std::string erros;
  auto tentar = [&](const std::string& nome) {
    if (!nome.empty() && vero::rtl::FileExists(nome)) {
      CarregarDeArquivo(nome);
      return;
    }
    erros += "Arquivo " + nome + " nao encontrado.\r\n";
  };
  tentar(texto);
  if (DocumentoCarregado(texto)) return;
  tentar(fPathAlternativo1);
  if (DocumentoCarregado(texto)) return;
  tentar(fPathAlternativo2);
  if (!DocumentoCarregado(texto) && retornaFalha) throw Exception(vero::rtl::TrimRight(erros));
}

void TVozuCarregarNFe::CarregarDeArquivo(const std::string& arquivo) {
  if (!fNFe.NotasFiscais().LoadFromFile(arquivo, false))
    throw Exception("Erro ao abrir o arquivo da Nota Fiscal: " + arquivo);
}

void TVozuCarregarNFe::CarregarDeTextoXML(const std::string& xml) {
  if (!fNFe.NotasFiscais().LoadFromString(xml, false)) throw Exception("Erro ao carregar Nota Fiscal");
}

bool TVozuCarregarNFe::DocumentoCarregado(const std::string& texto) {
  const bool carregado = fNFe.NotasFiscais().Count() > 0;
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(fNFe.Configuracoes().Arquivos().PathSalvar());
  if (fPathAlternativo1.empty()) fPathAlternativo1 = pasta + texto;
  if (fPathAlternativo2.empty()) fPathAlternativo2 = pasta + texto + "-nfe.xml";
  return carregado;
}

TVozuCarregarNFeEvento::TVozuCarregarNFeEvento(vero::documents::nfe::TVozuNFe& nfe, const std::string& texto)
    : fNFe(nfe) {
  auto& eventos = fNFe.EventoNFe();
  if (texto.find('<') != std::string::npos && texto.find('>') != std::string::npos) {
    if (!eventos.LerXMLFromString(texto)) throw Exception("Erro ao carregar Nota Fiscal");
    return;
  }
  std::string erros;
  auto tentar = [&](const std::string& nome) {
    if (!nome.empty() && vero::rtl::FileExists(nome)) {
      if (!eventos.LerXML(nome)) throw Exception("Erro ao abrir o arquivo da Nota Fiscal: " + nome);
      return;
    }
    erros += "Arquivo " + nome + " nao encontrado.\r\n";
  };
  tentar(texto);
  if (DocumentoCarregado(texto)) return;
  tentar(fPathAlternativo1);
  if (DocumentoCarregado(texto)) return;
  tentar(fPathAlternativo2);
  if (!DocumentoCarregado(texto)) throw Exception(vero::rtl::TrimRight(erros));
}

bool TVozuCarregarNFeEvento::DocumentoCarregado(const std::string& texto) {
  const bool carregado = fNFe.EventoNFe().Evento.Count() > 0;
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(fNFe.Configuracoes().Arquivos().PathSalvar());
  if (fPathAlternativo1.empty()) fPathAlternativo1 = pasta + texto;
  if (fPathAlternativo2.empty()) fPathAlternativo2 = pasta + texto + "-eve.xml";
  return carregado;
}

TVozuCarregarNFeInut::TVozuCarregarNFeInut(vero::documents::nfe::TVozuNFe& nfe, const std::string& texto)
    : fNFe(nfe) {
  auto& inut = fNFe.InutNFe();
  // A text the XML reader cannot take is the loader's failure, not the
  // reader's own message.
  auto ler = [&inut](const std::string& conteudo, bool arquivo) {
    try {
      return arquivo ? inut.LerXMLDeArquivo(conteudo) : inut.LerXML(conteudo);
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
  auto tentar = [&](const std::string& nome) {
    if (!nome.empty() && vero::rtl::FileExists(nome)) {
      if (!ler(nome, true)) throw Exception("Erro ao abrir o arquivo da Nota Fiscal: " + nome);
      return;
    }
    erros += "Arquivo " + nome + " nao encontrado.\r\n";
  };
  tentar(texto);
  if (DocumentoCarregado(texto)) return;
  tentar(fPathAlternativo1);
  if (DocumentoCarregado(texto)) return;
  tentar(fPathAlternativo2);
  if (!DocumentoCarregado(texto)) throw Exception(vero::rtl::TrimRight(erros));
}

bool TVozuCarregarNFeInut::DocumentoCarregado(const std::string& texto) {
  const bool carregado = !fNFe.InutNFe().ID.empty();
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(fNFe.Configuracoes().Arquivos().PathSalvar());
  if (fPathAlternativo1.empty()) fPathAlternativo1 = pasta + texto;
  if (fPathAlternativo2.empty()) fPathAlternativo2 = pasta + texto + "-inu.xml";
  return carregado;
}

}  // namespace vero::monitor::nfe
