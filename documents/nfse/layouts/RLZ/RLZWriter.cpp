/*
 * Builds the RLZ tree from the note and leaves it in Document(). GerarXml clears the alerts and
 * tree of an earlier run, then fills the root from the tables in RLZCampos.h. The group methods
 * read NFSe without a check, relying on the null test in GerarXml.
 */
#include "documents/nfse/layouts/RLZ/RLZWriter.h"

#include <string>

#include "documents/nfse/layouts/RLZ/RLZCampos.h"

namespace vero::documents::nfse {

namespace {

using namespace rlz;  // NOLINT: the layout's tables

constexpr int kMaximoServicos = 10;

}  // namespace

bool TNFSeW_RLZ::GerarXml() {
  if (NFSe == nullptr) return false;
  Configuracao();
  ListaDeAlertas().Clear();
  Document().Clear();
  auto raiz = CreateElement("nota");
  GerarCampos(*this, *raiz, *NFSe, kNotaAntes);
  // Has to stand between the two table runs, since append order is document order.
  raiz->AppendChild(AddCampo(F::fcTexto, "#1", "chave", 1, 50, 1, WSChaveAcesso, ""));
  GerarCampos(*this, *raiz, *NFSe, kNotaDepois);
  raiz->AppendChild(GerarServicos());
  raiz->AppendChild(GerarTomador());
  Document().SetRoot(std::move(raiz));
  return true;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_RLZ::GerarServicos() {
  auto no = CreateElement("servicos");
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  for (int i = 0; i < itens.Count(); ++i) no->AppendChild(GerarServico(*itens.Items(i)));
  // The loop has already written every item, so an eleventh is not cut off; the limit only serves
  // this alert.
  AlertarOcorrencias("#1", "servico", "", itens.Count(), kMaximoServicos);
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_RLZ::GerarServico(const TItemServicoCollectionItem& AItem) {
  return GerarGrupo(*this, "servico", AItem, kServico);
}

std::unique_ptr<TVozuXmlNode> TNFSeW_RLZ::GerarTomador() { return GerarGrupo(*this, "tomador", NFSe->Tomador, kTomador); }

}  // namespace vero::documents::nfse
