// SmarAPD's "nfd"; element tables in SmarAPDCampos.h.

#include "documents/nfse/layouts/SmarAPD/SmarAPDWriter.h"

#include <utility>
#include <vector>

#include "documents/nfse/layouts/SmarAPD/SmarAPDCampos.h"

namespace vero::documents::nfse {

namespace {

using namespace smarapd;  // NOLINT: the layout's tables

// The limit is only reported: GerarFilhos writes every instalment and service it finds, then hands
// the count and this maximum to AlertarOcorrencias.
constexpr int kMaximoLista = 10;

}  // namespace

void TNFSeW_SmarAPD::DefinirID() {
  // Keeps only the digits of the RPS number and puts the series straight after them, so number
  // "12-3" with series "A" gives "123A".
  NFSe->InfID.ID = fnd::OnlyNumber(NFSe->IdentificacaoRps.Numero) + NFSe->IdentificacaoRps.Serie;
}

void TNFSeW_SmarAPD::GerarFilhos(TVozuXmlNode& ARaiz) {
  GerarCampos(*this, ARaiz, *NFSe, kNfdAntes);
  const TParcelasCollection& parcelas = NFSe->CondicaoPagamento.Parcelas;
  // "tbfatura" is left out altogether when there are no instalments, whereas "tbservico" further
  // down is appended even when it has no children.
  if (parcelas.Count() > 0) {
    auto tb = CreateElement("tbfatura");
    std::vector<std::unique_ptr<TVozuXmlNode>> faturas;
    for (int i = 0; i < parcelas.Count(); ++i) faturas.push_back(GerarGrupo(*this, "fatura", *parcelas.Items(i), kFatura));
    for (auto& f : faturas) tb->AppendChild(std::move(f));
    AlertarOcorrencias("#54", "fatura", "", parcelas.Count(), kMaximoLista);
    ARaiz.AppendChild(std::move(tb));
  }
  auto tb = CreateElement("tbservico");
  const TItemServicoCollection& itens = NFSe->Servico.ItemServico;
  // Worked out once from the whole note, so all its services carry the same text.
  const std::string retido = ImpostoRetido(*NFSe);
  std::vector<std::unique_ptr<TVozuXmlNode>> servicos;
  for (int i = 0; i < itens.Count(); ++i)
    servicos.push_back(GerarGrupo(*this, "servico", TServicoSmarAPD{itens.Items(i), retido}, kServico));
  for (auto& s : servicos) tb->AppendChild(std::move(s));
  AlertarOcorrencias("#54", "servico", "", itens.Count(), kMaximoLista);
  ARaiz.AppendChild(std::move(tb));
  GerarCampos(*this, ARaiz, *NFSe, kNfdDepois);
  if (!TemNumero(*NFSe)) GerarCampos(*this, ARaiz, *NFSe, kNfdRps);
  // Zero stands for a date that was not set, so these rows are skipped instead of being written
  // from it.
  if (NFSe->Competencia != 0) GerarCampos(*this, ARaiz, *NFSe, kFatorGerador);
}

}  // namespace vero::documents::nfse
