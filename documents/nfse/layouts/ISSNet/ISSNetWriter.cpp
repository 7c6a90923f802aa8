#include "documents/nfse/layouts/ISSNet/ISSNetWriter.h"

#include <string>

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;

// The municipality the provider's homologation environment takes in the
// DPS Id, whatever the issuer's city.
constexpr std::string_view kMunicipioHomologacao = "5002704";

// Where the municipality stands in the DPS Id ("DPS" + 7 digits + ...).
constexpr size_t kInicioMunicipioId = 3;
constexpr size_t kTamanhoMunicipioId = 7;

bool TomadorNoExterior(const TEndereco& e) { return e.CodigoMunicipio == "9999999" || e.UF == "EX"; }

}  // namespace

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSNet::GerarPrestador() {
  const TDadosPrestador& p = NFSe->Prestador;
  auto no = CreateElement("Prestador");
  no->AppendChild(GerarCPFCNPJ(p.IdentificacaoPrestador.CNPJCPF));
  no->AppendChild(AddCampo(F::fcTexto, "#35", "InscricaoMunicipal", 1, 15, 0,
                           p.IdentificacaoPrestador.InscricaoMunicipal, "Inscrição Municipal"));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_ISSNet::GerarMunicipioPrestacaoServico() {
  return AddCampo(F::fcTexto, "#33", "MunicipioPrestacaoServico", 1, 7, 1,
                  fnd::OnlyNumber(NFSe->Servico.CodigoMunicipio), "Código IBGE do município");
}

// No country for the taker, abroad or not.
void TNFSeW_ISSNet::GerarCodigoMunicipioTomador(TVozuXmlNode& Endereco) {
  const TEndereco& e = NFSe->Tomador.Endereco;
  Endereco.AppendChild(
      AddCampo(F::fcTexto, "#43", "Cidade", 7, 7, 0, fnd::OnlyNumber(e.CodigoMunicipio), "Código IBGE do município"));
  Endereco.AppendChild(AddCampo(F::fcTexto, "#44", "Estado", 2, 2, 0, e.UF, "Sigla da UF"));
}

void TNFSeW_ISSNet204::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

bool TNFSeW_ISSNet204::GerarXml() {
  if (NFSe != nullptr) {
    const TnfseExigibilidadeISS exi = NFSe->Servico.ExigibilidadeISS;
    if (TomadorNoExterior(NFSe->Tomador.Endereco) &&
        (exi == TnfseExigibilidadeISS::exiExportacao || exi == TnfseExigibilidadeISS::exiExigivel))
      OcorrCodigoPaisServico = 1;
    if (NFSe->OptanteSimplesNacional == TnfseSimNao::snSim ||
        NFSe->RegimeEspecialTributacao == TnfseRegimeEspecialTributacao::retMicroempresarioIndividual) {
      const TVozuNFSeXConfigParams& params = Provider.GetConfigGeral().Params;
      if (params.TemParametro("TagAliquotaObrigSN")) OcorrAliquota = 1;
      if (params.TemParametro("TagValorISSObrigSN")) OcorrValorIss = 1;
    }
  }
  return TNFSeW_ABRASFv2::GerarXml();
}

bool TNFSeW_ISSNetAPIPropria::GerarXml() {
  if (!TNFSeW_PadraoNacional::GerarXml()) return false;
  const std::string municipio = Provider.GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taProducao
                                    ? std::to_string(CodigoMunicipio)
                                    : std::string(kMunicipioHomologacao);
  std::string id = IdDPS();
  id.replace(kInicioMunicipioId, kTamanhoMunicipioId, fnd::Poem_Zeros(municipio, kTamanhoMunicipioId));
  NFSe->InfID.ID = id;
  // The Id is an attribute of infDPS, written with the base's: put it right.
  if (TVozuXmlNode* raiz = Document().Root())
    if (TVozuXmlNode* inf = raiz->ChildNodes().FindLocal("infDPS")) inf->SetAttribute("Id", id);
  return true;
}

// Only the identification and the tax regime.
std::unique_ptr<TVozuXmlNode> TNFSeW_ISSNetAPIPropria::GerarPrestador() {
  const TIdentificacao& id = NFSe->Prestador.IdentificacaoPrestador;
  auto no = CreateElement("prest");
  no->AppendChild(AddCampoCNPJCPF("#1", "#1", fnd::OnlyNumber(id.CNPJCPF), true, true));
  no->AppendChild(AddCampo(F::fcTexto, "", "CAEPF", 1, 14, 0, id.CAEPF, "CAEPF"));
  no->AppendChild(AddCampo(F::fcTexto, "", "IM", 1, 15, 0, id.InscricaoMunicipal, "Inscrição municipal"));
  no->AppendChild(GerarRegimeTributacao());
  return no;
}

}  // namespace vero::documents::nfse
