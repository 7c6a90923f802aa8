// Smart4's "NOTA"; element tables in Smart4Campos.h.

#include "documents/nfse/layouts/Smart4/Smart4Writer.h"

#include <utility>

#include "documents/nfse/layouts/Smart4/Smart4Campos.h"

namespace vero::documents::nfse {

namespace {

// Exceeding this number does not cut the list; all the items are written and the count is reported
// afterwards.
constexpr int kMaximoServicos = 10;

}  // namespace

void TNFSeW_Smart4::GerarFilhos(TVozuXmlNode& ARaiz) {
  using namespace smart4;  // NOLINT: the layout's tables
  const TNFSe& n = *NFSe;
  // The wrapper refers to n and carries the description with the provider's line break, so one
  // object serves the header, taker and tax tables.
  const TNotaSmart4 s{n, ComQuebraDoProvedor(n.Servico.Discriminacao)};
  GerarCampos(*this, ARaiz, s, kInicio);
  // Same test as the LOCAL row in kInicio, which keeps these elements in step with the letter "F".
  if (ForaDoMunicipio(n)) GerarCampos(*this, ARaiz, s, kFora);
  GerarCampos(*this, ARaiz, s, kValores);
  ARaiz.AppendChild(GerarGrupo(*this, "TOMADOR", s, kTomador));
  ARaiz.AppendChild(GerarGrupo(*this, "IMPOSTOS", s, kImpostos));
  auto servicos = CreateElement("SERVICOS");
  const TItemServicoCollection& itens = n.Servico.ItemServico;
  for (int i = 0; i < itens.Count(); ++i) servicos->AppendChild(GerarGrupo(*this, "SERVICO", *itens.Items(i), kServico));
  AlertarOcorrencias("#54", "SERVICO", "", itens.Count(), kMaximoServicos);
  ARaiz.AppendChild(std::move(servicos));
}

}  // namespace vero::documents::nfse
