#include "documents/nfse/layouts/Sudoeste/SudoesteWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;

}  // namespace

void TNFSeW_Sudoeste302::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, "TNFSeW_Sudoeste202");
}

// Written whatever GerarDetalhesServico says.
std::unique_ptr<TVozuXmlNode> TNFSeW_Sudoeste302::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  const TgIBSCBS& g = NFSe->IBSCBS.valores.trib.gIBSCBS;
  auto no = CreateElement("Servico");
  Anexar(*no, GerarValores());
  Anexar(*no, Campo(F::fcTexto, "#20", "IssRetido", 1, 1, OcorrIssRetido, Provider.IssRetidoToStr(s.Valores.IssRetido),
                    "Indicador de ISS Retido"));
  Anexar(*no, Campo(F::fcTexto, "#21", "ResponsavelRetencao", 1, 1, OcorrResponsavelRetencao,
                    Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao), "Responsável pela Retenção"));
  Anexar(*no,
         Campo(F::fcTexto, "#29", "ItemListaServico", 1, 8, OcorrenciasItemListaServico,
               FormatarItemServico(s.ItemListaServico, FormatoItemListaServico), "Código do Item da Lista de Serviço"));
  Anexar(*no,
         Campo(F::fcTexto, "#30", "CodigoCnae", 1, 9, OcorrCodigoCnae, fnd::OnlyNumber(s.CodigoCnae), "Código CNAE"));
  Anexar(*no, Campo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipio,
                    s.CodigoTributacaoMunicipio, "Código de Tributação"));
  Anexar(*no, Campo(F::fcTexto, "#32", "Discriminacao", 1, 2000, OcorrDiscriminacao, TextoComQuebras(s.Discriminacao),
                    "Discriminação do Serviço"));
  Anexar(*no, Campo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, OcorrCodigoMunicipio,
                    fnd::OnlyNumber(s.CodigoMunicipio), "Código do Municipio"));
  Anexar(*no, Campo(F::fcTexto, "#31", "CodigoServicoNacional", 1, 20, 0, s.CodigoServicoNacional,
                    "Código de Serviço Nacional"));
  Anexar(*no, GerarCodigoPaisServico());
  Anexar(*no,
         Campo(F::fcInteiro, "#36", "ExigibilidadeISS", static_cast<int16_t>(TamMinExigibilidadeISS),
               static_cast<int16_t>(TamMaxExigibilidadeISS), OcorrExigibilidadeISS,
               static_cast<int32_t>(vero::rtl::StrToInt64Def(Provider.ExigibilidadeISSToStr(s.ExigibilidadeISS), 0)),
               "Exigibilidade ISS"));
  Anexar(*no, Campo(F::fcInteiro, "#37", "MunicipioIncidencia", 7, 7, OcorrMunicipioIncidencia, s.MunicipioIncidencia,
                    "Código do Município de Incidência"));
  Anexar(*no, Campo(F::fcTexto, "#38", "NumeroProcesso", 1, 30, OcorrNumeroProcesso, s.NumeroProcesso,
                    "Número do Processo"));
  Anexar(*no, Campo(F::fcTexto, "#32", "cNBS", 1, 9, 0, s.CodigoNBS, ""));
  Anexar(*no, Campo(F::fcTexto, "#39", "CST", 3, 3, 0, VozuDFeConversao::CSTIBSCBSToStr(g.CST), ""));
  Anexar(*no, Campo(F::fcTexto, "#39", "cClassTrib", 6, 6, 0, g.cClassTrib, ""));
  Anexar(*no, Campo(F::fcTexto, "#39", "cIndOp", 1, 1, 0, NFSe->IBSCBS.cIndOp, ""));
  return no;
}

}  // namespace vero::documents::nfse
