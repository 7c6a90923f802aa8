#include "documents/nfse/layouts/VersaTecnologia/VersaTecnologiaWriter.h"

#include "documents/nfse/layouts/Comum/Anexar.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Ajustes.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Campos.h"
#include "documents/nfse/layouts/Comum/ServicoV2.h"

namespace vero::documents::nfse {

namespace {

using namespace abrasfv2;  // NOLINT: the layout's rows

// Its own ids and descriptions, ExigibilidadeISS followed by
// IdentifNaoExigibilidade, no second places.
constexpr TLinhaV2 kServico204[] = {
    ComID(kIssRetido, "#20"),
    ComDescricao(ComID(kResponsavelRetencao, "#21"), "Indicador de Responsável pela Retenção"),
    ComDescricao(kItemListaServico, "Código do Item da Lista Prestação de Serviços"),
    ComDescricao(ComTamanho(kCodigoCnae, 1, 9), "Classificação Nacional de Atividades Econômicas"),
    ComDescricao(kCodigoTributacaoMunicipio, "Codigo de tributação pelo ISSQN do municipio"),
    ComDescricao(kCodigoNbsComoEsta, "Código IBGE do município"),
    ComID(kDiscriminacao, "#33"),
    ComDescricao(ComID(kCodigoMunicipio, "#34"), "Código IBGE do município"),
    kCodigoPaisServico,
    kExigibilidadeENaoExigibilidade,
    ComTamanho(ComID(kOutrasInformacoesServico, "#9"), 0, 255),
    ComDescricao(ComID(kMunicipioIncidencia, "#38"), "Municipio de Incidencia"),
    ComID(kNumeroProcesso, "#39"),
    ComID(kInfAdicional, "#40"),
    kListaItensServico,
};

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

TTabelaV2 TNFSeW_VersaTecnologia204::LinhasServico() const { return kServico204; }

}  // namespace vero::documents::nfse
