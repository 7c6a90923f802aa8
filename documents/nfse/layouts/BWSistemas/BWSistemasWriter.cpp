#include "documents/nfse/layouts/BWSistemas/BWSistemasWriter.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

using namespace abrasfv2;  // NOLINT: the layout's rows
namespace cv = VozuNFSeXConversao;

// The PIS/COFINS situation and withholding first; its own ids, no second
// places.
constexpr TLinhaV2 kServicoBW[] = {
    Linha({"CodSitTribPisCofins", "#39", F::fcTexto, 1, 2, 1, {},
           {[](const W& w) { return TVariant(cv::CSTPisToStr(Servico(w).Valores.CSTPis)); }},
           "Situação Tributária do PIS/COFINS"}),
    Linha({"TipoRetPisCofins", "#40", F::fcTexto, 1, 1, 1, {},
           {[](const W& w) { return TVariant(cv::tpRetPisCofinsToStr(Servico(w).Valores.tpRetPisCofins)); }},
           "Tipo de Retenção do PIS/COFINS"}),
    ComID(kIssRetido, "#20"),
    ComID(kResponsavelRetencao, "#21"),
    kItemListaServico,
    ComTamanho(kCodigoCnae, 1, 9),
    kCodigoTributacaoMunicipio,
    kCodigoNbsComoEsta,
    ComID(kDiscriminacao, "#33"),
    ComID(kCodigoMunicipio, "#34"),
    kCodigoPaisServico,
    ComID(kExigibilidadeISS, "#36"),
    ComID(kMunicipioIncidencia, "#37"),
    ComID(kNumeroProcesso, "#38"),
};

}  // namespace

void TNFSeW_BWSistemas200::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

TTabelaV2 TNFSeW_BWSistemas200::LinhasServico() const { return kServicoBW; }

}  // namespace vero::documents::nfse
