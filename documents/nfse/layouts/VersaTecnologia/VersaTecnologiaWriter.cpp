#include "documents/nfse/layouts/VersaTecnologia/VersaTecnologiaWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/Comum/ServicoV2.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace fnd = vero::foundation;
using F = TFormatoCampo;

}  // namespace

void TNFSeW_VersaTecnologia201::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

// The note itself takes the withheld value: the provider wants it as the
// ISS value.
std::unique_ptr<TVozuXmlNode> TNFSeW_VersaTecnologia201::GerarValores() {
  TValores& v = NFSe->Servico.Valores;
  if (v.ValorIss == 0 && v.ValorIssRetido > 0) v.ValorIss = v.ValorIssRetido;
  return TNFSeW_ABRASFv2::GerarValores();
}

void TNFSeW_VersaTecnologia204::Configuracao() {
  TNFSeW_ABRASFv2::Configuracao();
  AplicarAjustesABRASFv2(*this, ClassName());
}

std::unique_ptr<TVozuXmlNode> TNFSeW_VersaTecnologia204::GerarInfDeclaracaoPrestacaoServico() {
  auto no = TNFSeW_ABRASFv2::GerarInfDeclaracaoPrestacaoServico();
  if (Provider.GetConfigGeral().Params.TemParametro("GerarGrupoIBSCBS") && GrupoIBSCBSPreenchido(NFSe->IBSCBS))
    no->AppendChild(GerarXMLIBSCBS(NFSe->IBSCBS));
  return no;
}

std::unique_ptr<TVozuXmlNode> TNFSeW_VersaTecnologia204::GerarServico() {
  const TDadosServico& s = NFSe->Servico;
  auto no = CreateElement("Servico");
  Anexar(*no, GerarValores());
  if (!GerarDetalhesServico) return no;
  Anexar(*no, Campo(F::fcTexto, "#20", "IssRetido", 1, 1, OcorrIssRetido, Provider.IssRetidoToStr(s.Valores.IssRetido),
                    "Indicador de ISS Retido"));
  Anexar(*no,
         Campo(F::fcTexto, "#21", "ResponsavelRetencao", 1, 1, OcorrResponsavelRetencao,
               Provider.ResponsavelRetencaoToStr(s.ResponsavelRetencao), "Indicador de Responsável pela Retenção"));
  Anexar(*no, Campo(F::fcTexto, "#29", "ItemListaServico", 1, 8, OcorrenciasItemListaServico,
                    FormatarItemServico(s.ItemListaServico, FormatoItemListaServico),
                    "Código do Item da Lista Prestação de Serviços"));
  Anexar(*no, Campo(F::fcTexto, "#30", "CodigoCnae", 1, 9, OcorrCodigoCnae, fnd::OnlyNumber(s.CodigoCnae),
                    "Classificação Nacional de Atividades Econômicas"));
  Anexar(*no, Campo(F::fcTexto, "#31", "CodigoTributacaoMunicipio", 1, 20, OcorrCodigoTributacaoMunicipio,
                    s.CodigoTributacaoMunicipio, "Codigo de tributação pelo ISSQN do municipio"));
  Anexar(*no, Campo(F::fcTexto, "#32", "CodigoNbs", 1, 9, OcorrCodigoNbs, s.CodigoNBS, "Código IBGE do município"));
  Anexar(*no, Campo(F::fcTexto, "#33", "Discriminacao", 1, 2000, OcorrDiscriminacao, TextoComQuebras(s.Discriminacao),
                    "Discriminação do Serviço"));
  Anexar(*no, Campo(F::fcTexto, "#34", "CodigoMunicipio", 1, 7, OcorrCodigoMunicipio,
                    fnd::OnlyNumber(s.CodigoMunicipio), "Código IBGE do município"));
  Anexar(*no, GerarCodigoPaisServico());
  GerarExigibilidadeENaoExigibilidade(*this, *no, "#36", "#37");
  Anexar(*no, Campo(F::fcTexto, "#9", "OutrasInformacoes", 0, 255, OcorrOutrasInformacoesServico,
                    TextoComQuebras(NFSe->OutrasInformacoes), "Outras Informações"));
  Anexar(*no, Campo(F::fcInteiro, "#38", "MunicipioIncidencia", 7, 7, OcorrMunicipioIncidencia, s.MunicipioIncidencia,
                    "Municipio de Incidencia"));
  Anexar(*no, Campo(F::fcTexto, "#39", "NumeroProcesso", 1, 30, OcorrNumeroProcesso, s.NumeroProcesso,
                    "Número do Processo"));
  Anexar(*no,
         Campo(F::fcTexto, "#40", "InfAdicional", 1, 255, OcorrInfAdicional, s.InfAdicional, "Informação Adicional"));
  for (auto& e : GerarListaItensServico()) Anexar(*no, std::move(e));
  return no;
}

}  // namespace vero::documents::nfse
