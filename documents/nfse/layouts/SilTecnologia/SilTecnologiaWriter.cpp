/*
 * Builds the SilTecnologia form of the national NFS-e document on top of the shared national
 * writer. Configuracao settles whether cPais is wanted and keeps the answer in OcorrCPaisEndNac,
 * which GerarEnderecoNacional uses for every national address, so the configuration has to run
 * before the XML is built.
 */
#include "documents/nfse/layouts/SilTecnologia/SilTecnologiaWriter.h"

#include "documents/nfse/VozuNFSeXPaises.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalAjustes.h"

namespace vero::documents::nfse {

// The shared defaults come first and the row found under ClassName goes over them; swapped, the
// defaults could undo the row.
void TNFSeW_SilTecnologiaAPIPropria::Configuracao() {
  TNFSeW_PadraoNacional::Configuracao();
  AplicarAjustesPadraoNacional(*this, ClassName());
  OcorrCPaisEndNac = Provider.GetConfigGeral().Params.ParamTemValor("GerarTag", "cPais") ? 1 : -1;
}

bool TNFSeW_SilTecnologiaAPIPropria::GerarXml() { return GerarXmlNFSe(); }

std::unique_ptr<TVozuXmlNode> TNFSeW_SilTecnologiaAPIPropria::GerarEnderecoNacional(const TEndereco& Endereco) {
  using F = TFormatoCampo;
  auto no = CreateElement("endNac");
  // A country code of 0 means none was given, so it becomes an empty text and is not looked up.
  const std::string pais = Endereco.CodigoPais == 0 ? std::string() : VozuNFSeXConversao::CodigoPaisToISOAlfa2(Endereco.CodigoPais);
  // AddCampo may give back no node, so the result is tested before it is appended; cPais has to
  // stand before cMun.
  if (auto c = AddCampo(F::fcTexto, "#1", "cPais", 2, 2, static_cast<int16_t>(OcorrCPaisEndNac), pais, ""))
    no->AppendChild(std::move(c));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "cMun", 7, 7, 1, Endereco.CodigoMunicipio, ""));
  no->AppendChild(AddCampo(F::fcTexto, "#1", "CEP", 8, 8, 1, Endereco.CEP, ""));
  return no;
}

}  // namespace vero::documents::nfse
