/*
 * Fills the note from an RPS tree: root elements first, then the Tomador group and its Endereco
 * when present. For an issued note the tree is ignored and just the link is set.
 */
#include "documents/nfse/layouts/eGoverneISS/eGoverneISSReader.h"

#include "documents/nfse/layouts/eGoverneISS/eGoverneISSCampos.h"

namespace vero::documents::nfse {

using namespace egoverneiss;

bool TNFSeR_eGoverneISS::LerXmlNfse(const TVozuXmlNode& /*ARaiz*/) {
  DefinirLinkNFSe();
  return true;
}

bool TNFSeR_eGoverneISS::LerXmlRps(const TVozuXmlNode& ARaiz) {
  constexpr TBuscaCampo local = TBuscaCampo::NomeLocal;
  TNFSe& n = *NFSe;
  // Homologacao is the reverse of Producao. An absent element or any text other than "true" means
  // production.
  n.Producao = LerTextoFilho(&ARaiz, "Homologacao") == "true" ? TnfseSimNao::snNao : TnfseSimNao::snSim;
  n.OutrasInformacoes = ComQuebrasRestauradas(LerTextoFilho(&ARaiz, "InformacoesAdicionais"));
  // The writer fills this element from the service-list item.
  n.Servico.CodigoTributacaoMunicipio = LerTextoFilho(&ARaiz, "Atividade");
  TValores& v = n.Servico.Valores;
  LerCampos(v, &ARaiz, Tabela<TValores>(kValores), local);
  // Must follow LerCampos, which fills the five terms: 6.5 + 30 + 110 + 15 + 10 gives 171.5.
  // OutrasRetencoes stays out.
  v.RetencoesFederais = v.ValorPis + v.ValorCofins + v.ValorInss + v.ValorIr + v.ValorCsll;
  LerCampos(n.Prestador.Endereco, &ARaiz, Tabela<TEndereco>(kLocalLido), local);
  if (const TVozuXmlNode* t = FilhoLocal(&ARaiz, "Tomador")) {
    TDadosTomador& tomador = n.Tomador;
    LerCampos(tomador, t, Tabela<TDadosTomador>(kTomadorLido), local);
    // Unlike the rest, by their exact names.
    tomador.IdentificacaoTomador.CNPJCPF = LerCNPJCPF(t);
    tomador.Contato.Telefone = LerTextoFilho(t, "DDD") + LerTextoFilho(t, "Telefone");
    if (const TVozuXmlNode* e = FilhoLocal(t, "Endereco"))
      LerCampos(tomador.Endereco, e, Tabela<TEndereco>(kEndereco), local);
  }
  // Comes after the address is read, so "false" overrides whatever Pais held.
  if (LerTextoFilho(&ARaiz, "TomadorEstrangeiro") == "false") n.Tomador.Endereco.xPais = "BRASIL";
  return true;
}

}  // namespace vero::documents::nfse
