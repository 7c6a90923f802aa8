#include "documents/nfse/layouts/Centi/CentiWriter.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {
using F = TFormatoCampo;
namespace fnd = vero::foundation;

namespace v2 = abrasfv2;

// No CNAE; the NBS code padded to nine digits (nine zeros when empty) before
// the taxation code; its own ids.
constexpr TLinhaV2 kServicoCenti[] = {
    v2::ComID(v2::kIssRetido, "#20"),
    v2::ComID(v2::kResponsavelRetencao, "#21"),
    v2::kItemListaServico,
    v2::ComValor(v2::kCodigoNbs,
                 [](const TNFSeW_ABRASFv2& w) { return TVariant(fnd::PadLeft(v2::Servico(w).CodigoNBS, 9, '0')); }),
    v2::kCodigoTributacaoMunicipio,
    v2::kDiscriminacao,
    v2::kCodigoMunicipio,
    v2::kCodigoPaisServico,
    v2::ComID(v2::kExigibilidadeISS, "#36"),
    v2::ComID(v2::kMunicipioIncidencia, "#37"),
    v2::ComID(v2::kNumeroProcesso, "#38"),
    v2::kListaItensServico,
};

}  // namespace

void TNFSeW_Centi202::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

TTabelaV2 TNFSeW_Centi202::LinhasServico() const { return kServicoCenti; }

}  // namespace vero::documents::nfse
