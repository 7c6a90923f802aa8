#include "documents/nfse/layouts/Tiplan/TiplanWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
namespace conv = VozuNFSeXConversao;
using F = TFormatoCampo;

constexpr std::string_view kNameSpaceABRASF = "http://www.abrasf.org.br/nfse.xsd";

}  // namespace

void TNFSeW_Tiplan203::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::string TNFSeW_Tiplan203::DefinirNameSpaceDeclaracao() { return std::string(kNameSpaceABRASF); }

std::unique_ptr<TVozuXmlNode> TNFSeW_Tiplan203::GerarValores() {
  auto no = TNFSeW_ABRASFv2::GerarValores();
  const TValores& v = NFSe->Servico.Valores;
  const TCST cst = v.tribFed.CST;
  if (cst == TCST::cstVazio || cst == TCST::cst00 || cst == TCST::cst08 || cst == TCST::cst09) return no;
  Anexar(*no, AddCampo(F::fcTexto, "#", "SituacaoTributariaPISCOFINS", 2, 2, 0, conv::CSTToStr(cst), ""));
  Anexar(*no, AddCampo(F::fcDecimal2, "#15", "AliquotaPis", 1, 15, 0, v.AliquotaPis, "Alíquota"));
  Anexar(*no, AddCampo(F::fcDecimal2, "#15", "AliquotaCofins", 1, 15, 0, v.AliquotaCofins, "Alíquota"));
  return no;
}

// The shared group with the NBS code moved before the description and the
// IBS/CBS group before the item list.
std::unique_ptr<TVozuXmlNode> TNFSeW_Tiplan203::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  Anexar(*no, GerarValores());
  if (!GerarDetalhesServico) return no;
  const std::string descricao = TextoComQuebras(s.Discriminacao);
  Anexar(*no, Campo(F::fcTexto, "#21", "IssRetido", 1, 1, OcorrIssRetido, Provider.IssRetidoToStr(s.Valores.IssRetido),
                    "Indicador de ISS Retido"));
  Anexar(*no, Campo(F::fcTexto, "#22", "ResponsavelRetencao", 1, 1, OcorrResponsavelRetencao,
                    Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao), "Responsável pela Retenção"));
  Anexar(*no,
         Campo(F::fcTexto, "#29", "ItemListaServico", 1, 8, OcorrenciasItemListaServico,
               FormatarItemServico(s.ItemListaServico, FormatoItemListaServico), "Código do Item da Lista de Serviço"));
  Anexar(*no,
         Campo(F::fcTexto, "#30", "CodigoCnae", 1, 7, OcorrCodigoCnae, fnd::OnlyNumber(s.CodigoCnae), "Código CNAE"));
  Anexar(*no, Campo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipio,
                    s.CodigoTributacaoMunicipio, "Código de Tributação"));
  Anexar(*no, Campo(F::fcTexto, "#32", "CodigoNbs", 1, 9, OcorrCodigoNbs, fnd::OnlyNumber(s.CodigoNBS), ""));
  Anexar(*no,
         Campo(F::fcTexto, "#32", "Discriminacao", 1, 2000, OcorrDiscriminacao, descricao, "Discriminação do Serviço"));
  Anexar(*no, Campo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, OcorrCodigoMunicipio,
                    fnd::OnlyNumber(s.CodigoMunicipio), "Código do Municipio"));
  Anexar(*no, Campo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipioFinal,
                    s.CodigoTributacaoMunicipio, "Código de Tributação"));
  Anexar(*no, Campo(F::fcTexto, "#31", "CodigoServicoNacional", 1, 6, 0, s.CodigoServicoNacional,
                    "Código de Serviço Nacional"));
  Anexar(*no, Campo(F::fcTexto, "#32", "Discriminacao", 1, 2000, OcorrDiscriminacaoFinal, descricao,
                    "Discriminação do Serviço"));
  Anexar(*no, Campo(F::fcTexto, "#33", "CodigoMunicipio", 1, 7, OcorrCodigoMunicipioFinal,
                    fnd::OnlyNumber(s.CodigoMunicipio), "Código do Municipio"));
  Anexar(*no, GerarCodigoPaisServico());
  Anexar(*no,
         Campo(F::fcInteiro, "#35", "ExigibilidadeISS", static_cast<int16_t>(TamMinExigibilidadeISS),
               static_cast<int16_t>(TamMaxExigibilidadeISS), OcorrExigibilidadeISS,
               static_cast<int32_t>(vero::rtl::StrToInt64Def(Provider.ExigibilidadeISSToStr(s.ExigibilidadeISS), 0)),
               "Exigibilidade ISS"));
  Anexar(*no, Campo(F::fcTexto, "", "OutrasInformacoes", 1, 255, OcorrOutrasInformacoesServico,
                    TextoComQuebras(NFSe->OutrasInformacoes), "Outras Informações"));
  Anexar(*no, Campo(F::fcInteiro, "#36", "MunicipioIncidencia", 7, 7, OcorrMunicipioIncidencia, s.MunicipioIncidencia,
                    "Código do Município de Incidência"));
  Anexar(*no, Campo(F::fcTexto, "#37", "NumeroProcesso", 1, 30, OcorrNumeroProcesso, s.NumeroProcesso,
                    "Número do Processo"));
  Anexar(*no, Campo(F::fcTexto, "", "InfAdicional", 1, 255, OcorrInfAdicional, s.InfAdicional, "Informação Adicional"));
  const TIBSCBSDPS& i = NFSe->IBSCBS;
  const TgIBSCBS& g = i.valores.trib.gIBSCBS;
  if (!i.dest.RazaoSocial.empty() || !g.cClassTrib.empty()) {
    auto ibscbs = CreateElement("IBSCBS");
    ibscbs->AppendChild(AddCampo(F::fcTexto, "#", "OperacaoUsoConsumoPessoal", 1, 1, 1,
                                 std::string(i.ConsumoPessoal == TIndicador::tiSim ? "1" : "0"), ""));
    ibscbs->AppendChild(AddCampo(F::fcTexto, "#", "Operacao", 6, 6, 1, i.cIndOp, ""));
    auto tributos = CreateElement("ValoresTributos");
    tributos->AppendChild(AddCampo(F::fcTexto, "#", "SituacaoTributaria", 3, 3, 1, VozuDFeConversao::CSTIBSCBSToStr(g.CST), ""));
    tributos->AppendChild(AddCampo(F::fcTexto, "#", "ClassificacaoTributaria", 6, 6, 1, g.cClassTrib, ""));
    ibscbs->AppendChild(std::move(tributos));
    no->AppendChild(std::move(ibscbs));
  }
  for (auto& e : GerarListaItensServico()) Anexar(*no, std::move(e));
  return no;
}

}  // namespace vero::documents::nfse
