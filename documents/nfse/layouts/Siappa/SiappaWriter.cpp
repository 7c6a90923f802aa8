// The Siappa request; its element table is in SiappaCampos.h.

#include "documents/nfse/layouts/Siappa/SiappaWriter.h"

#include "documents/nfse/layouts/Siappa/SiappaCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

// "S" when the ISS stays with the issuer's municipality: the place of
// service decides when it holds a full IBGE code, else the taker's.
std::string LocalRetencao(const TNFSe& n) {
  const std::string& prestador = n.Prestador.Endereco.CodigoMunicipio;
  const std::string& local =
      n.Servico.CodigoMunicipio.size() == 7 ? n.Servico.CodigoMunicipio : n.Tomador.Endereco.CodigoMunicipio;
  return local == prestador ? "S" : "N";
}

}  // namespace

void TNFSeW_Siappa::GerarFilhos(TVozuXmlNode& ARaiz) {
  using namespace siappa;  // NOLINT: the layout's table
  const TNFSe& n = *NFSe;
  const TConfigGeral& geral = Provider.GetConfigGeral();
  std::string discriminacao = n.Servico.Discriminacao;
  if (!Opcoes().QuebraLinha.empty())
    discriminacao =
        vero::rtl::StringReplace(discriminacao, Opcoes().QuebraLinha, geral.QuebradeLinha, vero::rtl::rfReplaceAll);
  const bool homologacao = geral.Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  const TFonte f{n, WSUser, WSSenha, WSChaveAutoriz, LocalRetencao(n), discriminacao, homologacao ? "T" : "D"};
  GerarCampos(*this, ARaiz, f, kRequisicao);
}

}  // namespace vero::documents::nfse
