#include "documents/nfse/layouts/Centi/CentiWriter.h"

#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {
using F = TFormatoCampo;
namespace fnd = vero::foundation;
}  // namespace

void TNFSeW_Centi202::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_Centi202::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  no->AppendChild(GerarValores());
  if (!GerarDetalhesServico) return no;
  no->AppendChild(Campo(F::fcTexto, "#20", "IssRetido", 1, 1, OcorrIssRetido,
                        Provider.IssRetidoToStr(s.Valores.IssRetido), "Indicador de ISS Retido"));
  no->AppendChild(Campo(F::fcTexto, "#21", "ResponsavelRetencao", 1, 1, OcorrResponsavelRetencao,
                        Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao), "Responsável pela Retenção"));
  no->AppendChild(Campo(F::fcTexto, "#29", "ItemListaServico", 1, 8, OcorrenciasItemListaServico,
                        FormatarItemServico(s.ItemListaServico, FormatoItemListaServico),
                        "Código do Item da Lista de Serviço"));
  // Padded even when empty: nine zeros are written then.
  no->AppendChild(
      Campo(F::fcTexto, "#32", "CodigoNbs", 1, 9, OcorrCodigoNbs, fnd::PadLeft(s.CodigoNBS, 9, '0'), "Código NBS"));
  no->AppendChild(Campo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipio,
                        s.CodigoTributacaoMunicipio, "Código de Tributação"));
  no->AppendChild(Campo(F::fcTexto, "#32", "Discriminacao", 1, 2000, OcorrDiscriminacao,
                        TextoComQuebras(s.Discriminacao), "Discriminação do Serviço"));
  no->AppendChild(Campo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, OcorrCodigoMunicipio,
                        fnd::OnlyNumber(s.CodigoMunicipio), "Código do Municipio"));
  no->AppendChild(GerarCodigoPaisServico());
  no->AppendChild(
      Campo(F::fcInteiro, "#36", "ExigibilidadeISS", static_cast<int16_t>(TamMinExigibilidadeISS),
            static_cast<int16_t>(TamMaxExigibilidadeISS), OcorrExigibilidadeISS,
            static_cast<int32_t>(vero::rtl::StrToInt64Def(Provider.ExigibilidadeISSToStr(s.ExigibilidadeISS), 0)),
            "Exigibilidade ISS"));
  no->AppendChild(Campo(F::fcInteiro, "#37", "MunicipioIncidencia", 7, 7, OcorrMunicipioIncidencia,
                        s.MunicipioIncidencia, "Código do Município de Incidência"));
  no->AppendChild(
      Campo(F::fcTexto, "#38", "NumeroProcesso", 1, 30, OcorrNumeroProcesso, s.NumeroProcesso, "Número do Processo"));
  for (auto& e : GerarListaItensServico()) no->AppendChild(std::move(e));
  return no;
}

}  // namespace vero::documents::nfse
