#include "documents/nfse/providers/Infisc/InfiscAPIPropriaProvider.h"

#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"

namespace vero::documents::nfse {

extern const TDefinicaoProvedor kDefinicaoInfiscAPIPropria{
    .Escritor = "TNFSeW_InfiscAPIPropria",
    .Leitor = "TNFSeR_InfiscAPIPropria",
};

void TVozuNFSeProviderInfiscAPIPropria::PrepararObterDANFSE(TNFSeObterDANFSEResponse& AResposta) {
  // The key goes into the path: one that would leave it is none.
  if (AResposta.ChaveNFSe.empty() || !padraonacional_interno::TextoSeguroEmCaminho(AResposta.ChaveNFSe)) {
    AdicionarErro(AResposta, "X118", "Chave da NFSe não informada.");
    return;
  }
  Path = "/nfse/pdf/" + AResposta.ChaveNFSe;
  AResposta.Metodo = TMetodo::tmObterDANFSE;
  AResposta.SetXmlEnvio(Path);
  Method = "GET";
}

}  // namespace vero::documents::nfse
