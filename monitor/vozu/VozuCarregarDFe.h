#pragma once
// Loader of the document a command gets as one parameter: the XML text
// itself or a file name, tried as given and then at the family's two
// alternative names (usually inside the family's folder, and with its file
// suffix). Each family derives one loader per kind of document and
// overrides the three steps.

#include <string>

#include "foundation/runtime/StringList.h"

namespace vero::documents {
class TVozuDFe;
}

namespace vero::monitor {

class TVozuCarregarDFe {
 public:
  // Keeps the component (not owned) and the flag; a family's constructor
  // calls Carregar, since the steps are its own.
  TVozuCarregarDFe(vero::documents::TVozuDFe* AComponente, bool ARetornarFalha);
  virtual ~TVozuCarregarDFe() = default;
  TVozuCarregarDFe(const TVozuCarregarDFe&) = delete;
  TVozuCarregarDFe& operator=(const TVozuCarregarDFe&) = delete;

  // XML text goes to CarregarDeTextoXML; a file name is tried as given,
  // then at PathAlternativo1 and PathAlternativo2 until the component holds
  // a document. With RetornarFalha a document found nowhere raises the
  // not-found messages, one per line. Every failure comes out as the run
  // time's general exception with its message.
  void Carregar(const std::string& AValue);

  const std::string& PathAlternativo1() const { return FPathAlternativo1; }
  const std::string& PathAlternativo2() const { return FPathAlternativo2; }
  bool RetornarFalha() const { return FRetornarFalha; }
  vero::documents::TVozuDFe* Componente() const { return FComponente; }
  // The names not found during the load in progress; empty after it.
  const vero::rtl::TStringList& MensagensValidacao() const { return FMensagensValidacao; }

 protected:
  // The base ones raise "Metodo não Implementado".
  virtual void CarregarDeArquivo(const std::string& AArquivo);
  virtual void CarregarDeTextoXML(const std::string& AXml);
  // True when the component now holds the document; the family's version
  // also fills the alternative names, while empty, from the value.
  virtual bool DocumentoCarregado(const std::string& AValue);

  std::string FPathAlternativo1;
  std::string FPathAlternativo2;

 private:
  // Adds the not-found message when no file matches the name.
  bool ArquivoEncontrado(const std::string& AArquivo);

  bool FRetornarFalha;
  vero::documents::TVozuDFe* FComponente;
  vero::rtl::TStringList FMensagensValidacao;
};

}  // namespace vero::monitor
