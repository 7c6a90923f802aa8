// SoftPlan's RPS; element tables in SoftPlanCampos.h.

#include "documents/nfse/layouts/SoftPlan/SoftPlanWriter.h"

#include <utility>

#include "documents/nfse/layouts/SoftPlan/SoftPlanCampos.h"

namespace vero::documents::nfse {

std::string TNFSeW_SoftPlan::NomeRaiz() const {
  return NFSe->NfseSubstituida.empty() ? "xmlProcessamentoNfpse" : "xmlProcessamentoNfpseSubstituta";
}

void TNFSeW_SoftPlan::GerarFilhos(TVozuXmlNode& ARaiz) {
  using namespace softplan;  // NOLINT: the layout's tables
  const TNFSe& n = *NFSe;
  const TNotaSoftPlan s{n, WSChaveAutoriz};
  const bool substituta = !n.NfseSubstituida.empty();
  GerarCampos(*this, ARaiz, s, substituta ? Tabela<S>(kSubstitutaAntes) : Tabela<S>(kAntes));
  auto itens = CreateElement("itensServico");
  const TItemServicoCollection& lista = n.Servico.ItemServico;
  for (int i = 0; i < lista.Count(); ++i)
    itens->AppendChild(GerarGrupo(*this, "itemServico", *lista.Items(i),
                                  substituta ? Tabela<It>(kItemSubstituta) : Tabela<It>(kItem)));
  ARaiz.AppendChild(std::move(itens));
  GerarCampos(*this, ARaiz, s, substituta ? Tabela<S>(kSubstitutaDepois) : kPrincipalDepois);
}

}  // namespace vero::documents::nfse
