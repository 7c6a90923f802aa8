// SigISSWeb's "notafiscal"; element tables in SigISSWebCampos.h.

#include "documents/nfse/layouts/SigISSWeb/SigISSWebWriter.h"

#include "documents/nfse/layouts/SigISSWeb/SigISSWebCampos.h"

namespace vero::documents::nfse {

void TNFSeW_SigISSWeb::GerarFilhos(TVozuXmlNode& ARaiz) {
  using namespace sigissweb;  // NOLINT: the layout's tables
  const TNFSe& n = *NFSe;
  TNotaSigISSWeb s{n, FormatarItemServico(n.Servico.ItemListaServico, FormatoItemListaServico),
                   ComQuebraDoProvedor(n.Servico.Discriminacao), {}, {}};
  GerarCampos(*this, ARaiz, s, kNotaFiscal);
  if (!n.ConstrucaoCivil.Endereco.Endereco.empty()) GerarCampos(*this, ARaiz, s, kObra);
  if (!n.Intermediario.IdentificacaoIntermediario.CNPJCPF.empty()) GerarCampos(*this, ARaiz, s, kIntermediario);
  const bool destinatario = !n.IBSCBS.dest.RazaoSocial.empty();
  if (destinatario || !n.IBSCBS.valores.trib.gIBSCBS.cClassTrib.empty()) {
    GerarCampos(*this, ARaiz, s, kIBSCBS);
    if (destinatario) {
      s.CidadeDestIBSCBS = ObterNomeMunicipio(n.IBSCBS.dest.Endereco.endNac.CodigoMunicipio, s.UFDestIBSCBS);
      GerarCampos(*this, ARaiz, s, kDestIBSCBS);
    }
  }
}

}  // namespace vero::documents::nfse
