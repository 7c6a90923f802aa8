#include "documents/nfse/layouts/ISSCambe/ISSCambeWriter.h"

#include "documents/nfse/layouts/ISSCambe/ISSCambeCampos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

using namespace isscambe;

void TNFSeW_ISSCambe::AjustarOpcoes() {
  Opcoes().QuebraLinha = "\r\n";
  Opcoes().RetirarEspacos = false;
}

void TNFSeW_ISSCambe::GerarFilhos(TVozuXmlNode& ARaiz) {
  const TNFSe& n = *NFSe;
  TFonte f{n, Provider.TipoPessoaToStr(n.Tomador.IdentificacaoTomador.TipoPessoa),
           Provider.SituacaoTribToStr(n.SituacaoTrib), NormatizarAliquota(n.Servico.Valores.Aliquota, DividirAliquota100),
           vero::rtl::StringReplace(n.Servico.Discriminacao, Opcoes().QuebraLinha,
                                    Provider.GetConfigGeral().QuebradeLinha, vero::rtl::rfReplaceAll)};
  if (!n.IdentificacaoRps.Numero.empty()) ARaiz.AppendChild(GerarGrupo<TFonte>(*this, "RPS", f, kRps));
  ARaiz.AppendChild(GerarGrupo<TFonte>(*this, "dadosPrestador", f, kPrestador));
  ARaiz.AppendChild(GerarGrupo<TFonte>(*this, "dadosTomador", f, kTomador));
  const TContextoCampos taxa{FormatoAliquota, 1, 6};
  ARaiz.AppendChild(GerarGrupo<TFonte>(*this, "demaisDados", f, kDemaisDados, taxa));
}

}  // namespace vero::documents::nfse
