#include "documents/nfse/layouts/WebFisco/WebFiscoWriter.h"

#include "documents/nfse/layouts/WebFisco/WebFiscoCampos.h"

namespace vero::documents::nfse {

void TNFSeW_WebFiscoBase::GerarFilhos(TVozuXmlNode& r) {
  const webfisco::TPedido pedido = webfisco::Derivar(*NFSe, *this, Versao101());
  auto gerar = [&](Tabela<webfisco::PD> campos) {
    for (const TDescricaoCampo<webfisco::PD>& c : campos) {
      const TVariant valor = c.Membro.Valor(pedido);
      const TFormatoCampo formato = valor.IsEmpty() ? TFormatoCampo::fcTexto : c.Formato;
      r.AppendChild(AddCampo(formato, c.ID, c.Tag, c.Min, c.Max, c.Ocorrencias, valor, c.Descricao, true,
                             "xsi:type=xsd:string"));
    }
  };
  // Homologation takes no credentials.
  if (Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taProducao) gerar(webfisco::kCredenciais);
  gerar(webfisco::kCabecalho);
  using TPartes = std::span<const Tabela<webfisco::PD>>;
  for (Tabela<webfisco::PD> parte : Versao101() ? TPartes(webfisco::k101) : TPartes(webfisco::kPrimeira)) gerar(parte);
}

}  // namespace vero::documents::nfse
