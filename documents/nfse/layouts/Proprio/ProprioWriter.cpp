#include "documents/nfse/layouts/Proprio/ProprioWriter.h"

#include <utility>

#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

bool TNFSeWProprio::GerarXml() {
  if (NFSe == nullptr) return false;
  Configuracao();
  AjustarOpcoes();
  ListaDeAlertas().Clear();
  Document().Clear();
  if (SaidaEmTexto()) {
    ConteudoTexto.Clear();
    ConteudoTexto.SetLineBreak("\r\n");
    // Built whole before it is stored: a conversion that raises leaves the
    // list empty, and the provider never takes half a document.
    const std::string texto = GerarTexto();
    ConteudoTexto.SetText(texto);
    return true;
  }
  DefinirID();
  auto raiz = CriarRaiz();
  GerarFilhos(*raiz);
  Document().SetRoot(std::move(raiz));
  return true;
}

std::unique_ptr<TVozuXmlNode> TNFSeWProprio::CriarRaiz() {
  auto raiz = CreateElement(NomeRaiz());
  const std::string ns = NameSpaceRaiz();
  if (!ns.empty()) raiz->SetNamespace(ns, Prefixo());
  return raiz;
}

std::string TNFSeWProprio::ComQuebraDoProvedor(std::string_view Texto) const {
  return vero::foundation::ChangeLineBreak(Texto, Provider.GetConfigGeral().QuebradeLinha);
}

}  // namespace vero::documents::nfse
