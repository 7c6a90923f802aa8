#include "monitor/nfse/VozuCarregarNFSe.h"

#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"

namespace vero::monitor::nfse {

TVozuCarregarNFSe::TVozuCarregarNFSe(vero::documents::nfse::TVozuNFSeX& AComponente,
                                     const std::string& AXmlOuArquivo, bool ARetornarFalha)
    : TVozuCarregarDFe(&AComponente, ARetornarFalha), fNFSe(AComponente) {
  Carregar(AXmlOuArquivo);
}

void TVozuCarregarNFSe::CarregarDeArquivo(const std::string& AArquivo) {
  if (!fNFSe.NotasFiscais().LoadFromFile(AArquivo, true))
    throw vero::rtl::Exception("Erro ao abrir o arquivo da Nota Fiscal: " + AArquivo);
}

void TVozuCarregarNFSe::CarregarDeTextoXML(const std::string& AXml) {
  if (!fNFSe.NotasFiscais().LoadFromString(AXml, true)) throw vero::rtl::Exception("Erro ao carregar Nota Fiscal");
}

bool TVozuCarregarNFSe::DocumentoCarregado(const std::string& AValue) {
  const std::string pasta = vero::rtl::IncludeTrailingPathDelimiter(fNFSe.Configuracoes().Arquivos().PathSalvar());
  if (FPathAlternativo1.empty()) FPathAlternativo1 = pasta + AValue;
  if (FPathAlternativo2.empty()) FPathAlternativo2 = pasta + AValue + "-nfse.xml";
  return fNFSe.NotasFiscais().Count() > 0;
}

}  // namespace vero::monitor::nfse
